#pragma once
// "Element Sources": the web addresses the elements are updated from, one a line, with when
// each was last asked and what it answered.
#include <string>
#include <vector>

#include <QDialog>

#include "settings/element_sources.h"

class QPlainTextEdit;

namespace widgets {

class ElementSourcesDialog final : public QDialog {
    Q_OBJECT
public:
    ElementSourcesDialog(const std::vector<std::string>& sources, const settings::SourceStamps& stamps, QWidget* parent);
    // The addresses as the list shows them.
    std::vector<std::string> Sources() const;
    // The dialog was closed with "Update Now": save, then ask every source now.
    bool UpdateNowChosen() const { return updateNow_; }

private:
    QPlainTextEdit* sources_ = nullptr;
    bool updateNow_ = false;
};

}  // namespace widgets
