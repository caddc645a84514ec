#pragma once
// "File > Update Elements" and "File > Element Sources...": the update runs on a thread of its
// own while a progress window shows which source is asked, so the main window keeps running;
// when the default element file was written, elementsWritten() asks the window to reload it.
// Also the notices about old sets after a load and the offer to update at a start with old sets.
#include <atomic>
#include <string>
#include <thread>

#include <QObject>
#include <QPointer>

#include "network/element_update.h"
#include "settings/notifier.h"
#include "settings/write_report.h"

class QProgressDialog;
class QWidget;

namespace widgets {

class ElementUpdates final : public QObject {
    Q_OBJECT
public:
    // folder: where the sources, their stamps and the default element file are kept.
    ElementUpdates(std::string folder, settings::Notifier& notifier, settings::WriteReport& writeReport, QWidget* window);
    ~ElementUpdates() override;

    // Fetches the sources (force: every source now) unless an update is under way.
    void Update(bool force);
    // Edits the sources; "Update Now" saves them and updates, asking every source.
    void EditSources();
    bool Running() const { return worker_.joinable(); }

    // After a load: tells how many of the loaded sets are older than 14 days, when any are.
    void TellOldSets(int old, int loaded);
    // At a start: when sets are old, offers to update (once); declining changes nothing.
    void OfferAtStart(int old, int loaded);

signals:
    void elementsWritten();
    void finished();

private:
    void ShowProgress(std::size_t done, std::size_t total);
    void Finish(const network::UpdateReport& report);

    std::string folder_;
    settings::Notifier& notifier_;
    settings::WriteReport& writeReport_;
    QWidget* window_;
    QPointer<QProgressDialog> progress_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    bool offered_ = false;
};

}  // namespace widgets
