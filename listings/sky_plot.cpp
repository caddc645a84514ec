/*
 * Lays out the sky plot of a pass and writes it as an SVG picture. SkyPlotPlace maps azimuth and
 * elevation onto a unit disc. MakeSkyPlot turns the track points into disc places, zone times,
 * three labelled points, an optional present-place mark and a description in words. SkyPlotSvg
 * scales those places to pixels through PictureX and PictureY and draws the rings, compass, track
 * and labels. SkyPlotSvg indexes the frame labels by position, so their order in
 * SkyPlotFrameLabels matters.
 */
#include "listings/sky_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "listings/list_text.h"
#include "listings/pass_texts.h"
#include "listings/predict_lines.h"
#include "orbit/calendar.h"
#include "orbit/plain_numbers.h"

namespace listings {

namespace {

constexpr double kPiValue = 3.14159265358979323846;
constexpr double kSize = 400;      // the SVG picture's width
constexpr double kCentreY = 215;   // room for the title above the disc
// Pixel radius of the horizon ring; with the centre at 215, the disc spans y 45 to 385 of the
// 420-pixel height.
constexpr double kRadius = 170;

std::string TimeOf(const orbit::ZoneSettings& zone, std::int64_t utMinute)
{
    // The double modulo keeps negative minutes in 0..1439, so -1 gives 23:59 rather than a
    // negative hour.
    const std::int64_t minuteOfDay = ((utMinute % 1440) + 1440) % 1440;
    return TimeText(zone, static_cast<int>(minuteOfDay / 60), static_cast<int>(minuteOfDay % 60));
}

std::string DateOf(std::int64_t utMinute)
{
    // Floor division: minute -1 gives day -1, and minute 1439 gives day 0.
    const std::int64_t day = utMinute >= 0 ? utMinute / 1440 : -((-utMinute + 1439) / 1440);
    return CalendarDateText(orbit::DateOfDayNumber(static_cast<std::int32_t>(day)));
}

std::string Degrees(int value)
{
    return std::to_string(value) + "\xC2\xB0";
}

std::string Number(double value)
{
    char text[32];
    const orbit::PlainNumbers plain;
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char ch : PlainText(text)) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

double PictureX(const SkyPlotPoint& p)
{
    // Scales a unit-disc place to pixels: the zenith lands at (200, 215), and the point (1, 0)
    // lands at x 370.
    return kSize / 2 + p.X * kRadius;
}

double PictureY(const SkyPlotPoint& p)
{
    return kCentreY + p.Y * kRadius;
}

std::string Text(const SkyPlotPoint& at, const std::string& text, const char* anchor, double dx = 0, double dy = 0)
{
    return "<text x=\"" + Number(PictureX(at) + dx) + "\" y=\"" + Number(PictureY(at) + dy) + "\" text-anchor=\"" +
           anchor + "\">" + Escaped(text) + "</text>\n";
}

}  // namespace

SkyPlotPoint SkyPlotPlace(double azimuth, double elevation)
{
    // The zenith maps to radius 0 and the horizon to 1; elevations outside 0..90 are clamped, so a
    // point below the horizon lies on the rim. Elevation 45 gives r 0.5.
    const double r = (90.0 - std::clamp(elevation, 0.0, 90.0)) / 90.0;
    const double a = azimuth * kPiValue / 180.0;
    // Azimuth 0 points up (negative y, since y grows southward) and 90 points right: azimuth 90 at
    // elevation 45 lands at (0.5, 0).
    return {r * std::sin(a), -r * std::cos(a)};
}

SkyPlot MakeSkyPlot(const orbit::ZoneSettings& zone, const std::string& name,
                    const std::vector<orbit::TrackPoint>& points, const std::optional<orbit::SkyPosition>& now)
{
    SkyPlot plot;
    plot.Points = points;
    // An empty pass gives a plot with no title, track or labels, which SkyPlotSvg draws as the
    // bare frame.
    if (points.empty()) return plot;
    plot.Title = PlainText(name) + "  " + DateOf(points.front().Minute);
    for (const orbit::TrackPoint& p : points) {
        // Whole degrees are used so the drawn track matches the listed numbers.
        plot.Track.push_back(SkyPlotPlace(p.Place.WholeAzimuth, p.Place.WholeElevation));
        plot.Times.push_back(TimeOf(zone, p.Minute));
    }
    // On a tie, max_element keeps the first of the equal points, so the earliest minute at the top
    // elevation is labelled MAX.
    const auto top = std::max_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.Place.WholeElevation < b.Place.WholeElevation;
    });
    const std::size_t highest = static_cast<std::size_t>(top - points.begin());
    // Each label across towards the centre; above or below away from the track beside it (the
    // highest point, away from the centre, where the track bends round it).
    const auto placed = [&plot](std::size_t at, const std::string& text) {
        const SkyPlotPoint p = plot.Track[at];
        // By default, points east of the centre get text to their left, and points in the northern
        // half get text above.
        SkyPlotLabel label{p, text, p.X > 0, p.Y < 0};
        const std::size_t last = plot.Track.size() - 1;
        // At AOS and LOS the vertical side follows the neighbouring point: if that point sits at
        // the same height or lower in the picture, the text goes above. A one-point pass has no
        // neighbour and keeps the default.
        if (last > 0 && (at == 0 || at == last)) label.TextAbove = plot.Track[at == 0 ? 1 : last - 1].Y >= p.Y;
        return label;
    };
    plot.Aos = placed(0, "AOS " + plot.Times.front());
    plot.Highest = placed(highest, "MAX " + plot.Times[highest] + " " + Degrees(top->Place.WholeElevation));
    plot.Los = placed(plot.Track.size() - 1, "LOS " + plot.Times.back());
    plot.Description = PlainText(name) + " pass: AOS " + plot.Times.front() + " at azimuth " +
                       Degrees(points.front().Place.WholeAzimuth) + ", highest " + Degrees(top->Place.WholeElevation) +
                       " at " + plot.Times[highest] + " azimuth " + Degrees(top->Place.WholeAzimuth) + ", LOS " +
                       plot.Times.back() + " at azimuth " + Degrees(points.back().Place.WholeAzimuth);
    // The present place is marked only when usable and at or above the horizon. Its dot uses the
    // exact angles, while its label clamps the whole elevation at 0.
    if (now && now->Usable && now->Elevation >= 0) {
        const int az = now->WholeAzimuth, el = std::max(0, now->WholeElevation);
        plot.Now = SkyPlotLabel{SkyPlotPlace(now->Azimuth, now->Elevation), "NOW " + Degrees(el)};
        plot.Description += "; now at azimuth " + Degrees(az) + " elevation " + Degrees(el);
    }
    plot.Description += ".";
    return plot;
}

std::vector<SkyPlotLabel> SkyPlotFrameLabels()
{
    // SkyPlotSvg picks these by index, so the order N, E, S, W, 30, 60 must stay.
    return {{SkyPlotPlace(0, 0), "N"},   {SkyPlotPlace(90, 0), "E"},    {SkyPlotPlace(180, 0), "S"},
            {SkyPlotPlace(270, 0), "W"}, {SkyPlotPlace(0, 30), "30\xC2\xB0"}, {SkyPlotPlace(0, 60), "60\xC2\xB0"}};
}

std::string SkyPlotSvg(const SkyPlot& plot)
{
    const SkyPlotPoint centre{0, 0};
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"420\" viewBox=\"0 0 400 420\" "
                      "role=\"img\" aria-labelledby=\"title desc\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<title id=\"title\">" + Escaped(plot.Title) + "</title>\n";
    svg += "<desc id=\"desc\">" + Escaped(plot.Description) + "</desc>\n";
    svg += "<rect width=\"400\" height=\"420\" fill=\"white\"/>\n";
    // Offsetting from the centre by -215 + 18 puts the title's baseline at y 18, above the disc.
    svg += Text({0, 0}, plot.Title, "middle", 0, -kCentreY + 18);
    svg += "<g fill=\"none\" stroke=\"gray\">\n";
    // Ring radii are 170, about 113.3 and about 56.7 pixels for elevations 0, 30 and 60; only the
    // horizon ring is black.
    for (const double el : {0.0, 30.0, 60.0})
        svg += "<circle cx=\"" + Number(PictureX(centre)) + "\" cy=\"" + Number(PictureY(centre)) + "\" r=\"" +
               Number(kRadius * (90.0 - el) / 90.0) + "\"" + (el == 0.0 ? " stroke=\"black\"" : "") + "/>\n";
    // Draws a vertical and a horizontal line through the zenith, each spanning the horizon ring's
    // diameter.
    svg += "<path d=\"M" + Number(PictureX(centre)) + " " + Number(kCentreY - kRadius) + "V" +
           Number(kCentreY + kRadius) + "M" + Number(kSize / 2 - kRadius) + " " + Number(kCentreY) + "H" +
           Number(kSize / 2 + kRadius) + "\"/>\n</g>\n";
    svg += "<g fill=\"black\">\n";
    const std::vector<SkyPlotLabel> frame = SkyPlotFrameLabels();
    svg += Text(frame[0].At, frame[0].Text, "middle", 0, -4);
    svg += Text(frame[1].At, frame[1].Text, "start", 4, 4);
    svg += Text(frame[2].At, frame[2].Text, "middle", 0, 14);
    svg += Text(frame[3].At, frame[3].Text, "end", -4, 4);
    svg += Text(frame[4].At, frame[4].Text, "start", 3, -3);
    svg += Text(frame[5].At, frame[5].Text, "start", 3, -3);
    svg += "</g>\n";
    if (!plot.Track.empty()) {
        svg += "<polyline fill=\"none\" stroke=\"blue\" stroke-width=\"2\" points=\"";
        for (std::size_t i = 0; i < plot.Track.size(); ++i)
            svg += (i ? " " : "") + Number(PictureX(plot.Track[i])) + "," + Number(PictureY(plot.Track[i]));
        svg += "\"/>\n<g fill=\"blue\">\n";
        for (std::size_t i = 0; i < plot.Track.size(); ++i) {
            const orbit::SkyPosition& p = plot.Points[i].Place;
            svg += "<circle cx=\"" + Number(PictureX(plot.Track[i])) + "\" cy=\"" + Number(PictureY(plot.Track[i])) +
                   "\" r=\"2.5\" data-time=\"" + plot.Times[i] + "\" data-azimuth=\"" + std::to_string(p.WholeAzimuth) +
                   "\" data-elevation=\"" + std::to_string(p.WholeElevation) + "\"><title>" + plot.Times[i] +
                   " azimuth " + Degrees(p.WholeAzimuth) + " elevation " + Degrees(p.WholeElevation) +
                   "</title></circle>\n";
        }
        svg += "</g>\n<g fill=\"darkblue\">\n";
        for (const SkyPlotLabel* label : {&plot.Aos, &plot.Highest, &plot.Los})
            svg += Text(label->At, label->Text, label->TextLeft ? "end" : "start", label->TextLeft ? -6 : 6,
                        label->TextAbove ? -6 : 14);
        svg += "</g>\n";
    }
    // Drawn after the track so the present-place dot and its label lie over it.
    if (plot.Now) {
        svg += "<circle cx=\"" + Number(PictureX(plot.Now->At)) + "\" cy=\"" + Number(PictureY(plot.Now->At)) +
               "\" r=\"6\" fill=\"red\"/>\n";
        svg += "<g fill=\"red\">\n" + Text(plot.Now->At, plot.Now->Text, "end", -8, 4) + "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace listings
