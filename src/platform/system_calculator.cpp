/*
 * Searches the absolute folders of a PATH string for programs by name, asking the caller's
 * predicate about each candidate, so the search itself never looks at the disk. The calculators
 * are one fixed list of names given to it.
 */
#include "platform/system_calculator.h"

#include <QDir>

namespace vq {

const QStringList& systemCalculatorNames() {
    static const QStringList names = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                      QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"),
                                      QStringLiteral("mate-calc"),        QStringLiteral("xcalc")};
    return names;
}

QStringList findPrograms(const QString& path, const QStringList& names,
                         const std::function<bool(const QString&)>& isExecutable) {
    QStringList folders;
    // "/usr/bin/::bin:/usr/bin" leaves just "/usr/bin": the empty and relative entries are
    // dropped, and cleaning makes the two spellings equal.
    for (const QString& entry : path.split(QLatin1Char(':'))) {
        if (!entry.startsWith(QLatin1Char('/'))) continue;
        const QString folder = QDir::cleanPath(entry);
        if (!folders.contains(folder)) folders << folder;
    }
    QStringList found;
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            // The root already ends in a slash; another would give "//kcalc".
            const QString file = folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
            if (isExecutable(file)) {
                found << file;
                // Earlier folders win, as in PATH itself.
                break;
            }
        }
    }
    return found;
}

QStringList findSystemCalculators(const QString& path, const std::function<bool(const QString&)>& isExecutable) {
    return findPrograms(path, systemCalculatorNames(), isExecutable);
}

}  // namespace vq
