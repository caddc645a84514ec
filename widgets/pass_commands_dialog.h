#pragma once
// "Pass Commands": the commands at AOS and LOS, the switch and the satellites they cover; and
// the process starter the main window gives the runner.
#include <QDialog>

#include "display/pass_commands.h"
#include "settings/pass_command_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace widgets {

class PassCommandsDialog final : public QDialog {
    Q_OBJECT
public:
    PassCommandsDialog(const settings::PassCommandSettings& settings, QWidget* parent);
    // The settings as the controls show them.
    settings::PassCommandSettings Settings() const;
    // OK: a command that cannot be split into a program and its arguments is refused, naming its
    // field, and the dialog stays open on that field.
    void accept() override;

private:
    QCheckBox* enabled_ = nullptr;
    QLineEdit* aos_ = nullptr;
    QLineEdit* los_ = nullptr;
    QRadioButton* selected_ = nullptr;
    QRadioButton* shown_ = nullptr;
    QLabel* problem_ = nullptr;   // why OK was refused
};

// Starts the program detached with its argument list; no shell takes part.
class DetachedStarter final : public display::ProcessStarter {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments, std::string& error) override;
};

}  // namespace widgets
