#pragma once
// "AOS/LOS > Downlink Transmitters...": the SatNOGS DB's active, alive transmitters with a
// downlink of the selected satellite, kept in "Transmitters.json" beside the settings, one of
// which the user picks as the satellite's downlink (or none: "Downlinks.cfg" gives it). "Fetch"
// asks the DB on a thread of its own as politely as the element sources are asked; "Fetch Again"
// asks it even when it is not due.
#include <atomic>
#include <string>
#include <thread>

#include <QDialog>

#include "elements/transmitters.h"
#include "network/transmitter_update.h"
#include "orbit/clock.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace widgets {

class TransmittersDialog final : public QDialog {
    Q_OBJECT
public:
    // `folder`: where the kept list, its stamps and the picks lie; `source`: where "Fetch" asks;
    // `downlinks`: the lines of Downlinks.cfg, for the downlink without a pick; `clock`: the
    // computer clock, by which the source's stamps go.
    TransmittersDialog(const std::string& folder, const std::string& source, const std::string& name,
                       const std::string& catalogText, const settings::DownlinkTable& downlinks, const orbit::Clock& clock,
                       QWidget* parent);
    ~TransmittersDialog() override;

    // The uuid picked for the satellite; empty for none.
    const std::string& PickedUuid() const { return picked_; }
    // The satellite's catalogue number; nothing when its set has none.
    std::optional<long> Catalogue() const { return catalogue_; }
    bool Fetching() const { return worker_.joinable(); }

signals:
    void fetched();

private:
    void Fetch();
    void Fetched(const network::TransmitterReport& report);
    // Lists the kept transmitters of the satellite, the pick marked and selected.
    void ShowList();
    void ShowChosen();
    void SetStatus(const std::string& text);

    std::string folder_, source_, name_, catalogText_;
    settings::DownlinkTable downlinks_;
    const orbit::Clock& clock_;
    std::optional<long> catalogue_;
    elements::DownlinkPicking picking_;
    std::string picked_;
    bool force_ = false;   // "Fetch Again": the next fetch asks even when not due

    QTreeWidget* list_ = nullptr;
    QLabel* chosen_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* fetch_ = nullptr;
    QPushButton* none_ = nullptr;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

}  // namespace widgets
