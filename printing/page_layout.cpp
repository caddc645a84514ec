/*
 * Moves a page set-up between the settings and a QPrinter: ApplyPageSetup puts the orientation and
 * millimetre margins onto the printer, PageSetupOf reads them back, and KeptPageSetup loads the
 * stored set-up from a folder or falls back to a default-constructed PageSetup.
 */
#include "printing/page_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include "settings/safe_file.h"

namespace printing {

namespace {

double Tenths(double mm)
{
    // Rounds to one decimal before clamping, so 12.34 mm reads back as 12.3; a negative margin
    // becomes 0 and a wider one is cut to settings::kWidestMarginMm.
    return std::clamp(std::round(mm * 10.0) / 10.0, 0.0, settings::kWidestMarginMm);
}

}  // namespace

void ApplyPageSetup(QPrinter& printer, const settings::PageSetup& setup)
{
    printer.setPageOrientation(setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(setup.LeftMm, setup.TopMm, setup.RightMm, setup.BottomMm), QPageLayout::Millimeter);
}

settings::PageSetup PageSetupOf(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF mm = layout.margins(QPageLayout::Millimeter);
    settings::PageSetup setup;
    setup.Landscape = layout.orientation() == QPageLayout::Landscape;
    setup.LeftMm = Tenths(mm.left());
    setup.TopMm = Tenths(mm.top());
    setup.RightMm = Tenths(mm.right());
    setup.BottomMm = Tenths(mm.bottom());
    return setup;
}

settings::PageSetup KeptPageSetup(const std::string& folder)
{
    const std::optional<settings::PageSetup> kept =
        settings::ReadPageSetupFile(settings::JoinPath(folder, settings::kPageSetupFileName));
    return kept ? *kept : settings::PageSetup{};
}

}  // namespace printing
