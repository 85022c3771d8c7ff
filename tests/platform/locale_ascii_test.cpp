// Locales whose own number text Windows-1252 cannot hold (the tape file's
// encoding): what we write is ASCII digits, "-" and holdable separators, and
// what Qt writes for them still reads.
#include "platform/locale/locale_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <string>

namespace {

using vq::LocaleText;

LocaleText loc(const char* name) { return LocaleText::named(QString::fromLatin1(name)); }
std::string str(const QString& s) { return s.toStdString(); }
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// True when the text survives a trip through Windows-1252 unchanged.
bool windows1252Holds(const QString& text) {
    // Both converters are made anew for each call, so an error or state left by one text cannot
    // colour the verdict on the next.
    QStringEncoder encode("windows-1252");
    QStringDecoder decode("windows-1252");
    // Naming QByteArray matters: the call yields a lazy proxy and the conversion runs on
    // assignment. With auto, hasError() below would be asked before anything was encoded.
    const QByteArray bytes = encode(text);
    const QString back = decode(bytes);
    return !encode.hasError() && back == text;
}

TEST(LocaleAscii, TheEncoderIsAvailable) {
    // Fatal, because the two checks below mean nothing without a working converter.
    ASSERT_TRUE(QStringEncoder("windows-1252").isValid());
    EXPECT_FALSE(windows1252Holds(qs("1\u202F234")));
    EXPECT_TRUE(windows1252Holds(qs("1\u00A0234")));
}

TEST(LocaleAscii, SeparatorsAreOnesWindows1252Holds) {
    struct Case {
        const char* locale;
        char16_t decimal, group, date;
    };
    const Case cases[] = {
        {"fr_FR", u',', u'\u00A0', u'/'},  // Qt groups with U+202F
        {"sv_SE", u',', u'\u00A0', u'-'}, {"nb_NO", u',', u'\u00A0', u'.'},
        {"ar_EG", u',', u'\u00A0', u'/'},  // U+066B, U+066C, and a mark before "/"
        {"fa_IR", u',', u'\u00A0', u'/'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const LocaleText t = loc(c.locale);
        EXPECT_EQ(t.decimalSeparator(), QChar(c.decimal));
        EXPECT_EQ(t.groupSeparator(), QChar(c.group));
        EXPECT_EQ(t.dateSeparator(), QChar(c.date));
    }
}

TEST(LocaleAscii, NumbersAreWrittenWithAsciiDigitsAndMinus) {
    for (const char* name : {"fr_FR", "sv_SE", "nb_NO", "ar_EG", "fa_IR"}) {
        SCOPED_TRACE(name);
        const LocaleText t = loc(name);
        const QString text = t.format(-1234567.5, qs("#,##0.00####"));
        EXPECT_EQ(str(text), "-1\u00A0234\u00A0567,50");
        EXPECT_TRUE(windows1252Holds(text));
        EXPECT_EQ(t.value(text), -1234567.5);
        // The expected text takes 16 of the 18 places, sign included, so all ten digits fit and
        // the value reads back exactly.
        const QString big = t.scientific(-9.999999998e19, 18);
        EXPECT_EQ(str(big), "-9,999999998E+19");
        EXPECT_EQ(t.value(big), -9.999999998e19);
    }
}

TEST(LocaleAscii, QtsOwnNumberTextStillReads) {
    for (const char* name : {"fr_FR", "sv_SE", "nb_NO", "ar_EG", "fa_IR"}) {
        const QLocale q{QString::fromLatin1(name)};
        const QString qtText = q.toString(-1234567.5, 'f', 2);
        SCOPED_TRACE(std::string(name) + " " + str(qtText));
        ASSERT_FALSE(windows1252Holds(qtText));  // else this case shows nothing
        EXPECT_EQ(loc(name).value(qtText), -1234567.5);
        // 0.25 has no sign and no groups, so this covers the locale's digits and decimal separator
        // alone. It is exact in binary, as is the .5 above, which allows plain equality.
        EXPECT_EQ(loc(name).value(q.toString(0.25, 'f', 2)), 0.25);
    }
    const LocaleText fr = loc("fr_FR");
    EXPECT_EQ(fr.value(qs("1\u202F234,5")), 1234.5);
    EXPECT_EQ(fr.value(qs("1\u00A0234,5")), 1234.5);
    EXPECT_EQ(fr.value(qs("1 234,5")), 1234.5);
    // U+2212 is the typographic minus sign, which has to count as a sign just like the ASCII
    // hyphen.
    EXPECT_EQ(loc("sv_SE").value(qs("\u22125")), -5);
    // Only the locale's own digits: Persian digits are no number in Egypt.
    EXPECT_EQ(loc("ar_EG").value(qs("\u06F5")), std::nullopt);
    EXPECT_EQ(loc("ar_EG").value(qs("\u0665")), 5);
}

TEST(LocaleAscii, DatesComeWithAsciiDigitsAndNoMarks) {
    const QDate date(2000, 12, 31);
    EXPECT_EQ(str(loc("ar_EG").shortDate(date)), "31/12/2000");
    EXPECT_EQ(str(loc("fa_IR").shortDate(date)), "2000/12/31");
    EXPECT_EQ(str(loc("ar_EG").formatDate(date, qs("dd/mm/yyyy"))), "31/12/2000");
    for (const char* name : {"ar_EG", "fa_IR"}) {
        const QString text = loc(name).longDate(date);
        SCOPED_TRACE(str(text));
        // Finding the year in ASCII shows that the digits were replaced and not merely dropped,
        // which the loop below would not notice.
        EXPECT_TRUE(text.contains(qs("2000")));
        for (const QChar c : text) {
            // isDigit() is true for decimal digits of other scripts too, so the code point test
            // lets 0 to 9 pass and catches the rest. The next check covers invisible direction
            // marks such as U+200F, which belong to the format category.
            EXPECT_FALSE(c.isDigit() && c.unicode() > 0x7F);
            EXPECT_NE(c.category(), QChar::Other_Format);
        }
    }
}

}  // namespace
