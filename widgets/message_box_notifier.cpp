#include "widgets/message_box_notifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace widgets {

namespace {

// A message belongs over the window the user is working in, so that the focus goes back
// there when it is closed: a dialog of the program when it is active, else the main window.
QWidget* Owner(QWidget* parent)
{
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : parent;
}

}  // namespace

void MessageBoxNotifier::Information(const std::string& title, const std::string& text)
{
    QMessageBox::information(Owner(parent_), QString::fromStdString(title), QString::fromStdString(text));
}

// The stop icon is the critical one.
void MessageBoxNotifier::Stop(const std::string& title, const std::string& text)
{
    QMessageBox::critical(Owner(parent_), QString::fromStdString(title), QString::fromStdString(text));
}

void MessageBoxNotifier::Notice(const std::string& title, const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromStdString(title), QString::fromStdString(text),
                                QMessageBox::Ok, parent_);
    box->setObjectName(QStringLiteral("notice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

bool MessageBoxNotifier::Question(const std::string& title, const std::string& text)
{
    return QMessageBox::question(Owner(parent_), QString::fromStdString(title), QString::fromStdString(text)) ==
           QMessageBox::Yes;
}

}  // namespace widgets
