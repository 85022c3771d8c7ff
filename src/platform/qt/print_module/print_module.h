#pragma once
// What the program and its print module agree on. The module is the only code
// linked to the print system; the program loads it at the first print, so a
// start never maps the print libraries.

#include "platform/controls/controls.h"
#include "platform/services.h"

#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace vq {

// The program's layout of a print, lent to the module so that a print and a
// PDF export lay the lines out with one piece of code.
using PaintLines = bool (*)(QPainter& painter, QPagedPaintDevice& device, double pageHeight,
                            const std::vector<std::pair<FontSpec, QString>>& lines);

// The default printer, as the module builds it.
class ModulePrinter : public Printer {
public:
    // Prints into this PDF file instead of the default printer (empty: the
    // printer again), so a print can be read back.
    virtual void setOutputFile(const QString& path) = 0;
};

// Raised whenever this header changes shape, so that a module left over from
// another build refuses to start instead of calling into the wrong layout.
constexpr int kPrintModuleVersion = 1;

// The module's one exported function: a printer, or nullptr when the program
// asks for another version.
using CreatePrinter = ModulePrinter* (*)(int version, PaintLines paint);
inline constexpr char kCreatePrinterSymbol[] = "vq_create_printer";

}  // namespace vq
