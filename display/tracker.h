#pragma once
// Everything the tracker's commands share for the whole run: the computer clock, the station's
// settings file, the orbital model, the loaded element sets, the display state and the satellite buttons. The main
// window owns one Tracker and hands it to each of its controllers (the real-time display, the
// lists, the dialogs), which work on it in the model's fixed order of calls.
#include <string>

#include "display/display_state.h"
#include "display/satellite_buttons.h"
#include "elements/element_file.h"
#include "listings/day_listing.h"
#include "listings/monthly_lines.h"
#include "orbit/clock.h"
#include "orbit/orbital_model.h"
#include "settings/element_sources.h"
#include "settings/notifier.h"
#include "settings/pass_command_file.h"
#include "settings/safe_file.h"
#include "settings/settings_files.h"
#include "settings/station_control_files.h"
#include "settings/station_plan_file.h"
#include "settings/transmitter_picks.h"
#include "settings/page_setup.h"
#include "settings/window_size.h"
#include "settings/write_report.h"

namespace display {

struct Tracker {
    Tracker(const orbit::Clock& clock_, std::string startupFolder_, settings::Notifier& notifier_)
        : clock(clock_),
          notifier(notifier_),
          startupFolder(std::move(startupFolder_)),
          writeReport(notifier),
          settingsFile(settings::JoinPath(startupFolder, settings::kSettingsFileName), true, &writeReport),
          model(clock, settingsFile),
          library(model, settingsFile, notifier, startupFolder),
          buttons(settingsFile.settings().ButtonSet)
    {
    }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;

    const settings::StationSettings& settings() const { return settingsFile.settings(); }
    std::string WindowStatePath() const { return settings::JoinPath(startupFolder, settings::kWindowStateFileName); }
    // Writes the settings file; a failure is told once. False when it was not written.
    bool WriteSettings() { return writeReport.Written(settingsFile.path(), settingsFile.WriteStationSettings()); }
    // Removes what writes of the tracker's files killed half-way left in the start-up folder.
    void RemoveStaleTemporaries() const
    {
        for (const std::string& path : {settingsFile.path(), WindowStatePath(), library.DefaultElementFilePath()})
            settings::RemoveStaleTemporaries(path);
        for (const std::string& name :
             {std::string(settings::kWindowSizeFileName), std::string(settings::kPageSetupFileName),
              std::string(settings::kPassCommandsFile),
              std::string(settings::kPassCommandsLog), std::string(settings::kElementSourcesFileName),
              std::string(settings::kSourceStampsFileName), std::string(settings::kDownlinksFileName),
              std::string(settings::kStationControlFileName), std::string(settings::kStationPlanFileName),
              std::string(settings::kTransmittersFileName), std::string(settings::kTransmitterStampsFileName),
              std::string(settings::kTransmitterPicksFileName),
              listings::ListingFileName(7), listings::ListingFileName(14)})
            settings::RemoveStaleTemporaries(settings::JoinPath(startupFolder, name));
        settings::RemoveStaleTemporariesIn(startupFolder, [](const std::string& name) { return listings::IsMonthlyFileName(name); });
    }

    const orbit::Clock& clock;
    settings::Notifier& notifier;
    const std::string startupFolder;
    settings::WriteReport writeReport;   // failed writes of the tracker's files, told once each
    settings::SettingsFile settingsFile;
    orbit::OrbitalModel model;
    elements::ElementLibrary library;
    DisplayState state;
    SatelliteButtons buttons;
};

}  // namespace display
