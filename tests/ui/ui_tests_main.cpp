// The widget tests: the map painter on images, the main window and its controls on the
// offscreen platform.
// Test functions named on the command line run only in the test class that has them.
#include <memory>
#include <vector>

#include <QApplication>
#include <QMetaMethod>
#include <QTest>

std::unique_ptr<QObject> NewMapPainterTest();
std::unique_ptr<QObject> NewDisplayTest();
std::unique_ptr<QObject> NewControlsTest();
std::unique_ptr<QObject> NewElementPanelsTest();
std::unique_ptr<QObject> NewMonthlyTest();
std::unique_ptr<QObject> NewListWindowsTest();
std::unique_ptr<QObject> NewDesktopTest();
std::unique_ptr<QObject> NewStationHelpTest();
std::unique_ptr<QObject> NewPrintTest();
std::unique_ptr<QObject> NewPassCommandsUiTest();
std::unique_ptr<QObject> NewElementUpdatesUiTest();
std::unique_ptr<QObject> NewDueUpdatesUiTest();
std::unique_ptr<QObject> NewStationControlUiTest();
std::unique_ptr<QObject> NewTransmittersUiTest();
std::unique_ptr<QObject> NewExportTest();

namespace {

bool HasFunction(const QObject& test, const QByteArray& name)
{
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name) return true;
    return false;
}

// Whether a test class is to run: when the command line names functions of any class, only
// the classes that have one of them run.
bool Selected(const QObject& test, const std::vector<std::unique_ptr<QObject>>& all, int argc, char** argv)
{
    bool named = false, mine = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray name = QByteArray(argv[i]).split('(').front().split(':').front();
        for (const auto& other : all)
            if (HasFunction(*other, name)) {
                named = true;
                mine = mine || other.get() == &test;
            }
    }
    return !named || mine;
}

}  // namespace

int main(int argc, char** argv)
{
    // Without a display the tests run on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Closing a tracker window in a test must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);

    std::vector<std::unique_ptr<QObject>> tests;
    tests.push_back(NewMapPainterTest());
    tests.push_back(NewDisplayTest());
    tests.push_back(NewControlsTest());
    tests.push_back(NewElementPanelsTest());
    tests.push_back(NewMonthlyTest());
    tests.push_back(NewListWindowsTest());
    tests.push_back(NewDesktopTest());
    tests.push_back(NewStationHelpTest());
    tests.push_back(NewPrintTest());
    tests.push_back(NewPassCommandsUiTest());
    tests.push_back(NewElementUpdatesUiTest());
    tests.push_back(NewDueUpdatesUiTest());
    tests.push_back(NewStationControlUiTest());
    tests.push_back(NewTransmittersUiTest());
    tests.push_back(NewExportTest());
    int failed = 0;
    for (const auto& test : tests)
        if (Selected(*test, tests, argc, argv)) failed += QTest::qExec(test.get(), argc, argv);
    return failed == 0 ? 0 : 1;
}
