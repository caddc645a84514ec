/*
 * Turns OMM records into the three lines of a two-line set. MakeSetFromOmm reads each field
 * through Field and ReadField, checks that every value fits its fixed columns, builds the column
 * text with the helpers above it, and appends LineChecksum's result to each line. ElementsAsTle
 * picks the reader for the detected form and passes every record through MakeSetFromOmm, counting
 * the outcomes. Every point written is a literal character, and ExponentText skips the point
 * printf writes, so the locale never reaches the columns.
 */
#include "elements/omm_sets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "elements/alpha5.h"
#include "elements/source_answer.h"
#include "orbit/plain_numbers.h"

namespace elements {

namespace {

// A value is returned only when the field is present and non-empty, so an empty value counts as
// missing everywhere, and ReadField then treats it like an absent field.
const std::string* Field(const OmmRecord& record, const char* name)
{
    const auto found = record.find(name);
    return found == record.end() || found->second.empty() ? nullptr : &found->second;
}

// A decimal number and nothing else, read the same whatever the locale.
bool ReadNumber(const std::string& text, double& value)
{
    if (text.size() > 64) return false;
    const std::optional<double> read = orbit::ReadPlainNumber(text);
    if (read) value = *read;
    return read.has_value();
}

// A value of at most `width` characters with `decimals` places, right-aligned, with a point
// whatever the locale (the value is at least 0).
std::string Fixed(double value, int decimals, int width)
{
    // Rounds once to a whole count of the last decimal and splits it, so a carry reaches the whole
    // part: Fixed(51.64161, 4, 8) gives units 516416, whole 51 and digits "6416", padded to "
    // 51.6416"; 359.99996 becomes "360.0000". Width only pads and never cuts.
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long units = std::llround(value * static_cast<double>(scale));
    std::string digits = std::to_string(units % scale);
    digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    std::string text = std::to_string(units / scale) + "." + digits;
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// A missing or empty field yields 0 and succeeds only when the field is optional; a present field
// must parse as a number.
bool ReadField(const OmmRecord& record, const char* name, double& value, bool required = true)
{
    const std::string* text = Field(record, name);
    if (!text) {
        value = 0;
        return !required;
    }
    return ReadNumber(*text, value);
}

bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool LeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// "YYYY-MM-DDThh:mm:ss[.ffffff]" (a trailing Z allowed) as the epoch columns yyddd.dddddddd,
// the fraction of the day rounded to eight decimals.
bool EpochText(const std::string& text, std::string& epoch)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // ReadDigits proves four characters, and the size test runs before any other index, so
    // positions 4 to 18 are read only on texts long enough to hold them.
    if (!ReadDigits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':' || !ReadDigits(text, 5, 2, month) ||
        !ReadDigits(text, 8, 2, day) || !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
        !ReadDigits(text, 17, 2, second))
        return false;
    // Microseconds: up to six digits of the fraction, rounded at the seventh.
    long long micro = 0;
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (digits < 6) micro = micro * 10 + (text[at] - '0');
            else if (digits == 6 && text[at] >= '5') micro += 1;
            ++digits;
            ++at;
        }
        if (digits == 0) return false;
        for (int d = digits; d < 6; ++d) micro *= 10;
    }
    // After the seconds or the fraction only a final Z may follow.
    if (at < text.size() && !(text[at] == 'Z' && at + 1 == text.size())) return false;
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The two-digit year column covers 1957 to 2056 only; a second of 60 is accepted and simply
    // adds to the day's units.
    if (year < 1957 || year > 2056 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 60)
        return false;
    const int monthDays = kMonthDays[month - 1] + (month == 2 && LeapYear(year) ? 1 : 0);
    if (day > monthDays) return false;
    int dayOfYear = day;
    for (int m = 1; m < month; ++m) dayOfYear += kMonthDays[m - 1] + (m == 2 && LeapYear(year) ? 1 : 0);

    // One unit of the eighth decimal is 864 microseconds.
    const long long total = ((hour * 60LL + minute) * 60LL + second) * 1000000LL + micro;
    // Rounds half up to eight decimals of the day: 12:00:00 is 43200000000 microseconds, exactly
    // 50000000 units, so 2024-02-01T12:00:00 writes "24032.50000000".
    long long units = (total + 432) / 864;
    // Rounding can reach a whole day (23:59:59.9999999, or 23:59:60); the day advances, past the
    // year's last day the year does too, and a year beyond 2056 is refused.
    if (units >= 100000000LL) {
        units -= 100000000LL;
        if (++dayOfYear > (LeapYear(year) ? 366 : 365)) {
            dayOfYear = 1;
            if (++year > 2056) return false;
        }
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d%03d.%08lld", year % 100, dayOfYear, units);
    epoch = buffer;
    return true;
}

// The columns of the first derivative: a sign or blank, then ".dddddddd".
bool DerivativeText(double value, std::string& text)
{
    // A whole unit has no room in the columns; far beyond, the rounding below would overflow.
    if (!(std::fabs(value) < 1.0)) return false;
    // A value such as 0.999999996 passes the first test but rounds to 100000000 units, so the
    // rounded count is checked again. NaN fails the first test, since every comparison with it is
    // false.
    const long long units = std::llround(std::fabs(value) * 1e8);
    if (units >= 100000000LL) return false;
    char buffer[16];
    // A minus is written only when some unit survives rounding, so -0.000000001 gives "
    // .00000000"; 0.00001234 gives " .00001234".
    std::snprintf(buffer, sizeof buffer, "%c.%08lld", value < 0 && units != 0 ? '-' : ' ', units);
    text = buffer;
    return true;
}

// The eight columns of a number in the sets' exponent form: sign or blank, five digits of the
// mantissa (0.ddddd) and the signed exponent digit, as " 91586-4".
std::string ExponentText(double value)
{
    const double size = std::fabs(value);
    if (size < 1e-10 || size >= 1e9) {
        return size < 1e-10 ? " 00000+0" : (value < 0 ? "-99999+9" : " 99999+9");
    }
    char buffer[32];
    const orbit::PlainNumbers plain;
    std::snprintf(buffer, sizeof buffer, "%.4e", size);   // d.dddde+XX
    const std::string scientific = buffer;
    // Inside the bounds above, %.4e always has a two-digit exponent with its sign at index 7:
    // "9.1586e-05" gives -5, plus one because the mantissa is read as 0.91586, so the result is "
    // 91586-4".
    const int exponent = std::atoi(scientific.c_str() + 7) + 1;
    if (exponent < -9) return " 00000+0";
    if (exponent > 9) return value < 0 ? "-99999+9" : " 99999+9";
    std::snprintf(buffer, sizeof buffer, "%c%c%s%c%d", value < 0 ? '-' : ' ', scientific[0],
                  scientific.substr(2, 4).c_str(), exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

// "1998-030A" as the eight columns "98030A  "; anything else as blanks.
std::string Designator(const std::string* objectId)
{
    // "1998-030A" keeps characters 2 and 3 ("98") and all after the dash ("030A"), giving "98030A"
    // padded to eight; lower-case letters and other characters become blanks, and a longer piece
    // is cut to eight.
    std::string text(8, ' ');
    if (!objectId || objectId->size() < 6 || (*objectId)[4] != '-') return text;
    std::string piece = objectId->substr(2, 2) + objectId->substr(5);
    for (char& ch : piece)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z'))) ch = ' ';
    return piece.substr(0, 8) + std::string(8 - std::min<std::size_t>(8, piece.size()), ' ');
}

// A name as one field of a line: control characters become blanks.
std::string NameText(const std::string* name)
{
    // Blanking control characters keeps a CR or LF in a name from splitting the three-line set.
    std::string text = name ? *name : std::string();
    for (char& ch : text)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = ' ';
    return text;
}

bool InRange(double value, double low, double high)
{
    return value >= low && value <= high;
}

}  // namespace

OmmSetResult MakeSetFromOmm(const OmmRecord& record, SetLines& set)
{
    double number = 0;
    // The catalogue number must be whole and non-negative; one above kLastAlpha5Number counts as
    // NoTleForm below 1e9 and as Unusable beyond.
    if (!ReadField(record, "NORAD_CAT_ID", number) || number != std::floor(number) || number < 0)
        return OmmSetResult::Unusable;
    if (number > kLastAlpha5Number) return number < 1e9 ? OmmSetResult::NoTleForm : OmmSetResult::Unusable;
    const std::string catalogue = *CatalogueText(static_cast<long>(number));

    const std::string* epochField = Field(record, "EPOCH");
    std::string epoch;
    if (!epochField || !EpochText(*epochField, epoch)) return OmmSetResult::Unusable;

    double motion = 0, eccentricity = 0, inclination = 0, node = 0, perigee = 0, anomaly = 0;
    double bstar = 0, motionDot = 0, motionDdot = 0, revolutions = 0, setNumber = 0;
    // The six elements are required; the optional fields default to 0 when absent, but a present
    // value that does not parse still refuses the record.
    if (!ReadField(record, "MEAN_MOTION", motion) || !ReadField(record, "ECCENTRICITY", eccentricity) ||
        !ReadField(record, "INCLINATION", inclination) || !ReadField(record, "RA_OF_ASC_NODE", node) ||
        !ReadField(record, "ARG_OF_PERICENTER", perigee) || !ReadField(record, "MEAN_ANOMALY", anomaly) ||
        !ReadField(record, "BSTAR", bstar, false) || !ReadField(record, "MEAN_MOTION_DOT", motionDot, false) ||
        !ReadField(record, "MEAN_MOTION_DDOT", motionDdot, false) ||
        !ReadField(record, "REV_AT_EPOCH", revolutions, false) || !ReadField(record, "ELEMENT_SET_NO", setNumber, false))
        return OmmSetResult::Unusable;
    // The bounds keep each value in its columns: motion under 100 fills "99.99999999", eleven
    // columns; eccentricity up to 0.99999994 rounds to at most 9999999, seven digits; angles reach
    // at most "360.0000". The bound of 1e12 keeps the integer casts below in range.
    if (!InRange(motion, 0, 99.99999999) || !InRange(eccentricity, 0, 0.99999994) || !InRange(inclination, 0, 180) ||
        !InRange(node, 0, 360) || !InRange(perigee, 0, 360) || !InRange(anomaly, 0, 360) ||
        !InRange(revolutions, 0, 1e12) || !InRange(setNumber, 0, 1e12))
        return OmmSetResult::Unusable;
    std::string derivative;
    if (!DerivativeText(motionDot, derivative)) return OmmSetResult::Unusable;

    const std::string* classification = Field(record, "CLASSIFICATION_TYPE");
    const char classChar = classification && classification->size() == 1 && (*classification)[0] >= 'A' &&
                                   (*classification)[0] <= 'Z'
                               ? (*classification)[0]
                               : 'U';
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "1 %s%c %s %s %s %s %s 0 %4lld", catalogue.c_str(), classChar,
                  Designator(Field(record, "OBJECT_ID")).c_str(), epoch.c_str(), derivative.c_str(),
                  ExponentText(motionDdot).c_str(), ExponentText(bstar).c_str(),
                  static_cast<long long>(setNumber) % 10000);
    std::string line1 = buffer;
    std::snprintf(buffer, sizeof buffer, " %07lld ", std::llround(eccentricity * 1e7));
    const std::string eccentricityText = buffer;
    std::snprintf(buffer, sizeof buffer, "%5lld", static_cast<long long>(revolutions) % 100000);
    std::string line2 = "2 " + catalogue + " " + Fixed(inclination, 4, 8) + " " + Fixed(node, 4, 8) + eccentricityText +
                        Fixed(perigee, 4, 8) + " " + Fixed(anomaly, 4, 8) + " " + Fixed(motion, 8, 11) + buffer;
    // A set without a name would lose its place among the lines: it is named by its number.
    set.Name = NameText(Field(record, "OBJECT_NAME"));
    if (set.Name.find_first_not_of(" \t") == std::string::npos) set.Name = catalogue;
    // `set` is written only after every check has passed, so a refused record leaves it as it was.
    set.Line1 = line1 + LineChecksum(line1);
    set.Line2 = line2 + LineChecksum(line2);
    return OmmSetResult::Made;
}

TleForm ElementsAsTle(std::string_view text)
{
    TleForm form;
    form.Format = DetectElementFormat(text);
    // A two-line text passes through unchanged, with Sets left at 0 and Whole left true.
    if (form.Format == ElementFormat::Tle) {
        form.Text.assign(text);
        return form;
    }
    const std::vector<OmmRecord> records = form.Format == ElementFormat::OmmJson  ? ReadOmmJson(text, &form.Whole)
                                           : form.Format == ElementFormat::OmmCsv ? ReadOmmCsv(text, &form.Whole)
                                                                                  : ReadOmmXml(text, &form.Whole);
    SetLines set;
    // Each record ends in exactly one of the three counters, and each made set adds its name and
    // two lines, each ended by CR LF.
    for (const OmmRecord& record : records) {
        switch (MakeSetFromOmm(record, set)) {
        case OmmSetResult::Made:
            ++form.Sets;
            for (const std::string* line : {&set.Name, &set.Line1, &set.Line2}) {
                form.Text += *line;
                form.Text += "\r\n";
            }
            break;
        case OmmSetResult::NoTleForm: ++form.LeftOut; break;
        case OmmSetResult::Unusable: ++form.Unusable; break;
        }
    }
    return form;
}

}  // namespace elements
