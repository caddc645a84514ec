// One full redraw of the map as the tracker makes it every second in the running modes: twelve
// satellites shown, footprints on, "24 hours" of ground track each, the Sun and the Moon, the scene
// built by the display logic and painted over the map picture into an offscreen image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "display/display_controller.h"
#include "widgets/map_painter.h"
#include "display/map_projection.h"
#include "settings/settings_files.h"

namespace {

class SilentNotifier final : public settings::Notifier {
public:
    void Information(const std::string&, const std::string&) override {}
    void Stop(const std::string&, const std::string&) override {}
};
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A start-up folder with twelve satellites on the buttons, all shown, Sun and Moon on, tracks
// for 24 hours.
std::string MakeFolder()
{
    char pattern[] = "/tmp/zenitrak-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string data = ZENITRAK_TEST_DATA;
    WriteFile(folder + "/Default.kep",
              ReadFile(data + "/elements-2025-12.txt") + ReadFile(data + "/elements-2026-08.txt"));
    settings::StationSettings settings;
    for (int i = 0; i < settings::kSatelliteButtons; ++i) settings.ButtonSet[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    WriteFile(folder + "/" + settings::kSettingsFileName, settings::FormatStationSettings(settings));
    settings::WindowState window;
    window.ButtonShown.fill(1);
    window.ButtonShown[settings::kSatelliteButtons] = 0;
    window.SunShown = 1;
    window.MoonShown = 1;
    window.TrackOrbits = 4;
    WriteFile(folder + "/" + settings::kWindowStateFileName, settings::FormatWindowState(window));
    return folder;
}

void BM_FullRedraw(benchmark::State& state)
{
    const std::string folder = MakeFolder();
    orbit::FixedClock clock({2025, 12, 28, 12, 0, 0});
    SilentNotifier notifier;
    display::Tracker tracker(clock, folder, notifier);
    display::DisplayController display(tracker);
    display.Start();
    const QImage picture(":/maps/map3.jpg");
    if (picture.isNull()) {
        state.SkipWithError("the map pictures are not in the program's resources");
        return;
    }
    QImage canvas(display::kMapWidth, display::kMapHeight, QImage::Format_RGB32);

    for (auto _ : state) {
        display.RedrawDisplay();
        QPainter painter(&canvas);
        painter.drawImage(0, 0, picture);
        widgets::PaintMapScene(painter, display.LastRedraw().Scene);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["tracks"] = display.tracker().state.TrackOrbits;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    Q_INIT_RESOURCE(maps);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
