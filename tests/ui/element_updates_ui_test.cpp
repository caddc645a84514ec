// "File > Update Elements" and "File > Element Sources..." against a local HTTP server: the
// update runs while the window keeps going, the buttons are reloaded, refusals are told, and
// old sets are told and offered for update.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "elements/element_file.h"
#include "elements/source_answer.h"
#include "support/http_server.h"
#include "ui_support.h"
#include "widgets/element_sources_dialog.h"
#include "widgets/element_updates.h"
#include "widgets/loading_panel.h"
#include "widgets/map_view.h"

namespace {

using ui_test::Child;
using ui_test::kNoon;

// The messages of a title, in order.
std::vector<std::string> Told(const ui_test::RecordingNotifier& notifier, const std::string& title)
{
    std::vector<std::string> texts;
    for (const auto& m : notifier.messages)
        if (m.Title == title) texts.push_back(m.Kind + ": " + m.Text);
    return texts;
}

class ElementUpdatesUiTest : public QObject {
    Q_OBJECT

private:
    // Triggers a File item and waits until the update it started has told its outcome.
    static bool UpdateAndWait(ui_test::Tracker& t, const char* item)
    {
        const std::size_t before = Told(t.notifier, "Update Elements").size();
        Child<QAction>(*t.window, item)->trigger();
        return QTest::qWaitFor([&] { return Told(t.notifier, "Update Elements").size() > before; }, 20000);
    }

private slots:
    void updateWritesTheDefaultFileAndReloadsTheButtons()
    {
        test_support::HttpServer server;
        server.Set("/newer.txt", {200, test_support::TestData("elements-2026-08.txt"), {}});
        // Four days after the newer sets; the December sets are old then (the offer is declined).
        ui_test::Tracker t({2026, 8, 20, 12, 0, 0});
        t.folder.Write("ElementSources.txt", server.Url("/newer.txt") + "\n");
        // The file holds METOP-B a hundred days older than the source gives it.
        const std::string august = test_support::TestData("elements-2026-08.txt");
        std::string line1 = august.substr(august.find("1 38771U"), 69);
        line1.replace(18, 5, "26128");
        line1[68] = elements::LineChecksum(line1);
        t.folder.Write("Default.kep", "METOP-B\n" + line1 + august.substr(august.find("\n2 38771") , 71) + "\n");
        QVERIFY(t.Start());
        QCOMPARE(Child<QLabel>(*t.window, "QuickSat_0")->toolTip(), QStringLiteral("Toggles footprint on/off\nMETOP-B: elements 104 days old"));

        QVERIFY(UpdateAndWait(t, "m_update"));
        QCOMPARE(server.Requests(), 1);
        // The set on button 0 is renewed and the buttons reloaded; the sets the source does not give stay.
        QCOMPARE(Told(t.notifier, "Update Elements").back(),
                 "information: " + server.Url("/newer.txt") +
                     ": 7 sets\nWrote 7 element sets to Default.kep: 1 renewed, 6 new");
        QVERIFY(t.folder.Read("Default.kep").rfind("METOP-B\r\n1 38771U 12049A   26228.", 0) == 0);
        QCOMPARE(Child<QLabel>(*t.window, "QuickSat_0")->text(), QStringLiteral("METOP-B"));
        QCOMPARE(Child<QLabel>(*t.window, "QuickSat_0")->toolTip(), QStringLiteral("Toggles footprint on/off\nMETOP-B: elements 4 days old"));

        // Asked again at once, the source is left alone.
        QVERIFY(UpdateAndWait(t, "m_update"));
        QCOMPARE(server.Requests(), 1);
        QVERIFY(Told(t.notifier, "Update Elements").back().find("not asked") != std::string::npos);
    }

    void aRefusalLeavesTheFileAndIsTold()
    {
        test_support::HttpServer server;
        ui_test::Tracker t(kNoon);
        t.folder.Write("ElementSources.txt", server.Url("/gone.json") + "\n");
        const std::string before = t.folder.Read("Default.kep");
        QVERIFY(t.Start());
        QVERIFY(UpdateAndWait(t, "m_update"));
        const std::string told = Told(t.notifier, "Update Elements").back();
        QVERIFY2(told.find("answered 404; it is not asked again until \"Update Now\" in Element Sources asks it") !=
                     std::string::npos,
                 told.c_str());
        QVERIFY(told.find("Default.kep is kept as it was") != std::string::npos);
        QCOMPARE(t.folder.Read("Default.kep"), before);
        QCOMPARE(Child<QLabel>(*t.window, "QuickSat_0")->text(), QStringLiteral("NOAA 15"));
    }

    // The dialog writes the sources; "Update Now" asks them even when they were just asked.
    void sourcesDialogWritesTheSourcesAndUpdateNowAsksAgain()
    {
        test_support::HttpServer server;
        server.Set("/weather.xml", {200, test_support::TestData("elements-2025-12.xml"), {}});
        ui_test::Tracker t(kNoon);
        QVERIFY(t.Start());
        for (int round = 1; round <= 2; ++round) {
            QString shown, refusedShown;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<widgets::ElementSourcesDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                auto* sources = dialog->findChild<QPlainTextEdit*>(QStringLiteral("sources"));
                shown = sources->toPlainText();
                auto* updateNow = dialog->findChild<QPushButton*>(QStringLiteral("updateNow"));
                // A bare word is no source: the dialog stays open and tells why.
                sources->setPlainText(QStringLiteral("ISS\n") + QString::fromStdString(server.Url("/weather.xml")));
                updateNow->click();
                refusedShown = dialog->isVisible() ? dialog->findChild<QLabel*>(QStringLiteral("refused"))->text() : QString();
                sources->setPlainText(QString::fromStdString(server.Url("/weather.xml")));
                updateNow->click();
            });
            QVERIFY(UpdateAndWait(t, "m_sources"));
            QCOMPARE(server.Requests(), round);
            if (round == 1) QVERIFY(shown.startsWith(QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=weather")));
            QCOMPARE(refusedShown, QStringLiteral("This line is no source that can be asked:\nISS: it is not an http:// or "
                                                  "https:// address\nA source is an http:// or https:// web address."));
        }
        QCOMPARE(t.folder.Read("ElementSources.txt"),
                 "# Element sources: one web address a line\r\n" + server.Url("/weather.xml") + "\r\n");
        QCOMPARE(Told(t.notifier, "Update Elements").back(),
                 "information: " + server.Url("/weather.xml") + ": 10 sets\nWrote 10 element sets to Default.kep: 0 renewed, 0 new");
    }

    // An OMM file dropped on the map loads the sets of its two-line file, with Alpha-5 numbers as
    // they are written.
    void anOmmFileDroppedLoadsLikeItsTwoLineFile()
    {
        ui_test::Tracker t(kNoon);
        QVERIFY(t.Start());
        const orbit::SetTable& sets = t.window->controller().tracker().model.setTable();
        std::vector<std::string> expected;
        for (int slot = 1; slot <= sets.Count; ++slot) expected.push_back(sets[slot].Name + "/" + sets[slot].CatalogNumber);
        std::string json = test_support::TestData("elements-2025-12.json");
        const std::string number = "\"NORAD_CAT_ID\": 25338";
        json.replace(json.find(number), number.size(), "\"NORAD_CAT_ID\": 270001");
        expected[0] = "NOAA 15/T0001";
        const std::string path = t.folder.Write("omm.json", json);
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t.window->map(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t.window->map(), &drop);
        std::vector<std::string> loaded;
        for (int slot = 1; slot <= sets.Count; ++slot) loaded.push_back(sets[slot].Name + "/" + sets[slot].CatalogNumber);
        QVERIFY2(loaded == expected, loaded.empty() ? "none" : loaded[0].c_str());
        t.window->timer1_timer();
        QCOMPARE(Child<QLabel>(*t.window, "Labelx_2")->text(), QStringLiteral("T0001"));
    }

    // A start with old sets offers once to update; declining goes on. A later load tells the count.
    void oldSetsAreOfferedAtStartAndToldAfterALoad()
    {
        ui_test::Tracker t({2026, 2, 1, 12, 0, 0});
        QVERIFY(t.Start());
        const std::string offer = "question: 10 of the 10 loaded element sets are older than 14 days.\n"
                                  "Update the elements from the element sources now?";
        QCOMPARE(Told(t.notifier, "Update Elements"), std::vector<std::string>{offer});
        QVERIFY(!t.window->findChild<widgets::ElementUpdates*>()->Running());
        QVERIFY(Child<QLabel>(*t.window, "QuickSat_0")->toolTip().endsWith(QStringLiteral("NOAA 15: elements 36 days old")));

        // As the loading panel loads a file.
        emit t.window->findChild<widgets::LoadingPanel*>(QStringLiteral("DialogFrame"))
            ->fileChosen(QString::fromStdString(t.folder.path()), QStringLiteral("Default.kep"));
        QCOMPARE(Told(t.notifier, "Update Elements"),
                 (std::vector<std::string>{offer, "information: 10 of the 10 loaded element sets are older than 14 days; "
                                                  "their predictions grow less accurate.\n"
                                                  "File > Update Elements fetches fresh sets."}));
    }
};

}  // namespace

std::unique_ptr<QObject> NewElementUpdatesUiTest()
{
    return std::make_unique<ElementUpdatesUiTest>();
}

#include "element_updates_ui_test.moc"
