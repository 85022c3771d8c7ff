/*
 * Pins how LocaleText turns typed text into numbers and dates and writes them back, for a handful
 * of named locales. Most tests walk a table: each row builds its own LocaleText by name, makes one
 * call and compares the result, with a trace naming the row that failed. Reading yields an empty
 * optional for text that is no number or date, and formatting takes a picture whose separators are
 * replaced by the locale's. Some tests chain the two directions, feeding written text back to the
 * reader, so a change to rounding, grouping or separators on one side can break the other. No
 * state is shared between tests, and today's date is passed in, so results do not hang on the
 * clock.
 */
#include "platform/locale/locale_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using vq::LocaleText;

// Asks for the locale by name, so the expectations do not follow the settings of the machine that
// runs the tests.
LocaleText loc(const char* name) { return LocaleText::named(QString::fromLatin1(name)); }

// The result is UTF-8, so expected texts with accents or no-break spaces are compared byte for
// byte.
std::string str(const QString& s) { return s.toStdString(); }

// Decodes as UTF-8 because the tables hold characters such as U+00A0 and "á"; a Latin-1 reading
// would split each into two characters.
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// ---- separators -------------------------------------------------------------

TEST(LocaleTextSeparators, ComeFromTheLocale) {
    struct Case {
        const char* locale;
        char16_t decimal, group, date;
        bool dayFirst;
    };
    // en_US and en_GB share all three separators and differ only in day order, so the order cannot
    // be worked out from the separators.
    const Case cases[] = {
        {"pt_BR", u',', u'.', u'/', true},
        // Portugal groups with a no-break space, not a plain one.
        {"pt_PT", u',', u'\u00A0', u'/', true},
        {"en_US", u'.', u',', u'/', false},
        {"en_GB", u'.', u',', u'/', true},
        {"de_DE", u',', u'.', u'.', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleText t = loc(c.locale);
        EXPECT_EQ(t.decimalSeparator(), QChar(c.decimal));
        EXPECT_EQ(t.groupSeparator(), QChar(c.group));
        EXPECT_EQ(t.dateSeparator(), QChar(c.date));
        EXPECT_EQ(t.dayBeforeMonth(), c.dayFirst);
    }
}

// ---- reading numbers --------------------------------------------------------

TEST(LocaleTextValue, ReadsTheLocalesNumbers) {
    struct Case {
        const char* locale;
        const char* text;
        std::optional<double> expected;
    };
    // An empty optional, so that rows expecting a failure can say so by name.
    const std::optional<double> fails;
    // Group separators are skipped anywhere in the integer part, so en_US reads "0,5" as 05, which
    // is 5, and en_GB reads "12,5" as 125. After the decimal separator a group separator makes the
    // whole text fail. Blanks may surround the number but not follow the sign, and at least one
    // digit is needed on either side of the decimal separator.
    const Case cases[] = {
        {"pt_BR", "1.234,56", 1234.56},
        {"pt_BR", " -12,5 ", -12.5},
        {"pt_BR", "+3", 3},
        {"pt_BR", "5,", 5},
        {"pt_BR", ",5", 0.5},
        {"pt_BR", "0,5", 0.5},
        {"pt_BR", "-0", 0},
        {"pt_BR", "1.2.3", 123},  // grouping is not checked for position
        {"pt_BR", "\t7\t", 7},
        {"pt_BR", "", fails},
        {"pt_BR", " ", fails},
        {"pt_BR", "-", fails},
        {"pt_BR", ",", fails},
        {"pt_BR", ".", fails},
        {"pt_BR", "-,", fails},
        {"pt_BR", "abc", fails},
        {"pt_BR", "12a", fails},
        {"pt_BR", "a12", fails},
        {"pt_BR", "1,2,3.4.5", fails},
        {"pt_BR", "1,234.5", fails},  // a group separator after the decimal one
        {"pt_BR", "1e5", fails},
        {"pt_BR", "1,5e2", fails},
        {"pt_BR", "--1", fails},
        {"pt_BR", "- 1", fails},
        {"pt_BR", "1 234", fails},  // a space groups only where the locale groups with one
        {"pt_BR", "1-", fails},

        {"en_US", "0,5", 5},
        {"en_US", "1,234.56", 1234.56},
        {"en_US", "-1,234,567.5", -1234567.5},
        {"en_US", ".5", 0.5},
        {"en_US", "5.", 5},
        {"en_US", "1.234,56", fails},
        {"en_US", "1,2,3.4.5", fails},

        {"en_GB", "1,234.5", 1234.5},
        {"en_GB", "12,5", 125},
        {"en_GB", "12.5", 12.5},

        {"de_DE", "0,5", 0.5},
        {"de_DE", "1.234.567,89", 1234567.89},
        {"de_DE", "-0,25", -0.25},
        {"de_DE", "1,234.5", fails},

        {"pt_PT", "1\u00A0234,5", 1234.5},
        {"pt_PT", "1 234,5", 1234.5},  // people type a plain space for the no-break one
        {"pt_PT", " 12,5 ", 12.5},
        {"pt_PT", "1.234,5", fails},
        {"pt_PT", "1,2 3", fails},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\"");
        const LocaleText t = loc(c.locale);
        const std::optional<double> got = t.value(qs(c.text));
        EXPECT_EQ(got, c.expected);
        // readsAsNumber has to agree with value on each row, since a caller may ask the one before
        // using the other.
        EXPECT_EQ(t.readsAsNumber(qs(c.text)), c.expected.has_value());
    }
}

// The "-0" row in the table above cannot show this: -0.0 == 0.0 holds, so only signbit tells the
// two apart.
TEST(LocaleTextValue, NegativeZeroReadsAsPlainZero) {
    const std::optional<double> v = loc("pt_BR").value(qs("-0,000"));
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 0.0);
    EXPECT_FALSE(std::signbit(*v));
}

TEST(LocaleTextValue, LongTextsReadInFull) {
    const LocaleText t = loc("pt_BR");
    // Longer than any buffer a keystroke would need.
    EXPECT_EQ(t.value(qs(("1" + std::string(99, '0')).c_str())), 1e99);
    // The 1 stands at the 151st decimal place, hence 1e-151. Equality is exact, so the digits must
    // be converted with correct rounding and not summed up with small errors.
    EXPECT_EQ(t.value(qs(("0," + std::string(150, '0') + "1").c_str())), 1e-151);
    // Leading zeros add length but no value; a reader that stopped after a fixed number of
    // characters would return 0 here.
    EXPECT_EQ(t.value(qs((std::string(200, '0') + "42").c_str())), 42);
}

// lenientValue is called without a locale: the point is the decimal separator whatever the user's
// settings. It takes the longest number at the start and drops the rest, giving 0 where there is
// none.
TEST(LocaleTextLenientValue, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // "1,5" stops at the comma and gives 1, "1.2.3" stops at the second point and gives 1.2, and
    // "1e3" gives 1 because exponents are not read. "- 3" gives 0, as the sign must touch its
    // digits.
    const Case cases[] = {
        {"12.5abc", 12.5}, {"abc", 0},     {"  -3.25", -3.25}, {"1,5", 1}, {"", 0},   {"-", 0},   {"+7", 7},
        {".5", 0.5},       {"1.2.3", 1.2}, {"1e3", 1},         {"- 3", 0}, {"-.", 0}, {"42", 42}, {"7 8", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocaleText::lenientValue(qs(c.text)), c.expected);
    }
}

// ---- formatting -------------------------------------------------------------

struct FormatCase {
    const char* locale;
    double value;
    // Written the same way for each locale: ',' asks for grouping and '.' starts the decimals,
    // whatever characters the locale then puts in their place.
    const char* picture;
    const char* expected;
};

// Takes a pointer pair so that tables of different lengths can share it.
void checkFormats(const FormatCase* begin, const FormatCase* end) {
    for (const FormatCase* c = begin; c != end; ++c) {
        // std::to_string writes six decimals, so a tiny value such as 1e-300 shows as 0.000000 in
        // the trace; the row is then known by its picture.
        SCOPED_TRACE(std::string(c->locale) + " " + std::to_string(c->value) + " " + c->picture);
        EXPECT_EQ(str(loc(c->locale).format(c->value, qs(c->picture))), c->expected);
    }
}

TEST(LocaleTextFormat, Pictures) {
    // Each 0 is a digit that must appear and each # one that may. "#,##0.00####" therefore writes
    // two to six decimals: 0.1 is padded to 0,10, 12.3456 keeps its four, and 1.23456789 is
    // rounded to 1,234568. Integer digits beyond the picture are still written, so 123 with "00"
    // stays 123, while "#.##" needs no integer digit and writes 0.5 as ".5".
    const FormatCase cases[] = {
        {"pt_BR", 1234.5, "#,##0.00####", "1.234,50"},
        {"en_US", 1234.5, "#,##0.00####", "1,234.50"},
        {"en_GB", 1234.5, "#,##0.00####", "1,234.50"},
        {"de_DE", 1234.5, "#,##0.00####", "1.234,50"},
        {"pt_PT", 1234.5, "#,##0.00####", "1\u00A0234,50"},
        {"pt_BR", -1234.5, "#,##0.00####", "-1.234,50"},
        {"pt_BR", 1.23456789, "#,##0.00####", "1,234568"},
        {"pt_BR", 0.1, "#,##0.00####", "0,10"},
        {"pt_BR", 0.1 + 0.2, "#,##0.00####", "0,30"},
        {"pt_BR", 1e15, "#,##0.00####", "1.000.000.000.000.000,00"},
        {"pt_BR", 123, "#,##0.00####", "123,00"},
        {"pt_BR", 12.3456, "#,##0.00####", "12,3456"},

        {"pt_BR", 0.5, "#,##0.00", "0,50"},
        {"pt_BR", 1234567.891, "#,##0.00", "1.234.567,89"},
        {"pt_BR", 0.4, "#,##0", "0"},
        {"pt_BR", 999, "#,##0", "999"},
        {"pt_BR", 1000, "#,##0", "1.000"},
        {"pt_BR", 123456, "#,##0", "123.456"},
        {"pt_BR", -123456, "#,##0", "-123.456"},
        {"en_US", 1234567, "#,##0", "1,234,567"},
        {"pt_BR", 1234567, "0", "1234567"},  // no ',' in the picture: no grouping

        {"pt_BR", 5, "000", "005"},
        {"pt_BR", 5, "#000", "005"},
        {"pt_BR", 1234, "00000", "01234"},
        {"pt_BR", 7, "00", "07"},
        {"pt_BR", 123, "00", "123"},
        {"pt_BR", 12.6, "000", "013"},

        // Optional decimals: trailing zeros go, and so does a bare separator.
        {"en_US", 2, "#,##0.##", "2"},
        {"en_US", 2.5, "#,##0.##", "2.5"},
        {"en_US", 2.004, "#,##0.##", "2"},
        {"en_US", 0.5, "#.##", ".5"},

        // Beyond 15 significant digits the digits are zeros.
        {"pt_BR", 123456789012345678.0, "#,##0", "123.456.789.012.346.000"},
        {"pt_BR", 1e20, "#,##0", "100.000.000.000.000.000.000"},
        {"pt_BR", 1e-300, "#,##0.00", "0,00"},
        {"pt_BR", std::numeric_limits<double>::denorm_min(), "#,##0.00####", "0,00"},
    };
    checkFormats(std::begin(cases), std::end(cases));
}

// 2.675 is stored as 2.67499999..., which would round down to 2,67. Taken to 15 significant digits
// it is 2.67500000000000, and the half then goes away from zero to 2,68.
TEST(LocaleTextFormat, RoundsTheDecimalDigitsHalfAwayFromZero) {
    // The sign is decided after rounding: -0.0001 leaves only zeros and loses it, while -0.005
    // becomes -0,01 and keeps it.
    const FormatCase cases[] = {
        // 2.675 and 1.005 sit just below the half in binary; the decimal digits decide.
        {"pt_BR", 2.675, "#,##0.00", "2,68"},
        {"pt_BR", 1.005, "#,##0.00", "1,01"},
        {"pt_BR", 0.125, "#,##0.00", "0,13"},
        {"pt_BR", -2.675, "#,##0.00", "-2,68"},
        {"pt_BR", -1.005, "#,##0.00", "-1,01"},
        {"pt_BR", 2.5, "#,##0", "3"},
        {"pt_BR", -2.5, "#,##0", "-3"},
        {"pt_BR", 0.5, "#,##0", "1"},
        {"pt_BR", 1.4999, "#,##0", "1"},
        {"pt_BR", 1.0000005, "#,##0.00####", "1,000001"},
        // The carry runs into a new leading digit and a new group.
        {"pt_BR", 999.995, "#,##0.00", "1.000,00"},
        {"pt_BR", 999999.5, "#,##0", "1.000.000"},
        {"pt_BR", 9.9999999, "#,##0.00####", "10,00"},
        // Nothing left but zeros: no sign.
        {"pt_BR", -0.0001, "#,##0.00", "0,00"},
        {"pt_BR", -0.4, "#,##0", "0"},
        {"pt_BR", -0.0, "#,##0.00", "0,00"},
        {"pt_BR", -0.005, "#,##0.00", "-0,01"},
    };
    checkFormats(std::begin(cases), std::end(cases));
}

TEST(LocaleTextFormat, EveryHalfCentRoundsUp) {
    const LocaleText t = loc("en_US");
    // Covers 0.005 to 199.995 in steps of one cent, and each value with its sign turned.
    for (int n = 0; n < 20000; ++n) {
        // (10n + 5) / 1000 is an exact half at the third decimal in decimal, never in binary.
        const double x = (10.0 * n + 5.0) / 1000.0;
        // The value lies half a cent above n cents, so it rounds to n + 1. For n = 267, x is 2.675
        // and the expected text is "2.68"; for n = 99, 0.995 carries into "1.00".
        const int cents = n + 1;
        // std::to_string does not pad, so without the extra zero 105 cents would be expected as
        // "1.5" and not "1.05".
        const std::string twoDigits = std::string(cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
        const std::string expected = std::to_string(cents / 100) + "." + twoDigits;
        // ASSERT stops at the first bad n; a broken rounding rule would otherwise print thousands
        // of failures.
        ASSERT_EQ(str(t.format(x, qs("0.00"))), expected) << "n=" << n;
        ASSERT_EQ(str(t.format(-x, qs("0.00"))), "-" + expected) << "n=" << n;
    }
}

TEST(LocaleTextFormat, CentsRoundTripThroughReading) {
    const LocaleText t = loc("de_DE");
    // A step of 7 shares no factor with 100, so all two-digit cent endings turn up without
    // visiting each value. The run goes from -1000.00 to 999.97, so its first value is the only
    // one that needs a group separator.
    for (int cents = -100000; cents <= 100000; cents += 7) {
        // Division by 100 gives the double nearest to the two-decimal number, the same one a
        // correctly rounded reading of the text yields. Multiplying by 0.01 could be off by one
        // bit and break the exact comparison below.
        const double x = cents / 100.0;
        const QString text = t.format(x, qs("#,##0.00"));
        const std::optional<double> back = t.value(text);
        ASSERT_TRUE(back.has_value()) << str(text);
        ASSERT_EQ(*back, x) << str(text);
    }
}

TEST(LocaleTextFormat, HugeValuesWriteAllTheirDigits) {
    const LocaleText t = loc("pt_BR");
    // 1e300 is a 1 followed by 300 zeros, which makes 100 groups of three. The stored double is
    // not exactly that number; the zeros appear because digits past the fifteenth are written as
    // zeros.
    std::string expected = "1";
    for (int i = 0; i < 100; ++i) expected += ".000";
    EXPECT_EQ(str(t.format(1e300, qs("#,##0"))), expected);
    EXPECT_EQ(str(t.format(-1e300, qs("#,##0.00"))), "-" + expected + ",00");
    // The largest double is about 1.8e308 and so has 309 integer digits. Only the length is
    // checked, which is enough to show that no buffer cut the text short.
    EXPECT_EQ(t.format(std::numeric_limits<double>::max(), qs("0")).size(), 309);
}

TEST(LocaleTextFormat, NonFiniteValuesWriteATextThatIsNoNumber) {
    const LocaleText t = loc("pt_BR");
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        // The plain and the time picture are both tried, since each has to cope with a value that
        // has no digits to lay out.
        for (const char* picture : {"#,##0.00", "#00:00:00"}) {
            const QString text = t.format(v, qs(picture));
            // The wording is left open. What counts is that something is shown and that it cannot
            // be taken for a number when read again.
            EXPECT_FALSE(text.isEmpty()) << v;
            EXPECT_FALSE(t.readsAsNumber(text)) << str(text);
        }
    }
}

TEST(LocaleTextFormat, TimePicture) {
    // The digits are split in pairs from the right; nothing is converted from seconds or checked
    // against 59. 13045 gives 01:30:45 and 9999 gives 00:99:99. The leading # lets the first part
    // grow, so 1234567 gives 123:45:67. Rounding to a whole number comes first: 13044.5 becomes
    // 13045, and -0.4 becomes 0 without a sign.
    const FormatCase cases[] = {
        {"pt_BR", 13045, "#00:00:00", "01:30:45"},   {"pt_BR", 5, "#00:00:00", "00:00:05"},
        {"pt_BR", 0, "#00:00:00", "00:00:00"},       {"pt_BR", 1234567, "#00:00:00", "123:45:67"},
        {"pt_BR", 9999, "#00:00:00", "00:99:99"},    {"pt_BR", -13045, "#00:00:00", "-01:30:45"},
        {"pt_BR", 13044.5, "#00:00:00", "01:30:45"}, {"pt_BR", -0.4, "#00:00:00", "00:00:00"},
        {"en_US", 123456, "#00:00:00", "12:34:56"},
    };
    checkFormats(std::begin(cases), std::end(cases));
}

TEST(LocaleTextFormat, TextIsFormattedOnlyWhenItReadsAsANumber) {
    struct Case {
        const char* locale;
        const char* text;
        const char* picture;
        const char* expected;
    };
    // Text that reads as a number goes through value and is then formatted, so en_US takes "0,5"
    // as 5 and writes "5.00". Other text comes back untouched, with its blanks: " - " stays " - ",
    // whereas " -2,675" loses its leading blank because it was rewritten.
    const Case cases[] = {
        {"pt_BR", "1234,5", "#,##0.00", "1.234,50"},
        {"pt_BR", " -2,675", "#,##0.00", "-2,68"},
        {"en_US", "0,5", "0.00", "5.00"},
        {"pt_BR", "13045", "#00:00:00", "01:30:45"},
        {"pt_BR", "abc", "#,##0.00", "abc"},
        {"pt_BR", "12a", "#,##0.00", "12a"},
        {"pt_BR", "", "#,##0.00", ""},
        {"pt_BR", " - ", "#,##0.00", " - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\"");
        EXPECT_EQ(str(loc(c.locale).format(qs(c.text), qs(c.picture))), c.expected);
    }
}

// ---- dates ------------------------------------------------------------------

TEST(LocaleTextReadDate, ReadsCompletesAndRejects) {
    // A fixed leap year: "29/02" without a year is a real date only because it is completed with
    // 2024.
    const QDate today(2024, 6, 15);
    struct Case {
        const char* text;
        bool dayFirst;
        // Permits a second try with day and month exchanged, made only after the order given by
        // dayFirst yields no real date. "12/05/2000" therefore keeps its given order even when
        // swapping is allowed.
        bool allowSwapped;
        QDate expected;  // invalid: no date
    };
    // A default QDate is invalid and stands for "no date" in the table.
    const QDate none;
    // The number of typed year digits matters, not just the value: "99" becomes 1999, but "0099"
    // and "999" are taken as the years 99 and 999. Blanks at the end are ignored, while one before
    // the year makes the text fail.
    const Case cases[] = {
        {"12/05/2000", true, false, {2000, 5, 12}},
        {"12/05/2000", false, false, {2000, 12, 5}},
        {"1-2-2003", true, false, {2003, 2, 1}},
        {"01.02.2003", true, false, {2003, 2, 1}},
        {"12/05/2000   ", true, false, {2000, 5, 12}},
        // Day and month alone fall in today's year.
        {"12/05", true, false, {2024, 5, 12}},
        {"12/05/", true, false, {2024, 5, 12}},
        {"12/05/    ", true, false, {2024, 5, 12}},
        {"12/05", false, false, {2024, 12, 5}},
        {"29/02", true, false, {2024, 2, 29}},
        // Short years land in 1930..2029.
        {"1/2/0", true, false, {2000, 2, 1}},
        {"1/2/03", true, false, {2003, 2, 1}},
        {"1/2/29", true, false, {2029, 2, 1}},
        {"1/2/30", true, false, {1930, 2, 1}},
        {"1/2/99", true, false, {1999, 2, 1}},
        {"1/2/999", true, false, {999, 2, 1}},
        {"1/2/0099", true, false, {99, 2, 1}},
        // Only real dates.
        {"29/02/2024", true, false, {2024, 2, 29}},
        {"29/02/2023", true, false, none},
        {"31/02/2023", true, false, none},
        {"31/04/2023", true, false, none},
        {"00/05/2000", true, false, none},
        {"12/13/2000", true, false, none},
        {"12/00/2000", true, false, none},
        // The other order only when allowed, and only when the given one fails.
        {"31/12/2000", false, false, none},
        {"31/12/2000", false, true, {2000, 12, 31}},
        {"12/31/2000", true, true, {2000, 12, 31}},
        {"12/05/2000", false, true, {2000, 12, 5}},
        {"31/31/2000", true, true, none},
        // Malformed.
        {"", true, false, none},
        {"   ", true, false, none},
        {"12", true, false, none},
        {"12/", true, false, none},
        {"12//2000", true, false, none},
        {"/05/2000", true, false, none},
        {"12_05_2000", true, false, none},
        {"12/05_2000", true, false, none},
        {"123/05/2000", true, false, none},
        {"12/123/2000", true, false, none},
        {"12/05/20001", true, false, none},
        {"12/05/2000x", true, false, none},
        {"12/05/2000/", true, false, none},
        {"12/05/ 2000", true, false, none},
        {"1a/05/2000", true, false, none},
    };
    // One locale is enough here, as the order of day and month comes from the argument and not
    // from the locale.
    const LocaleText t = loc("pt_BR");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" dayFirst=" + (c.dayFirst ? "1" : "0") +
                     " swapped=" + (c.allowSwapped ? "1" : "0"));
        const std::optional<QDate> got = t.readDate(qs(c.text), c.dayFirst, today, c.allowSwapped);
        if (c.expected.isValid()) {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, c.expected) << str(got->toString(Qt::ISODate));
        } else {
            // The message is evaluated only when the check fails, which is when got holds a date,
            // so the dereference never meets an empty optional.
            EXPECT_FALSE(got.has_value()) << str(got->toString(Qt::ISODate));
        }
    }
}

TEST(LocaleTextReadDate, AcceptsTheLocalesOwnSeparator) {
    // Qt's C locale writes its short date with spaces ("d MMM yyyy").
    const LocaleText c{QLocale::c()};
    // Fatal, because the next line shows something only if the space really is this locale's
    // separator.
    ASSERT_EQ(c.dateSeparator(), QChar(u' '));
    EXPECT_EQ(c.readDate(qs("31 12 2000"), true, QDate(2024, 6, 15)), QDate(2000, 12, 31));
    // The same text fails where the locale's separator is "/", so a space is not accepted
    // everywhere.
    EXPECT_EQ(loc("pt_BR").readDate(qs("31 12 2000"), true, QDate(2024, 6, 15)), std::nullopt);
}

TEST(LocaleTextFormatDate, Pictures) {
    struct Case {
        const char* locale;
        QDate date;
        const char* picture;
        const char* expected;
    };
    // Day 31 cannot pass for a month, so a swapped order shows at once. The other date has
    // one-digit parts, which show the padding in "01/01/2005" and its absence in the long forms.
    const QDate newYearsEve(2000, 12, 31);
    const QDate saturday(2005, 1, 1);
    // The "/" in a picture stands for the locale's date separator, so de_DE writes dots, while the
    // order of the parts follows the picture and not the locale. "dddd" gives the weekday name and
    // "dddddd" the long date. Years are padded to four digits, and an invalid date gives an empty
    // text.
    const Case cases[] = {
        {"pt_BR", newYearsEve, "dd/mm/yyyy", "31/12/2000"},
        {"de_DE", newYearsEve, "dd/mm/yyyy", "31.12.2000"},
        {"en_US", newYearsEve, "mm/dd/yyyy", "12/31/2000"},
        {"pt_BR", newYearsEve, "yyyy/mm/dd", "2000/12/31"},
        {"de_DE", newYearsEve, "yyyy/mm/dd", "2000.12.31"},
        {"pt_BR", saturday, "dd/mm/yyyy", "01/01/2005"},
        {"pt_BR", QDate(999, 3, 4), "dd/mm/yyyy", "04/03/0999"},

        {"pt_BR", saturday, "dddd", "sábado"},
        {"pt_PT", saturday, "dddd", "sábado"},
        {"en_US", saturday, "dddd", "Saturday"},
        {"en_GB", saturday, "dddd", "Saturday"},
        {"de_DE", saturday, "dddd", "Samstag"},

        {"pt_BR", saturday, "dddddd", "sábado, 1 de janeiro de 2005"},
        {"en_US", saturday, "dddddd", "Saturday, January 1, 2005"},
        {"en_GB", saturday, "dddddd", "Saturday, 1 January 2005"},
        {"de_DE", saturday, "dddddd", "Samstag, 1. Januar 2005"},

        {"pt_BR", QDate(), "dd/mm/yyyy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.picture);
        const LocaleText t = loc(c.locale);
        EXPECT_EQ(str(t.formatDate(c.date, qs(c.picture))), c.expected);
        // Copied into a std::string because == on two char pointers would compare addresses and
        // not the characters.
        const std::string picture = c.picture;
        if (picture == "dddd") {
            // weekdayName, like longDate below, must give the same text as its picture, so the two
            // ways to ask cannot drift apart.
            EXPECT_EQ(str(t.weekdayName(c.date)), c.expected);
        }
        if (picture == "dddddd") {
            EXPECT_EQ(str(t.longDate(c.date)), c.expected);
        }
    }
}

TEST(LocaleTextShortDate, IsTheLocalesShortForm) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    // Qt's short forms differ in year length: two digits for pt_PT, en_US and de_DE.
    const Case cases[] = {
        {"pt_BR", "31/12/2000"}, {"pt_PT", "31/12/00"}, {"en_US", "12/31/00"},
        {"en_GB", "31/12/2000"}, {"de_DE", "31.12.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(str(loc(c.locale).shortDate(QDate(2000, 12, 31))), c.expected);
    }
}

TEST(LocaleTextShortDate, ReadsBackInTheLocalesOrder) {
    const QDate date(2000, 12, 31);
    for (const char* name : {"pt_BR", "pt_PT", "en_US", "en_GB", "de_DE"}) {
        SCOPED_TRACE(name);
        const LocaleText t = loc(name);
        // Locales with two-digit years write 2000 as "00", which reads back right only because
        // 2000 lies within 1930 to 2029. A date in 1925 would return as 2025 from those. The order
        // must come from the same locale, or "12/31/00" would be read with month 31.
        EXPECT_EQ(t.readDate(t.shortDate(date), t.dayBeforeMonth(), QDate(2024, 6, 15)), date);
    }
}

TEST(LocaleTextUpper, HandlesAccentedLetters) {
    const LocaleText t = loc("pt_BR");
    // Accented letters lie outside ASCII, so a byte-wise toupper over the UTF-8 text would leave
    // them small.
    EXPECT_EQ(str(t.upper(qs("ação"))), "AÇÃO");
    EXPECT_EQ(str(t.upper(qs("sábado"))), "SÁBADO");
    // Digits, blanks and separators have no upper case and must pass through unchanged.
    EXPECT_EQ(str(t.upper(qs("Total 12,50"))), "TOTAL 12,50");
}

}  // namespace
