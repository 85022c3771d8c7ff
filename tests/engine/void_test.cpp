// Ctrl+Z voids the last entry of the open calculation: the tape keeps the
// line and gets a void line, and the calculation goes back to its state
// before that entry.
#include "shell/machine.h"
#include "shell/tape_record.h"
#include "support/calc.h"

#include <gtest/gtest.h>

namespace {

using vq::test::Calc;
using vq::test::CalcOptions;

std::string str(const QString& s) { return s.toStdString(); }

struct VoidCase {
    const char* name;
    CalcOptions options;
    const char* keys;                         // \x1a is Ctrl+Z
    std::initializer_list<const char*> tape;  // below the header
    const char* display;
    const char* counter;
    const char* total;
    const char* pending;
};

const CalcOptions ptTrad{"pt_BR", false, false};
const CalcOptions ptAdv{"pt_BR", true, false};
const CalcOptions ptCents{"pt_BR", false, true};
const CalcOptions enTrad{"en_US", false, false};

const VoidCase kCases[] = {
    {"plus",
     ptTrad,
     "5+3+\x1a",
     {"               5,00 +", "               3,00 +", "               3,00 V"},
     "5,00",
     "001",
     "5,00",
     "+"},
    {"english",
     enTrad,
     "12.5+7.5+\x1a",
     {"              12.50 +", "               7.50 +", "               7.50 V"},
     "12.50",
     "001",
     "12.50",
     "+"},
    // The operator pending before the voided entry comes back with it.
    {"minus, then a total of what is left",
     ptTrad,
     "10-3-\x1a=",
     {"              10,00 -", "               3,00 -", "               3,00 V", " 001                 ",
      "              10,00 T", " ===================="},
     "10,00",
     "000",
     "0",
     "+"},
    // A product that rounds the total away cannot be divided back; the kept state can.
    {"a product rounded to zero",
     ptTrad,
     "0,001*0,001*0,001+\x1a",
     {"              0,001 *", "              0,001 *", "              0,001 +", "              0,001 V"},
     "0,000001",
     "002",
     "0,000001",
     "*"},
    {"a quotient",
     ptTrad,
     "10/3+\x1a",
     {"              10,00 \u00F7", "               3,00 +", "               3,00 V"},
     "10,00",
     "001",
     "10,00",
     "/"},
    // The key before the voided entry decides the percentage again: "*", not "+".
    {"percent after a void",
     ptTrad,
     "200*3+\x1a"
     "10%",
     {"             200,00 *", "               3,00 +", "               3,00 V", "              10,00 %",
      " 002                 ", "              20,00 T", " ===================="},
     "20,00",
     "000",
     "0",
     "+"},
    // The repeat record is the one before the voided entry: "+" adds 5 again, not 3.
    {"the repeat rule",
     ptTrad,
     "5+3+\x1a+",
     {"               5,00 +", "               3,00 +", "               3,00 V", "               5,00 +"},
     "10,00",
     "002",
     "10,00",
     "+"},
    {"advanced enter repeats the number left",
     ptAdv,
     "5\r3\r\x1a\r",
     {"               5,00 +", "               3,00 +", "               3,00 V", "               5,00 +"},
     "10,00",
     "002",
     "10,00",
     "+"},
    {"traditional enter totals what is left",
     ptTrad,
     "5+3+\x1a\r",
     {"               5,00 +", "               3,00 +", "               3,00 V", " 001                 ",
      "               5,00 T", " ===================="},
     "5,00",
     "000",
     "0",
     "+"},
    {"cents mode",
     ptCents,
     "1250+750+\x1a=",
     {"              12,50 +", "               7,50 +", "               7,50 V", " 001                 ",
      "              12,50 T", " ===================="},
     "12,50",
     "000",
     "0",
     "+"},
    // An operator on the zero entry after a void changes what is pending. The
    // void line stays as written, so the change goes on a zero line of its
    // own: the tape must still read 5 * 2, not 5 + 2.
    {"an operator after a void",
     ptTrad,
     "5+3+\x1a*2=",
     {"               5,00 +", "               3,00 +", "               3,00 V", "               0,00 *",
      "               2,00 =", " 002                 ", "              10,00 T", " ===================="},
     "10,00",
     "000",
     "0",
     "+"},
    {"a division after a void, in English",
     enTrad,
     "9-4-\x1a/3=",
     {"               9.00 -", "               4.00 -", "               4.00 V", "               0.00 \u00F7",
      "               3.00 =", " 002                 ", "               3.00 T", " ===================="},
     "3.00",
     "000",
     "0",
     "+"},
    // The operator already pending writes nothing more.
    {"the pending operator again after a void",
     ptAdv,
     "5*3*\x1a*2=",
     {"               5,00 *", "               3,00 *", "               3,00 V",
      "               2,00 =", " 002                 ", "              10,00 T", " ===================="},
     "10,00",
     "000",
     "0",
     "+"},
    // Every entry voided: the total is zero, written as every total is.
    {"a total after every entry was voided",
     enTrad,
     "8*\x1a=",
     {"               8.00 *", "               8.00 V", " 000                 ", "               0.00 T",
      " ===================="},
     "0.00",
     "000",
     "0",
     "+"},
    // Back to the first entry, and no further.
    {"several voids in a row",
     ptTrad,
     "5+3+2+\x1a\x1a\x1a\x1a",
     {"               5,00 +", "               3,00 +", "               2,00 +", "               2,00 V",
      "               3,00 V", "               5,00 V"},
     "0,00",
     "000",
     "0",
     "+"},
    // The entries a total closed are not voidable after it.
    {"only the open calculation",
     ptTrad,
     "5+3=2+\x1a\x1a",
     {"               5,00 +", "               3,00 =", " 002                 ", "               8,00 T",
      " ====================", "               2,00 +", "               2,00 V"},
     "0,00",
     "000",
     "0",
     "+"},
    {"a number being typed is dropped",
     ptTrad,
     "5+3+7\x1a",
     {"               5,00 +", "               3,00 +", "               3,00 V"},
     "5,00",
     "001",
     "5,00",
     "+"},
    {"a closed tape",
     ptTrad,
     "5+3=\x1a",
     {"               5,00 +", "               3,00 =", " 002                 ", "               8,00 T",
      " ===================="},
     "8,00",
     "000",
     "0",
     "+"},
    {"nothing typed", ptTrad, "\x1a", {}, "0,00", "000", "0", "+"},
};

TEST(Void, KeySequences) {
    for (const VoidCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Calc calc(c.options);
        calc.type(QString::fromUtf8(c.keys));
        QString tape;
        for (const char* line : c.tape) tape += QString::fromUtf8(line) + QStringLiteral("\r\n");
        EXPECT_EQ(str(calc.tapeBody()), str(tape));
        EXPECT_EQ(str(calc->lblVisor[0].Caption()), c.display);
        EXPECT_EQ(str(calc->lblVisor[1].Caption()), c.counter);
        EXPECT_EQ(str(calc->lblTotal.Caption()), c.total);
        EXPECT_EQ(str(calc->Tag), c.pending);
        EXPECT_EQ(str(calc->txtEntrada.Text()), "0");
    }
}

// A 19-character value fills the value column of its void line too.
TEST(Void, TheVoidLineIsTwentyOneCharacters) {
    Calc calc(ptCents);
    calc.type("12345678901234\x01+\x1a");
    const QStringList lines = calc.tapeBody().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(str(lines[1]), "-123.456.789.012,34 V");
    for (const QString& line : lines) EXPECT_EQ(line.size(), 21) << str(line);
}

TEST(Void, NothingInTimeModeWhileEditingOrAfterADialogsBlock) {
    Calc timed;
    timed->mnuTempo_Click();
    timed.type("130+");
    const QString timedTape = timed->txtFita.Text();
    timed.type("\x1a");
    EXPECT_EQ(str(timed->txtFita.Text()), str(timedTape));

    // While the tape is edited the key reaches the tape, which types nothing.
    Calc edited;
    edited.type("5=");
    edited->mnuEditar_Click();
    edited.type("Lunch\x1a");
    edited->txtFita_LostFocus();
    EXPECT_TRUE(edited.tapeBody().endsWith(QStringLiteral(" Lunch \r\n ====================\r\n")));

    Calc posted;
    posted.type("5+3+");
    posted->closeRunningCalculation();
    posted->postBlock({QStringLiteral("            years: 1 ")});
    const QString postedTape = posted->txtFita.Text();
    posted.type("\x1a");
    EXPECT_EQ(str(posted->txtFita.Text()), str(postedTape));
}

// The popup menu's item does what Ctrl+Z does, and is greyed with nothing to void.
TEST(Void, ThePopupMenuItem) {
    for (const char* locale : {"en_US", "pt_BR"}) {
        SCOPED_TRACE(locale);
        Calc calc({locale});
        EXPECT_EQ(str(calc->mnuEstornar.Caption),
                  std::string(locale) == "pt_BR" ? "Estornar Último Lançamento" : "Void Last Entry");
        EXPECT_EQ(str(calc->mnuEstornar.Shortcut), "Ctrl+Z");
        calc.platform.windows.choice = &calc->mnuEstornar;
        calc->lblMenu_Click();
        EXPECT_FALSE(calc->mnuEstornar.Enabled);
        calc.type("5+3+");
        calc->lblMenu_Click();
        EXPECT_TRUE(calc->mnuEstornar.Enabled);
        EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral(" V\r\n")));
        EXPECT_EQ(calc->lblVisor[1].Caption(), QStringLiteral("001"));
    }
}

// Numbers the watcher takes and numbers re-entered are entries like typed ones.
TEST(Void, ACopiedNumberIsAnEntry) {
    Calc calc;
    calc.type("5+");
    calc.platform.clipboard.content = QStringLiteral("15\r\n");
    calc->timerTick(calc->Timer1);
    ASSERT_EQ(calc->lblTotal.Caption(), QStringLiteral("20,00"));
    calc.type("\x1a");
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral("              15,00 +\r\n              15,00 V\r\n")));
    EXPECT_EQ(calc->lblTotal.Caption(), QStringLiteral("5,00"));
    EXPECT_EQ(calc->lblVisor[1].Caption(), QStringLiteral("001"));
}

// The void is saved as a total is; a restart keeps the tape and the state, and
// has nothing of the earlier entries left to void.
TEST(Void, SavedAndNotCarriedOverARestart) {
    vq::test::Machine m;
    m.start();
    m.type("5+3+");
    const int before = m.fakes.files.writes;
    m.form->injectKey('Z', 26, 2);
    EXPECT_EQ(m.fakes.files.writes, before + 1);
    const vq::TapeRecord saved = vq::TapeRecord::decode(m.tapeFile());
    EXPECT_TRUE(saved.tape.endsWith(QStringLiteral("               3,00 V\r\n")));
    EXPECT_EQ(saved.runningTotal, QStringLiteral("5,00"));
    EXPECT_EQ(saved.counter, QStringLiteral("001"));

    vq::test::Machine after;
    after.fakes.files.files = m.fakes.files.files;
    vq::frmCalcula& f = after.start();
    const QString restored = f.txtFita.Text();
    f.injectKey('Z', 26, 2);
    EXPECT_EQ(str(f.txtFita.Text()), str(restored));
    after.type("2=");
    EXPECT_TRUE(f.txtFita.Text().endsWith(QStringLiteral("               7,00 T\r\n ====================\r\n")));
}

}  // namespace
