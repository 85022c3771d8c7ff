// The print module: QPrinter on the default printer, without a dialog. The
// lines printed are kept and go to the printer as one document when it ends.
#include "platform/qt/print_module/print_module.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>

namespace vq {

namespace {

class DefaultPrinter final : public ModulePrinter {
public:
    explicit DefaultPrinter(PaintLines paint) : paint_(paint) {}

    bool setFont(const QString& name, double size) override {
        if (!available()) return false;
        font_.name = name;
        font_.size = size;
        return true;
    }

    bool print(const QString& text) override {
        if (!available()) return false;
        // Each call prints its text and ends the line, as the program expects.
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& line : t.split(QLatin1Char('\n'))) lines_.push_back({font_, line});
        return true;
    }

    bool endDocument() override {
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
        if (!paint_(painter, printer, pageHeight, lines)) return false;
        // A job the print system refused or lost is a failure too.
        if (!painter.end()) return false;
        return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
    }

    void setOutputFile(const QString& path) override { outputFile_ = path; }

private:
    // Asked once per document: finding the default printer asks the print system.
    bool available() {
        if (!available_) available_ = !outputFile_.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
        return *available_;
    }

    PaintLines paint_;
    FontSpec font_{QStringLiteral("Courier"), 10, false};
    std::vector<std::pair<FontSpec, QString>> lines_;
    std::optional<bool> available_;
    QString outputFile_;
};

}  // namespace

}  // namespace vq

extern "C" __attribute__((visibility("default"))) vq::ModulePrinter* vq_create_printer(int version,
                                                                                       vq::PaintLines paint) {
    if (version != vq::kPrintModuleVersion || !paint) return nullptr;
    return new vq::DefaultPrinter(paint);
}
