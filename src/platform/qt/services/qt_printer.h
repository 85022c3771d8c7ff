#pragma once
// The default printer, without a dialog: the lines printed are kept and go
// to the printer as one document when it ends.

#include "platform/controls/controls.h"
#include "platform/services.h"

#include <optional>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace vq {

// Lines from the top of the page on, a new page where one is full: the
// layout of a print, on a printer or into a PDF. False when a page failed.
bool paintLines(QPainter& painter, QPagedPaintDevice& device, double pageHeight,
                const std::vector<std::pair<FontSpec, QString>>& lines);

class QtPrinter : public Printer {
public:
    bool setFont(const QString& name, double size) override;
    bool print(const QString& text) override;
    bool endDocument() override;

    // Prints into this PDF file instead of the default printer (empty: the
    // printer again), so a print can be read back.
    void setOutputFile(const QString& path) { outputFile_ = path; }

private:
    // Asked once per document: finding the default printer asks the print system.
    bool available();

    FontSpec font_{QStringLiteral("Courier"), 10, false};
    std::vector<std::pair<FontSpec, QString>> lines_;
    std::optional<bool> available_;
    QString outputFile_;
};

}  // namespace vq
