/*
 * Asks the user for a file name and writes bytes or a laid-out PDF to it. Both writers go through
 * QSaveFile, so the old file stays until commit() and every failure before that leaves it as it
 * was. The dialog runs between beginModal() and endModal() of the window service, which must stay
 * paired.
 */
#include "platform/qt/services/qt_user_files.h"

#include "platform/qt/services/qt_printer.h"
#include "platform/qt/services/qt_window_system.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace vq {

std::optional<UserFiles::Choice> QtUserFiles::askSaveAs(const QString& title, const QString& folder,
                                                        const QString& name, const QStringList& types) {
    QFileDialog dialog(windows_.activeWindow(), title, folder);
    windows_.dress(dialog);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(types);
    dialog.selectFile(name);
    // The name follows the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, types](const QString& filter) {
        // In "PDF (*.pdf)" the "(*" is at 4 and the ")" at 10, so the 4 characters from 6 on give
        // ".pdf".
        const qsizetype open = filter.lastIndexOf(QLatin1String("(*")), close = filter.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < open) return;
        const QString suffix = filter.mid(open + 2, close - open - 2);
        const auto* edit = dialog.findChild<QLineEdit*>();
        QString typed = edit ? edit->text() : QString();
        if (typed.isEmpty()) return;
        const qsizetype dot = typed.lastIndexOf(QLatin1Char('.'));
        // A dot in front is part of the name, not a suffix: ".tape" stays whole, while "tape.txt"
        // becomes "tape".
        if (dot > 0) typed.truncate(dot);
        dialog.selectFile(typed + suffix);
    });
    windows_.beginModal();
    const int answer = dialog.exec();
    windows_.endModal();
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The index is -1 when the chosen filter is not one of the given types.
    return Choice{dialog.selectedFiles().front(), int(types.indexOf(dialog.selectedNameFilter()))};
}

bool QtUserFiles::write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A write cut short by a full disk or the size limit can report success.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool QtUserFiles::writePdf(const QString& path, const QString& text, const QString& fontName, double size) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool painted = false;
    {
        // The writer ends with this block, before the file is flushed and committed below.
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Velmora Quintrel"));
        pdf.setCreator(QStringLiteral("Velmora Quintrel"));
        pdf.setResolution(1200);
        std::vector<std::pair<FontSpec, QString>> lines;
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        for (const QString& line : t.split(QLatin1Char('\n'))) lines.push_back({FontSpec{fontName, size, false}, line});
        QPainter painter;
        if (painter.begin(&pdf)) {
            // The height is in pixels at the writer's resolution, the unit the painter draws in.
            const double pageHeight = pdf.pageLayout().paintRectPixels(pdf.resolution()).height();
            painted = paintLines(painter, pdf, pageHeight, lines);
            // end() stands first so that it runs even after a failed page.
            painted = painter.end() && painted;
        }
    }
    if (!painted || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace vq
