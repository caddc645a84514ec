// The sky plot's labels of AOS, highest point and LOS: inside the picture, and clear of the track
// beside them, for every pass of a day of every set.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "listings/sky_plot.h"
#include "orbit/calendar.h"
#include "orbit/pass_search.h"
#include "orbit/test_support.h"

namespace listings {
namespace {

struct Box {
    double Left, Right, Top, Bottom;
};

// The boxes of the labels drawn in dark blue, from the SVG: 12-pixel letters at most 7.5 wide.
std::vector<Box> LabelBoxes(const std::string& svg)
{
    const std::size_t group = svg.find("<g fill=\"darkblue\">");
    const std::string part = svg.substr(group, svg.find("</g>", group) - group);
    static const std::regex text(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" text-anchor="(\w+)">([^<]*)</text>)re");
    std::vector<Box> boxes;
    for (auto it = std::sregex_iterator(part.begin(), part.end(), text); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        const double width = 7.5 * static_cast<double>((*it)[4].length());
        const bool end = (*it)[3] == "end";
        boxes.push_back({end ? x - width : x, end ? x : x + width, y - 10, y + 2});
    }
    return boxes;
}

// The track's points in the picture, from the SVG's polyline.
std::vector<std::pair<double, double>> TrackPoints(const std::string& svg)
{
    const std::size_t at = svg.find("<polyline");
    const std::size_t from = svg.find("points=\"", at) + 8;
    std::vector<std::pair<double, double>> points;
    std::string list = svg.substr(from, svg.find('"', from) - from);
    static const std::regex point(R"re(([-0-9.]+),([-0-9.]+))re");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), point); it != std::sregex_iterator(); ++it)
        points.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return points;
}

TEST(SkyPlot, LabelsStayInsideThePictureAndOffTheTrack)
{
    orbit::test::ModelFixture f;
    f.Load(orbit::test::ReadElementFile("elements-2025-12.txt"));
    const std::int32_t day = orbit::DayNumber(2025, 12, 28);
    int plots = 0;
    for (int slot = 1; slot <= f.Model.setTable().Count; ++slot) {
        const orbit::SetAtStation set = orbit::PrepareSet(f.Model.setTable()[slot], f.Model.station());
        for (const orbit::Pass& pass : orbit::PassesBetween(set, orbit::UtMinuteOf(day, 0, 0), orbit::UtMinuteOf(day + 1, 0, 0))) {
            const std::vector<orbit::TrackPoint> track = orbit::PassTrack(set, pass.Aos, pass.Los);
            if (track.size() < 3) continue;
            const std::string svg = SkyPlotSvg(MakeSkyPlot(f.Model.zoneSettings(), f.Model.setTable()[slot].Name, track, std::nullopt));
            SCOPED_TRACE(f.Model.setTable()[slot].Name + " " + std::to_string(pass.Aos));
            const std::vector<Box> boxes = LabelBoxes(svg);
            ASSERT_EQ(boxes.size(), 3u);
            const auto points = TrackPoints(svg);
            ASSERT_EQ(points.size(), track.size());
            for (const Box& b : boxes) {
                EXPECT_GE(b.Left, 0);
                EXPECT_LE(b.Right, 400);
                EXPECT_GE(b.Top, 22);   // below the title
                EXPECT_LE(b.Bottom, 420);
            }
            // AOS and LOS clear of the two track points next to them.
            for (const auto& [label, neighbour] : {std::pair{0, 1}, std::pair{2, static_cast<int>(points.size()) - 2}}) {
                const Box& b = boxes[static_cast<std::size_t>(label)];
                const auto& p = points[static_cast<std::size_t>(neighbour)];
                EXPECT_FALSE(p.first > b.Left && p.first < b.Right && p.second > b.Top && p.second < b.Bottom)
                    << "label " << label;
            }
            ++plots;
        }
    }
    EXPECT_GT(plots, 40);
}

}  // namespace
}  // namespace listings

