// The monthly lists on the offscreen window: the submenu, the dialog's controls and opening
// state, the compile to a file, to the list window over the map and to the printer's sink, the
// progress box, the refusal, and the main window held while a screen compile runs.
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "support/recording_print_sink.h"
#include "ui_support.h"
#include "widgets/print_commands.h"
#include "widgets/map_view.h"
#include "widgets/selector.h"

namespace {

using ui_test::Tracker;
using ui_test::Child;
using ui_test::kNoon;

widgets::Selector* OpenSelector(Tracker& t, int item)
{
    QAction* action = Child<QAction>(*t.window, QStringLiteral("m_5_%1").arg(item));
    if (!action || !action->isEnabled()) return nullptr;
    action->trigger();
    return t.window->findChild<widgets::Selector*>(QStringLiteral("Selector"));
}

// A click on a button's left end, where an option button has its circle.
void Click(QObject& dialog, const QString& name)
{
    QAbstractButton* button = Child<QAbstractButton>(dialog, name);
    const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

bool Checked(QObject& dialog, const QString& name)
{
    return Child<QRadioButton>(dialog, name)->isChecked();
}

// The file's lines without their CR LF.
QStringList FileLines(const Tracker& t, const std::string& name)
{
    QStringList lines = QString::fromStdString(t.folder.Read(name)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// A print sink whose calls outlive it.
class SharedSink final : public listings::PrintSink {
public:
    explicit SharedSink(std::vector<std::string>& calls) : calls_(calls) {}
    ~SharedSink() override { calls_.insert(calls_.end(), sink_.calls.begin(), sink_.calls.end()); }
    void Tab(int column) override { sink_.Tab(column); }
    void Spc(int count) override { sink_.Spc(count); }
    void Text(const std::string& text) override { sink_.Text(text); }
    void EndLine() override { sink_.EndLine(); }
    void FontSize(int points) override { sink_.FontSize(points); }
    void EmphasisA(bool on) override { sink_.EmphasisA(on); }
    void EmphasisB(bool on) override { sink_.EmphasisB(on); }
    void EndJob() override { sink_.EndJob(); }

private:
    std::vector<std::string>& calls_;
    test_support::RecordingPrintSink sink_;
};

}  // namespace

class MonthlyTest : public QObject {
    Q_OBJECT

private slots:
    // The open dialog's title follows a satellite selected by a double-click.
    void dialogTitleFollowsTheSelection()
    {
        Tracker t(kNoon);
        t.folder.Write("ZeniTrak.cfg", "52.4\r\n-2.\r\nBirmingham\r\n 80\r\n 0\r\n 0  0\r\n"
                                       " 1  3  0  0  0  0  0  0  0  0  0  0\r\n 0\r\n 0\r\n 0\r\n 1\r\n 1\r\n");
        QVERIFY(t.Start());
        widgets::Selector* dialog = OpenSelector(t, 2);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Compile A.O.S. predictions for NOAA 15 (to File)"));
        QTest::mouseDClick(Child<QLabel>(*t.window, QStringLiteral("QuickSat_1")), Qt::LeftButton);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Compile A.O.S. predictions for NOAA 19 (to File)"));
    }

    // The dialog opens on today with duration 1, x4, no letters, no elevations and no date
    // format shown; its controls set the compile, which writes NOAA15.TXT and says so. Opened
    // again, it shows and applies its defaults.
    void dialogControlsCompileToAFileAndReopenWithDefaults()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::Selector* dialog = OpenSelector(t, 2);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Compile A.O.S. predictions for NOAA 15 (to File)"));
        const auto checkDefaults = [&] {
            QVERIFY(Checked(*dialog, QStringLiteral("xmonth_11")));
            QCOMPARE(Child<QScrollBar>(*dialog, QStringLiteral("Sbar"))->value(), 28);
            QCOMPARE(Child<QLabel>(*dialog, QStringLiteral("xday"))->text(), QStringLiteral("28"));
            QCOMPARE(Child<QLabel>(*dialog, QStringLiteral("xyear"))->text(), QStringLiteral("2025"));
            for (const char* name : {"xduration_0", "YesNo_0", "E_show_0", "passes_0"})
                QVERIFY2(Checked(*dialog, QLatin1String(name)), name);
            // The date format in effect, "April 25", is shown chosen.
            for (int i = 0; i < 5; ++i) QCOMPARE(Checked(*dialog, QStringLiteral("dformat_%1").arg(i)), i == 2);
        };
        checkDefaults();
        auto* sbar = Child<QScrollBar>(*dialog, QStringLiteral("Sbar"));
        auto* xday = Child<QLabel>(*dialog, QStringLiteral("xday"));
        QCOMPARE(Child<QRadioButton>(*dialog, QStringLiteral("E_show_1"))->text(), QStringLiteral("Yes"));
        QCOMPARE(Child<QRadioButton>(*dialog, QStringLiteral("dformat_4"))->text(), QStringLiteral("Omit date"));

        // Two months and more start on the 1st; the arrows step 1 and the trough 5.
        Click(*dialog, QStringLiteral("xduration_2"));
        QCOMPARE(sbar->value(), 1);
        QCOMPARE(xday->text(), QStringLiteral("1"));
        Click(*dialog, QStringLiteral("xduration_0"));
        QCOMPARE(xday->text(), QStringLiteral("1"));
        sbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        sbar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(xday->text(), QStringLiteral("7"));
        for (const char* name : {"xmonth_0", "YesNo_1", "E_show_1", "passes_1", "dformat_0"})
            Click(*dialog, QLatin1String(name));
        // January, earlier than the present December, is January of the next year.
        QCOMPARE(Child<QLabel>(*dialog, QStringLiteral("xyear"))->text(), QStringLiteral("2026"));
        Click(*dialog, QStringLiteral("OKbox_0"));

        QTRY_VERIFY(!t.window->findChild<widgets::Selector*>());
        QStringList lines = FileLines(t, "NOAA15.TXT");
        // Header, 7 January to 6 February, 1 February's empty line, the footer.
        QCOMPARE(lines.size(), 7 + 31 + 1 + 2);
        QCOMPARE(lines.mid(0, 7), (QStringList{"NOAA 15", "latitude : 52.4  Longitude : -2.", "Timezone :    (UT) ",
                                                "Location : Birmingham",
                                                "Period : Wednesday, January 7, 2026 to Friday, February 6, 2026",
                                                "( N = northbound; S = southbound )", ""}));
        QVERIFY2(lines[7].startsWith(QStringLiteral("2026/01/07  ")), qPrintable(lines[7]));
        QCOMPARE(lines[7].count(QStringLiteral("\u00B0 ")), 6);
        QVERIFY(lines[lines.size() - 3].startsWith(QStringLiteral("2026/02/06  ")));
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"", "Location : Birmingham    Written Sunday, December 28, 2025"}));
        const auto& messages = t.notifier.messages;
        QVERIFY(!messages.empty());
        QCOMPARE(messages.back().Kind, std::string("information"));
        QVERIFY(messages.back().Text.find(t.folder.File("NOAA15.TXT")) != std::string::npos);

        dialog = OpenSelector(t, 2);
        QVERIFY(dialog);
        checkDefaults();
        Click(*dialog, QStringLiteral("OKbox_0"));
        QTRY_VERIFY(!t.window->findChild<widgets::Selector*>());
        lines = FileLines(t, "NOAA15.TXT");
        // 28 December to 27 January, 1 January's empty line, the footer.
        QCOMPARE(lines.size(), 6 + 1 + 31 + 2);
        QCOMPARE(lines[4], QStringLiteral("Period : Sunday, December 28, 2025 to Tuesday, January 27, 2026"));
        QVERIFY2(lines[6].startsWith(QStringLiteral("Dec 28  ")), qPrintable(lines[6]));
        QVERIFY(!lines[6].contains(QStringLiteral("\u00B0")));
        QCOMPARE(lines[6].split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 2 + 4);
    }

    // To the screen the dialog hides, the list window shows the header and a row a day at the
    // place its width gives; meanwhile the tick and the keys of the main window are held.
    void screenCompileFillsTheListAndHoldsTheWindow()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        widgets::Selector* dialog = OpenSelector(t, 0);
        QVERIFY(dialog);
        auto* timer = t.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        orbit::OrbitalModel& model = t.window->tracker().model;
        bool held = true;
        int days = 0;
        connect(dialog, &widgets::Selector::dayStarted, this, [&](int) {
            ++days;
            held = held && !dialog->isVisible() && !timer->isActive();
            const orbit::ClockState before = model.clockState();
            QTest::keyClick(t.window->map(), Qt::Key_R);
            QTest::keyClick(t.window->map(), 'H');
            held = held && model.clockState().ClockDay == before.ClockDay &&
                   model.clockState().ClockHour == before.ClockHour;
        });
        Click(*dialog, QStringLiteral("OKbox_0"));

        QCOMPARE(days, 31);
        QVERIFY(held);
        QTRY_VERIFY(!t.window->findChild<widgets::Selector*>());
        QVERIFY(timer->isActive());
        auto* list = Child<QListWidget>(*t.window, QStringLiteral("aos_los"));
        QVERIFY(list->isVisible());
        const QPoint map = t.window->map()->mapTo(list->parentWidget(), QPoint(0, 0));
        QCOMPARE(list->geometry(), QRect(map + QPoint(4260 / 15, 600 / 15), QSize(3600 / 15, 6640 / 15)));
        QCOMPARE(list->count(), 4 + 31 + 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("NOAA 15"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Timezone :    (UT) "));
        QVERIFY(list->item(4)->text().startsWith(QStringLiteral("Dec 28  ")));
        QCOMPARE(t.window->tracker().model.clockState().ClockDay, 28);

        // Clicking the map closes it with the other panels.
        QTest::mouseClick(t.window->map(), Qt::LeftButton, {}, QPoint(600, 440));
        QVERIFY(list->isHidden());
    }

    // The monthly list on the screen widens the pass lists' window; the next pass list has its
    // own place and width again, so "Duration" is not cut.
    void passListKeepsItsOwnWidthAfterAMonthlyList()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        auto* list = Child<QListWidget>(*t.window, QStringLiteral("aos_los"));
        QTest::keyClick(t.window.get(), Qt::Key_F6);
        QVERIFY(list->isVisible());
        const QRect own = list->geometry();
        QTest::mouseClick(t.window->map(), Qt::LeftButton, {}, QPoint(600, 440));

        widgets::Selector* dialog = OpenSelector(t, 0);
        QVERIFY(dialog);
        Click(*dialog, QStringLiteral("OKbox_0"));
        QTRY_VERIFY(!t.window->findChild<widgets::Selector*>());
        QVERIFY(list->isVisible());
        QVERIFY(list->geometry() != own);
        QTest::mouseClick(t.window->map(), Qt::LeftButton, {}, QPoint(600, 440));

        // Today's list (F6) again.
        Child<QAction>(*t.window, QStringLiteral("m_1_1"))->trigger();
        QVERIFY(list->isVisible());
        QCOMPARE(list->x(), own.x());
        QCOMPARE(list->width(), own.width());
    }

    // The printer's dialog comes first: cancelled, the dialog stays; accepted, the sink gets the
    // 11-point header, the rows and the end of the job, while the progress box fills in grey.
    void printerCompileThroughTheSinkWithTheProgressBox()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        std::vector<std::string> calls;
        bool cancel = true;
        t.window->printCommands().setPrintSinkFactory([&]() -> std::unique_ptr<listings::PrintSink> {
            if (cancel) return nullptr;
            return std::make_unique<SharedSink>(calls);
        });
        widgets::Selector* dialog = OpenSelector(t, 1);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Compile A.O.S. predictions for NOAA 15 (to Printer)"));
        Click(*dialog, QStringLiteral("OKbox_0"));
        QVERIFY(dialog->isVisible());
        QVERIFY(Child<QPushButton>(*dialog, QStringLiteral("OKbox_0"))->isEnabled());
        QVERIFY(calls.empty());

        cancel = false;
        auto* pcbar = Child<widgets::ProgressBox>(*dialog, QStringLiteral("pcbar"));
        bool buttonsOff = true;
        QImage halfway;
        connect(dialog, &widgets::Selector::dayStarted, this, [&](int day) {
            buttonsOff = buttonsOff && !Child<QPushButton>(*dialog, QStringLiteral("OKbox_0"))->isEnabled() &&
                         !Child<QPushButton>(*dialog, QStringLiteral("OKbox_1"))->isEnabled();
            if (day == 15) halfway = pcbar->grab().toImage();
        });
        Click(*dialog, QStringLiteral("OKbox_0"));
        QVERIFY(buttonsOff);
        QVERIFY(!halfway.isNull());
        const int bar = 1380 * 15 / 30 / 15;   // twips to pixels
        QCOMPARE(halfway.pixelColor(1, 2), QColor(192, 192, 192));
        QCOMPARE(halfway.pixelColor(bar - 1, 2), QColor(192, 192, 192));
        QVERIFY(halfway.pixelColor(bar + 2, 2) != QColor(192, 192, 192));
        QVERIFY(halfway.pixelColor(1, 120 / 15 + 2) != QColor(192, 192, 192));

        QVERIFY(!calls.empty());
        QCOMPARE(calls.front(), std::string("size 11"));
        QCOMPARE(calls[3], std::string("text NOAA 15"));
        QCOMPARE(calls[6], std::string("text latitude : 52.4  Longitude : -2.  Timezone : (UT)"));
        QCOMPARE(calls.back(), std::string("end job"));
        QTRY_VERIFY(!t.window->findChild<widgets::Selector*>());
    }

    // A set inclined below 30 degrees is refused with the stop message; "&Abort" closes the
    // dialog with the clock back on the computer's.
    void refusalAndAbort()
    {
        Tracker t(kNoon);
        QVERIFY(t.Start());
        orbit::OrbitalModel& model = t.window->tracker().model;
        const float inclination = model.setTable()[model.SelectedSlot()].Inclination;
        model.setTable()[model.SelectedSlot()].Inclination = 29.5f;
        QVERIFY(!OpenSelector(t, 0));
        QVERIFY(!t.notifier.messages.empty());
        QCOMPARE(t.notifier.messages.back().Kind, std::string("stop"));
        QCOMPARE(t.notifier.messages.back().Title, std::string("Can't Do !  -  Orbital Inclination < 30\u00B0"));
        QCOMPARE(t.notifier.messages.back().Text,
                 std::string("\r\nThis is not a Polar Orbiting satellite\r\nA.O.S. predictions cannot be made."));

        model.setTable()[model.SelectedSlot()].Inclination = inclination;
        widgets::Selector* dialog = OpenSelector(t, 0);
        QVERIFY(dialog);
        model.clockState().ClockDay = 3;
        Click(*dialog, QStringLiteral("OKbox_1"));
        QTRY_VERIFY(!t.window->findChild<widgets::Selector*>());
        QCOMPARE(model.clockState().ClockDay, 28);
        QVERIFY(!t.window->findChild<QListWidget*>(QStringLiteral("aos_los")) ||
                t.window->findChild<QListWidget*>(QStringLiteral("aos_los"))->isHidden());
    }
};

std::unique_ptr<QObject> NewMonthlyTest()
{
    return std::make_unique<MonthlyTest>();
}

#include "monthly_test.moc"
