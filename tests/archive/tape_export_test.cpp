// The tape as plain text and as CSV rows: what each line is, its value as a
// plain number, and the file bytes.
#include "archive/tape_export.h"

#include <gtest/gtest.h>

namespace {

using vq::LocaleText;
using vq::TapeRow;

std::string str(const QString& s) { return s.toStdString(); }

// Each line is read alone, without a header or neighbours, so its kind must follow from its own
// form: the date, the mark at its end, the digits of a counter, or else a note.
TEST(TapeExport, EveryLineIsReadAsWhatItIs) {
    struct Case {
        const char* locale;
        const char* line;
        TapeRow row;
    };
    // T and E both make a total, and V a void. A duration such as 01:30:00 is an entry whose plain
    // number stays empty. "Parcelas (12)" has a number but no mark, so it is a note.
    const Case cases[] = {
        {"pt_BR", " 21/12/2024 =========", {"header", "", "", "21/12/2024", ""}},
        {"en_US", " 12/21/2024 =========", {"header", "", "", "12/21/2024", ""}},
        {"pt_BR", "           1.234,56 +", {"entry", "+", "1234.56", "1.234,56", ""}},
        {"en_US", "           1,234.56 +", {"entry", "+", "1234.56", "1,234.56", ""}},
        {"pt_BR", "              -5,00 -", {"entry", "-", "-5.00", "-5,00", ""}},
        {"pt_BR", "              10,00 \u00F7", {"entry", "\u00F7", "10.00", "10,00", ""}},
        {"pt_BR", "               2,50 %", {"entry", "%", "2.50", "2,50", ""}},
        {"pt_BR", "               7,50 =", {"entry", "=", "7.50", "7,50", ""}},
        {"pt_BR", " 002                 ", {"counter", "", "", "", "002"}},
        {"pt_BR", " 1000                 ", {"counter", "", "", "", "1000"}},
        {"pt_BR", "              20,00 T", {"total", "T", "20.00", "20,00", ""}},
        {"pt_BR", " 123.456.789.012,34 E", {"total", "E", "123456789012.34", "123.456.789.012,34", ""}},
        {"en_US", "    9.999999998E+19 T", {"total", "T", "9.999999998e+19", "9.999999998E+19", ""}},
        {"pt_BR", "           01:30:00 +", {"entry", "+", "", "01:30:00", ""}},
        {"pt_BR", " ====================", {"separator", "", "", "", ""}},
        {"pt_BR", " almoço ", {"note", "", "", "almoço", ""}},
        {"pt_BR", "              12,50 V", {"void", "V", "12.50", "12,50", ""}},
        {"pt_BR", "       Parcelas (12) ", {"note", "", "", "Parcelas (12)", ""}},
    };
    for (const Case& c : cases) {
        const auto locale = LocaleText::named(QString::fromLatin1(c.locale));
        // The line break closes the line and must not give a second, empty row. The locale decides
        // the separators: "1.234,56" in pt_BR and "1,234.56" in en_US both become 1234.56.
        const auto rows = vq::tapeRows(QString::fromUtf8(c.line) + QStringLiteral("\r\n"), locale);
        ASSERT_EQ(rows.size(), 1u) << c.line;
        const TapeRow& r = rows[0];
        EXPECT_EQ(str(r.kind), str(c.row.kind)) << c.line;
        EXPECT_EQ(str(r.mark), str(c.row.mark)) << c.line;
        EXPECT_EQ(str(r.plain), str(c.row.plain)) << c.line;
        EXPECT_EQ(str(r.shown), str(c.row.shown)) << c.line;
        EXPECT_EQ(str(r.counter), str(c.row.counter)) << c.line;
    }
}

// Seven lines, with 1.234,56 + 7,50 = 1.242,06. The note has a comma and quotation marks for the
// sake of the CSV test.
const QString kTape = QStringLiteral(
    " 21/12/2024 =========\r\n"
    "           1.234,56 +\r\n"
    "               7,50 =\r\n"
    " 002                 \r\n"
    "           1.242,06 T\r\n"
    " ====================\r\n"
    " nota, com \"aspas\" \r\n");

TEST(TapeExport, TextIsTheLinesAsShownInUtf8WithLf) {
    const QByteArray text = vq::tapeAsText(kTape);
    EXPECT_FALSE(text.contains('\r'));
    // Seven line feeds for seven lines: the last line is ended too.
    EXPECT_EQ(text.count('\n'), 7);
    EXPECT_TRUE(text.startsWith(" 21/12/2024 =========\n           1.234,56 +\n"));
    EXPECT_TRUE(text.contains(" 002                 \n"));  // blanks kept: the columns stay
    // The division sign is one character on the tape and two bytes in UTF-8.
    EXPECT_EQ(vq::tapeAsText(QStringLiteral("   10,00 \u00F7\r\n")), QByteArray("   10,00 \xC3\xB7\n"));
    EXPECT_EQ(vq::tapeAsText(QString()), QByteArray());
}

TEST(TapeExport, CsvIsOneRowALineWithThePlainNumberAndTheShownOne) {
    // Each row has five fields and so four commas, empty fields included. A field is quoted when
    // it holds a comma or a quotation mark, and the marks inside are doubled: 1234.56 stays bare
    // beside "1.234,56". Rows end in CR LF, unlike the plain text with its LF.
    const QByteArray csv = vq::tapeAsCsv(kTape, LocaleText::named(QStringLiteral("pt_BR")));
    EXPECT_EQ(QString::fromUtf8(csv).toStdString(),
              "header,,,21/12/2024,\r\n"
              "entry,+,1234.56,\"1.234,56\",\r\n"
              "entry,=,7.50,\"7,50\",\r\n"
              "counter,,,,002\r\n"
              "total,T,1242.06,\"1.242,06\",\r\n"
              "separator,,,,\r\n"
              "note,,,\"nota, com \"\"aspas\"\"\",\r\n");
    const QByteArray us =
        vq::tapeAsCsv(QStringLiteral("           1,234.56 \u00F7\r\n"), LocaleText::named(QStringLiteral("en_US")));
    EXPECT_EQ(us, QByteArray("entry,\xC3\xB7,1234.56,\"1,234.56\",\r\n"));
}

TEST(TapeExport, TheListShowsLinesAndTheLastTotal) {
    EXPECT_EQ(vq::lineCount(kTape), 7);
    EXPECT_EQ(str(vq::lastTotal(kTape)), "1.242,06");
    // No line marked T gives an empty string, not a zero, so a caller can leave the total out.
    EXPECT_EQ(str(vq::lastTotal(QStringLiteral(" 21/12/2024 =========\r\n               5,00 +\r\n"))), "");
}

}  // namespace
