#pragma once
// Numbers and dates as text, the way the user's regional settings write them.
// QtCore only. The locale is injected, so every test can run pt_BR, pt_PT,
// en_US, en_GB and de_DE whatever locales the machine has installed.

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace vq {

class LocaleText {
public:
    explicit LocaleText(const QLocale& locale = QLocale::system());
    // A locale by its name, e.g. "pt_BR".
    static LocaleText named(const QString& name);

    const QLocale& qlocale() const { return locale_; }

    // The separators we write. Both are characters Windows-1252 holds: a
    // locale separator it cannot hold is written as U+00A0 (grouping) or a
    // comma (decimals); reading accepts the locale's own one too.
    QChar decimalSeparator() const { return decimal_; }
    QChar groupSeparator() const { return group_; }
    // The separator of the locale's short date ("/" for pt_BR and en_US, "." for de_DE).
    QChar dateSeparator() const { return dateSep_; }
    // True when the locale's short date writes the day before the month.
    bool dayBeforeMonth() const { return dayFirst_; }

    // The value of a text: optional blanks, an optional sign, digits with the
    // locale's grouping separators anywhere in the integer part, an optional
    // decimal separator with digits after it, an optional exponent ("E", a
    // sign, digits: the scientific form below), optional blanks. "5," and ",5"
    // read; empty text, letters, a lone "-" or a lone separator do not. The
    // minus may be U+2212 and the digits the locale's own, as Qt writes them.
    std::optional<double> value(const QString& text) const;
    bool readsAsNumber(const QString& text) const { return value(text).has_value(); }

    // The leading number of a text read with "." as the only decimal point
    // (leading blanks skipped, an optional sign); 0 when there is none.
    static double lenientValue(const QString& text);

    // Formatting with a picture: "#,##0.00####", "#,##0.00", "#,##0", "000",
    // "00", "#000", "00000", "#00:00:00" and any picture of that grammar
    // (a run of '#'/'0' with an optional ',' for grouping, an optional '.'
    // followed by '0's (required decimals) and '#'s (optional decimals)).
    // The locale's separators; the minus sign is always ASCII "-"; the value
    // is first taken as its shortest decimal form of at most 15 significant
    // digits, then rounded half away from zero at the picture's last place.
    // A value that rounds to zero is written without a sign. Digits are
    // always ASCII; a value that is no finite number writes "inf", "-inf" or
    // "nan", which read as no number.
    QString format(double value, const QString& picture) const;
    // The scientific form with as many significant digits (at most 15) as
    // fit in `width` characters, trailing zeros dropped: the locale's decimal
    // separator, "E" and a signed exponent of at least two digits
    // ("9,999999998E+19", "1E+20").
    QString scientific(double value, int width) const;
    // A text that does not read as a number comes back unchanged.
    QString format(const QString& text, const QString& picture) const;

    // Date reading: day, month and year separated by "/", "-", "." or the
    // locale's date separator, day and month in the order given. A day and
    // month alone (a trailing separator and blanks allowed) fall in today's
    // year; a year of one or two digits is taken in 1930..2029; three or four
    // digits are taken as written. With allowSwapped, a text that is no date
    // in the given order is tried in the other order too.
    std::optional<QDate> readDate(const QString& text, bool dayFirst, const QDate& today,
                                  bool allowSwapped = false) const;

    // Date pictures: "dd/mm/yyyy", "mm/dd/yyyy", "yyyy/mm/dd" (the "/" is
    // written as the locale's date separator), "dddd" (the weekday's full
    // name in the locale's language), "dddddd" (the locale's long date).
    QString formatDate(const QDate& date, const QString& picture) const;
    // The locale's short date form (QLocale::ShortFormat). The dates Qt
    // writes come back with ASCII digits and without bidi marks.
    QString shortDate(const QDate& date) const;
    QString weekdayName(const QDate& date) const;
    QString longDate(const QDate& date) const;

    // Upper case, accented letters included ("ação" -> "AÇÃO").
    QString upper(const QString& text) const;

private:
    // Qt's text with ASCII digits and "-", no bidi marks, and U+00A0 for a
    // space Windows-1252 cannot hold.
    QString holdable(const QString& text) const;

    QLocale locale_;
    QChar nativeDecimal_;
    QChar nativeGroup_;
    QChar nativeZero_;
    QChar decimal_;
    QChar group_;
    QChar dateSep_;
    bool dayFirst_ = true;
};

}  // namespace vq
