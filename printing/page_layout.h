#pragma once
// The printed page, one for the window's print jobs and the predictor's PDF files: the printer's
// paper, upright, with margins of 15 mm on every side, unless the user chose another orientation
// or other margins in the window's print dialog (kept in settings/page_setup.h's file). The
// footer is drawn inside the margins, at the foot of the printable area.
#include <string>

#include "settings/page_setup.h"

class QPrinter;

namespace printing {

// Puts the set-up's orientation and margins on the printer (before its job starts).
void ApplyPageSetup(QPrinter& printer, const settings::PageSetup& setup);
// The orientation and margins the printer has now, margins in whole tenths of a millimetre.
settings::PageSetup PageSetupOf(const QPrinter& printer);

// The set-up kept in `folder` (the standard one when none can be read).
settings::PageSetup KeptPageSetup(const std::string& folder);

}  // namespace printing
