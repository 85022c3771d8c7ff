#include "platform/locale/locale_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace vq {

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// The characters that the tape file's Windows-1252 can hold: ASCII, Latin-1's
// upper half, and the 27 characters Windows-1252 puts at 0x80..0x9F.
bool windows1252Holds(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return true;
    static constexpr char16_t upper[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                         0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                         0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(upper), std::end(upper), u) != std::end(upper);
}

// Bidi marks (U+200E, U+200F, U+061C) that Qt puts around signs and date
// separators: they carry no meaning here and Windows-1252 cannot hold them.
bool isFormatMark(QChar c) { return c.category() == QChar::Other_Format; }

bool isMinus(QChar c) { return c == u'-' || c == u'\u2212'; }

bool isBlank(QChar c) { return c.isSpace(); }

QChar firstOr(const QString& s, QChar fallback) { return s.isEmpty() ? fallback : s.front(); }

// A plain char buffer for std::from_chars: on the stack for the texts a user
// types, on the heap only for absurdly long ones.
class AsciiBuffer {
public:
    explicit AsciiBuffer(qsizetype capacity) {
        if (capacity > qsizetype(small_.size())) {
            big_.resize(std::size_t(capacity));
            data_ = big_.data();
        }
    }
    void push(char c) { data_[size_++] = c; }

    std::optional<double> toDouble() const {
        double result = 0;
        const auto [end, ec] = std::from_chars(data_, data_ + size_, result);
        if (ec != std::errc() || end != data_ + size_) return std::nullopt;
        // "-0" is zero, not negative zero, so it never shows up as "-0".
        return result == 0 ? 0.0 : result;
    }

private:
    std::array<char, 64> small_{};
    std::string big_;
    char* data_ = small_.data();
    std::size_t size_ = 0;
};

// The value as 15 significant decimal digits and the position of the decimal
// point relative to them: value = 0.DDD... * 10^point.
struct DecimalDigits {
    std::array<char, 16> digits{};  // one spare for a carry out of the top
    int count = 15;
    int point = 0;
};

DecimalDigits decimalDigits(double magnitude) {
    // scientific with precision 14 is "d.dddddddddddddde+XX": the value rounded
    // correctly from binary to 15 significant digits, which is what the user
    // thinks the number is (0.1 + 0.2 is 0.3, 2.675 is 2.675).
    std::array<char, 40> text{};
    const auto res =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific, 14);
    DecimalDigits d;
    int n = 0;
    const char* p = text.data();
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits[std::size_t(n++)] = *p;
    }
    d.count = n;
    int exponent = 0;
    if (p != res.ptr) std::from_chars(p[1] == '+' ? p + 2 : p + 1, res.ptr, exponent);
    d.point = exponent + 1;
    return d;
}

// Rounds half away from zero keeping `decimals` places after the point.
// Returns false when nothing but zeros is left.
bool roundAt(DecimalDigits& d, int decimals) {
    const int keep = d.point + decimals;  // digits kept, counted from the first one
    if (keep >= d.count) {
        // Nothing to round away.
    } else if (keep < 0) {
        d.count = 0;  // the first dropped digit is a leading zero
    } else {
        const bool up = d.digits[std::size_t(keep)] >= '5';
        d.count = keep;
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && d.digits[std::size_t(i)] == '9'; --i) d.digits[std::size_t(i)] = '0';
            if (i >= 0) {
                ++d.digits[std::size_t(i)];
            } else {
                // 999.5 -> 1000: a new leading digit, and the kept ones are zeros.
                for (int j = keep; j > 0; --j) d.digits[std::size_t(j)] = d.digits[std::size_t(j - 1)];
                d.digits[0] = '1';
                ++d.count;
                ++d.point;
            }
        }
    }
    for (int i = 0; i < d.count; ++i) {
        if (d.digits[std::size_t(i)] != '0') return true;
    }
    return false;
}

// The digit at position `index` of the value, counted from the first
// significant digit; zeros outside the stored digits.
char digitAt(const DecimalDigits& d, int index) {
    return index >= 0 && index < d.count ? d.digits[std::size_t(index)] : '0';
}

struct Picture {
    bool grouping = false;
    int minIntegerDigits = 0;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
};

Picture parsePicture(const QString& picture) {
    Picture p;
    bool inDecimals = false;
    for (const QChar c : picture) {
        if (c == u'.' && !inDecimals) {
            inDecimals = true;
        } else if (!inDecimals) {
            if (c == u',')
                p.grouping = true;
            else if (c == u'0')
                ++p.minIntegerDigits;
        } else {
            if (c == u'0')
                ++p.requiredDecimals;
            else if (c == u'#')
                ++p.optionalDecimals;
        }
    }
    return p;
}

const QString kTimePicture = QStringLiteral("#00:00:00");

}  // namespace

LocaleText::LocaleText(const QLocale& locale)
    : locale_(locale), nativeDecimal_(firstOr(locale.decimalPoint(), u'.')),
      nativeGroup_(firstOr(locale.groupSeparator(), u',')), nativeZero_(firstOr(locale.zeroDigit(), u'0')),
      dateSep_(u'/') {
    // What we write ends up in the tape file, which is Windows-1252: a
    // grouping it cannot hold (fr_FR's U+202F, Arabic U+066C) becomes a
    // no-break space, a decimal separator it cannot hold (U+066B) a comma.
    group_ = windows1252Holds(nativeGroup_) ? nativeGroup_ : QChar(u'\u00A0');
    decimal_ = windows1252Holds(nativeDecimal_) ? nativeDecimal_ : QChar(group_ == u',' ? u'.' : u',');
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : shortFormat) {
        if (isFormatMark(c)) continue;
        if (!c.isLetter()) {
            if (windows1252Holds(c)) dateSep_ = c;
            break;
        }
    }
    const qsizetype day = shortFormat.indexOf(u'd');
    const qsizetype month = shortFormat.indexOf(u'M');
    dayFirst_ = !(day >= 0 && month >= 0 && month < day);
}

LocaleText LocaleText::named(const QString& name) { return LocaleText(QLocale(name)); }

std::optional<double> LocaleText::value(const QString& text) const {
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    while (p != end && (isBlank(*p) || isFormatMark(*p))) ++p;
    while (end != p && isBlank(end[-1])) --end;

    // Where the group separator is a no-break space, people type a plain one.
    const bool spaceGroups = group_.isSpace();
    // The locale's own digits and separators read as well as the ones we write.
    const auto digit = [this](QChar c) -> int {
        if (isAsciiDigit(c)) return c.unicode() - '0';
        const int d = int(c.unicode()) - int(nativeZero_.unicode());
        return nativeZero_ != u'0' && d >= 0 && d <= 9 ? d : -1;
    };
    const auto isGroup = [&](QChar c) { return c == group_ || c == nativeGroup_ || (spaceGroups && c.isSpace()); };
    const auto isDecimal = [this](QChar c) { return c == decimal_ || c == nativeDecimal_; };

    AsciiBuffer buffer(end - p + 2);
    if (p != end && (isMinus(*p) || *p == u'+')) {
        if (*p != u'+') buffer.push('-');
        ++p;
    }
    while (p != end && isFormatMark(*p)) ++p;
    bool anyDigit = false;
    for (; p != end; ++p) {
        if (const int d = digit(*p); d >= 0) {
            buffer.push(char('0' + d));
            anyDigit = true;
        } else if (isGroup(*p)) {
            // Grouping is decoration: it may stand anywhere in the integer part.
        } else {
            break;
        }
    }
    if (p != end && isDecimal(*p)) {
        ++p;
        buffer.push('.');
        for (; p != end; ++p) {
            const int d = digit(*p);
            if (d < 0) break;
            buffer.push(char('0' + d));
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    // The scientific form of a value too long for the display: "9,99E+19".
    if (p != end && *p == u'E') {
        ++p;
        buffer.push('e');
        if (p != end && (isMinus(*p) || *p == u'+')) {
            if (*p != u'+') buffer.push('-');
            ++p;
        }
        if (p == end) return std::nullopt;
        for (; p != end; ++p) {
            if (!isAsciiDigit(*p)) return std::nullopt;
            buffer.push(char(p->unicode()));
        }
    }
    if (p != end) return std::nullopt;
    return buffer.toDouble();
}

double LocaleText::lenientValue(const QString& text) {
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    while (p != end && isBlank(*p)) ++p;

    AsciiBuffer buffer(end - p + 2);
    if (p != end && (*p == u'-' || *p == u'+')) {
        if (*p == u'-') buffer.push('-');
        ++p;
    }
    bool anyDigit = false;
    bool point = false;
    for (; p != end; ++p) {
        if (isAsciiDigit(*p)) {
            buffer.push(char(p->unicode()));
            anyDigit = true;
        } else if (*p == u'.' && !point) {
            buffer.push('.');
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0;
    return buffer.toDouble().value_or(0.0);
}

namespace {
// No number: a text that reads as none, so every step that needs a number
// skips it, yet never an empty line on the tape.
QString nonFinite(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}
}  // namespace

QString LocaleText::format(double value, const QString& picture) const {
    if (!std::isfinite(value)) return nonFinite(value);

    const bool time = picture == kTimePicture;
    const Picture pic = time ? Picture{false, 6, 0, 0} : parsePicture(picture);
    const int decimals = pic.requiredDecimals + pic.optionalDecimals;

    DecimalDigits d = decimalDigits(std::fabs(value));
    const bool negative = roundAt(d, decimals) && std::signbit(value);

    QString integer;
    integer.reserve(std::max(d.point, pic.minIntegerDigits));
    for (int i = 0; i < d.point; ++i) integer.append(QLatin1Char(digitAt(d, i)));
    // Leading zeros of a value below 1 are not digits of the integer part.
    qsizetype firstNonZero = 0;
    while (firstNonZero < integer.size() && integer[firstNonZero] == u'0') ++firstNonZero;
    integer.remove(0, firstNonZero);
    if (integer.size() < pic.minIntegerDigits) integer.prepend(QString(pic.minIntegerDigits - integer.size(), u'0'));

    QString out;
    if (negative) out.append(u'-');

    if (time) {
        // The hours take every digit left of the last four.
        const qsizetype hours = integer.size() - 4;
        out.append(QStringView(integer).left(hours));
        out.append(u':');
        out.append(QStringView(integer).mid(hours, 2));
        out.append(u':');
        out.append(QStringView(integer).mid(hours + 2, 2));
        return out;
    }

    if (pic.grouping) {
        const qsizetype n = integer.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) out.append(group_);
            out.append(integer[i]);
        }
    } else {
        out.append(integer);
    }

    int shown = decimals;
    while (shown > pic.requiredDecimals && digitAt(d, d.point + shown - 1) == '0') --shown;
    if (shown > 0) {
        out.append(decimal_);
        for (int i = 0; i < shown; ++i) out.append(QLatin1Char(digitAt(d, d.point + i)));
    }
    return out;
}

QString LocaleText::scientific(double value, int width) const {
    if (!std::isfinite(value)) return nonFinite(value);
    const DecimalDigits all = decimalDigits(std::fabs(value));
    const bool negative = value != 0 && std::signbit(value);
    QString out;
    for (int digits = 15; digits >= 1; --digits) {
        DecimalDigits d = all;
        // Keep `digits` significant digits; a carry may add one ("9,99" -> "1E+01").
        if (!roundAt(d, digits - d.point)) return QStringLiteral("0");
        int shown = std::min(digits, d.count);
        while (shown > 1 && digitAt(d, shown - 1) == '0') --shown;
        const int exponent = d.point - 1;
        out.clear();
        if (negative) out.append(u'-');
        out.append(QLatin1Char(digitAt(d, 0)));
        if (shown > 1) {
            out.append(decimal_);
            for (int i = 1; i < shown; ++i) out.append(QLatin1Char(digitAt(d, i)));
        }
        out.append(exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"));
        out.append(QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0')));
        if (out.size() <= width) break;
    }
    return out;
}

QString LocaleText::format(const QString& text, const QString& picture) const {
    const std::optional<double> v = value(text);
    return v ? format(*v, picture) : text;
}

std::optional<QDate> LocaleText::readDate(const QString& text, bool dayFirst, const QDate& today,
                                          bool allowSwapped) const {
    const QChar* begin = text.constData();
    const QChar* end = begin + text.size();
    while (end != begin && isBlank(end[-1])) --end;

    const auto isSeparator = [this](QChar c) { return c == u'/' || c == u'-' || c == u'.' || c == dateSep_; };
    // Reads a run of 1..maxDigits digits; -1 when there is none or it is too long.
    const auto field = [&](const QChar*& p, int maxDigits, int* digits = nullptr) {
        int n = 0;
        int v = 0;
        for (; p != end && isAsciiDigit(*p); ++p) {
            if (++n > maxDigits) return -1;
            v = v * 10 + (p->unicode() - '0');
        }
        if (digits) *digits = n;
        return n == 0 ? -1 : v;
    };

    const QChar* p = begin;
    const int first = field(p, 2);
    if (first < 0 || p == end || !isSeparator(*p)) return std::nullopt;
    ++p;
    const int second = field(p, 2);
    if (second < 0) return std::nullopt;

    int year = today.year();
    if (p != end) {
        if (!isSeparator(*p)) return std::nullopt;
        ++p;
        if (p != end) {
            int yearDigits = 0;
            year = field(p, 4, &yearDigits);
            if (year < 0 || p != end) return std::nullopt;
            if (yearDigits <= 2) year += year < 30 ? 2000 : 1900;
        }
    }

    const auto make = [year](int day, int month) -> std::optional<QDate> {
        if (!QDate::isValid(year, month, day)) return std::nullopt;
        return QDate(year, month, day);
    };
    std::optional<QDate> date = dayFirst ? make(first, second) : make(second, first);
    if (!date && allowSwapped) date = dayFirst ? make(second, first) : make(first, second);
    return date;
}

QString LocaleText::formatDate(const QDate& date, const QString& picture) const {
    if (!date.isValid()) return {};
    QString out;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        qsizetype run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        const QChar lower = c.toLower();
        if (lower == u'd') {
            switch (run) {
            case 1: out.append(QString::number(date.day())); break;
            case 2: out.append(QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'))); break;
            case 3: out.append(locale_.dayName(date.dayOfWeek(), QLocale::ShortFormat)); break;
            case 4: out.append(weekdayName(date)); break;
            case 5: out.append(shortDate(date)); break;
            default: out.append(longDate(date)); break;
            }
        } else if (lower == u'm') {
            switch (run) {
            case 1: out.append(QString::number(date.month())); break;
            case 2: out.append(QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))); break;
            case 3: out.append(locale_.monthName(date.month(), QLocale::ShortFormat)); break;
            default: out.append(locale_.monthName(date.month(), QLocale::LongFormat)); break;
            }
        } else if (lower == u'y') {
            if (run <= 2)
                out.append(QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0')));
            else
                out.append(QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
        } else if (c == u'/') {
            out.append(QString(run, dateSep_));
        } else {
            out.append(QStringView(picture).mid(i, run));
        }
        i += run;
    }
    return out;
}

QString LocaleText::shortDate(const QDate& date) const {
    return holdable(locale_.toString(date, QLocale::ShortFormat));
}

QString LocaleText::weekdayName(const QDate& date) const {
    return locale_.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString LocaleText::longDate(const QDate& date) const { return holdable(locale_.toString(date, QLocale::LongFormat)); }

QString LocaleText::holdable(const QString& text) const {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int d = int(c.unicode()) - int(nativeZero_.unicode());
        if (nativeZero_ != u'0' && d >= 0 && d <= 9)
            out.append(QLatin1Char(char('0' + d)));
        else if (c == u'\u2212')
            out.append(u'-');
        else if (isFormatMark(c))
            continue;
        else if (c.isSpace() && !windows1252Holds(c))
            out.append(u'\u00A0');
        else
            out.append(c);
    }
    return out;
}

QString LocaleText::upper(const QString& text) const { return locale_.toUpper(text); }

}  // namespace vq
