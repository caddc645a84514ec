#pragma once
// "E&xport..." of the menu bar, for the pass list, the list by time or the station plan on show,
// and "Export 7-day listing..." / "Export 14-day listing..." of "Extended Printout": the export
// dialog, then the save dialog proposing a file named after the view in the user's documents
// folder, then the crash-safe write; a failed write is told.
#include <functional>

#include <QObject>
#include <QString>

#include "display/export_controller.h"

class QWidget;

namespace widgets {

class ExportDialog;
class MenuBar;

class ExportCommands final : public QObject {
    Q_OBJECT

public:
    ExportCommands(QWidget& window, display::Tracker& tracker, MenuBar& menus);

    // A list that can be exported is shown, or none is any more: the item follows.
    void ListShown(listings::ExportView view);
    void ListHidden();
    listings::ExportView ShownView() const { return shown_; }

    // The export of a view: the dialog, the file, the write.
    void Export(listings::ExportView view);

    // Called once the export dialog is open; tests set its controls and close it.
    using DialogShown = std::function<void(ExportDialog&)>;
    void setDialogShown(DialogShown shown) { dialogShown_ = std::move(shown); }
    // Chooses the file, given the one proposed and the format's filter; empty cancels. The
    // system's save dialog when none is set.
    using FileChooser = std::function<QString(const QString& proposed, const QString& filter)>;
    void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }

private:
    QString ChooseFile(const QString& proposed, const QString& filter);

    QWidget& window_;
    display::ExportController controller_;
    MenuBar& menus_;
    listings::ExportView shown_ = listings::ExportView::None;
    DialogShown dialogShown_;
    FileChooser fileChooser_;
};

}  // namespace widgets
