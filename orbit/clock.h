#pragma once
// The computer clock: the one place where the program learns what time it is. Production
// reads the system clock's UTC and turns it into the station's local reading with the station's
// zone, so the machine's own time zone changes nothing; tests and the command-line predictor
// set any instant as the station's local reading.
#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>

namespace orbit {

// A date and time: the station's local reading, or a UT reading where a name says so.
struct LocalDateTime {
    int Year{};
    int Month{};    // 1..12
    int Day{};      // 1..31
    int Hour{};     // 0..23
    int Minute{};   // 0..59
    int Second{};   // 0..59
};

bool operator==(const LocalDateTime& a, const LocalDateTime& b);

// The same local time of day `days` calendar days later (or earlier when negative).
LocalDateTime AddDays(const LocalDateTime& t, int days);
// Whether `days` days from the date of `from` on (that day the first) end by 31 December of the
// calendar's last year.
bool DaysWithinCalendar(const LocalDateTime& from, int days);
// The reading `hours` later (or earlier when negative), across day, month and year ends.
LocalDateTime AddHours(const LocalDateTime& t, int hours);
// Seconds since 1970-01-01 00:00 UTC of a UT reading.
std::int64_t SecondsSince1970(const LocalDateTime& ut);

class Clock {
public:
    virtual ~Clock() = default;
    // The station's local reading of the present instant, for a station whose zone is
    // `zoneOffsetHours` ahead of UT (ZoneSettings::Offset).
    virtual LocalDateTime Now(int zoneOffsetHours) const = 0;
};

// The operating system's clock, read in UTC.
class SystemClock final : public Clock {
public:
    // `seconds` gives the seconds since 1970-01-01 00:00 UTC; std::time by default.
    explicit SystemClock(std::function<std::time_t()> seconds = {}) : seconds_(std::move(seconds)) {}
    LocalDateTime Now(int zoneOffsetHours) const override;
    // The present instant in UT.
    LocalDateTime UtcNow() const;

private:
    std::function<std::time_t()> seconds_;
};

// A clock that stands still at the instant it is given, or moves only when told to.
class FixedClock final : public Clock {
public:
    explicit FixedClock(const LocalDateTime& now) : now_(now) {}
    // The station's local reading it was given, whatever the zone.
    LocalDateTime Now(int /*zoneOffsetHours*/) const override { return now_; }
    void Set(const LocalDateTime& now) { now_ = now; }

private:
    LocalDateTime now_;
};

}  // namespace orbit
