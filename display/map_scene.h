#pragma once
// What one redraw puts on the map, as plain data in drawing order. The map widget paints it over
// the picture; tests read it; the same scene paints into an image for benchmarks.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace display {

struct Rgb {
    std::uint8_t R{}, G{}, B{};
    bool operator==(const Rgb& o) const { return R == o.R && G == o.G && B == o.B; }
};

namespace colours {
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kIconPanel{0, 127, 255};
inline constexpr Rgb kSun{255, 240, 0};
inline constexpr Rgb kMoon{200, 200, 200};
inline constexpr Rgb kSelectedFootprint{0, 255, 255};
inline constexpr Rgb kFootprint{0, 191, 191};
inline constexpr Rgb kSunFootprint{255, 255, 0};
inline constexpr Rgb kMoonFootprint{191, 191, 191};
inline constexpr Rgb kTrack{255, 255, 255};
}  // namespace colours

struct ScenePoint {
    int X{}, Y{};
    bool operator==(const ScenePoint& o) const { return X == o.X && Y == o.Y; }
};

// Marker styles: a satellite as a circle or an icon, the Sun, the Moon.
enum class MarkerStyle { Circle = 0, Icon = 1, Sun = 2, Moon = 3 };

struct StationCross {
    ScenePoint At;   // arms of 5 pixels each way, yellow
};

struct Marker {
    MarkerStyle Style{};
    bool Selected{};   // the larger, yellow marker
    ScenePoint At;
};

struct Label {
    ScenePoint At;     // top-left corner of the text
    std::string Text;
    Rgb Colour = colours::kYellow;
    // A text that would run past the map's right edge from At ends here instead, left of its
    // marker; none: always at At.
    std::optional<int> LeftEnd = std::nullopt;
};

// An outline or track: each piece starts with a single point and is joined by lines; a new
// piece starts where the line would cross the map's edge.
struct Path {
    Rgb Colour;
    bool Dotted{};
    std::vector<std::vector<ScenePoint>> Pieces;
    void Start(ScenePoint p) { Pieces.push_back({p}); }
    void LineTo(ScenePoint p) { Pieces.back().push_back(p); }
};

using SceneItem = std::variant<StationCross, Marker, Label, Path>;

struct MapScene {
    std::vector<SceneItem> Items;
};

}  // namespace display
