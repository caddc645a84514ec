#pragma once
// Day pass tables made for a test from rows of text, as the lists show them.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "orbit/pass_table.h"

namespace test_support {

struct PassRow {
    const char* Aos;   // "hh:mm", or "" for a time not written
    const char* Los;
    int MaxElevation;
    int Crossing;            // degrees east
    const char* Direction;   // "S", "N" or ""
};

inline std::int16_t TableMinute(const std::string& text)
{
    if (text.empty()) return orbit::kNoTime;
    return static_cast<std::int16_t>(std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2)));
}

// The table of the rows as passes 1, 2, ...
inline orbit::DayPassTable PassTableOf(std::initializer_list<PassRow> rows)
{
    orbit::DayPassTable table;
    std::size_t n = 0;
    for (const PassRow& p : rows) {
        ++n;
        table.AosMinute[n] = TableMinute(p.Aos);
        table.LosMinute[n] = TableMinute(p.Los);
        table.PassMaxElevation[n] = static_cast<std::int16_t>(p.MaxElevation);
        table.CrossingLongitude[n] = static_cast<std::int16_t>(p.Crossing);
        const std::string letter = p.Direction;
        table.Direction[n] = letter == "S"   ? orbit::PassDirection::Southbound
                             : letter == "N" ? orbit::PassDirection::Northbound
                                             : orbit::PassDirection::None;
    }
    table.PassCount = static_cast<std::int16_t>(n);
    return table;
}

}  // namespace test_support
