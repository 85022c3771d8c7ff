// A day's tape file whose day is over is kept in the archive, never deleted:
// named by its day, bytes untouched, nothing kept ever replaced; a file of
// today written before the regional format changed is still today's.
#include "shell/tape_archive.h"
#include "shell/machine.h"

#include <gtest/gtest.h>

using vq::test::Machine;

namespace {

QByteArray record(const char* date, const char* tape) {
    return QByteArray("\"") + date + "\",\"" + tape + "\",\"5\",\"+\",\"0\",\"5,00\",\"001\"\r\n";
}

struct Case {
    const char* name;
    const char* locale;  // the locale of this start
    QDate today;
    const char* file;  // the tape file's name
    QByteArray bytes;
    QStringList alreadyKept;  // archive names taken before the start
    bool restored;            // the start continues the file's tape
    bool stateRestored;       // and its calculation (total, operator, entry, display, counter)
    const char* keptAs;       // where the file went; nullptr: it stays in place
};

const char* const kTape = " 21/12/2024 =========\r\n               5,00 +\r\n";

// clang-format off: one case a line
std::vector<Case> cases() {
    const QDate dec21(2024, 12, 21), dec5(2024, 12, 5);
    const char* const first = "calculadora.fita";
    const char* const second = "calculadora1.fita";
    return {
        {"today", "pt_BR", dec21, first, record("21/12/2024", kTape), {}, true, true, nullptr},
        {"yesterday", "pt_BR", dec21, first, record("20/12/2024", kTape), {}, false, false, "tapes/2024-12-20.fita"},
        {"future", "pt_BR", dec21, first, record("02/01/2025", kTape), {}, false, false, "tapes/2025-01-02.fita"},
        // By the day of its last change.
        {"unreadable", "pt_BR", dec21, first, "\"hoje\",\"x", {}, false, false, "tapes/2024-12-19.fita.bad"},
        {"secondWindow",
         "pt_BR",
         dec21,
         second,
         record("20/12/2024", kTape),
         {},
         false,
         false,
         "tapes/2024-12-20-2.fita"},
        {"sameDayTwice",
         "pt_BR",
         dec21,
         first,
         record("20/12/2024", kTape),
         {"tapes/2024-12-20.fita", "tapes/2024-12-20-1.fita"},
         false,
         false,
         "tapes/2024-12-20-2.fita"},
        // Written in the other locale's order, read in either.
        {"otherOrderYesterday",
         "pt_BR",
         dec21,
         first,
         record("12/20/24", kTape),
         {},
         false,
         false,
         "tapes/2024-12-20.fita"},
        {"enUsToPtBr", "pt_BR", dec21, first, record("12/21/24", kTape), {}, true, true, nullptr},
        {"ptBrToEnUs", "en_US", dec21, first, record("21/12/2024", kTape), {}, true, true, nullptr},
        // Both orders make a date: the one that is today wins, unless the
        // field is this locale's own writing of another day.
        {"enUsToPtBrBothOrders", "pt_BR", dec5, first, record("12/5/24", kTape), {}, true, true, nullptr},
        {"ptBrToEnUsBothOrders", "en_US", dec5, first, record("05/12/2024", kTape), {}, true, true, nullptr},
        {"ownWritingOfAnotherDay",
         "pt_BR",
         dec5,
         first,
         record("12/05/2024", kTape),
         {},
         false,
         false,
         "tapes/2024-05-12.fita"},
    };
}
// clang-format on

TEST(TapeArchive, AFileWhoseDayIsOverIsKeptByItsDayWithItsBytes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Machine m(c.locale);
        m.fakes.clock.time = QDateTime(c.today, QTime(9, 0));
        const QString file = QString::fromLatin1(c.file);
        m.fakes.files.files.insert(file, c.bytes);
        m.fakes.files.times.insert(file, QDateTime(QDate(2024, 12, 19), QTime(18, 0)));
        for (const QString& kept : c.alreadyKept) m.fakes.files.files.insert(kept, "earlier " + kept.toLatin1());
        if (file == QLatin1String("calculadora1.fita")) m.fakes.processes.otherInstance = true;

        const vq::frmCalcula& f = m.start();

        EXPECT_EQ(f.txtFita.Text().contains(QStringLiteral("5,00 +")), c.restored);
        EXPECT_EQ(f.lblMenu.Tag.isEmpty(), c.restored);
        EXPECT_EQ(f.lblTotal.Caption(), c.stateRestored ? QStringLiteral("5") : QStringLiteral("0"));
        if (!c.restored) {
            EXPECT_EQ(f.txtFita.Text(), f.headerLine());  // a fresh tape with today's header
        }
        EXPECT_EQ(m.hasFile(c.file), c.keptAs == nullptr);
        if (c.keptAs) {
            EXPECT_EQ(m.tapeFile(c.keptAs), c.bytes);
        }
        for (const QString& kept : c.alreadyKept)
            EXPECT_EQ(m.fakes.files.files.value(kept), "earlier " + kept.toLatin1());
        const qsizetype archived = m.fakes.files.list(vq::kArchiveFolder).size();
        EXPECT_EQ(archived, c.alreadyKept.size() + (c.keptAs ? 1 : 0));
    }
}

// The regional format changed on the same day: the open calculation goes on,
// its numbers read with the separators they were written with; the lines
// already on the tape stay as they were written.
TEST(TapeArchive, ASameDayFormatSwitchKeepsTheOpenCalculation) {
    struct Case {
        const char* before;
        const char* after;
        const char* keys;
        const char* total;
        const char* tape;  // the tape's lines after the header
    };
    const Case cases[] = {
        {"en_US", "pt_BR", "5.5+", "6,50",
         "               5.50 +\r\n               1,00 =\r\n 002                 \r\n               6,50 T\r\n"},
        {"pt_BR", "en_US", "5,5+", "6.50",
         "               5,50 +\r\n               1.00 =\r\n 002                 \r\n               6.50 T\r\n"},
        {"en_US", "pt_BR", "1234.5+", "1.235,50",
         "           1,234.50 +\r\n               1,00 =\r\n 002                 \r\n           1.235,50 T\r\n"},
        {"pt_BR", "en_US", "1234,5+", "1,235.50",
         "           1.234,50 +\r\n               1.00 =\r\n 002                 \r\n           1,235.50 T\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " to " + c.after + " " + c.keys);
        Machine m(c.before);
        m.start();
        m.type(c.keys);
        m.close();
        m.locale = vq::LocaleText::named(QString::fromLatin1(c.after));
        vq::frmCalcula& f = m.start();
        m.type("1=");
        EXPECT_EQ(f.lblVisor[0].Caption().toStdString(), c.total);
        const QString tape = f.txtFita.Text();
        EXPECT_EQ(tape.mid(tape.indexOf(QStringLiteral("\r\n")) + 2).toStdString(),
                  std::string(c.tape) + " ====================\r\n");
        EXPECT_EQ(m.fakes.files.list(vq::kArchiveFolder).size(), 0);
    }
}

TEST(TapeArchive, ADayLaterTheClosedTapeIsInTheArchiveAndAFileSetAsideJoinsIt) {
    Machine m;
    m.start();
    m.type("5+3=");
    m.close();
    const QByteArray closed = m.tapeFile();
    m.fakes.files.files.insert(QStringLiteral("calculadora.fita.bad"), "old damaged file");
    m.fakes.files.times.insert(QStringLiteral("calculadora.fita.bad"), QDateTime(QDate(2024, 11, 2), QTime(8, 0)));
    m.fakes.clock.time = m.fakes.clock.time.addDays(1);
    m.start();
    EXPECT_EQ(m.tapeFile("tapes/2024-12-21.fita"), closed);
    EXPECT_EQ(m.tapeFile("tapes/2024-11-02.fita.bad"), "old damaged file");
    EXPECT_FALSE(m.hasFile("calculadora.fita.bad"));
}

TEST(TapeArchive, AMoveThatFailsLeavesTheFileWhereItWas) {
    Machine m;
    const QByteArray old = record("20/12/2024", kTape);
    m.fakes.files.files.insert(QStringLiteral("calculadora.fita"), old);
    m.fakes.files.failWrites = true;
    m.start();
    EXPECT_EQ(m.tapeFile(), old);
}

TEST(TapeArchive, KeptNamesGiveTheirDay) {
    EXPECT_EQ(vq::archivedDay(QStringLiteral("2024-12-20.fita")), QDate(2024, 12, 20));
    EXPECT_EQ(vq::archivedDay(QStringLiteral("2024-12-20-2-1.fita")), QDate(2024, 12, 20));
    EXPECT_EQ(vq::archivedDay(QStringLiteral("2024-12-20.fita.bad")), QDate(2024, 12, 20));
    EXPECT_FALSE(vq::archivedDay(QStringLiteral("2024-12-20.txt")).isValid());
    EXPECT_FALSE(vq::archivedDay(QStringLiteral("notes.fita")).isValid());
}

}  // namespace
