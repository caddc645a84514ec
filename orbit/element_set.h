#pragma once
// Two-line element sets: decoding of one set and the table of loaded sets.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbit {

// One satellite's decoded two-line set. Angles, eccentricity, decay and mean anomaly are kept
// in single precision like the files' own precision; epoch and mean motion in double.
struct ElementSet {
    std::string Name;
    std::string CatalogNumber;       // line 1, columns 3-7, as text
    double Epoch{};                  // yyddd.dddddddd
    float Decay{};                   // revolutions per day^2 (always taken as positive)
    std::int32_t EpochRevolution{};  // revolutions at the epoch
    float Inclination{};             // degrees
    float RightAscension{};          // degrees, ascending node
    float Eccentricity{};
    float ArgumentOfPerigee{};       // degrees
    float MeanAnomaly{};             // degrees
    double MeanMotion{};             // revolutions per day
    std::int16_t EpochYear{};        // four-digit year of the epoch
    double EpochDay{};               // day of the year with fraction, 1.0 = 0 h UT on 1 January
};

inline constexpr int kMoonSlot = -1;
inline constexpr int kSunSlot = 0;      // also the loader's scratch slot
inline constexpr int kLastSlot = 500;   // the most sets a file load keeps

// Loaded sets by slot -1..500: slots 1..Count hold the loaded file's sets in file order.
class SetTable {
public:
    SetTable() : sets_(kLastSlot + 2) {}
    static bool ValidSlot(int slot) { return slot >= kMoonSlot && slot <= kLastSlot; }
    ElementSet& operator[](int slot) { return sets_[static_cast<std::size_t>(slot + 1)]; }
    const ElementSet& operator[](int slot) const { return sets_[static_cast<std::size_t>(slot + 1)]; }

    int Count = 0;   // number of sets of the loaded file

private:
    std::vector<ElementSet> sets_;
};

// The number at the start of a text, read the way the element files are read: blanks are
// ignored wherever they stand, then an optional sign, digits with at most one decimal point and
// an optional exponent; the number ends at the first other character. No number gives 0.
double LeadingNumber(std::string_view text);

// Characters first..last of a line, counted from 1; whatever of them the line has.
std::string_view Columns(std::string_view line, int first, int last);

// Four-digit epoch year from the set's two-digit year yy: a two-digit year later than the
// computer clock's two-digit year belongs to the century before `century`.
int EpochCentury(double yy, int century, int clockTwoDigitYear);

// Decodes a set's fields from its three lines. `century` is the first two digits of the last
// date the model was set to; `clockTwoDigitYear` the computer clock's year modulo 100.
ElementSet DecodeElementSet(std::string_view name, std::string_view line1, std::string_view line2,
                            int century, int clockTwoDigitYear);

// EpochYear and EpochDay from Epoch, with the century rule above.
void DeriveEpochYearAndDay(ElementSet& set, double yy, int century, int clockTwoDigitYear);

}  // namespace orbit
