/*
 * Builds the non-modal "Observer's Location" dialog and passes every edit and option click
 * straight to controller_, a StationDialogController built on the tracker. Form_Load must be
 * called after construction to fill the fields and options from controller_.Open(). Setting the
 * field texts there also runs their change handlers. Save or Cancel goes through Exit_Click, and
 * then Unload emits unloaded, hides the dialog and schedules its deletion. The unloading_ flag
 * makes later exit requests do nothing.
 */
#include "widgets/station_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/controls.h"

namespace widgets {

namespace {

// The group is created without a parent and becomes owned by the dialog when it is added to a
// layout.
QGroupBox* MakeGroup(const char* objectName, const QString& caption)
{
    auto* group = new QGroupBox(caption);
    group->setObjectName(QLatin1String(objectName));
    return group;
}

// A field a screen reader names by what it holds, with its range as the description.
QLineEdit* MakeField(const char* objectName, const QString& spokenName, const QString& spokenRange)
{
    // The field is created without a parent and is reparented when a layout takes it.
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(objectName));
    field->setAccessibleName(spokenName);
    field->setAccessibleDescription(spokenRange);
    return field;
}

// A control array of option buttons "<name>_0", "<name>_1", ... in one exclusive group, each
// click handed to `handler` with its index.
template <std::size_t N, typename Handler>
void MakeOptions(QWidget* owner, std::array<QRadioButton*, N>& buttons, const char* name,
                 const std::array<QString, N>& captions, QBoxLayout* layout, Handler handler)
{
    // The group belongs to owner, so it is deleted with the dialog. Each button's id is its index,
    // and only one button of the group can be checked.
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (std::size_t i = 0; i < N; ++i) {
        auto* button = new QRadioButton(captions[i]);
        const int index = static_cast<int>(i);
        button->setObjectName(IndexedName(name, index));
        group->addButton(button, index);
        // clicked is emitted only when the user clicks, never by setChecked, so Form_Load can
        // check buttons without calling the handlers. The connection is tied to owner, so it ends
        // when owner is destroyed.
        QObject::connect(button, &QRadioButton::clicked, owner, [handler, index] { handler(index); });
        layout->addWidget(button);
        // The button is kept so Form_Load can check it by index.
        buttons[i] = button;
    }
}

// Moving into a field by mouse or keyboard counts; the focus coming back with its window
// does not.
bool MovedInto(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn) return false;
    // Every FocusIn event is a QFocusEvent, which carries the reason.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // For example, Tab into the field gives TabFocusReason and counts. Returning to the window
    // gives ActiveWindowFocusReason and does not count, and neither does closing a popup
    // (PopupFocusReason).
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void Check(const std::array<QRadioButton*, 2>& buttons, int index)
{
    // An index outside 0..1, such as -1, leaves both buttons as they were.
    if (index >= 0 && index < 2) buttons[static_cast<std::size_t>(index)]->setChecked(true);
}

}  // namespace

StationDialog::StationDialog(display::Tracker& tracker, QWidget* parent) : QDialog(parent), controller_(tracker)
{
    setObjectName(QStringLiteral("Defaults"));
    setWindowTitle(QStringLiteral("Observer's Location"));
    setModal(false);
    // Closing deletes the dialog. Unload also schedules deletion itself.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);

    // The station: latitude, longitude, location and altitude, each label left of its field.
    QGroupBox* station = MakeGroup("Frame_station", QStringLiteral("Station Details"));
    auto* grid = new QGridLayout(station);
    latitude_ = MakeField("d1", QStringLiteral("Latitude"), QStringLiteral("-80 to +80 degrees, South negative"));
    longitude_ = MakeField("d2", QStringLiteral("Longitude"), QStringLiteral("-180 to +180 degrees, West negative"));
    location_ = MakeField("d3", QStringLiteral("Location"), QStringLiteral("The station's name"));
    altitude_ = MakeField("d4", QStringLiteral("Altitude"), QStringLiteral("Metres"));
    const std::array<std::pair<QString, QLineEdit*>, 4> rows = {{
        {QStringLiteral("Latitude      (-80 to +80 )  [South -ve ]"), latitude_},
        {QStringLiteral("Longitude  ( -180 to +180 )  [West -ve ]"), longitude_},
        {QStringLiteral("Location"), location_},
        {QStringLiteral("Altitude (m)"), altitude_},
    }};
    // Each caption goes in column 0 and its field in column 1 of the same row.
    for (int row = 0; row < 4; ++row) {
        const auto& [caption, field] = rows[static_cast<std::size_t>(row)];
        grid->addWidget(MakeLabel(IndexedName("Label", row), caption), row, 0);
        grid->addWidget(field, row, 1);
    }
    layout->addWidget(station);

    auto* middle = new QHBoxLayout;
    QGroupBox* minimum = MakeGroup("Frame_minel", QStringLiteral("Min Elev"));
    auto* minimumLayout = new QHBoxLayout(minimum);
    minimumElevation_ = MakeField("Minel", QStringLiteral("Minimum elevation"), QStringLiteral("0 to 40 degrees"));
    // The minimum elevation field is capped at 40 pixels wide.
    minimumElevation_->setMaximumWidth(40);
    minimumLayout->addWidget(minimumElevation_);
    // The small "o" label is aligned to the top so it sits like a degree sign beside the field.
    minimumLayout->addWidget(MakeLabel(QStringLiteral("degree"), QStringLiteral("o")), 0, Qt::AlignTop);
    middle->addWidget(minimum);

    QGroupBox* display = MakeGroup("Frame_display", QStringLiteral("Satellite Display"));
    auto* displayLayout = new QVBoxLayout(display);
    auto* tables = new QHBoxLayout;
    tables->addWidget(MakeLabel(QStringLiteral("Label_tables"), QStringLiteral("Data Tables in : ")));
    MakeOptions<2>(this, clockOptions_, "clock", {QStringLiteral("UT"), QStringLiteral("Local Time")}, tables,
                   [this](int i) { clock_Click(i); });
    displayLayout->addLayout(tables);
    auto* markers = new QHBoxLayout;
    markers->addWidget(MakeLabel(QStringLiteral("Label_position"), QStringLiteral("Show position as :")));
    MakeOptions<2>(this, iconOptions_, "ico", {QStringLiteral("Circle"), QStringLiteral("Icon")}, markers,
                   [this](int i) { ico_Click(i); });
    displayLayout->addLayout(markers);
    middle->addWidget(display);
    layout->addLayout(middle);

    auto* zones = new QHBoxLayout;
    QGroupBox* clock = MakeGroup("Frame_clock", QStringLiteral("Computer Clock Setting"));
    auto* clockLayout = new QHBoxLayout(clock);
    clockLayout->addWidget(MakeLabel(QStringLiteral("Label_dst"), QStringLiteral("Daylight Saving")));
    MakeOptions<2>(this, summerTimeOptions_, "dstime", {QStringLiteral("OFF"), QStringLiteral("ON")}, clockLayout,
                   [this](int i) { DSTime_Click(i); });
    zones->addWidget(clock);
    QGroupBox* force = MakeGroup("Frame_force", QStringLiteral("Force Time Zone"));
    auto* forceLayout = new QHBoxLayout(force);
    // Three zone options, so this group's index runs from 0 to 2.
    MakeOptions<3>(this, zoneOptions_, "force", {QStringLiteral("&West"), QStringLiteral("&Normal"), QStringLiteral("&East")},
                   forceLayout, [this](int i) { Force_Click(i); });
    zones->addWidget(force);
    layout->addLayout(zones);

    auto* maps = new QHBoxLayout;
    QGroupBox* load = MakeGroup("Frame_sload", QStringLiteral("Satellite Display Options"));
    auto* loadLayout = new QVBoxLayout(load);
    MakeOptions<2>(this, startLoadOptions_, "sload", {QStringLiteral("Wxsats and ISS"), QStringLiteral("All Satellites")},
                   loadLayout, [this](int i) { sload_Click(i); });
    maps->addWidget(load);
    QGroupBox* map = MakeGroup("Frame_map", QStringLiteral("Tracking Map"));
    auto* mapLayout = new QHBoxLayout(map);
    mapLayout->addWidget(MakeLabel(QStringLiteral("Label_centre"), QStringLiteral("Central longitude")));
    MakeOptions<2>(this, mapOptions_, "mposn", {QStringLiteral("0\u00B0"), QStringLiteral("180\u00B0")}, mapLayout,
                   [this](int i) { mposn_Click(i); });
    maps->addWidget(map);
    layout->addLayout(maps);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const std::array<QString, 2> exits = {QStringLiteral("&Save"), QStringLiteral("&Cancel")};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is "&Save" and index 1 is "&Cancel". Exit_Click relies on this order.
        auto* button = new QPushButton(exits[static_cast<std::size_t>(i)]);
        button->setObjectName(IndexedName("Exit", i));
        // Enter in a field does not save.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { Exit_Click(i); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // The location field has no change handler. Its text reaches the controller only at Save,
    // through FieldTexts().
    connect(latitude_, &QLineEdit::textChanged, this, &StationDialog::d1_Change);
    connect(longitude_, &QLineEdit::textChanged, this, &StationDialog::d2_Change);
    connect(altitude_, &QLineEdit::textChanged, this, &StationDialog::d4_Change);
    connect(minimumElevation_, &QLineEdit::textChanged, this, &StationDialog::Minel_Change);
    // These three filters feed eventFilter, which empties latitude on a mouse press and longitude
    // or location on focus entry.
    latitude_->installEventFilter(this);
    longitude_->installEventFilter(this);
    location_->installEventFilter(this);
    latitude_->setFocus();
}

void StationDialog::Form_Load()
{
    // Each setText below fires textChanged, so the controller checks the loaded latitude,
    // longitude, altitude and minimum elevation at once.
    const display::StationDialogContents contents = controller_.Open();
    latitude_->setText(QString::fromStdString(contents.Fields.Latitude));
    longitude_->setText(QString::fromStdString(contents.Fields.Longitude));
    location_->setText(QString::fromStdString(contents.Fields.Location));
    altitude_->setText(QString::fromStdString(contents.Fields.Altitude));
    minimumElevation_->setText(QString::fromStdString(contents.Fields.MinimumElevation));
    Check(clockOptions_, contents.ClockOption);
    Check(iconOptions_, contents.MarkerOption);
    Check(summerTimeOptions_, contents.DaylightSavingOption);
    // The zone options have three buttons, so Check, which takes two, cannot be used. The same
    // bounds rule is applied inline.
    if (contents.ZoneForceOption >= 0 && contents.ZoneForceOption < 3)
        zoneOptions_[static_cast<std::size_t>(contents.ZoneForceOption)]->setChecked(true);
    Check(startLoadOptions_, contents.SatelliteOption);
}

void StationDialog::d1_Change(const QString& text)
{
    // When SetLatitude returns true the field is emptied. clear() emits textChanged again, so this
    // handler runs a second time with an empty text.
    if (controller_.SetLatitude(text.toStdString())) latitude_->clear();
}

void StationDialog::d2_Change(const QString& text)
{
    if (controller_.SetLongitude(text.toStdString())) longitude_->clear();
}

void StationDialog::d4_Change(const QString& text)
{
    // The result of the altitude and minimum-elevation setters is not used here. Their fields keep
    // whatever was typed.
    controller_.SetAltitude(text.toStdString());
}

void StationDialog::Minel_Change(const QString& text)
{
    controller_.SetMinimumElevation(text.toStdString());
}

void StationDialog::d1_MouseDown()
{
    // Every press empties the field, even when it already has focus.
    latitude_->clear();
}

void StationDialog::d2_GotFocus()
{
    longitude_->clear();
}

void StationDialog::d3_GotFocus()
{
    location_->clear();
}

void StationDialog::clock_Click(int index)
{
    // Index 1 is "Local Time" and index 0 is "UT".
    controller_.SetLocalTimeMode(index == 1);
}

void StationDialog::ico_Click(int index)
{
    // The button index is used as the enum value, so the caption order must follow
    // display::MarkerStyle.
    controller_.SetSatelliteMarker(static_cast<display::MarkerStyle>(index));
}

void StationDialog::DSTime_Click(int index)
{
    // Index 1 is "ON".
    controller_.SetDaylightSaving(index == 1);
}

void StationDialog::Force_Click(int index)
{
    // Index 0 is west, 1 normal and 2 east, in the order of display::ZoneForce.
    controller_.SetZoneForce(static_cast<display::ZoneForce>(index));
}

void StationDialog::sload_Click(int index)
{
    // Index 0 is "Wxsats and ISS" and 1 is "All Satellites", cast straight to
    // display::SatelliteChoice.
    controller_.SetSatelliteChoice(static_cast<display::SatelliteChoice>(index));
}

void StationDialog::mposn_Click(int index)
{
    controller_.SetMapCentre(static_cast<display::MapCentre>(index));
    // The signal is emitted after the controller has the new centre, so listeners see it.
    emit mapPictureChanged();
}

void StationDialog::Exit_Click(int index)
{
    // Once Unload has run, a later click or Esc before deletion does nothing. Save, Cancel and
    // unloaded are therefore not repeated.
    if (unloading_) return;
    // 0 is "&Save", 1 "&Cancel".
    bool close = false;
    // When Save returns false, the dialog stays open.
    if (index == 0) close = controller_.Save(FieldTexts());
    if (index == 1) {
        controller_.Cancel();
        close = true;
    }
    if (close) Unload();
}

void StationDialog::reject()
{
    // QDialog::reject is never called. Esc and the window's close button end the dialog through
    // Cancel and Unload like the button does.
    Exit_Click(1);
}

bool StationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == latitude_ && event->type() == QEvent::MouseButtonPress) d1_MouseDown();
    else if (watched == longitude_ && MovedInto(event)) d2_GotFocus();
    else if (watched == location_ && MovedInto(event)) d3_GotFocus();
    // The event is passed on to QDialog's filter, and its result decides whether the field still
    // receives it.
    return QDialog::eventFilter(watched, event);
}

display::StationFieldTexts StationDialog::FieldTexts() const
{
    // The texts are listed in the member order of display::StationFieldTexts, which this braced
    // initialisation depends on.
    return {latitude_->text().toStdString(), longitude_->text().toStdString(), location_->text().toStdString(),
            altitude_->text().toStdString(), minimumElevation_->text().toStdString()};
}

void StationDialog::Unload()
{
    // The flag is set before the signal, so a handler of unloaded that leads back to Exit_Click
    // does nothing.
    unloading_ = true;
    // The main window runs its activation steps while the dialog is still up, so the
    // activation that follows its closing finds them done.
    emit unloaded();
    hide();
    // Deletion waits for the event loop, so the click handler that called Unload finishes first.
    deleteLater();
}

}  // namespace widgets
