// The redraw: the map scene it builds, the tracking panel, the ground tracks and the footprint
// outline.
#include "display/display_harness.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using namespace controller_test;

// ---------------------------------------------------------------------------------------------
// The redraw

TEST(Redraw, StationCrossAndLabel)
{
    // Each row gives the station's settings as text, the map-centre switch, and the cross position
    // and label width the redraw must produce.
    struct Case {
        const char* name;
        const char* latitude;
        const char* longitude;
        const char* station;
        std::int16_t centre;
        ScenePoint cross;
        int labelWidth;
    };
    const Case cases[] = {
        {"Birmingham on the 0-degree map", "52.4", "-2.", "Birmingham", 0, {326, 94}, 72},
        {"Birmingham on the 180-degree map", "52.4", "-2.", "Birmingham", 1, {656, 94}, 72},
        {"Sydney on the 180-degree map", "-33.9", "151.2", "Sydney", 1, {276, 317}, 48},
        // The width counts characters, not the bytes of their UTF-8 form.
        {"Z\u00fcrich on the 0-degree map", "47.4", "8.5", "Z\u00fcrich", 0, {345, 107}, 48},
    };
    // A fresh harness and folder per row, so one row's settings file can't leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // Elements are written before the start so the start-up finds them; an empty folder
        // instead raises the no-elements notice tested elsewhere.
        h.WriteElements();
        settings::StationSettings s;
        s.LatitudeText = c.latitude;
        s.LongitudeText = c.longitude;
        s.StationName = c.station;
        s.MapCentre = c.centre;
        // The settings file must be in place before Start, which reads it once and sets up the
        // station from it.
        h.WriteSettings(s);
        h.Start();

        const RedrawOutput& r = h.controller.LastRedraw();
        ASSERT_FALSE(r.Scene.Items.empty());
        // The cross must be the scene's first item; get_if gives null if Items[0] holds any other
        // alternative, which the assertion then stops on.
        const auto* cross = std::get_if<StationCross>(&r.Scene.Items[0]);
        ASSERT_NE(cross, nullptr);
        EXPECT_EQ(cross->At, c.cross);
        // The label sits 8 pixels right of and 6 above the cross: Birmingham on the 0-degree map,
        // cross {326, 94}, puts it at {334, 88}.
        EXPECT_EQ(r.StationLabelAt, (ScenePoint{c.cross.X + 8, c.cross.Y - 6}));
        // Sydney and Zürich both have six characters and both give 48, although "Zürich" takes
        // seven bytes.
        EXPECT_EQ(r.StationLabelWidth, c.labelWidth);
        EXPECT_EQ(r.StationName, c.station);
    }
}

// The fixture's set-up is outside this file; the test relies only on the captions checked first
// and on the scene the redraw builds.
TEST_F(BusyMap, DrawsSunMoonShownButtonsAndTheSelectedLast)
{
    // Button 0 holds slot 1, so slot n sits on button n-1 here: slot 2 is NOAA 18 on button 1,
    // slot 3 NOAA 19 on button 2.
    EXPECT_EQ(h.controller.ButtonCaption(0), "NOAA 15");
    EXPECT_EQ(h.controller.ButtonCaption(1), "NOAA 18");
    EXPECT_EQ(h.controller.ButtonCaption(2), "NOAA 19");
    EXPECT_EQ(h.controller.ButtonCaption(9), kEmptyButtonCaption);

    // How each button looks after the redraw; Unchanged keeps the face it had before.
    enum class L { Shown, ShownSelected, Hidden, HiddenEmpty, Unchanged };
    // Each row names the selected slot, the name the last label must carry, and the face each
    // button must show afterwards.
    struct Case {
        const char* name;
        int selected;
        const char* lastName;
        std::array<L, kSatelliteButtons> looks;
    };
    // Slot 2 lies on hidden button 1, slot 3 on shown button 2 (which turns red), and slot 7 on no
    // button; only the second row changes any face from the first.
    const Case cases[] = {
        {"selected on a hidden button", 2, "NOAA 18",
         {L::Shown, L::Hidden, L::Shown, L::HiddenEmpty, L::Unchanged, L::HiddenEmpty, L::HiddenEmpty, L::HiddenEmpty,
          L::HiddenEmpty, L::Hidden, L::HiddenEmpty, L::HiddenEmpty}},
        {"selected on a shown button", 3, "NOAA 19",
         {L::Shown, L::Hidden, L::ShownSelected, L::HiddenEmpty, L::Unchanged, L::HiddenEmpty, L::HiddenEmpty,
          L::HiddenEmpty, L::HiddenEmpty, L::Hidden, L::HiddenEmpty, L::HiddenEmpty}},
        {"selected on no button", 7, "METEOR-M2 3",
         {L::Shown, L::Hidden, L::Shown, L::HiddenEmpty, L::Unchanged, L::HiddenEmpty, L::HiddenEmpty, L::HiddenEmpty,
          L::HiddenEmpty, L::Hidden, L::HiddenEmpty, L::HiddenEmpty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faces are copied before the redraw so that the Unchanged entries can be compared with
        // what the button showed until then.
        std::array<ButtonFace, kSatelliteButtons> before{};
        for (int b = 0; b < kSatelliteButtons; ++b) before[static_cast<std::size_t>(b)] = h.controller.Face(b);
        Redraw(c.selected);
        const MapScene& scene = h.Scene();

        // One station cross, then five marker-label-path triples: Sun, Moon, the two shown
        // buttons, and the selected satellite last.
        EXPECT_EQ(Kinds(scene), "XMLPMLPMLPMLPMLP");
        // Hidden NOAA 18 gets no label of its own; in the second row NOAA 19 is drawn twice, once
        // for its shown button and again as the selection.
        const std::vector<std::string> names{"SUN", "MOON", "NOAA 15", "NOAA 19", c.lastName};
        EXPECT_EQ(LabelTexts(scene), names);

        const std::vector<Marker> markers = ItemsOf<Marker>(scene);
        const std::vector<Label> labels = ItemsOf<Label>(scene);
        ASSERT_EQ(markers.size(), 5u);
        const MarkerStyle styles[] = {MarkerStyle::Sun, MarkerStyle::Moon, MarkerStyle::Circle, MarkerStyle::Circle,
                                      MarkerStyle::Circle};
        // The Sun and Moon markers are flagged selected like the selected satellite; the markers
        // of plain shown buttons are not.
        const bool selected[] = {true, true, false, false, true};
        for (std::size_t i = 0; i < markers.size(); ++i) {
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(markers[i].Style, styles[i]);
            EXPECT_EQ(markers[i].Selected, selected[i]);
            // A marker at {100, 50} would put its label at {116, 43} with the left end at 84, 16
            // pixels either side of the marker.
            EXPECT_EQ(labels[i].At, (ScenePoint{markers[i].At.X + 16, markers[i].At.Y - 7}));
            EXPECT_EQ(labels[i].LeftEnd, markers[i].At.X - 16);
            EXPECT_EQ(labels[i].Colour, (Rgb{255, 255, 0}));
        }
        const ShownState& shown = h.controller.tracker().state.Shown;
        // The selected satellite's marker stands at the tracker's shown sub-point, projected with
        // centre 0, the fixture's map.
        EXPECT_EQ(markers[4].At, (ScenePoint{Pixel(MapX(shown.ShownLongitude, 0)), Pixel(MapY(shown.ShownLatitude))}));
        for (int b = 0; b < kSatelliteButtons; ++b) {
            SCOPED_TRACE(b);
            const auto i = static_cast<std::size_t>(b);
            ButtonFace expected = before[i];
            // Only the looks other than Unchanged overwrite the saved face with the expected
            // visibility and colour.
            switch (c.looks[i]) {
            case L::Shown: expected = {true, colours::kBlack}; break;
            case L::ShownSelected: expected = {true, colours::kRed}; break;
            case L::Hidden: expected = {false, colours::kBlack}; break;
            case L::HiddenEmpty: expected = {false, kEmptyButtonGrey}; break;
            case L::Unchanged: break;
            }
            EXPECT_EQ(h.controller.Face(b), expected);
        }
        // The tracking panel's first text names the selected satellite, whether or not it has a
        // button.
        EXPECT_EQ(h.controller.LastRedraw().Labelx[0], c.lastName);
    }
}

TEST_F(BusyMap, FootprintColourAndLineFollowStyleAndSelection)
{
    struct Case {
        const char* name;
        std::int16_t markerStyle;
        MarkerStyle satellite;
    };
    const Case cases[] = {{"circles", 0, MarkerStyle::Circle}, {"icons", 1, MarkerStyle::Icon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker style is changed in the loaded settings in memory, so the next redraw picks
        // it up without rewriting the file.
        h.controller.tracker().settingsFile.settings().MarkerStyle = c.markerStyle;
        Redraw(3);
        const std::vector<Path> outlines = ItemsOf<Path>(h.Scene());
        // Five outlines in item order: Sun, Moon, the two shown buttons, then selected NOAA 19.
        ASSERT_EQ(outlines.size(), 5u);
        // Only the shown-button outlines are dotted; the selected one is solid and brighter than
        // those.
        const Rgb colours[] = {{255, 255, 0}, {191, 191, 191}, {0, 191, 191}, {0, 191, 191}, {0, 255, 255}};
        const bool dotted[] = {false, false, true, true, false};
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(outlines[i].Colour, colours[i]);
            EXPECT_EQ(outlines[i].Dotted, dotted[i]);
            // 41 points per outline: 40 steps around the sub-point, the last point repeating the
            // first.
            EXPECT_EQ(Flat(outlines[i]).size(), 41u);
        }
        // Style 0 draws the selected satellite as a circle, style 1 as an icon; the outlines don't
        // change with it.
        EXPECT_EQ(ItemsOf<Marker>(h.Scene())[4].Style, c.satellite);

        // The Sun's outline is the day-night line: with the Sun over 23 S it runs across the
        // whole map and reaches about 67 degrees either side of the equator.
        int left = kMapWidth, right = 0, top = kMapHeight, bottom = 0;
        // The bounding box of every point of the Sun's outline, across all its pieces.
        for (const ScenePoint& p : Flat(outlines[0])) {
            left = std::min(left, p.X), right = std::max(right, p.X);
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        }
        // A span of at least 560 pixels means the line crosses most of the map's width.
        EXPECT_GE(right - left, 560);
        // Within 8 pixels of the rows for 66 N and 66 S.
        EXPECT_NEAR(top, Pixel(MapY(66)), 8);
        EXPECT_NEAR(bottom, Pixel(MapY(-66)), 8);
    }
}

TEST(Redraw, TrackingPanelShowsTheSelectedSatelliteAtTheTimeBarInstant)
{
    Harness h;
    h.WriteElements();
    // The tracking panel must follow the time bar, moved to 06:15 below, not this clock time.
    h.Start();   // the computer clock says 12:00
    DisplayController& c = h.controller;

    struct Case {
        const char* name;
        int slot;
        const char* satellite;
        const char* norad;
    };
    const Case cases[] = {{"NOAA 15", 1, "NOAA 15", "25338"}, {"after selecting the ISS", 6, "ISS (ZARYA)", "25544"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Selecting in the model before the redraw; slot 6 is the ISS.
        c.tracker().model.Select(k.slot);
        h.SetTimeBar(6, 15);
        c.RedrawDisplay();
        const RedrawOutput r = c.LastRedraw();

        // The same satellite worked out on its own at 06:15 UT of the time-bar date.
        orbit::OrbitalModel& m = c.tracker().model;
        // Set-up, instant, propagation and look angles run in that order, as look angles need the
        // propagated position. 06:15 gives a fraction of 6.25 / 24, about 0.2604.
        m.SetUpSatellite(k.slot);
        // The same day the harness puts on the time bar.
        m.computeInstant().InstantDayNumber = orbit::DayNumber(2025, 12, 28);
        m.computeInstant().InstantFraction = (15.0f / 60.0f + 6.0f) / 24.0f;
        m.Propagate();
        m.LookAngles();
        const orbit::SatelliteState& s = m.satelliteState();

        EXPECT_EQ(r.Labelx[0], k.satellite);
        EXPECT_EQ(r.Labelx[1], std::to_string(s.OrbitNumber));
        EXPECT_EQ(r.Labelx[2], k.norad);
        EXPECT_EQ(r.Labelx[3], Signed(s.SubLatitude) + "\u00B0");
        // Longitude is shown west: an east longitude of 358 reads " 2° W".
        EXPECT_EQ(r.Labelx[4], Signed(360 - s.SubLongitude) + "\u00B0 W");
        EXPECT_EQ(r.Labelx[5], Signed(s.Elevation) + "\u00B0");
        EXPECT_EQ(r.Labelx[6], Signed(s.Azimuth) + "\u00B0");
        // The range is rounded to whole kilometres before it is signed and given its unit.
        EXPECT_EQ(r.Labelx[7], Signed(std::lround(s.Range)) + " km");
        // The selected satellite's label is the last label in the scene.
        EXPECT_EQ(ItemsOf<Label>(r.Scene).back().Text, k.satellite);
    }
}

TEST(Redraw, TrackingPanelTexts)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;

    // A day of NOAA 15 minute by minute meets every case below.
    bool north52 = false, south52 = false, greenwich = false, oneWest = false, risen = false, set = false;
    // 1440 redraws, one per time-bar minute of the day.
    for (int minute = 0; minute < 24 * 60; ++minute) {
        h.SetTimeBar(minute / 60, minute % 60);
        c.RedrawDisplay();
        const ShownState& s = c.tracker().state.Shown;
        const std::array<std::string, 8>& l = c.LastRedraw().Labelx;
        SCOPED_TRACE(minute);
        ASSERT_EQ(l[1], std::to_string(s.ShownOrbit));
        // The orbit number has no leading pad, unlike the signed fields below.
        ASSERT_NE(l[1][0], ' ');
        ASSERT_EQ(l[2], "25338");
        // Positive values get a space where negative ones get '-', so " 52°" and "-52°" are
        // equally long.
        if (s.ShownLatitude == 52) {
            north52 = true;
            EXPECT_EQ(l[3], " 52\u00B0");
        }
        if (s.ShownLatitude == -52) {
            south52 = true;
            EXPECT_EQ(l[3], "-52\u00B0");
        }
        // Longitude 0 E shows as 360 W, not 0 W; 359 E shows as 1 W.
        if (s.ShownLongitude == 0) {
            greenwich = true;
            EXPECT_EQ(l[4], " 360\u00B0 W");
        }
        if (s.ShownLongitude == 359) {
            oneWest = true;
            EXPECT_EQ(l[4], " 1\u00B0 W");
        }
        // Elevation is the only field seen on both signs; azimuth and range always carry the
        // space.
        if (s.ShownElevation >= 0) {
            risen = true;
            EXPECT_EQ(l[5], " " + std::to_string(s.ShownElevation) + "\u00B0");
        } else {
            set = true;
            EXPECT_EQ(l[5], std::to_string(s.ShownElevation) + "\u00B0");
        }
        ASSERT_EQ(l[6], " " + std::to_string(s.ShownAzimuth) + "\u00B0");
        ASSERT_EQ(l[7], " " + std::to_string(s.ShownRange) + " km");
    }
    // On failure the six flags are printed in order, showing which case the day never met.
    EXPECT_TRUE(north52 && south52 && greenwich && oneWest && risen && set)
        << north52 << south52 << greenwich << oneWest << risen << set;
}

TEST(Redraw, LastElevationIsTheElevationOfThePreviousRedraw)
{
    Harness h;
    h.WriteElements();
    h.Start();
    DisplayController& c = h.controller;
    // After the start, -99 stands in for having no previous redraw.
    EXPECT_EQ(c.tracker().state.LastElevation, -99);

    // Each redraw stores the elevation shown until then before working out the new one.
    const int before = c.tracker().state.Shown.ShownElevation;
    h.SetTimeBar(13, 30);
    c.RedrawDisplay();
    EXPECT_EQ(c.tracker().state.LastElevation, before);
    const int after = c.tracker().state.Shown.ShownElevation;
    h.SetTimeBar(15, 0);
    c.RedrawDisplay();
    EXPECT_EQ(c.tracker().state.LastElevation, after);

    // Activating starts the history over.
    c.Activate();
    EXPECT_EQ(c.tracker().state.LastElevation, -99);
}

TEST(Redraw, GroundTrackRunsAheadOfEachSatelliteInTwoMinuteSteps)
{
    struct Case {
        const char* name;
        int orbits;
        int hour, minute;
    };
    const Case cases[] = {
        {"one orbit at noon", 1, 12, 0},
        {"one orbit from 23:50 runs past midnight", 1, 23, 50},
        {"three orbits", 3, 12, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        h.WriteElements();
        h.Start();
        DisplayController& c = h.controller;
        // The orbit count converted to the GroundTracks switch the controller takes.
        c.SetGroundTracks(static_cast<GroundTracks>(k.orbits));
        h.SetTimeBar(k.hour, k.minute);
        c.RedrawDisplay();
        const MapScene scene = h.Scene();
        const int elevation = c.tracker().state.Shown.ShownElevation;
        // The model ends holding the elevation of the shown instant, not of the track's last
        // point.
        EXPECT_EQ(c.tracker().model.satelliteState().Elevation, elevation);   // kept across the track

        // Button 0 and the selected satellite are both NOAA 15: marker, label, track, outline.
        ASSERT_EQ(Kinds(scene), "XMLPPMLPP");
        // Item 5 is the second marker, the selection's; item 7 is its track.
        const Marker marker = std::get<Marker>(scene.Items[5]);
        const Path track = std::get<Path>(scene.Items[7]);
        EXPECT_EQ(track.Colour, (Rgb{255, 255, 255}));
        EXPECT_TRUE(track.Dotted);
        const std::vector<ScenePoint> points = Flat(track);
        // Fifty two-minute steps per orbit plus the start: three orbits give 151 points.
        ASSERT_EQ(points.size(), static_cast<std::size_t>(k.orbits * 50 + 1));
        // The track starts at the satellite's marker.
        EXPECT_EQ(points.front(), marker.At);
        ExpectBrokenOnlyAtTheEdge(track);

        // Points ahead, worked out on their own from the day count and UT fraction, past
        // midnight on the next day.
        const std::int32_t today = orbit::DayNumber(2025, 12, 28);
        for (const std::size_t step : {std::size_t{10}, std::size_t{50}, points.size() - 1}) {
            SCOPED_TRACE(step);
            // From 23:50, step 50 is 1430 + 100 = 1530 minutes: one day on and 90 minutes in, a
            // fraction of 0.0625.
            const int minutes = k.hour * 60 + k.minute + 2 * static_cast<int>(step);
            const ScenePoint expected = SubPointAt(c, 1, today + minutes / 1440, (minutes % 1440) / 1440.0);
            // Allows up to 2 pixels across and 3 down against the single-instant sub-point.
            EXPECT_LE(std::abs(points[step].X - expected.X), 2);
            EXPECT_LE(std::abs(points[step].Y - expected.Y), 3);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The footprint outline

TEST(FootprintOutline, CirclesTheSubPoint)
{
    // A distance that gives a footprint of 20.5 degrees around the sub-point.
    const double radius = 1.0 / std::cos(20.5 * orbit::kPi / 180);
    struct Case {
        const char* name;
        int longitude, latitude;
        int northY, southY;
    };
    const Case cases[] = {
        // North edge at 20.5 N (whole degree 20), south edge at 20.5 S (whole degree -21).
        {"on the equator at Greenwich", 0, 0, 177, 284},
        // 60.5 N and 19.5 N.
        {"at 30 E, 40 N", 30, 40, 73, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments here are sub-point longitude and latitude, distance, Earth radius, and map
        // centre.
        const Path outline = FootprintOutline(c.longitude, c.latitude, radius, 1.0, 0);
        ASSERT_EQ(outline.Pieces.size(), 1u);
        const std::vector<ScenePoint>& points = outline.Pieces[0];
        // Index 20 is halfway round the 40 steps, hence the southernmost point.
        ASSERT_EQ(points.size(), 41u);
        // The first point is the northernmost, the 21st the southernmost, both on the sub-point's
        // meridian (which the truncation to whole degrees may put one degree west).
        const int meridian = Pixel(MapX(c.longitude, 0));
        EXPECT_EQ(points[0].Y, c.northY);
        EXPECT_LE(std::abs(points[0].X - meridian), 2);
        EXPECT_EQ(points[20].Y, c.southY);
        EXPECT_LE(std::abs(points[20].X - meridian), 2);
        // No point may lie north of the first or south of the 21st.
        for (const ScenePoint& p : points) {
            EXPECT_GE(p.Y, c.northY);
            EXPECT_LE(p.Y, c.southY);
        }
    }
}

TEST(FootprintOutline, LastPointIsTheFirst)
{
    // An Earth radius of 6378.135 km plus 850 km of height.
    const double leo = 6378.135 + 850;
    struct Case {
        const char* name;
        int longitude, latitude, centre;
    };
    const Case cases[] = {
        {"0 E, 0 N", 0, 0, 0},
        {"1 E, 80 S", 1, -80, 0},
        {"30 E, 40 N", 30, 40, 0},
        {"182 E, 10 S", 182, -10, 0},
        {"1 E, 50 N on the 180-degree map", 1, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flat joins the pieces in order, so the check covers outlines split at the map edge too.
        const std::vector<ScenePoint> points = Flat(FootprintOutline(c.longitude, c.latitude, leo, 6378.135, c.centre));
        ASSERT_EQ(points.size(), 41u);
        EXPECT_EQ(points.back(), points.front());
    }
}

TEST(FootprintOutline, BreaksWhereItCrossesTheMapEdge)
{
    const double leo = 6378.135 + 850;   // a weather satellite's distance
    struct Case {
        const char* name;
        int longitude, latitude, centre;
        int edge;   // x where the edge longitude lies in the middle of the map's far side
    };
    const Case cases[] = {
        {"over 178 E on the 0-degree map", 178, 10, 0, 330},
        {"over 182 E on the 0-degree map", 182, -10, 0, 330},
        {"over Greenwich on the 180-degree map", 1, 50, 1, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row puts the sub-point within a few degrees of the longitude at the map's far edge,
        // so the outline must be split there.
        const Path outline = FootprintOutline(c.longitude, c.latitude, leo, 6378.135, c.centre);
        EXPECT_EQ(Flat(outline).size(), 41u);
        // Two crossings: the half the outline starts on is its first and last piece, which meet
        // where the outline closes; the other half lies at the far edge.
        ASSERT_EQ(outline.Pieces.size(), 3u);
        ExpectBrokenOnlyAtTheEdge(outline);
        for (std::size_t p = 0; p < 3; ++p) {
            SCOPED_TRACE(p);
            // Every point of a piece must lie on the same side of the edge column as its first
            // point.
            const bool left = outline.Pieces[p].front().X < c.edge;
            for (const ScenePoint& q : outline.Pieces[p]) EXPECT_EQ(q.X < c.edge, left);
        }
        // The first and last pieces lie on one side and the middle piece on the other.
        EXPECT_EQ(outline.Pieces[0].front().X < c.edge, outline.Pieces[2].front().X < c.edge);
        EXPECT_NE(outline.Pieces[0].front().X < c.edge, outline.Pieces[1].front().X < c.edge);
    }
}

TEST(FootprintOutline, AroundAPoleItSpansTheMap)
{
    struct Case {
        const char* name;
        int longitude, latitude, centre;
        bool north;
    };
    const Case cases[] = {
        {"north pole, 0-degree map", 0, 85, 0, true},
        {"south pole, 180-degree map", 200, -80, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A distance of 7200 km, well over the Earth radius, so the outline reaches over the pole.
        const Path outline = FootprintOutline(c.longitude, c.latitude, 7200, 6378.135, c.centre);
        const std::vector<ScenePoint> points = Flat(outline);
        ASSERT_EQ(points.size(), 41u);
        // One crossing of the edge, joined everywhere else.
        EXPECT_EQ(outline.Pieces.size(), 2u);
        ExpectBrokenOnlyAtTheEdge(outline);
        int left = kMapWidth, right = 0;
        for (const ScenePoint& p : points) {
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            // Every point stays on the pole's side of row 229.
            EXPECT_EQ(p.Y < 229, c.north);
        }
        // Within 30 pixels of both the left and the right edge, so the outline spans the map.
        EXPECT_LE(left, 30);
        EXPECT_GE(right, 630);
    }
}

}  // namespace
}  // namespace display
