#pragma once
// What the window's controls share: object names of controls made in rows, plain-text labels,
// a text colour that holds, and the controls' font.
#include <QBoxLayout>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>

namespace widgets {

// "<name>_<index>", as "QuickSat_3" or "m_orbit_2".
inline QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// The window's face: the small sans-serif of the controls.
inline QFont ControlFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

// A label that shows its text as plain text.
template <typename LabelType = QLabel>
LabelType* MakeLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr)
{
    auto* label = new LabelType(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A text colour that holds in every state, the disabled one included.
inline void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The foot of a settings dialog: a hidden line "problem" that tells why OK was refused, then OK
// and Cancel. Returns the problem line.
inline QLabel* AddProblemLineAndButtons(QDialog* dialog, QBoxLayout* layout)
{
    auto* problem = new QLabel(dialog);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #b00000"));
    problem->hide();
    layout->addWidget(problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return problem;
}

}  // namespace widgets
