#pragma once
// The computer clock: the one place where the program learns what time it is. Production
// reads the system clock; tests and the command-line predictor set any instant.

namespace orbit {

// A local date and time of the computer clock.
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

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;   // local time
};

// The operating system's local time.
class SystemClock final : public Clock {
public:
    LocalDateTime Now() const override;
};

// A clock that stands still at the instant it is given, or moves only when told to.
class FixedClock final : public Clock {
public:
    explicit FixedClock(const LocalDateTime& now) : now_(now) {}
    LocalDateTime Now() const override { return now_; }
    void Set(const LocalDateTime& now) { now_ = now; }

private:
    LocalDateTime now_;
};

}  // namespace orbit
