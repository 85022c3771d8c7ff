#pragma once
// The tape a day of totals leaves: blocks of two entries and their total,
// each closed by a separator, appended while they fit within `length`.

#include <QString>

namespace vq::bench {

inline QString withTotals(QString tape, qsizetype length) {
    const QString block = QStringLiteral(
        "              12,50 +\r\n               7,50 =\r\n"
        " 002                 \r\n              20,00 T\r\n"
        " ====================\r\n");
    while (tape.size() + block.size() <= length) tape += block;
    return tape;
}

}  // namespace vq::bench
