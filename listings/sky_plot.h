#pragma once
// The sky plot of a pass: the station's sky as a disc seen from above, north up and east to the
// right, the horizon its rim and the zenith its centre; the pass's track minute by minute with
// its AOS, highest point and LOS, and the satellite's present place while the pass is under
// way. The same plot is drawn by the window and written as an SVG file by the predictor.
#include <optional>
#include <string>
#include <vector>

#include "orbit/orbital_model.h"
#include "orbit/sky_position.h"

namespace listings {

// A place in the disc of radius 1 around the zenith: x to the east, y to the south.
struct SkyPlotPoint {
    double X{};
    double Y{};
};
// Azimuth and elevation in degrees; elevations below 0 lie on the rim.
SkyPlotPoint SkyPlotPlace(double azimuth, double elevation);

struct SkyPlotLabel {
    SkyPlotPoint At;
    std::string Text;
    // Where the text stands beside its point: towards the disc's centre across (so that it stays
    // inside the picture at the rim), and above or below on the side away from the track.
    bool TextLeft = false;
    bool TextAbove = true;
};

struct SkyPlot {
    std::string Title;                        // "NOAA 19  Sun, Dec 28 2025"
    std::vector<orbit::TrackPoint> Points;    // the pass's minutes
    std::vector<SkyPlotPoint> Track;          // their places in the disc (whole degrees, as listed)
    std::vector<std::string> Times;           // their times "hh:mm"
    SkyPlotLabel Aos, Highest, Los;           // "AOS 13:00", "MAX 13:06 45°", "LOS 13:11"
    std::optional<SkyPlotLabel> Now;          // "NOW 43°" while under way
    std::string Description;                  // the whole plot in words, for screen readers
};

// The plot of a pass's minutes (not empty), with times in the zone's lists' time; `now` is
// the satellite's present place when the pass is under way.
SkyPlot MakeSkyPlot(const orbit::ZoneSettings& zone, const std::string& name,
                    const std::vector<orbit::TrackPoint>& points, const std::optional<orbit::SkyPosition>& now);

// The compass letters and the ring labels with their places.
std::vector<SkyPlotLabel> SkyPlotFrameLabels();

// A standalone SVG picture of the plot, its title and description readable by screen readers;
// every minute is a circle with its time, azimuth and elevation.
std::string SkyPlotSvg(const SkyPlot& plot);

}  // namespace listings
