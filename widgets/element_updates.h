#pragma once
// "File > Update Elements" and "File > Element Sources...": the update runs on a thread of its
// own while a progress window shows which source is asked, so the main window keeps running;
// when the default element file was written, elementsWritten() asks the window to reload it.
// With "Update when due" on (Element Sources), the sources that are due are updated the same
// way at the start and every two hours, without a window: a line over the map tells the result.
// Also the notices about old sets after a load and the offer to update at a start with old sets.
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

#include <QObject>
#include <QPointer>

#include "display/tracker.h"
#include "network/element_update.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace widgets {

class UpdateNotice;

class ElementUpdates final : public QObject {
    Q_OBJECT
public:
    // The sources, their stamps and the default element file are kept in the tracker's start-up
    // folder; map: where the line about an update when due is shown.
    ElementUpdates(display::Tracker& tracker, QWidget* window, QWidget* map);
    ~ElementUpdates() override;

    // Fetches the sources (force: every source now). While an update when due runs, that one
    // takes the window and tells its result as this would (a forced one follows it); while
    // another update runs, nothing.
    void Update(bool force);
    // With "Update when due" on and no update under way: the due sources in the background.
    void UpdateWhenDue();
    // Edits the sources and "Update when due"; "Update Now" saves them and updates, asking
    // every source.
    void EditSources();
    bool Running() const { return worker_.joinable(); }
    // The update under way runs without a window.
    bool RunningInBackground() const { return Running() && inBackground_; }

    // After a load: tells how many of the loaded sets are older than 14 days, when any are.
    void TellOldSets(int old, int loaded);
    // At a start: with "Update when due" on, the due sources now and every two hours; otherwise,
    // when `offer` and sets are old, offers to update (once); declining changes nothing.
    void AtStart(int old, int loaded, bool offer);

signals:
    void elementsWritten();
    void finished();

private:
    void Run(const network::UpdateRequest& request);
    void ShowProgressWindow();
    void ShowProgress(std::size_t done, std::size_t total);
    void Finish(const network::UpdateReport& report);
    // Tells a message: over the map for an update when due, in a box otherwise.
    void Tell(bool background, const std::string& title, const std::string& text);
    // Starts or stops the two-hourly updates as the option says.
    void ApplySchedule();
    // The loaded element file is the default file, which an update writes.
    bool DefaultFileLoaded() const;
    settings::Notifier& notifier() const;

    display::Tracker& tracker_;
    QWidget* window_;
    UpdateNotice* notice_;
    QTimer* dueTimer_;
    QPointer<QProgressDialog> progress_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    bool inBackground_ = false;   // the update under way is an update when due
    bool forceAfter_ = false;     // "Update Now" came while an update when due ran
    bool quietLoad_ = false;      // the reload after an update when due tells nothing in a box
    std::size_t done_ = 0, total_ = 0;
    bool offered_ = false;
};

}  // namespace widgets
