#pragma once
// The day's tape file as the start-up reads it: which day it is of, and which
// of its fields can be trusted. Pure functions; the form does the file work.

#include "platform/locale/locale_text.h"
#include "shell/tape_record.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

namespace vq {

// "calculadora.fita" for the first instance, "calculadora1.fita" for a second.
QString tapeFileName(const QString& instanceMarker);
// Where an unreadable file was kept by earlier versions, beside the tape file.
QString tapeFileAside(const QString& instanceMarker);

// Larger than any tape a day of work makes; such a file is not read.
constexpr qsizetype kTapeFileMaxBytes = 2 * 1024 * 1024;

struct TapeFileContents {
    enum class Day { Today, Earlier, Unreadable };
    Day day = Day::Unreadable;
    TapeRecord record;
    // Field 2 was read between its own quotes, with no stray quote cutting
    // it, and holds a tape (every tape starts with its dated header).
    bool tapeWhole = false;
    // Fields 3 to 7 are all whole and valid: numbers, an operator the engine
    // knows, the counter's digits.
    bool stateValid = false;
    // Of today, but dated in another regional format than this one: its
    // numbers are written with that format's separators too ("2.00" would
    // read as 200 with a decimal comma), so only its tape can be trusted.
    bool otherFormat = false;
};

// The file is of today when its first field is today written exactly as the
// program writes it; otherwise that field is read as a date in the locale's
// order of day, month and year, a year of two digits in the current century.
// A field that is not this locale's own writing of that date and reads as
// today with day and month swapped is today's: the regional format changed
// since it was written. A field no date in the locale's order reads in the other.
TapeFileContents readTapeFile(QByteArrayView bytes, const LocaleText& locale, const QDate& today);

// The first field's date, by the rule above; an invalid date when it is none.
QDate tapeFileDate(const QString& field, const LocaleText& locale, const QDate& today);

// How many of the record's fields, from the first, are whole: opened by a
// quote where the field starts and closed by a quote followed by the comma
// before the next field or by the end of the record.
int wholeFields(QByteArrayView bytes);

}  // namespace vq
