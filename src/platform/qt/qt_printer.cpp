#include "platform/qt/qt_printer.h"

#include "platform/qt/view_metrics.h"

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
    std::vector<Line> lines;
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
    double y = 0;
    std::optional<std::pair<FontSpec, QFont>> last;
    for (const Line& line : lines) {
        if (!last || !(last->first == line.font)) last.emplace(line.font, printFont(line.font));
        const QFont& font = last->second;
        painter.setFont(font);
        const QFontMetricsF metrics(font, &printer);
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!printer.newPage()) return false;
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), line.text);
        y += metrics.lineSpacing();
    }
    // A job the print system refused or lost is a failure too.
    if (!painter.end()) return false;
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

}  // namespace vq
