#include "platform/qt/services/qt_printer.h"

#include "platform/qt/print_module/print_module.h"
#include "platform/qt/views/view_metrics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <dlfcn.h>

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

// The module is never unloaded: the print system it brings keeps threads and
// caches of its own for the life of the process.
ModulePrinter* loadModule(const QString& path, QString& why) {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        why = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    const auto create = reinterpret_cast<CreatePrinter>(dlsym(handle, kCreatePrinterSymbol));
    if (!create) {
        why = path + QStringLiteral(": no ") + QLatin1String(kCreatePrinterSymbol);
        return nullptr;
    }
    ModulePrinter* printer = create(kPrintModuleVersion, &paintLines);
    if (!printer) why = path + QStringLiteral(": built for another version of the program");
    return printer;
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

QStringList printModulePlaces() {
    // The executable's own folder, as the kernel reports it, not argv[0].
    const QString bin = QCoreApplication::applicationDirPath();
    if (bin.isEmpty()) return {};
    const QString name = QStringLiteral(VQ_PRINT_MODULE_NAME);
    return {bin + QLatin1Char('/') + name,
            QDir::cleanPath(bin + QStringLiteral("/" VQ_PRINT_MODULE_FROM_BINDIR "/")) + QLatin1Char('/') + name};
}

QtPrinter::QtPrinter() : QtPrinter(printModulePlaces()) {}

QtPrinter::QtPrinter(QStringList modulePlaces) : places_(std::move(modulePlaces)) {
    // A relative place would be looked up from the working folder.
    places_.removeIf([](const QString& place) { return !QDir::isAbsolutePath(place); });
}

QtPrinter::~QtPrinter() = default;

ModulePrinter* QtPrinter::module() {
    if (printer_) return printer_.get();
    QStringList failures;
    for (const QString& place : places_) {
        if (!QFile::exists(place)) continue;
        QString why;
        printer_.reset(loadModule(place, why));
        if (printer_) {
            printer_->setOutputFile(outputFile_);
            return printer_.get();
        }
        failures << why;
    }
    // The user sees the printer error; whoever installed the program, why.
    if (places_.isEmpty())
        qWarning("velmora-quintrel: no place to look for the print module");
    else if (failures.isEmpty())
        qWarning("velmora-quintrel: no print module in %s", qUtf8Printable(places_.join(QStringLiteral(", "))));
    else
        qWarning("velmora-quintrel: the print module does not load: %s",
                 qUtf8Printable(failures.join(QStringLiteral("; "))));
    return nullptr;
}

bool QtPrinter::setFont(const QString& name, double size) {
    ModulePrinter* printer = module();
    return printer && printer->setFont(name, size);
}

bool QtPrinter::print(const QString& text) {
    ModulePrinter* printer = module();
    return printer && printer->print(text);
}

bool QtPrinter::endDocument() {
    ModulePrinter* printer = module();
    return printer && printer->endDocument();
}

void QtPrinter::setOutputFile(const QString& path) {
    outputFile_ = path;
    if (printer_) printer_->setOutputFile(path);
}

}  // namespace vq
