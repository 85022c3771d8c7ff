#include "shell/tape_record.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using vq::fromWindows1252;
using vq::TapeRecord;
using vq::toWindows1252;

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

QString* field(TapeRecord& r, int i) {
    QString* fields[] = {&r.date, &r.tape, &r.runningTotal, &r.pendingOperator, &r.entry, &r.display, &r.counter};
    return fields[i];
}

// The first fields in order, the rest empty.
TapeRecord withFields(const QStringList& values) {
    TapeRecord r;
    for (int i = 0; i < values.size(); ++i) *field(r, i) = values[i];
    return r;
}

// A closed calculation and one in progress, as a day leaves the tape.
TapeRecord dayRecord() {
    return {qs("21/12/2024"),
            qs(" sábado, 21 de dezembro de 2024\r\n"
               "              12,50 +\r\n"
               "               2,00 ÷\r\n"
               "               6,25 =\r\n"
               " 002                 \r\n"
               "               6,25 T\r\n"
               " ====================\r\n"
               "           1.000,00 +\r\n"),
            qs("1.000,00"),
            qs("+"),
            qs("0"),
            qs("1.000,00"),
            qs("001")};
}

TEST(Windows1252, EveryByteReadsAndWritesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);

    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x00, u'\0'},     {0x22, u'"'},      {0x7F, u'\x7F'},   {0x80, u'\u20AC'}, {0x81, u'\u0081'},
        {0x8A, u'\u0160'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x93, u'\u201C'},
        {0x99, u'\u2122'}, {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xAE, u'\u00AE'},
        {0xE7, u'\u00E7'}, {0xF7, u'\u00F7'}, {0xFF, u'\u00FF'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(text[c.byte], QChar(c.unicode));
    }
}

TEST(Windows1252, CharactersOutsideItBecomeQuestionMarks) {
    const struct {
        const char16_t* text;
        const char* bytes;
    } cases[] = {
        {u"a\u2192b", "a?b"},            // an arrow
        {u"\u0080\u0082\u009F", "???"},  // controls whose bytes carry other characters
        {u"\u0100\uFFFD", "??"},
        {u"x\U0001F600y", "x??y"},  // one per UTF-16 unit: the length stays
        {u"\u20AC\u00F7\u00E3", "\x80\xF7\xE3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(toWindows1252(QStringView(c.text)), QByteArray(c.bytes));
    }
}

TEST(TapeRecord, WritesSevenQuotedFieldsAsTheyAre) {
    const TapeRecord r{qs("21/12/2024"), qs("  2,00 ÷\r\n  1,00 =\r\n"), qs("2"), qs("÷"), qs("0"), qs("2,00"),
                       qs("001")};
    EXPECT_EQ(r.encode(), QByteArray("\"21/12/2024\",\"  2,00 \xF7\r\n  1,00 =\r\n\",\"2\",\"\xF7\",\"0\","
                                     "\"2,00\",\"001\"\r\n"));
}

TEST(TapeRecord, RoundTrips) {
    TapeRecord accents = dayRecord();
    accents.tape = qs(" Ação: 3 × 4 — €5, “ok”\r\n\r\n");
    const TapeRecord empty{};
    TapeRecord quoted = dayRecord();
    quoted.tape = qs("\"\r\n  say \"hi\" \"\"\r\n\"");
    quoted.entry = qs("\"");
    TapeRecord commas = dayRecord();
    commas.tape = qs("\",\",\r\n,");
    for (const TapeRecord& r : {dayRecord(), accents, empty, quoted, commas}) {
        SCOPED_TRACE(r.tape.toStdString());
        EXPECT_EQ(TapeRecord::decode(r.encode()), r);
    }
}

// Files of the old format hold no quote inside a field; an empty field is
// two quotes in a row and must not read as an escaped quote.
TEST(TapeRecord, ReadsOldFiles) {
    const TapeRecord r = TapeRecord::decode("\"21/12/2024\",\"\",\"\",\"\",\"x\",\"\",\"\"\r\n");
    EXPECT_EQ(r, withFields({qs("21/12/2024"), {}, {}, {}, qs("x")}));
}

TEST(TapeRecord, MissingFieldsAreEmpty) {
    EXPECT_EQ(TapeRecord::decode("\"21/12/2024\",\"tape\"\r\n"), withFields({qs("21/12/2024"), qs("tape")}));
    EXPECT_EQ(TapeRecord::decode(""), TapeRecord{});
}

// Cut anywhere, a file gives the fields before the cut whole, the cut field
// as far as it goes, and nothing after it.
TEST(TapeRecord, TruncatedFiles) {
    TapeRecord original = dayRecord();
    original.entry = qs("a \"quoted\" entry");
    const QByteArray bytes = original.encode();
    for (qsizetype n = 0; n <= bytes.size(); ++n) {
        SCOPED_TRACE(n);
        TapeRecord read = TapeRecord::decode(bytes.left(n));
        bool cut = false;
        for (int i = 0; i < 7; ++i) {
            const QString& got = *field(read, i);
            const QString& want = *field(original, i);
            if (cut) {
                EXPECT_TRUE(got.isEmpty()) << i;
            } else {
                EXPECT_TRUE(want.startsWith(got)) << i;
                cut = got != want;
            }
        }
    }
}

TEST(TapeRecord, Garbage) {
    const struct {
        QByteArray bytes;
        TapeRecord read;
    } cases[] = {
        {"no quotes at all, just text\r\n", {}},
        {"\"unterminated, \r\nto the end", withFields({qs("unterminated, \r\nto the end")})},
        {"junk \"a\" junk \"b\"junk", withFields({qs("a"), qs("b")})},
        {QByteArray("\"\0\x81\"", 4), withFields({QStringView(u"\0\u0081", 2).toString()})},
        {"\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"",
         withFields({qs("1"), qs("2"), qs("3"), qs("4"), qs("5"), qs("6"), qs("7")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(TapeRecord::decode(c.bytes), c.read);
    }

    // Whatever a file held, what was read writes back and reads the same.
    // Half the rounds from every byte, half from the format's own characters.
    const char format[] = "\",\r\nab\xF7";
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        for (int i = 0; i < 64; ++i) {
            const int b = byte(random);
            bytes.append(round % 2 ? char(b) : format[b % 7]);
        }
        SCOPED_TRACE(round);
        const TapeRecord read = TapeRecord::decode(bytes);
        EXPECT_EQ(TapeRecord::decode(read.encode()), read);
    }
}

}  // namespace
