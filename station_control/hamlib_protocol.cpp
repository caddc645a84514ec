#include "station_control/hamlib_protocol.h"
#include "orbit/plain_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace station_control {

namespace {

constexpr std::size_t kLongestLine = 256;

// "RPRT n": the report's code.
std::optional<int> Report(const std::string& line)
{
    if (line.rfind("RPRT ", 0) != 0) return std::nullopt;
    const std::optional<double> code = orbit::ReadPlainNumber(line.substr(5));
    if (!code || *code != std::floor(*code) || std::fabs(*code) > 1000) return std::nullopt;
    return static_cast<int>(*code);
}

Reply Failed(const std::string& why)
{
    Reply r;
    r.Error = why;
    return r;
}

Reply FromReport(int code)
{
    if (code == 0) {
        Reply r;
        r.Ok = true;
        return r;
    }
    return Failed("the daemon reported error " + std::to_string(code));
}

}  // namespace

std::string PointCommand(double azimuth, double elevation)
{
    char text[64];
    const orbit::PlainNumbers plain;
    std::snprintf(text, sizeof text, "P %.2f %.2f", azimuth, elevation);
    return text;
}

std::string FrequencyCommand(std::int64_t hz)
{
    return "F " + std::to_string(hz);
}

ReplyKind ReplyKindOf(std::string_view command)
{
    if (command == kPositionQuery) return ReplyKind::Position;
    if (command == kFrequencyQuery) return ReplyKind::Frequency;
    return ReplyKind::Report;
}

void ReplyReader::Feed(std::string_view bytes)
{
    buffer_.append(bytes.data(), bytes.size());
}

std::optional<std::string> ReplyReader::Line(std::size_t start, std::size_t& end) const
{
    const std::size_t newline = buffer_.find('\n', start);
    if (newline == std::string::npos) return std::nullopt;
    end = newline + 1;
    std::string line = buffer_.substr(start, newline - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<Reply> ReplyReader::Take(ReplyKind expected)
{
    std::size_t end = 0;
    const std::optional<std::string> first = Line(0, end);
    if (!first) {
        if (buffer_.size() <= kLongestLine) return std::nullopt;
        buffer_.clear();
        return Failed("the daemon's reply makes no sense");
    }
    if (first->size() > kLongestLine) {
        buffer_.erase(0, end);
        return Failed("the daemon's reply makes no sense");
    }
    // A report ends every kind of reply that failed.
    if (const std::optional<int> code = Report(*first)) {
        buffer_.erase(0, end);
        if (expected != ReplyKind::Report && *code == 0) return Failed("the daemon gave no value");
        return FromReport(*code);
    }
    if (expected == ReplyKind::Report) {
        buffer_.erase(0, end);
        return Failed("the daemon's reply makes no sense: " + first->substr(0, 40));
    }
    if (expected == ReplyKind::Frequency) {
        buffer_.erase(0, end);
        const std::optional<double> hz = orbit::ReadPlainNumber(*first);
        if (!hz || *hz < 0 || *hz > 1e12) return Failed("the daemon's frequency makes no sense");
        Reply r;
        r.Ok = true;
        r.Hz = static_cast<std::int64_t>(std::llround(*hz));
        return r;
    }
    std::size_t secondEnd = 0;
    const std::optional<std::string> second = Line(end, secondEnd);
    if (!second) return std::nullopt;
    buffer_.erase(0, secondEnd);
    const std::optional<double> az = orbit::ReadPlainNumber(*first), el = orbit::ReadPlainNumber(*second);
    if (!az || !el) return Failed("the daemon's position makes no sense");
    Reply r;
    r.Ok = true;
    r.Azimuth = *az;
    r.Elevation = *el;
    return r;
}

}  // namespace station_control
