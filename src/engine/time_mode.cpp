// Durations as hours, minutes and seconds against their number of seconds.
#include "engine/time_mode.h"

#include <cmath>

namespace vq {

QString ConverteTempo(const QString& value, const LocaleText& locale) {
    QString v = value;
    const bool negative = v.startsWith(QLatin1Char('-'));
    if (negative) v.remove(0, 1);
    QString result;
    const qsizetype p = v.indexOf(QLatin1Char(':'));
    if (p >= 0) {
        const auto h = locale.value(v.left(p));
        const auto m = locale.value(v.mid(p + 1, 2));
        const auto s = locale.value(v.right(2));
        if (h && m && s) result = locale.format(*h * 3600 + *m * 60 + *s, QStringLiteral("0"));
    } else if (const auto seconds = locale.value(v)) {
        // Whole seconds first: rounding them after taking out the minutes
        // would show 59,5 seconds as "60".
        const double n = std::round(*seconds);
        const double h = std::trunc(n / 3600);
        const double m = std::trunc((n - h * 3600) / 60);
        const double s = n - h * 3600 - m * 60;
        const QString two = QStringLiteral("00");
        result =
            locale.format(h, two) + QLatin1Char(':') + locale.format(m, two) + QLatin1Char(':') + locale.format(s, two);
    }
    return negative ? QLatin1Char('-') + result : result;
}

}  // namespace vq
