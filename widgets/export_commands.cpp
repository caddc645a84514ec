/*
 * Runs an export from the menu bar. The plain export item exports the view last reported through
 * ListShown, and the listing items ask for a 7- or 14-day listing. Each export goes through the
 * export dialog, then a file choice, then the controller builds the text and writes it. ListShown
 * and ListHidden keep shown_ and the item's visibility in step, so the item is offered only while
 * a view other than None is shown.
 */
#include "widgets/export_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

#include "widgets/export_dialog.h"
#include "widgets/menu_bar.h"
#include "widgets/print_commands.h"

namespace widgets {

ExportCommands::ExportCommands(QWidget& window, display::Tracker& tracker, MenuBar& menus)
    : QObject(&window), window_(window), controller_(tracker), menus_(menus)
{
    setObjectName(QStringLiteral("exportCommands"));
    connect(&menus, &MenuBar::exportChosen, this, [this] { Export(shown_); });
    connect(&menus, &MenuBar::listingExportChosen, this, [this](int days) {
        // Any day count other than 14 gives the seven-day listing.
        Export(days == 14 ? listings::ExportView::FourteenDayListing : listings::ExportView::SevenDayListing);
    });
    menus_.ShowExportItem(false);
}

void ExportCommands::ListShown(listings::ExportView view)
{
    shown_ = view;
    menus_.ShowExportItem(shown_ != listings::ExportView::None);
}

void ExportCommands::ListHidden()
{
    ListShown(listings::ExportView::None);
}

QString ExportCommands::ChooseFile(const QString& proposed, const QString& filter)
{
    // A chooser set from outside replaces the system's save dialog.
    if (fileChooser_) return fileChooser_(proposed, filter);
    return QFileDialog::getSaveFileName(&window_, QLatin1String(listings::kExportTitle), proposed, filter);
}

void ExportCommands::Export(listings::ExportView view)
{
    if (view == listings::ExportView::None) return;
    ExportDialog dialog(view, controller_.Offer(view), &window_);
    // The hook is queued so it runs inside exec's event loop, with the dialog already open. It
    // captures the local dialog by reference.
    if (dialogShown_) QMetaObject::invokeMethod(this, [this, &dialog] { dialogShown_(dialog); }, Qt::QueuedConnection);
    if (dialog.exec() != QDialog::Accepted) return;
    const display::ExportChoices choices = dialog.Choices();
    const QString path = ChooseFile(DocumentsFile(listings::ExportFileName(view, choices.Format)),
                                    QString::fromStdString(listings::ExportFileFilter(choices.Format)));
    // An empty path means the file choice was cancelled, so nothing is built or written.
    if (path.isEmpty()) return;
    // The wait cursor covers only building the text and is restored before the write.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const display::ExportText text = controller_.Text(view, choices);
    QApplication::restoreOverrideCursor();
    controller_.Write(text, path.toStdString());
}

}  // namespace widgets
