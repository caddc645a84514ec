#pragma once
// "Element Sources": the web addresses the elements are updated from, one a line; for each,
// when it was last asked, its result and the sets it gave; and "Update when due".
#include <string>
#include <vector>

#include <QDialog>

#include "settings/element_sources.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace widgets {

class ElementSourcesDialog final : public QDialog {
    Q_OBJECT
public:
    ElementSourcesDialog(const std::vector<std::string>& sources, const settings::SourceStamps& stamps, bool updateWhenDue,
                         QWidget* parent);
    // The addresses as the list shows them.
    std::vector<std::string> Sources() const;
    // The dialog was closed with "Update Now": save, then ask every source now.
    bool UpdateNowChosen() const { return updateNow_; }
    // "Update when due" is checked.
    bool UpdateWhenDue() const;

    // Closes the dialog only when every line is an address that may be asked; otherwise tells
    // which lines are not, under the list.
    void accept() override;

private:
    QPlainTextEdit* sources_ = nullptr;
    QLabel* refused_ = nullptr;
    QCheckBox* updateWhenDue_ = nullptr;
    bool updateNow_ = false;
};

}  // namespace widgets
