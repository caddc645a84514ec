// Under a locale whose decimal mark is a comma, as the windowed tracker runs for many of its
// users, element sets, the station-control file, the daemons' commands and the tracking texts
// keep the point.
#include <stdlib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "listings/station_control_lines.h"
#include "orbit/element_set.h"
#include "settings/station_control_files.h"
#include "station_control/hamlib_protocol.h"
#include "support/run_predictor.h"
#include "support/temp_folder.h"

namespace {

// Switches LC_NUMERIC to a German locale built in the test folder; where it cannot be built or
// set, the test is skipped rather than failed.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A German locale built for the test, so that none needs to be installed.
        const std::string built = folder_.File("de_DE.UTF-8");
        // localedef output is discarded and its status ignored, since success is judged by whether
        // the built locale exists afterwards.
        const std::string command = "localedef -i de_DE -f UTF-8 '" + built + "' >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());   // warnings give 1
        if (!std::filesystem::exists(built)) GTEST_SKIP() << "localedef cannot build de_DE here";
        // LOCPATH makes setlocale look for de_DE.UTF-8 in the test folder.
        setenv("LOCPATH", folder_.path().c_str(), 1);
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no locale with a decimal comma here";
        char text[16];
        // Proves the comma is in force, 1.5 printing as "1,5"; otherwise the tests below would
        // pass without testing anything.
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        ASSERT_STREQ(text, "1,5") << "the comma locale is in force";
    }
    void TearDown() override
    {
        // Restores C and the lookup path so later tests in the same process do not run under the
        // comma.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

    test_support::TempFolder folder_;
};

TEST_F(CommaLocale, NumbersKeepTheirPoint)
{
    const std::vector<std::string> lines = test_support::Split(test_support::TestData("elements-2025-12.txt"), '\n');
    ASSERT_GE(lines.size(), 3u);
    const orbit::ElementSet underComma = orbit::DecodeElementSet(lines[0], lines[1], lines[2], 20, 25);
    std::setlocale(LC_NUMERIC, "C");
    // The same first set decoded under the C locale; equal fields show decoding ignores the
    // decimal mark.
    const orbit::ElementSet underC = orbit::DecodeElementSet(lines[0], lines[1], lines[2], 20, 25);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(underComma.Epoch, underC.Epoch);
    EXPECT_EQ(underComma.Inclination, underC.Inclination);
    EXPECT_EQ(underComma.Eccentricity, underC.Eccentricity);
    EXPECT_EQ(underComma.MeanMotion, underC.MeanMotion);
    // An inclination with no fraction would match even if decoding stopped at the point.
    EXPECT_NE(underC.Inclination, static_cast<float>(static_cast<int>(underC.Inclination))) << "a fraction to lose";
    EXPECT_DOUBLE_EQ(orbit::LeadingNumber("52.4"), 52.4);

    // Formatted numbers must keep the point under the comma locale.
    EXPECT_EQ(station_control::PointCommand(123.456, 7.0), "P 123.46 7.00");
    EXPECT_EQ(listings::RangeRateText(-1.25), "-1.250 km/s");
    EXPECT_EQ(listings::DownlinkText(137100000, 0.0), "137.1000 MHz");

    const settings::StationControlSettings read = settings::ParseStationControl("threshold=2.5\npark=180.5 10\n");
    EXPECT_DOUBLE_EQ(read.ThresholdDegrees, 2.5);
    EXPECT_DOUBLE_EQ(read.ParkAzimuth, 180.5);
    EXPECT_NE(settings::FormatStationControl(read).find("threshold=2.5"), std::string::npos)
        << settings::FormatStationControl(read);
}

}  // namespace
