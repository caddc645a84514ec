/*
 * Builds the station status strip and a separate window listing coming passes, then keeps both
 * current from the time bar's second. Tick calls Refresh, then builds the strip from the next pass
 * in coming_ and what the station control fills in. ShowComingPasses refreshes and raises the list
 * window; the menu signal connected in the constructor reaches it. Refresh keeps the state they
 * share: the plan rules, read again when the minute changes, and a key that skips rebuilding the
 * list while nothing in it changed.
 */
#include "widgets/operator_view.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

#include "display/coming_schedule.h"
#include "display/pass_commands.h"
#include "listings/operator_view.h"
#include "settings/station_plan_file.h"
#include "widgets/menu_bar.h"
#include "widgets/station_control.h"

namespace widgets {

namespace {

constexpr const char* kComingPasses = "Coming Passes";

}  // namespace

OperatorView::OperatorView(display::Tracker& tracker, QMainWindow& window, MenuBar& menus, const StationControl& control)
    : QObject(&window), tracker_(tracker), control_(control)
{
    QStatusBar& bar = *window.statusBar();
    strip_ = new QLabel(&bar);
    strip_->setObjectName(QStringLiteral("station_status"));
    strip_->setTextFormat(Qt::PlainText);
    strip_->setAccessibleName(QStringLiteral("Station status"));
    strip_->setFocusPolicy(Qt::TabFocus);   // reachable by keyboard, so a screen reader reads it
    bar.addWidget(strip_, 1);

    // A tool window owned by the main window, so it is deleted with it.
    listWindow_ = new QWidget(&window, Qt::Tool);
    listWindow_->setObjectName(QStringLiteral("coming_passes_window"));
    listWindow_->setWindowTitle(QLatin1String(kComingPasses));
    listWindow_->setAccessibleName(QLatin1String(kComingPasses));
    auto* layout = new QVBoxLayout(listWindow_);
    list_ = new QListWidget(listWindow_);
    list_->setObjectName(QStringLiteral("coming_passes"));
    list_->setAccessibleName(QLatin1String(kComingPasses));
    // The first installed family is used; the typewriter hint finds another fixed-pitch font when
    // none is, so the columns stay aligned.
    QFont fixed = list_->font();
    fixed.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"), QStringLiteral("Monospace")});
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    layout->addWidget(list_);
    listWindow_->resize(640, 360);
    connect(&menus, &MenuBar::comingPassesChosen, this, &OperatorView::ShowComingPasses);
}

void OperatorView::Refresh(orbit::UtSecond now)
{
    // The plan file is read again once a minute, so its edits show.
    if (now / 60 != rulesMinute_) {
        rulesMinute_ = now / 60;
        rules_ = settings::LoadStationPlan(settings::JoinPath(tracker_.startupFolder, settings::kStationPlanFileName)).Plan;
    }
    const std::vector<int> shown = display::PlanSlots(tracker_);
    // The key joins the minute, the plan's text, the pass inputs of the shown slots and the zone
    // offset times the local-time mode, so an offset change counts only while that mode is
    // nonzero; at second 3659 the minute part is "60".
    const std::string key = std::to_string(now / 60) + "\n" + settings::FormatStationPlan(rules_) +
                            display::PassInputsKey(tracker_.model, shown) +
                            std::to_string(tracker_.model.zoneSettings().Offset() * tracker_.model.zoneSettings().LocalTimeMode);
    // An unchanged key leaves the list's items alone, so the call each second does not clear them.
    if (key == madeFor_) return;
    madeFor_ = key;
    coming_ = display::ComingPassesFrom(tracker_.model, shown, now, rules_);
    list_->clear();
    for (const std::string& line : coming_.Lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list_);
        // Whitespace collapsed, so a screen reader gets the words without the column padding.
        item->setData(Qt::AccessibleTextRole, item->text().simplified());
    }
}

void OperatorView::Tick()
{
    const orbit::UtSecond now = display::TimeBarSecond(tracker_);
    Refresh(now);
    listings::StationStatus status;
    status.Now = now;
    status.PassName = coming_.NextName;
    status.Aos = coming_.NextSpan.Aos;
    status.Los = coming_.NextSpan.Los;
    control_.FillStatus(status);
    const QString text = QString::fromStdString(listings::StationStatusText(status, tracker_.model.zoneSettings()));
    if (strip_->text() != text) {
        strip_->setText(text);
        strip_->setAccessibleName(QStringLiteral("Station status: ") + text);
    }
}

void OperatorView::ShowComingPasses()
{
    // Refreshed first, so the list matches the time bar even if no tick came since it moved.
    Refresh(display::TimeBarSecond(tracker_));
    listWindow_->show();
    listWindow_->raise();
}

}  // namespace widgets
