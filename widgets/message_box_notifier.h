#pragma once
// Messages for the user in message boxes over the main window. Their text can be selected and
// copied (a web address, a file name).
#include "settings/notifier.h"

class QWidget;

namespace widgets {

class MessageBoxNotifier final : public settings::Notifier {
public:
    explicit MessageBoxNotifier(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void Information(const std::string& title, const std::string& text) override;
    void Stop(const std::string& title, const std::string& text) override;
    // A box beside the main window that does not wait: the program runs on while it is open.
    void Notice(const std::string& title, const std::string& text) override;
    bool Question(const std::string& title, const std::string& text) override;
    // Each line split before its first " - ": the keys in one column, the dash and the rest in
    // the next, so the dashes line up whatever the font.
    void InformationInColumns(const std::string& title, const std::string& text) override;

private:
    QWidget* parent_;
};

}  // namespace widgets
