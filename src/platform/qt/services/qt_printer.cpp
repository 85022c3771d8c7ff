#include "platform/qt/services/qt_printer.h"

#include "platform/qt/views/view_metrics.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>
#include <utility>

namespace vq {

namespace {

// Paper is not the window: the face fontconfig gives for the name asked
// ("courier new" is a metric-compatible Courier on Debian), so a printed
// tape keeps the widths the name stands for. Only a face that is not
// fixed-pitch falls back to the window's choice. No style hint: with one,
// Qt passes over fontconfig's match for the name.
QFont printFont(const FontSpec& wanted) {
    QFont font(wanted.name);
    font.setPointSizeF(wanted.size);
    font.setBold(wanted.bold);
    const QFontInfo matched(font);
    if (!matched.fixedPitch()) return designFont(wanted);
    font.setFamily(matched.family());
    return font;
}

}  // namespace

bool paintLines(QPainter& painter, QPagedPaintDevice& device, double pageHeight,
                const std::vector<std::pair<FontSpec, QString>>& lines) {
    double y = 0;
    std::optional<std::pair<FontSpec, QFont>> last;
    for (const auto& [style, text] : lines) {
        if (!last || !(last->first == style)) last.emplace(style, printFont(style));
        const QFont& font = last->second;
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device);
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!device.newPage()) return false;
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), text);
        y += metrics.lineSpacing();
    }
    return true;
}

bool QtPrinter::available() {
    if (!available_) available_ = !outputFile_.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
    return *available_;
}

bool QtPrinter::setFont(const QString& name, double size) {
    if (!available()) return false;
    font_.name = name;
    font_.size = size;
    return true;
}

bool QtPrinter::print(const QString& text) {
    if (!available()) return false;
    // Each call prints its text and ends the line, as the program expects.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : t.split(QLatin1Char('\n'))) lines_.push_back({font_, line});
    return true;
}

bool QtPrinter::endDocument() {
    const bool ok = available();
    std::vector<std::pair<FontSpec, QString>> lines;
    lines.swap(lines_);
    available_.reset();
    if (!ok) return false;
    if (lines.empty()) return true;

    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    if (!outputFile_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile_);
    }
    printer.setDocName(QStringLiteral("Velmora Quintrel"));
    if (!printer.isValid()) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    if (!paintLines(painter, printer, pageHeight, lines)) return false;
    // A job the print system refused or lost is a failure too.
    if (!painter.end()) return false;
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

}  // namespace vq
