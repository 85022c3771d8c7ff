#pragma once
// Line ends between the program and the rest of the desktop. Inside the
// program a line ends with CR LF (and a lone CR breaks a line in its boxes);
// Linux programs and Qt's widgets expect LF.

#include <QString>
#include <QStringView>

namespace vq {

// CR LF, and a lone CR or LF, each become one LF.
inline QString toSystemLineEnds(QStringView text) {
    QString s = text.toString();
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Every LF, with or without its CR, becomes CR LF.
inline QString toProgramLineEnds(QStringView text) {
    QString s = text.toString();
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}

}  // namespace vq
