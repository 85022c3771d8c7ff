#pragma once
// The kept tapes: a day's tape file whose day is over is moved, bytes
// untouched, into a folder of its own beside it and named by its day, so no
// day's work is ever thrown away.

#include "platform/services.h"

#include <QDate>
#include <QString>

#include <functional>

namespace vq {

// The folder inside the data folder.
inline const QString kArchiveFolder = QStringLiteral("tapes");

// "tapes/2024-12-21.fita"; a second window's tape "tapes/2024-12-21-2.fita";
// an unreadable one keeps its ".bad". When the name is taken, the first of
// "-1", "-2" ... after it that is free: nothing kept is ever replaced.
QString archiveName(const QDate& day, bool secondWindow, bool bad, const std::function<bool(const QString&)>& taken);

// The day a kept name stands for, from its first ten characters; invalid for any other name.
QDate archivedDay(const QString& fileName);

// Moves a tape file into the archive under the name of its day (when the
// day is invalid: the day of the file's last change, else `today`). The
// name it got, or empty when it could not be moved.
QString archiveTapeFile(Files& files, const QString& name, QDate day, const QDate& today, bool secondWindow, bool bad);

// Writes a copy of the bytes into the archive, as above.
QString archiveCopy(Files& files, const QByteArray& bytes, const QDate& day, bool secondWindow, bool bad);

}  // namespace vq
