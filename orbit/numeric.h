#pragma once
// Conversions from real numbers to the model's whole-number fields. A plain cast of a NaN or
// of a value outside the target's range is undefined behaviour in C++, and element files are
// outside input, so every such conversion in the model goes through these.
#include <cmath>
#include <cstdint>
#include <limits>

namespace orbit {

// True when x is finite and its whole part fits a signed 16-bit field.
inline bool FitsInt16(double x)
{
    return x >= -32768.0 && x < 32768.0;   // false for NaN
}

// Whole part of x, clamped to the 32-bit range; a NaN gives 0.
inline std::int32_t SaturatingInt32(double x)
{
    if (!(x == x)) return 0;
    if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(x);
}

// Whole part of x, clamped to the 16-bit range; a NaN gives 0.
inline std::int16_t SaturatingInt16(double x)
{
    if (!(x == x)) return 0;
    if (x <= -32768.0) return std::numeric_limits<std::int16_t>::min();
    if (x >= 32767.0) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(x);
}

// x in single precision; values beyond the single range become infinities instead of the
// undefined narrowing.
inline float ToSingle(double x)
{
    constexpr double maxSingle = static_cast<double>(std::numeric_limits<float>::max());
    if (x > maxSingle) return std::numeric_limits<float>::infinity();
    if (x < -maxSingle) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

}  // namespace orbit
