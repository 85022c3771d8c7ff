/*
 * Finds a free name in the archive folder for a tape, then moves the file there or writes a copy
 * of its bytes. Both ways ask Files which names are taken, and both return the new name, or an
 * empty string on failure.
 */
#include "shell/tape_archive.h"

namespace vq {

QString archiveName(const QDate& day, bool secondWindow, bool bad, const std::function<bool(const QString&)>& taken) {
    const QString stem = kArchiveFolder + QLatin1Char('/') + day.toString(QStringLiteral("yyyy-MM-dd")) +
                         (secondWindow ? QStringLiteral("-2") : QString());
    const QString ending = bad ? QStringLiteral(".fita.bad") : QStringLiteral(".fita");
    QString name = stem + ending;
    // The second window's "-2" comes before the counter: an unreadable tape whose plain name is
    // taken becomes "tapes/2024-12-21-2-1.fita.bad".
    for (int n = 1; taken(name); ++n) name = stem + QLatin1Char('-') + QString::number(n) + ending;
    return name;
}

QDate archivedDay(const QString& fileName) {
    // Expects the bare file name, as a leading folder would spoil the first ten characters.
    if (!fileName.endsWith(QLatin1String(".fita")) && !fileName.endsWith(QLatin1String(".fita.bad"))) return {};
    return QDate::fromString(fileName.left(10), QStringLiteral("yyyy-MM-dd"));
}

QString archiveTapeFile(Files& files, const QString& name, QDate day, const QDate& today, bool secondWindow, bool bad) {
    if (!day.isValid()) {
        const auto changed = files.modified(name);
        day = changed && changed->isValid() ? changed->date() : today;
    }
    const QString target = archiveName(day, secondWindow, bad, [&](const QString& n) { return files.exists(n); });
    return files.rename(name, target) ? target : QString();
}

// Unlike archiveTapeFile, this has no fallback for an invalid day, so the caller must pass a valid
// one.
QString archiveCopy(Files& files, const QByteArray& bytes, const QDate& day, bool secondWindow, bool bad) {
    const QString target = archiveName(day, secondWindow, bad, [&](const QString& n) { return files.exists(n); });
    return files.write(target, bytes) ? target : QString();
}

}  // namespace vq
