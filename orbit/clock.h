#pragma once
// The computer clock and the readings of a date and time. The clock gives the present instant
// in UT (the system's UTC, so the machine's own time zone changes nothing); a station's local
// reading is made from it with the station's zone. Tests and the command-line predictor set
// any instant.
#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>

#include "orbit/ut_time.h"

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
// The UT instant of a UT reading, and the UT reading of an instant.
UtSecond UtSecondOfReading(const LocalDateTime& ut);
LocalDateTime ReadingOf(UtSecond when);
// The reading of an instant on a clock `offsetHours` ahead of UT (a station's local reading).
LocalDateTime ReadingOf(UtSecond when, int offsetHours);
// The instant of seconds since 1970-01-01 00:00 UTC, and back.
UtSecond UtSecondOfUnix(std::int64_t seconds);
std::int64_t UnixSeconds(UtSecond when);

// The computer clock: the one place where the program learns what time it is.
class Clock {
public:
    virtual ~Clock() = default;
    // The present instant.
    virtual UtSecond Now() const = 0;
};

// The operating system's clock.
class SystemClock final : public Clock {
public:
    // `seconds` gives the seconds since 1970-01-01 00:00 UTC; std::time by default.
    explicit SystemClock(std::function<std::time_t()> seconds = {}) : seconds_(std::move(seconds)) {}
    UtSecond Now() const override;

private:
    std::function<std::time_t()> seconds_;
};

// A clock that stands still at the instant it is given, or moves only when told to.
class FixedClock final : public Clock {
public:
    FixedClock() = default;
    explicit FixedClock(UtSecond now) : now_(now) {}
    // At a UT reading.
    explicit FixedClock(const LocalDateTime& ut) : now_(UtSecondOfReading(ut)) {}
    UtSecond Now() const override { return now_; }
    void Set(UtSecond now) { now_ = now; }
    void Set(const LocalDateTime& ut) { now_ = UtSecondOfReading(ut); }

private:
    UtSecond now_ = 0;
};

}  // namespace orbit
