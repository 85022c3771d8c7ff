#pragma once
// The day's tape file: one record of seven fields, each between double quotes,
// separated by commas, ended by CR LF, one byte per character in Windows-1252.
// Field text is written as it is, its own CR LF pairs included.
//
// A double quote inside a field is written doubled (""), and doubled quotes
// are read back as one: files without quotes inside fields, which is every
// file the format could ever hold whole, read exactly as before.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vq {

struct TapeRecord {
    QString date;             // the locale's short date of the day it was written
    QString tape;             // txtFita.Text
    QString runningTotal;     // lblTotal.Caption
    QString pendingOperator;  // frmCalcula.Tag
    QString entry;            // txtEntrada.Text
    QString display;          // lblVisor(0).Caption
    QString counter;          // lblVisor(1).Caption

    bool operator==(const TapeRecord&) const = default;

    // The whole file's bytes.
    QByteArray encode() const;
    // Never fails: each field runs from an opening quote to the next single
    // quote (commas and line breaks inside belong to it; an unterminated
    // field runs to the end of the bytes); anything between a closing quote
    // and the next opening one is skipped; fields missing at the end are
    // empty. The caller decides by the date whether the record is usable.
    static TapeRecord decode(QByteArrayView bytes);
};

// Every byte has a character: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the same
// number, as Windows itself reads them, so any file reads and writes back
// byte for byte.
QString fromWindows1252(QByteArrayView bytes);
// A character outside Windows-1252 is written "?", one per UTF-16 unit, so the
// text read back keeps its length (the tape's lines are counted in units).
QByteArray toWindows1252(QStringView text);

}  // namespace vq
