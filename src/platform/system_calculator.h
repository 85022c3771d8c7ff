#pragma once
// Where the system's own calculator lives: the first of the usual desktop
// calculators found in the folders of PATH.

#include <QString>
#include <QStringList>

#include <functional>

namespace vq {

// The calculators looked for, the preferred first.
const QStringList& systemCalculatorNames();

// The absolute file names of the programs `names` found, in the order of
// `names`, each at most once (in the first folder that holds it). `path` is
// PATH as the environment holds it; only its absolute folders are searched:
// an empty or relative entry means the working folder, where anyone could
// plant a program of the same name. `isExecutable` tells whether a file name
// is an executable file.
QStringList findPrograms(const QString& path, const QStringList& names,
                         const std::function<bool(const QString&)>& isExecutable);

// The calculators found, as findPrograms finds them.
QStringList findSystemCalculators(const QString& path, const std::function<bool(const QString&)>& isExecutable);

}  // namespace vq
