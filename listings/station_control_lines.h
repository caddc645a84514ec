#pragma once
// The texts of the station's hardware: the predictor's state fields of a set with a downlink
// frequency, the lines of "track", the tracking panel's Doppler lines and the messages of the
// rotator and radio control.
#include <cstdint>
#include <string>
#include <vector>

#include "orbit/propagator.h"
#include "orbit/sky_position.h"
#include "settings/station_control_files.h"

namespace listings {

// "state" of a set with a downlink: the StateLine fields, then the downlink frequency and the
// Doppler-corrected frequency the station hears, both in whole Hz.
std::string StateLineWithDownlink(const std::string& name, const orbit::SatelliteState& state, std::int64_t downlinkHz);

// "2025-12-28T14:50:07Z".
std::string IsoSecondTime(orbit::UtSecond when);
// A command that "track" sent: time, "rotator" or "rig", the command as sent.
std::string TrackCommandLine(orbit::UtSecond when, const std::string& device, const std::string& command);
// "2025-12-28T14:50:07Z	AOS	NOAA 19" and "...	LOS	NOAA 19" (the event "AOS", "LOS" or "PARKED").
std::string TrackEventLine(orbit::UtSecond when, const std::string& event, const std::string& name);

// The tracking panel's values: the range rate "-4.321 km/s" and the downlink heard
// "137.1023 MHz" ("137.1023 MHz (retired)" for a transmitter that has ended); empty without a
// frequency or usable numbers.
std::string RangeRateText(double rangeRate);
std::string DownlinkText(std::int64_t downlinkHz, double rangeRate, bool retired = false);

// "Rotator" or "Radio".
std::string DeviceCaption(bool rotator);
// "Rotator at localhost:4533: <reason>" / "Radio at ...".
std::string DeviceProblemText(const std::string& device, const std::string& endpoint, const std::string& reason);
// A command the daemon refused or answered with nonsense: "Rotator at localhost:4533, P 10.00
// 95.00: refused with error -1 (invalid parameter)".
std::string CommandFailedText(const std::string& device, const std::string& endpoint, const std::string& command,
                              const std::string& reason);
// A broken link: "Rotator at localhost:4533: no reply in time; trying again in 20 s" (at the next
// update once the wait is over).
std::string DeviceRetryText(const std::string& device, const std::string& endpoint, const std::string& reason,
                            long long secondsLeft);
// "Rotator at localhost:4533 answers again".
std::string DeviceBackText(const std::string& device, const std::string& endpoint);
// "Rotator control is off after five failed read-backs in a row" / "Radio control is off after
// five failed tunings in a row".
std::string DeviceOffText(bool rotator);
// "The pointing was 3 s late and skipped to the present".
std::string PointingLateText(long long seconds);
// The status line's parts as one line: "Station control follows NOAA 19. Rotator at ...".
std::string StatusLine(const std::vector<std::string>& parts);
// "Rotator and radio follow NOAA 19" and the like for the status line.
std::string FollowingText(const std::string& name);
// "Station control: next pass of NOAA 19 at 13:00" (the AOS in the display time).
std::string NextPassWaitText(const std::string& name, const std::string& aos);
// "Station control waits until the time bar follows the computer clock".
std::string WaitingForRealTimeText();
// "No pass of NOAA 19 in the next two days".
std::string NoPassText(const std::string& name);
// "Cannot read Downlinks.cfg: <reason>; the default frequencies are used".
std::string DownlinksUnreadableText(const std::string& reason);
// One text a bad line of Downlinks.cfg, the first three of them: "Downlinks.cfg, line 2, is not
// a frequency in Hz, a blank and a name: \"137.1MHz NOAA 19\"; NOAA 19 keeps its built-in
// frequency"; then, for more, one text saying how many more were skipped.
std::vector<std::string> BadDownlinkLinesTexts(const std::vector<settings::BadDownlinkLine>& lines);
// "No downlink frequency is known for <name> (Downlinks.cfg)".
std::string NoDownlinkText(const std::string& name);

}  // namespace listings
