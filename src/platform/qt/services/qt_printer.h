#pragma once
// The default printer, without a dialog. The printing itself lives in a
// module of its own, loaded at the first print: most starts never print, and
// the print libraries cost every start their mapping and relocation.

#include "platform/controls/controls.h"
#include "platform/services.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace vq {

class ModulePrinter;

// Lines from the top of the page on, a new page where one is full: the
// layout of a print, on a printer or into a PDF. False when a page failed.
bool paintLines(QPainter& painter, QPagedPaintDevice& device, double pageHeight,
                const std::vector<std::pair<FontSpec, QString>>& lines);

// Where the print module may be, by absolute path, in the order tried: beside
// the executable (a build folder), then the program's private folder of an
// installed copy. Never a search path that the environment could steer.
QStringList printModulePlaces();

class QtPrinter : public Printer {
public:
    QtPrinter();
    explicit QtPrinter(QStringList modulePlaces);
    ~QtPrinter() override;

    // Without a module that loads, every step fails, as with no printer.
    bool setFont(const QString& name, double size) override;
    bool print(const QString& text) override;
    bool endDocument() override;

    // Prints into this PDF file instead of the default printer (empty: the
    // printer again), so a print can be read back.
    void setOutputFile(const QString& path);

private:
    // The module's printer, loaded on the first call; nullptr when no place
    // holds a module that loads, so a later print tries again.
    ModulePrinter* module();

    QStringList places_;
    std::unique_ptr<ModulePrinter> printer_;
    QString outputFile_;
};

}  // namespace vq
