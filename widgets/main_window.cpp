#include "widgets/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "display/twips.h"
#include "widgets/click_label.h"
#include "widgets/input_hold.h"
#include "widgets/list_panels.h"
#include "widgets/help_window.h"
#include "widgets/loading_panel.h"
#include "widgets/map_painter.h"
#include "display/map_projection.h"
#include "widgets/map_view.h"
#include "widgets/message_box_notifier.h"
#include "widgets/qt_sound_player.h"
#include "widgets/station_control.h"
#include "widgets/selector.h"
#include "settings/window_size.h"
#include "widgets/window_size.h"
#include "widgets/station_dialog.h"
#include "listings/help_texts.h"
#include "listings/pass_command_lines.h"

namespace widgets {

namespace {

constexpr int kTimerMilliseconds = 1000;
constexpr int kLeftColumnPixels = 150;

const QColor kPanelBackground(8, 160, 255);
const QColor kButtonText(0, 0, 0);
const QColor kEmptyButtonText = ToQColor(display::kEmptyButtonGrey);

using display::kTwipsPerPixel;
constexpr int kListRowTwips = 200;
constexpr int kListRows = 30;
const char* const kListTip = "Click Satellite once then double-click a button to install";

// The install and removal lists: blue text over the map, hidden until asked for.
QListWidget* MakeSatelliteList(const QString& objectName, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setToolTip(QLatin1String(kListTip));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    list->setPalette(palette);
    list->setGeometry(1980 / kTwipsPerPixel, 600 / kTwipsPerPixel, 2295 / kTwipsPerPixel, kListRowTwips / kTwipsPerPixel);
    list->hide();
    return list;
}

QString Name(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// The window's face: the small sans-serif of the controls.
QFont ControlFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

template <typename LabelType = QLabel>
LabelType* MakeLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr)
{
    auto* label = new LabelType(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A text colour that holds in every state, the disabled one included.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// An up-down pair of arrow buttons, "Spin1_<index>_up" over "Spin1_<index>_down".
QWidget* MakeSpin(int index, QToolButton*& up, QToolButton*& down)
{
    auto* spin = new QWidget;
    spin->setObjectName(Name("Spin1", index));
    auto* layout = new QVBoxLayout(spin);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool isUp : {true, false}) {
        auto* button = new QToolButton;
        button->setObjectName(Name("Spin1", index) + (isUp ? QLatin1String("_up") : QLatin1String("_down")));
        button->setArrowType(isUp ? Qt::UpArrow : Qt::DownArrow);
        button->setFixedSize(16, 11);
        layout->addWidget(button);
        (isUp ? up : down) = button;
    }
    return spin;
}

QFrame* MakeFrame(const QString& objectName)
{
    auto* frame = new QFrame;
    frame->setObjectName(objectName);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Menu text shows an ampersand only when it is doubled.
QString MenuText(const std::string& text)
{
    return QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

Display::Display(const orbit::Clock& clock, std::string startupFolder, settings::Notifier* notifier, display::SoundPlayer* sound,
                 QWidget* parent)
    : QMainWindow(parent),
      ownNotifier_(notifier ? nullptr : std::make_unique<MessageBoxNotifier>(this)),
      notifier_(notifier ? *notifier : *ownNotifier_),
      ownSound_(sound ? nullptr : std::make_unique<QtSoundPlayer>(startupFolder)),
      sound_(sound ? *sound : *ownSound_),
      tracker_(clock, std::move(startupFolder), notifier_),
      controller_(tracker_),
      listController_(tracker_)
{
    setObjectName(QStringLiteral("Display"));
    setFont(ControlFont());

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(kTimerMilliseconds);
    connect(Timer1_, &QTimer::timeout, this, &Display::timer1_timer);
    // While the one-second timer is off (no element sets), the computer clock still runs.
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("ClockTimer"));
    clockTimer_->setInterval(kTimerMilliseconds);
    connect(clockTimer_, &QTimer::timeout, this, [this] {
        controller_.ShowPcClock();
        ShowClockTexts();
    });

    BuildMenus();
    ConnectStationAndHelpMenus();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(BuildTimeBar());

    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    body->addLayout(BuildLeftColumn());
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    map_ = new MapView;
    stationControl_ = new StationControl(tracker_, map_, this);
    connect(this, &Display::panelsClosed, stationControl_, &StationControl::HideSkyPlot);
    connect(map_, &MapView::mouseDown, this, &Display::Map_MouseDown);
    connect(map_, &MapView::keyPress, this, &Display::Map_KeyPress);
    connect(map_, &MapView::fileDropped, this, [this](const QString& path) {
        const QFileInfo file(path);
        Filexx_Click(file.absolutePath(), file.fileName());
    });
    DialogFrame_ = new LoadingPanel(QString::fromStdString(tracker_.startupFolder), map_);
    connect(DialogFrame_, &LoadingPanel::fileChosen, this, &Display::Filexx_Click);
    connect(DialogFrame_, &LoadingPanel::folderUnreadable, this, [this](const QString& folder) {
        notifier_.Information("Load 2-line file",
                              "The folder " + QDir::toNativeSeparators(folder).toStdString() + " cannot be read.");
    });
    KepList_ = MakeSatelliteList(QStringLiteral("KepList"), map_);
    connect(KepList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { KepList_Click(KepList_->row(item) + 1); });
    deltlist_ = MakeSatelliteList(QStringLiteral("deltlist"), map_);
    connect(deltlist_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { deltlist_Click(deltlist_->row(item)); });
    splash_ = MakeSplash();
    // The map takes the room the window gains.
    right->addWidget(map_, 1);
    right->addWidget(BuildTrackingPanel());
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);

    controller_.setPanelCloser([this] { clscr(); });
    listPanels_ = new ListPanels(*this, listController_, tracker_, map_);
    stationControl_->FollowPassList(*map_->findChild<QListWidget*>(QStringLiteral("aos_los")), listController_);
}

Display::~Display() = default;

void Display::BuildMenus()
{
    // An item; one whose command is not built yet is disabled, with its shortcut.
    const auto action = [](QMenu* menu, const QString& name, const QString& text, const QKeySequence& key = {},
                           bool enabled = true) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setEnabled(enabled);
        return a;
    };
    const auto separator = [](QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); };
    const auto topMenu = [this](const char* name, const QString& title) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto subMenu = [](QMenu* parent, const char* name, const QString& title) {
        QMenu* menu = parent->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    // A control array of items "<name>_0", "<name>_1", ...; a "-" caption is a separator.
    const auto items = [&](QMenu* menu, const char* name, const QStringList& texts,
                           const QList<QKeySequence>& keys) {
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i] == QLatin1String("-")) separator(menu, Name(name, i));
            else action(menu, Name(name, i), texts[i], i < keys.size() ? keys[i] : QKeySequence(), false);
        }
    };
    const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };

    m_file_ = topMenu("m_file", QStringLiteral("&File"));
    action(m_file_, QStringLiteral("m_default"), QStringLiteral("Set &Defaults"), key(Qt::CTRL | Qt::Key_D), false);
    separator(m_file_, QStringLiteral("m_b2"));
    m_swmap_ = action(m_file_, QStringLiteral("m_swmap"), QStringLiteral("Switch &Maps"), key(Qt::CTRL | Qt::Key_M));
    connect(m_swmap_, &QAction::triggered, this, &Display::m_swmap_Click);
    separator(m_file_, QStringLiteral("m_b1"));
    m_loadf_ = action(m_file_, QStringLiteral("m_loadf"), QStringLiteral("&Load 2-line file"), key(Qt::CTRL | Qt::Key_W));
    connect(m_loadf_, &QAction::triggered, this, &Display::m_loadf_click);
    // Shown once a file has been loaded through the loading panel.
    m_save_ = action(m_file_, QStringLiteral("m_save"), QStringLiteral("&Save default Element set"),
                     key(Qt::CTRL | Qt::Key_S), false);
    m_save_->setVisible(false);
    connect(m_save_, &QAction::triggered, this, &Display::m_save_Click);
    separator(m_file_, QStringLiteral("m_b3"));
    m_exit_ = action(m_file_, QStringLiteral("m_exit"), QStringLiteral("E&xit"), key(Qt::CTRL | Qt::Key_X));
    connect(m_exit_, &QAction::triggered, this, &Display::m_exit_Click);

    QMenu* satellite = topMenu("m_sat", QStringLiteral("&Satellite"));
    m_addsat_ = action(satellite, QStringLiteral("m_addsat"), QStringLiteral("&Add Satellite"), key(Qt::CTRL | Qt::Key_A));
    connect(m_addsat_, &QAction::triggered, this, &Display::m_addsat_Click);
    m_remove_ = action(satellite, QStringLiteral("m_remove"), QStringLiteral("&Remove Satellite"),
                       key(Qt::CTRL | Qt::Key_E));
    connect(m_remove_, &QAction::triggered, this, &Display::m_remove_Click);

    QMenu* predict = topMenu("m_predict", QStringLiteral("&Predictions"));
    items(subMenu(predict, "m_eph", QStringLiteral("&Day's Ephemeris")), "m_2",
          {QStringLiteral("Today (&remaining)"), QStringLiteral("Today (&complete)"), QStringLiteral("&Yesterday"),
           QStringLiteral("&Tomorrow")},
          {key(Qt::CTRL | Qt::Key_R), key(Qt::CTRL | Qt::Key_C), key(Qt::CTRL | Qt::Key_Y), key(Qt::CTRL | Qt::Key_T)});
    items(subMenu(predict, "m_month", QStringLiteral("&Monthly Lists")), "m_5",
          {QStringLiteral("&Screen"), QStringLiteral("&Printer"), QStringLiteral("Save to &File")},
          {QKeySequence(), key(Qt::CTRL | Qt::Key_P), key(Qt::CTRL | Qt::Key_F)});
    for (int i = 0; i < 3; ++i) {
        QAction* item = predict->findChild<QAction*>(Name("m_5", i));
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, i] { m_5_Click(i); });
    }
    items(subMenu(predict, "m_ext", QStringLiteral("Extended Printout")), "m_sevenday",
          {QStringLiteral("7-day listing to printer"), QStringLiteral("14-day listing to printer"), QStringLiteral("-"),
           QStringLiteral("7-day listing to file"), QStringLiteral("14-day listing to file")},
          {});
    for (const int i : {0, 1, 3, 4}) {
        QAction* listing = predict->findChild<QAction*>(Name("m_sevenday", i));
        listing->setEnabled(true);
        connect(listing, &QAction::triggered, this, [this, i] { m_sevenday_Click(i); });
    }

    QMenu* aos = topMenu("m_aos", QStringLiteral("&AOS/LOS"));
    const QStringList days{QStringLiteral("&Yesterday"), QStringLiteral("&Today"), QStringLiteral("T&omorrow"),
                           QStringLiteral("Time-bar &Date")};
    const auto functionKeys = [&](Qt::KeyboardModifiers modifiers) {
        QList<QKeySequence> keys;
        for (const Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
            keys.push_back(key(QKeyCombination(modifiers, k)));
        return keys;
    };
    items(subMenu(aos, "m_selected", QStringLiteral("&Selected Satellite")), "m_1", days, functionKeys({}));
    separator(aos, QStringLiteral("b2"));
    items(subMenu(aos, "m_all", QStringLiteral("&All selected satellites")), "m_3", days,
          functionKeys(Qt::ControlModifier));
    separator(aos, QStringLiteral("b3"));
    items(subMenu(aos, "m_time", QStringLiteral("List by &Time")), "m_4", days, functionKeys(Qt::ShiftModifier));
    separator(aos, QStringLiteral("b4"));
    m_alert_ = action(aos, QStringLiteral("m_alert"), QStringLiteral("&Audio Alerts"));
    m_alert_->setCheckable(true);
    connect(m_alert_, &QAction::triggered, this, &Display::m_alert_Click);
    QAction* passCommands = action(aos, QStringLiteral("m_passcmd"), QStringLiteral("&Pass Commands..."));
    connect(passCommands, &QAction::triggered, this, &Display::m_passcmd_Click);
    QAction* stationControl = action(aos, QStringLiteral("m_stationctl"), QStringLiteral("Station &Control..."));
    connect(stationControl, &QAction::triggered, this, [this] { stationControl_->m_stationctl_Click(); });

    QAction* keplers = menuBar()->addAction(QStringLiteral("Show &Keplers"));
    keplers->setObjectName(QStringLiteral("m_showkeps"));
    keplers->setEnabled(false);

    m_map_ = topMenu("m_map", QStringLiteral("&Map"));
    m_sun_ = action(m_map_, QStringLiteral("m_sun"), QStringLiteral("&Display Sun"), key(Qt::Key_F2));
    m_moon_ = action(m_map_, QStringLiteral("m_moon"), QStringLiteral("&Display Moon"), key(Qt::Key_F3));
    m_hide_ = action(m_map_, QStringLiteral("m_hide"), QStringLiteral("&Footprints"), key(Qt::Key_F12));
    for (QAction* a : {m_sun_, m_moon_, m_hide_}) a->setCheckable(true);
    connect(m_sun_, &QAction::triggered, this, &Display::m_sun_Click);
    connect(m_moon_, &QAction::triggered, this, &Display::m_moon_Click);
    connect(m_hide_, &QAction::triggered, this, &Display::m_hide_Click);

    QMenu* tracks = subMenu(m_map_, "m_t", QStringLiteral("&Ground-tracks"));
    auto* trackGroup = new QActionGroup(this);
    trackGroup->setExclusive(true);
    static const char* const kTrackTexts[] = {"no tracks", "1 orbit", "2 orbits", "3 orbits", "24 hours"};
    const QKeySequence trackKeys[] = {key(Qt::Key_Delete), key(Qt::CTRL | Qt::Key_F1), key(Qt::CTRL | Qt::Key_F2),
                                      key(Qt::CTRL | Qt::Key_F3), key(Qt::CTRL | Qt::Key_F4)};
    for (int i = 0; i < 5; ++i) {
        QAction* a = action(tracks, Name("m_orbit", i), QLatin1String(kTrackTexts[i]), trackKeys[i]);
        a->setCheckable(true);
        trackGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { m_orbit_Click(i); });
        m_orbit_[static_cast<std::size_t>(i)] = a;
    }
    m_orbit_[0]->setChecked(true);
    action(m_map_, QStringLiteral("m_q"), QStringLiteral("&Close this menu"));

    m_print_ = menuBar()->addAction(QStringLiteral("P&rint"));
    m_print_->setObjectName(QStringLiteral("m_print"));
    m_print_->setEnabled(false);
    connect(m_print_, &QAction::triggered, this, &Display::m_print_Click);

    // The caption ends in eight blanks.
    QMenu* help = topMenu("m_help", QStringLiteral("&Help        "));
    action(help, QStringLiteral("m_hlp"), QStringLiteral("Helpfile"), key(Qt::Key_F1), false);
    action(help, QStringLiteral("m_about"), QStringLiteral("&Version details"), key(Qt::CTRL | Qt::Key_V), false);
    action(help, QStringLiteral("m_keybd"), QStringLiteral("Key&board Shortcuts"), key(Qt::CTRL | Qt::Key_K), false);

    // Opening a menu of the menu bar hides the pop-up panels; the "&Map" menu also shows its checks.
    for (QMenu* menu : {m_file_, satellite, predict, aos, help})
        connect(menu, &QMenu::aboutToShow, this, &Display::clscr);
    connect(m_map_, &QMenu::aboutToShow, this, &Display::m_map_Click);

    // The right-most item is a status line for the next pass; it has no action.
    next_aos_ = menuBar()->addAction(QString());
    next_aos_->setObjectName(QStringLiteral("next_aos"));
}

QHBoxLayout* Display::BuildTimeBar()
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    static const char* const kCaptions[] = {"Year", "Month", "Day", "Hour", "Minute", "Orbit", "UT/GMT"};
    for (int i = 0; i < 7; ++i) {
        ClickLabel* caption = MakeLabel<ClickLabel>(Name("Epoch_n", i), QLatin1String(kCaptions[i]));
        connect(caption, &ClickLabel::clicked, this, [this, i] { Epoch_n_Click(i); });
        Epoch_n_[static_cast<std::size_t>(i)] = caption;
    }
    const auto makeSpin = [this](int index) {
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        QWidget* spin = MakeSpin(index, up, down);
        connect(up, &QToolButton::clicked, this, [this, index] { Spin1_UpClick(index); });
        connect(down, &QToolButton::clicked, this, [this, index] { Spin1_DownClick(index); });
        return spin;
    };

    for (int i = 0; i < 5; ++i) {
        QFrame* frame = MakeFrame(Name("ToolBar", i));
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(3, 1, 3, 1);
        grid->setSpacing(1);
        QLabel* value = MakeLabel(Name("Ep", i), QString());
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(i == 0 ? 38 : 24);
        Ep_[static_cast<std::size_t>(i)] = value;
        QWidget* spin = makeSpin(i);
        grid->addWidget(Epoch_n_[static_cast<std::size_t>(i)], 0, 0, 1, 2, Qt::AlignHCenter);
        grid->addWidget(value, 1, 0);
        grid->addWidget(spin, 1, 1);
        bar->addWidget(frame);
    }

    QFrame* zone = MakeFrame(Name("ToolBar", 5));
    auto* zoneLayout = new QVBoxLayout(zone);
    zoneLayout->setContentsMargins(3, 1, 3, 1);
    QLabel* zoneLabel = Epoch_n_[6];
    zoneLabel->setToolTip(QStringLiteral("Toggles TimeBar between Local Time and U.T."));
    zoneLabel->setAlignment(Qt::AlignCenter);
    zoneLabel->setMinimumWidth(48);
    zoneLayout->addWidget(zoneLabel);
    bar->addWidget(zone);

    QFrame* orbit = MakeFrame(Name("ToolBar", 6));
    orbit->setToolTip(QStringLiteral("Advances satellite by \u00B11 orbit"));
    auto* orbitLayout = new QHBoxLayout(orbit);
    orbitLayout->setContentsMargins(3, 1, 3, 1);
    QWidget* orbitSpin = makeSpin(5);
    orbitLayout->addWidget(Epoch_n_[5]);
    orbitLayout->addWidget(orbitSpin);
    bar->addWidget(orbit);

    bar->addStretch(1);
    auto* passlist = new QPushButton(QStringLiteral("&Passlist"));
    passlist->setObjectName(QStringLiteral("toolbar8"));
    passlist->setEnabled(false);
    bar->addWidget(passlist);
    return bar;
}

QVBoxLayout* Display::BuildLeftColumn()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(4);

    auto* buttons = new QGroupBox(QStringLiteral("Click to Display"));
    buttons->setFixedWidth(kLeftColumnPixels);
    auto* list = new QVBoxLayout(buttons);
    list->setContentsMargins(6, 2, 2, 2);
    list->setSpacing(1);
    for (int i = 0; i <= display::kSatelliteButtons; ++i) {
        const bool all = i == display::kSatelliteButtons;
        const QString caption = all ? QLatin1String(display::kShowAllCaption) : QLatin1String(display::kEmptyButtonCaption);
        ClickLabel* label = MakeLabel<ClickLabel>(Name("QuickSat", i), caption);
        label->setToolTip(QStringLiteral("Toggles footprint on/off"));
        SetTextColour(label, all ? kButtonText : kEmptyButtonText);
        connect(label, &ClickLabel::clicked, this, [this, i] { QuickSat_Click(i); });
        connect(label, &ClickLabel::doubleClicked, this, [this, i] { QuickSat_DblClick(i); });
        QuickSat_[static_cast<std::size_t>(i)] = label;
        list->addWidget(label);
    }
    column->addWidget(buttons);

    auto* aos = new QGroupBox(QStringLiteral("A.O.S."));
    auto* aosLayout = new QHBoxLayout(aos);
    aosLayout->setContentsMargins(6, 2, 6, 2);
    const struct {
        Qt::ArrowType Arrow;
        const char* Tip;
    } kAos[] = {{Qt::LeftArrow, "Moves back to previous AOS"}, {Qt::RightArrow, "Advances to next AOS"}};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QToolButton;
        button->setObjectName(Name("getaos", i));
        button->setArrowType(kAos[i].Arrow);
        button->setToolTip(QLatin1String(kAos[i].Tip));
        connect(button, &QToolButton::clicked, this, [this, i] { getaos_Click(i); });
        aosLayout->addWidget(button);
    }
    column->addWidget(aos);

    auto* reset = new QPushButton(QStringLiteral("Reset Time"));
    reset->setObjectName(QStringLiteral("reset"));
    connect(reset, &QPushButton::clicked, this, &Display::Reset_Click);
    column->addWidget(reset);

    auto* clock = new QGroupBox(QStringLiteral("PC Clock"));
    auto* clockLayout = new QHBoxLayout(clock);
    clockLayout->setContentsMargins(6, 2, 6, 2);
    Label1_ = MakeLabel(QStringLiteral("Label1"), QStringLiteral("Time"));
    Label2_ = MakeLabel(QStringLiteral("Label2"), QString());
    Label2_->setMinimumWidth(QFontMetrics(ControlFont()).horizontalAdvance(QStringLiteral("00:00:00")) + 2);
    clockLayout->addWidget(Label1_);
    clockLayout->addWidget(Label2_, 1, Qt::AlignRight);
    column->addWidget(clock);

    auto* tracking = new QGroupBox(QStringLiteral("Tracking"));
    auto* trackingLayout = new QHBoxLayout(tracking);
    trackingLayout->setContentsMargins(4, 2, 4, 2);
    trackingLayout->setSpacing(1);
    const struct {
        const char* Text;
        const char* Tip;
    } kModes[] = {{"\u25C0\u25C0", "Fast backward"},
                  {"\u25C0", "Backward"},
                  {"\u25A0", "Real time"},
                  {"\u25B6", "Forward"},
                  {"\u25B6\u25B6", "Fast forward"}};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton;
        button->setObjectName(Name("onoff", i));
        button->setText(QString::fromUtf8(kModes[i].Text));
        button->setToolTip(QLatin1String(kModes[i].Tip));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        connect(button, &QToolButton::clicked, this, [this, i] { OnOff_Click(i); });
        onoff_[static_cast<std::size_t>(i)] = button;
        trackingLayout->addWidget(button);
    }
    onoff_[display::kRealTime]->setChecked(true);
    column->addWidget(tracking);
    column->addStretch(1);
    return column;
}

QWidget* Display::BuildTrackingPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("TrackingPanel"));
    panel->setMinimumWidth(display::kMapWidth);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kPanelBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    static const char* const kCaptions[] = {"Satellite", "Orbit No", "NORAD", "Latitude",
                                            "Longitude", "Elevation", "Azimuth", "Range"};
    for (int i = 0; i < 8; ++i) {
        QLabel* caption = MakeLabel(Name("Label", i), QLatin1String(kCaptions[i]));
        QLabel* value = MakeLabel(Name("Labelx", i), QString());
        for (QLabel* label : {caption, value}) label->setAlignment(Qt::AlignCenter);
        Labelx_[static_cast<std::size_t>(i)] = value;
        grid->addWidget(caption, 0, i);
        grid->addWidget(value, 1, i);
        grid->setColumnStretch(i, 1);
    }
    stationControl_->AddTrackingColumns(*grid, 8);
    return panel;
}

void Display::ApplyTimer()
{
    const bool on = tracker_.state.TimerOn;
    if (on) Timer1_->start();
    else Timer1_->stop();
    if (on) clockTimer_->stop();
    else clockTimer_->start();
}

void Display::Form_Load()
{
    // The window is on the screen before any message the start-up shows.
    setWindowTitle(QLatin1String(display::kWindowCaption));
    show();
    const display::StartOutput out = controller_.Form_Load();
    passCommands_ = display::LoadPassCommands(settings::JoinPath(tracker_.startupFolder, listings::kPassCommandsFile));
    if (out.WindowPosition) move(out.WindowPosition->X, out.WindowPosition->Y);
    RestoreWindowSize(*this, tracker_.startupFolder);
    map_->setPicture(tracker_.state.MapPicture);
    ShowMenuChecks();
    ShowClockTexts();
    // A start without element sets leaves the timer off until a file is loaded through the
    // loading panel, which opens now.
    ApplyTimer();
    if (out.OpenLoadingPanel) m_loadf_click();
    loaded_ = true;
}

void Display::Form_Activate()
{
    controller_.Form_Activate();
    ShowDisplay();
    map_->setFocus();
}

void Display::timer1_timer()
{
    controller_.timer1_timer();
    ShowDisplay();
    RunPassCommands();
    stationControl_->Tick();
}

void Display::RunPassCommands()
{
    const std::vector<display::PassCommandRun> runs =
        passCommandRunner_.Tick(passCommands_, display::AtComputerClock(tracker_), tracker_.model, tracker_.clock,
                                display::CoveredSlots(tracker_, passCommands_));
    if (runs.empty()) return;
    (void)tracker_.writeReport.Written(
        settings::JoinPath(tracker_.startupFolder, listings::kPassCommandsLog),
        display::AppendPassCommandLog(settings::JoinPath(tracker_.startupFolder, listings::kPassCommandsLog), runs));
    for (const display::PassCommandRun& run : runs)
        if (run.FirstFailure)
            notifier_.Information(display::kWindowCaption, listings::PassCommandFailureText(run.Event, run.Error));
}

void Display::m_passcmd_Click()
{
    PassCommandsDialog dialog(passCommands_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    passCommands_ = dialog.Settings();
    (void)tracker_.writeReport.Written(
        settings::JoinPath(tracker_.startupFolder, listings::kPassCommandsFile),
        display::SavePassCommands(settings::JoinPath(tracker_.startupFolder, listings::kPassCommandsFile), passCommands_));
}

void Display::clscr()
{
    // The pop-up panels over the map: the install, removal and loading panels, the pass lists,
    // the elements panel and the ephemeris.
    KepList_->hide();
    deltlist_->hide();
    DialogFrame_->hide();
    if (auto* list = findChild<QListWidget*>(QStringLiteral("aos_los"))) list->hide();
    if (listPanels_) listPanels_->HidePanels();
    emit panelsClosed();
}

void Display::Map_MouseDown()
{
    clscr();
}

void Display::Map_KeyPress(int keyAscii)
{
    controller_.Map_KeyPress(keyAscii);
    ShowControls();
}

void Display::Spin1_UpClick(int index)
{
    controller_.Spin1_UpClick(index);
    ShowControls();
}

void Display::Spin1_DownClick(int index)
{
    controller_.Spin1_DownClick(index);
    ShowControls();
}

void Display::Epoch_n_Click(int index)
{
    controller_.Epoch_n_Click(index);
    ShowControls();
}

void Display::OnOff_Click(int index)
{
    controller_.OnOff_Click(index);
    ShowControls();
}

void Display::Reset_Click()
{
    controller_.Reset_Click();
    ShowControls();
}

void Display::getaos_Click(int index)
{
    controller_.getaos_Click(index);
    ShowControls();
}

void Display::QuickSat_Click(int index)
{
    controller_.QuickSat_Click(index);
    ShowControls();
}

void Display::QuickSat_DblClick(int index)
{
    controller_.QuickSat_DblClick(index);
    ShowControls();
    // The pass list and the elements panel follow the new selection.
    if (index >= 0 && index <= display::kShowAllButton && controller_.ButtonCaption(index) != display::kEmptyButtonCaption)
        listPanels_->FollowSelection();
}

void Display::m_swmap_Click()
{
    controller_.m_swmap_Click();
    map_->setPicture(tracker_.state.MapPicture);
}

void Display::m_exit_Click()
{
    Form_UnLoad();
    // Closing the last window ends the program.
    close();
}

void Display::m_map_Click()
{
    clscr();
    m_hide_->setChecked(tracker_.state.FootprintsShown == 1);
}

void Display::m_sun_Click()
{
    controller_.m_sun_Click();
    ShowMenuChecks();
}

void Display::m_moon_Click()
{
    controller_.m_moon_Click();
    ShowMenuChecks();
}

void Display::m_hide_Click()
{
    controller_.m_hide_Click();
    ShowMenuChecks();
}

void Display::m_orbit_Click(int index)
{
    controller_.m_orbit_Click(index);
    ShowMenuChecks();
}

void Display::m_alert_Click()
{
    controller_.m_alert_Click();
    ShowMenuChecks();
}

void Display::xalert()
{
    sound_.Play(display::kRiseSoundFile);
}

void Display::passended()
{
    sound_.Play(display::kEndSoundFile);
}

void Display::m_loadf_click()
{
    DialogFrame_->show();
    DialogFrame_->raise();
}

void Display::Filexx_Click(const QString& folder, const QString& name)
{
    DialogFrame_->hide();
    controller_.Filexx_Click(folder.toStdString(), name.toStdString());
    ApplyTimer();
    ShowList(KepList_, controller_.KepListNames(), -1);
    KepList_->hide();
    ShowSaveItem();
    ShowControls();
}

void Display::m_addsat_Click()
{
    ShowList(KepList_, controller_.KepListNames(), -1);
}

void Display::KepList_Click(int line)
{
    const elements::InstallResult result = controller_.KepList_Click(line);
    if (result.HideList) KepList_->hide();
    ShowControls();
}

void Display::m_remove_Click()
{
    const std::vector<std::string> names = controller_.RemovalNames();
    ShowList(deltlist_, names, static_cast<int>(names.size()) * kListRowTwips);
}

void Display::deltlist_Click(int line)
{
    if (controller_.deltlist_Click(line)) deltlist_->hide();
    ShowControls();
}

void Display::m_save_Click()
{
    controller_.m_save_Click();
    ShowSaveItem();
    ShowControls();
}

void Display::m_5_Click(int Index)
{
    if (!monthly_.m_5_Click(Index)) return;
    if (selector_) selector_->close();
    // The printer destination prints through the print dialog's printer unless a test set one.
    PrintSinkFactory printer = printSinkFactory_ ? printSinkFactory_ : PrintSinkFactory([this] { return NewPrintJob(); });
    selector_ = new Selector(monthly_, std::move(printer), this);
    connect(selector_, &Selector::screenCompileRunning, this, &Display::HoldForMonthlyList);
    connect(selector_, &Selector::listShown, this, &Display::ShowMonthlyList);
    connect(selector_, &Selector::lineAdded, this, [this](const QString& line) { AosLos()->addItem(line); });
    selector_->Form_Load();
    selector_->show();
}

QListWidget* Display::AosLos()
{
    if (auto* list = findChild<QListWidget*>(QStringLiteral("aos_los"))) return list;
    // Over the map, free to reach down over the tracking panel.
    auto* list = MakeSatelliteList(QStringLiteral("aos_los"), centralWidget());
    list->setToolTip(QString());
    const QPoint map = map_->mapTo(centralWidget(), QPoint(0, 0));
    list->setGeometry(map.x() + 3840 / kTwipsPerPixel, map.y() + 600 / kTwipsPerPixel, 4215 / kTwipsPerPixel,
                      2760 / kTwipsPerPixel);
    // Clicking a line hides the list.
    connect(list, &QListWidget::itemClicked, list, &QWidget::hide);
    return list;
}

void Display::ShowMonthlyList(int leftTwips, int widthTwips, int heightTwips)
{
    QListWidget* list = AosLos();
    list->show();
    list->clear();
    // Left and width count from the map's left edge; the top stays where it is.
    const int mapLeft = map_->mapTo(list->parentWidget(), QPoint(0, 0)).x();
    list->setGeometry(mapLeft + leftTwips / kTwipsPerPixel, list->y(), widthTwips / kTwipsPerPixel,
                      heightTwips / kTwipsPerPixel);
    list->raise();
}

void Display::HoldForMonthlyList(bool running)
{
    if (running) {
        Timer1_->stop();
        monthlyHold_ = std::make_unique<InputHold>(this);
        return;
    }
    const bool activated = monthlyHold_ && monthlyHold_->activated();
    monthlyHold_.reset();
    if (tracker_.state.TimerOn) Timer1_->start();
    if (activated && loaded_) Form_Activate();
}

void Display::ShowList(QListWidget* list, const std::vector<std::string>& names, int heightTwips)
{
    list->clear();
    for (const std::string& name : names) list->addItem(QString::fromStdString(name));
    // The install list (-1): one row per set up to 30, else 30 rows that scroll.
    if (heightTwips < 0) {
        const int count = static_cast<int>(names.size());
        heightTwips = (count >= 1 && count <= kListRows ? count : kListRows) * kListRowTwips;
    }
    list->resize(list->width(), heightTwips / kTwipsPerPixel);
    list->show();
    list->raise();
}

void Display::ShowSaveItem()
{
    const bool shown = tracker_.state.SaveItemShown;
    m_save_->setVisible(shown);
    m_save_->setEnabled(shown);
}

bool Display::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (loaded_ && activationCounts_) Form_Activate();
        break;
    case QEvent::WindowDeactivate: {
        // Activation counts when it comes back from another window of the program; not from
        // another program, nor from a message box.
        QWidget* next = QApplication::activeWindow();
        activationCounts_ = next != nullptr && qobject_cast<QMessageBox*>(next) == nullptr;
        // The help window is a reader beside the program, not one of its forms.
        if (next != nullptr && next == helpWindow_) activationCounts_ = false;
        break;
    }
    default:
        break;
    }
    return QMainWindow::event(event);
}

void Display::closeEvent(QCloseEvent* event)
{
    Timer1_->stop();
    clockTimer_->stop();
    Form_UnLoad();
    event->accept();
}

void Display::Form_UnLoad()
{
    if (stateWritten_) return;
    stateWritten_ = true;
    CloseHelp();
    delete Defaults_;
    controller_.m_exit_Click(pos().x(), pos().y());
    const std::string sizePath = settings::JoinPath(tracker_.startupFolder, settings::kWindowSizeFileName);
    tracker_.writeReport.Written(sizePath, KeepWindowSize(*this, tracker_.startupFolder));
}

void Display::ShowMenuChecks()
{
    const display::DisplayState& s = tracker_.state;
    m_sun_->setChecked(s.SunShown == 1);
    m_moon_->setChecked(s.MoonShown == 1);
    m_hide_->setChecked(s.FootprintsShown == 1);
    const int track = s.TrackMenuIndex >= 0 && s.TrackMenuIndex <= 4 ? s.TrackMenuIndex : 0;
    m_orbit_[static_cast<std::size_t>(track)]->setChecked(true);
    m_alert_->setChecked(s.AlertsOn != 0);
}

void Display::ShowControls()
{
    ShowDisplay();
    const display::DisplayState& s = tracker_.state;
    if (s.RunButton >= 0 && s.RunButton < static_cast<int>(onoff_.size()))
        onoff_[static_cast<std::size_t>(s.RunButton)]->setChecked(true);
    m_print_->setEnabled(s.PrintView != 0);
}

void Display::ShowButtons()
{
    for (std::size_t i = 0; i < display::kSatelliteButtons; ++i) {
        QLabel* button = QuickSat_[i];
        const QString caption = QString::fromStdString(controller_.ButtonCaption(static_cast<int>(i)));
        if (button->text() != caption) button->setText(caption);
        const display::ButtonFace& face = controller_.Face(static_cast<int>(i));
        if (button->font().bold() != face.Bold) {
            QFont font = button->font();
            font.setBold(face.Bold);
            button->setFont(font);
        }
        const QColor colour = ToQColor(face.Colour);
        if (button->palette().color(QPalette::WindowText) != colour) SetTextColour(button, colour);
        const std::string warning = controller_.ButtonWarning(static_cast<int>(i));
        const QString tip = warning.empty() ? QStringLiteral("Toggles footprint on/off") : QString::fromStdString(warning);
        if (button->toolTip() != tip) button->setToolTip(tip);
    }
}

void Display::ShowClockTexts()
{
    const orbit::ClockTexts& texts = tracker_.model.clockTexts();
    for (std::size_t i = 0; i < Ep_.size(); ++i) Ep_[i]->setText(QString::fromStdString(texts.Ep[i]));
    Epoch_n_[6]->setText(QLatin1String(controller_.ZoneLabelText()));
    Label1_->setText(QString::fromStdString(texts.Label1));
    const std::string& now = controller_.PcClockText().empty() ? texts.Label2 : controller_.PcClockText();
    Label2_->setText(QString::fromStdString(now));
}

void Display::ShowDisplay()
{
    // The clock texts change every second and the buttons with a click; the map and the panel
    // only with a redraw.
    ShowClockTexts();
    ShowButtons();
    if (controller_.RedrawCount() == shownRedraw_) return;
    shownRedraw_ = controller_.RedrawCount();

    const display::RedrawOutput& redraw = controller_.LastRedraw();
    map_->setScene(redraw.Scene);
    map_->setStationLabel(redraw.StationName, redraw.StationLabelAt, redraw.StationLabelWidth);
    for (std::size_t i = 0; i < Labelx_.size(); ++i) Labelx_[i]->setText(QString::fromStdString(redraw.Labelx[i]));
    next_aos_->setText(MenuText(controller_.NextAosCaption()));
    if (redraw.Sound == display::PassSound::Rise) xalert();
    if (redraw.Sound == display::PassSound::End) passended();
}

void Display::ConnectStationAndHelpMenus()
{
    const auto item = [this](const char* name) {
        auto* a = findChild<QAction*>(QLatin1String(name));
        a->setEnabled(true);
        return a;
    };
    connect(item("m_default"), &QAction::triggered, this, &Display::m_default_Click);
    connect(item("m_hlp"), &QAction::triggered, this, &Display::m_hlp_Click);
    connect(item("m_about"), &QAction::triggered, this, &Display::m_about_Click);
    connect(item("m_keybd"), &QAction::triggered, this, &Display::m_keybd_Click);
}

void Display::m_default_Click()
{
    if (!Defaults_) {
        Defaults_ = new Defaults(tracker_, this);
        connect(Defaults_, &Defaults::mapPictureChanged, this, &Display::ShowMapPicture);
        connect(Defaults_, &Defaults::unloaded, this, &Display::Defaults_Unload);
        Defaults_->Form_Load();
    }
    // 1960 twips from the screen's left; level with the main window.
    const int screenLeft = screen() ? screen()->geometry().left() : 0;
    Defaults_->move(screenLeft + Defaults::kLeftTwips / kTwipsPerPixel, y());
    Defaults_->show();
    Defaults_->raise();
    Defaults_->activateWindow();
}

void Display::Defaults_Unload()
{
    ShowMapPicture();
    // The activation steps run now, whether or not the dialog had taken the activation away;
    // the window's own activation that follows does not run them again.
    Form_Activate();
    activationCounts_ = false;
    activateWindow();
}

Defaults* Display::settingsDialog() const
{
    return Defaults_;
}

HelpWindow* Display::helpWindow() const
{
    return helpWindow_;
}

void Display::ShowMapPicture()
{
    map_->setPicture(tracker_.state.MapPicture);
}

void Display::m_hlp_Click()
{
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(this);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow_->ShowContents();
}

void Display::CloseHelp()
{
    if (helpWindow_) helpWindow_->close();
}

void Display::m_about_Click()
{
    notifier_.Information(listings::kVersionTitle, listings::VersionText(display::kWindowCaption));
}

void Display::m_keybd_Click()
{
    notifier_.Information(listings::kKeyboardTitle, listings::KeyboardShortcutsText());
}

}  // namespace widgets
