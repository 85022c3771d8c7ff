#pragma once
// What a PDF the program wrote says: pdftotext's layout of it.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vq::test {

// One string per page; empty when pdftotext could not read the file.
inline QStringList pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.pop_back();
    return pages;
}

}  // namespace vq::test
