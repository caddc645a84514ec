#pragma once
// The lines of zenitrak-predict, one record a line with fields separated by tabs, and the text
// that marks a set whose elements cannot be used. A name is shown as PlainText makes it, so that
// one record stays one line and no file can drive a terminal.
#include <string>
#include <string_view>
#include <vector>

#include "orbit/element_set.h"
#include "orbit/pass_table.h"
#include "orbit/propagator.h"
#include "settings/settings_files.h"

namespace listings {

// The text as every output shows a name or a value read from a file or a daemon, in one rule:
// every control character (below 32, DEL, NUL and the C1 controls U+0080..U+009F, the two
// bytes C2 80..C2 9F) becomes "?", and every byte that does not start a well-formed UTF-8
// sequence (a lone byte 0x80..0xFF, overlong forms, surrogates and code points above U+10FFFF
// included) becomes U+FFFD; the result is valid UTF-8 that cannot drive a terminal.
std::string PlainText(std::string_view text);
// Every loaded set's name and catalogue number, and the station's name, made PlainText, so
// that no command can put a raw byte of theirs on a terminal or into a file.
void ShowTextsPlainly(orbit::SetTable& sets, settings::StationSettings& station);

// "passes": one line per recorded pass of the day: name, pass number, AOS, LOS, highest
// elevation, crossing longitude, direction.
std::vector<std::string> PassLines(const std::string& name, const orbit::DayPassTable& table);
// "state": name, orbit, radius km, latitude, longitude east, azimuth, elevation, range km,
// range rate km/s.
std::string StateLine(const std::string& name, const orbit::SatelliteState& state);
// Whether every number StateLine would show is a finite number.
bool StateShowable(const orbit::SatelliteState& state);
// "ephemeris": the line with the set's name before its ephemeris lines.
std::string EphemerisNameLine(const std::string& name);
// "next": name and the next-pass text.
std::string NextLine(const std::string& name, const std::string& nextPass);

// "The elements of <name> cannot be used": a set whose set-up fails.
std::string UnusableElementsText(const std::string& name);
// "The orbit of <name> lies inside the Earth or beyond escape at that time": a set whose drag
// term leaves no orbit at the instant asked for.
std::string NoOrbitText(const std::string& name);

}  // namespace listings
