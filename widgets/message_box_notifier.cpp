#include "widgets/message_box_notifier.h"

#include <QMessageBox>
#include <QString>

namespace widgets {

void MessageBoxNotifier::Information(const std::string& title, const std::string& text)
{
    QMessageBox::information(parent_, QString::fromStdString(title), QString::fromStdString(text));
}

// The stop icon is the critical one.
void MessageBoxNotifier::Stop(const std::string& title, const std::string& text)
{
    QMessageBox::critical(parent_, QString::fromStdString(title), QString::fromStdString(text));
}

}  // namespace widgets
