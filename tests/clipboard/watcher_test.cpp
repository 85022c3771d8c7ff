#include "clipboard/clip_parse.h"
#include "support/calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vq::test::Calc;
using vq::test::CalcOptions;

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Puts a text on the clipboard as another program would, and lets one tick run.
void copyAndTick(Calc& calc, const QString& text) {
    calc.platform.clipboard.content = text;
    calc->timerTick(calc->Timer1);
}

struct Take {
    const char* name;
    const char* locale;
    bool advanced;
    const char* copied;
    const char* tape;       // the tape below its header afterwards
    const char* clipboard;  // afterwards
};

const Take kTakes[] = {
    {"column", "pt_BR", false, "10\r\n20\r\n30\r\n",
     "              10,00 +\r\n              20,00 +\r\n              30,00 =\r\n"
     " 003                 \r\n              60,00 T\r\n ====================\r\n",
     "60,00"},
    {"single cell", "pt_BR", false, "15", "              15,00 +\r\n", "15"},
    {"single cell with line end", "en_US", false, "15\r\n", "              15.00 +\r\n", "15\r\n"},
    {"two columns", "pt_BR", false, "3\t4\r\n5\t2\r\n",
     "              12,00 +\r\n              10,00 =\r\n 002                 \r\n"
     "              22,00 T\r\n ====================\r\n",
     "12,00\r\n10,00\r\n"},
    {"negative first cells", "en_US", false, "-3\t4\r\n5\t-2\r\n",
     "             -12.00 +\r\n             -10.00 =\r\n 002                 \r\n"
     "             -22.00 T\r\n ====================\r\n",
     "-12.00\r\n-10.00\r\n"},
    {"advanced mode feeds Enter", "pt_BR", true, "10\r\n20\r\n",
     "              10,00 +\r\n              20,00 =\r\n 002                 \r\n"
     "              30,00 T\r\n ====================\r\n",
     "30,00"},
    {"the amount in words", "pt_BR", false, "(QUINZE REAIS)", "", "(QUINZE REAIS)"},
    {"only tabs", "pt_BR", false, "\t\t\t", "", "\t\t\t"},
    {"only blanks", "pt_BR", false, "     ", "", "     "},
    {"binary bytes", "pt_BR", false, "\x01\x02\xc3\xbf\x7f\r\xef\xbf\xbd", "", "\x01\x02\xc3\xbf\x7f\r\xef\xbf\xbd"},
    // A line feed alone ends no line: "2\n3" gives its last number.
    {"mixed line ends", "pt_BR", false, "1\r2\n3\r\n4",
     "               1,00 +\r\n               3,00 +\r\n               4,00 =\r\n"
     " 003                 \r\n               8,00 T\r\n ====================\r\n",
     "8,00"},
    {"beyond the double range", "en_US", false, "1E+400\r\n5\r\n",
     "               5.00 =\r\n 001                 \r\n               5.00 T\r\n"
     " ====================\r\n",
     "5.00"},
    {"header row of words", "pt_BR", false, "Nome\tValor\r\nA\t10\r\nB\t20\r\n",
     "              10,00 +\r\n              20,00 =\r\n 002                 \r\n"
     "              30,00 T\r\n ====================\r\n",
     "30,00"},
};

TEST(Watcher, TakesCopiedTexts) {
    for (const Take& t : kTakes) {
        SCOPED_TRACE(t.name);
        Calc calc(CalcOptions{t.locale, t.advanced});
        copyAndTick(calc, qs(t.copied));
        EXPECT_EQ(calc.tapeBody().toStdString(), t.tape);
        EXPECT_EQ(calc.platform.clipboard.content.value_or(QString()).toStdString(), t.clipboard);
        // The next ticks take nothing more.
        const QString tape = calc->txtFita.Text();
        for (int i = 0; i < 3; ++i) calc->timerTick(calc->Timer1);
        EXPECT_EQ(calc->txtFita.Text(), tape);
        EXPECT_TRUE(calc.platform.boxes.shown.empty());
    }
}

TEST(Watcher, InvalidSelectionStopsAndEmptiesTheClipboard) {
    Calc calc;
    calc.platform.boxes.answers = {vq::MsgResult::Ok};  // the invalid-selection box
    // A tick reached while the box is up, even past the timer's own check,
    // takes nothing.
    calc.platform.boxes.whileShown = [&] {
        calc.platform.clipboard.content = QStringLiteral("9");
        calc->Timer1_Timer();
    };
    copyAndTick(calc, QStringLiteral("3\t4\r\n1\t2\t3\r\n5\t2\r\n"));
    ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
    const vq::test::ShownBox& box = calc.platform.boxes.shown[0];
    EXPECT_EQ(box.text, qs("Seleção inválida. Selecione 1 ou 2 colunas."));
    EXPECT_EQ(box.icon, vq::MsgIcon::Warning);
    EXPECT_EQ(box.buttons, vq::MsgButtons::Ok);
    EXPECT_EQ(calc.tapeBody(), QStringLiteral("              12,00 +\r\n"));
    EXPECT_FALSE(calc.platform.clipboard.content.has_value());
    // The earlier products do not leak into the user's next total.
    calc->timerTick(calc->Timer1);
    calc.type("=");
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("12,00"));
}

TEST(Watcher, LeavesTheClipboardAloneInASecondInstanceWhileEditingAndMinimized) {
    Calc second;
    second->txtFita.Tag = QStringLiteral("1");
    copyAndTick(second, QStringLiteral("15"));
    EXPECT_EQ(second.tapeBody(), QString());
    EXPECT_EQ(second->ClipVisto, QStringLiteral("15"));

    Calc editing;
    editing->mnuEditar.Checked = true;
    copyAndTick(editing, QStringLiteral("15"));
    EXPECT_EQ(editing.tapeBody(), QString());

    Calc minimized;
    minimized.type("12,5+");
    minimized->Minimized = true;
    copyAndTick(minimized, QStringLiteral("15"));
    // The take still runs on the tick that finds the window minimized; then
    // the timer stops and the title shows the value.
    EXPECT_EQ(minimized->Caption, QStringLiteral(" 27,50 "));
    EXPECT_FALSE(minimized->Timer1.Enabled);
    copyAndTick(minimized, QStringLiteral("20"));
    EXPECT_FALSE(minimized.tapeBody().contains(QStringLiteral("20,00")));

    Calc time;
    time->mnuTempo_Click();
    time.type("13045+");
    time->Minimized = true;
    time->timerTick(time->Timer1);
    EXPECT_EQ(time->Caption, QStringLiteral(" 01:30:45 "));
}

// A long copied number goes into the entry in a form that keeps its value.
TEST(Watcher, LongNumbersKeepTheirValue) {
    Calc calc;
    copyAndTick(calc, QStringLiteral("123456789012345678901\r\n"));
    const auto shown = calc->valueOf(calc->lblVisor[0].Caption());
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(*shown / 1.23456789012345678901e20, 1.0, 1e-12);
}

// No tick runs while a box that a fed key brought up waits for its answer.
TEST(Watcher, NoTickWhileAFedCommandAsks) {
    Calc calc;
    QString column;
    for (int i = 1; i <= 1000; ++i) column += QString::number(i) + QStringLiteral("\r\n");
    calc.platform.boxes.answers = {vq::MsgResult::No};  // the full tape's question: keep it
    calc.platform.boxes.whileShown = [&] { copyAndTick(calc, QStringLiteral("7")); };
    copyAndTick(calc, column);
    ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
    EXPECT_TRUE(calc.platform.boxes.shown[0].text.startsWith(qs("A fita (lista dos cálculos) está cheia.")));
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral("         500.500,00 T\r\n ====================\r\n")));
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("7"));
    // Once the box is gone, the next tick takes what was copied meanwhile.
    calc->timerTick(calc->Timer1);
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral("               7,00 +\r\n")));
}

// A copied text that asks for a total but feeds nothing (a column of zeros)
// meets a closed tape: one separator line, and the next ticks leave it alone.
TEST(Watcher, AColumnOfZerosIsTakenOnce) {
    Calc calc;
    copyAndTick(calc, QStringLiteral("0\r\n0\r\n"));
    EXPECT_EQ(calc.tapeBody(), Calc::lines({" ===================="}));
    calc->timerTick(calc->Timer1);
    calc->timerTick(calc->Timer1);
    EXPECT_EQ(calc.tapeBody(), Calc::lines({" ===================="}));
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("0\r\n0\r\n"));
}

// A copy is taken as soon as the clipboard tells of it, not at the next
// poll; but never while the timer is off or something modal is up.
TEST(Watcher, AChangeOfTheClipboardIsTakenAtOnce) {
    Calc calc;
    const QString caption = calc->Caption;
    calc.platform.clipboard.content = QStringLiteral("10\r\n20\r\n");
    ASSERT_TRUE(calc.platform.clipboard.changed);
    calc.platform.clipboard.changed();
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral("              30,00 T\r\n ====================\r\n")));
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("30,00"));
    EXPECT_EQ(calc->Caption, caption);  // the title animation keeps its own pace
    // Our own total on the clipboard tells of a change too: nothing is taken.
    const QString tape = calc.tapeBody();
    calc.platform.clipboard.changed();
    EXPECT_EQ(calc.tapeBody(), tape);

    calc->Timer1.Enabled = false;  // a dialog of the program is in front
    calc.platform.clipboard.content = QStringLiteral("7");
    calc.platform.clipboard.changed();
    EXPECT_EQ(calc.tapeBody(), tape);

    calc->Timer1.Enabled = true;
    calc.platform.windows.beginModal();
    calc.platform.clipboard.changed();
    EXPECT_EQ(calc.tapeBody(), tape);
    calc.platform.windows.endModal();
    calc.platform.clipboard.changed();
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral("               7,00 +\r\n")));
}

// The title cycle from start-up: a pause, the English name erased, the
// Portuguese one typed, held, and so on; the menu label blinks on the way.
TEST(Watcher, TitleAnimation) {
    for (const char* locale : {"pt_BR", "en_US"}) {
        SCOPED_TRACE(locale);
        Calc calc(CalcOptions{locale});
        const bool pt = calc->process().language == vq::Language::Portuguese;
        auto& f = calc.form();
        const QString english = qs("Velmora Quintrel ®");
        const QString portuguese = qs("Velmora Quintrel Lusina");
        ASSERT_EQ(f.Caption, english);
        ASSERT_EQ(f.Timer1.Interval, 10);
        QString menuAt4, menuAt9;
        bool hiddenAt7 = false;
        const auto tick = [&] {
            const qsizetype before = f.Caption.size();
            f.timerTick(f.Timer1);
            if (before == 4) menuAt4 = f.lblMenu.Caption();
            if (before == 7) hiddenAt7 = f.lblMenu.ForeColor == f.lblMenu.BackColor;
            if (before == 9) menuAt9 = f.lblMenu.Caption();
        };
        for (int i = 0; i < 10; ++i) tick();
        EXPECT_EQ(f.Caption, english);
        for (int i = 0; i < 16; ++i) tick();
        EXPECT_EQ(f.Caption, qs("Ve"));
        EXPECT_EQ(menuAt4, pt ? qs("[Click Aqui]") : qs("[Click Here]"));
        EXPECT_TRUE(hiddenAt7);
        tick();
        EXPECT_EQ(f.Caption, QStringLiteral(" "));
        EXPECT_EQ(f.Timer1.Interval, 300);
        tick();
        EXPECT_EQ(f.Caption, qs("Ve"));
        EXPECT_EQ(f.Timer1.Interval, 100);
        for (int i = 0; i < 21; ++i) tick();
        EXPECT_EQ(f.Caption, portuguese);
        EXPECT_EQ(f.Timer1.Interval, 500);
        EXPECT_EQ(f.Timer1.Tag, QStringLiteral("1"));
        EXPECT_EQ(menuAt9, pt ? qs("[Funções]") : qs("[Functions]"));
        EXPECT_NE(f.lblMenu.ForeColor, f.lblMenu.BackColor);
        EXPECT_EQ(f.Label2.Caption(), pt ? qs("Quorvane Informática") : qs("Quorvane Computing"));
        // Held, then the other name: after the pause and erasing, English is typed.
        tick();  // the first of the pause
        EXPECT_EQ(f.Timer1.Interval, 10);
        for (int i = 0; i < 9 + 22; ++i) tick();
        EXPECT_EQ(f.Caption, QStringLiteral(" "));
        for (int i = 0; i < 17; ++i) tick();
        EXPECT_EQ(f.Caption, english);
        EXPECT_EQ(f.Timer1.Tag, QStringLiteral("2"));
        EXPECT_EQ(f.Timer1.Interval, 500);
        EXPECT_EQ(f.Label2.Caption(), qs("suporte@quorvane.example"));
    }
}

}  // namespace

namespace {

// Texts too long for the watcher's line counter are left alone, whatever
// they hold, and cost a tick nothing once seen.
TEST(Watcher, TooLongTextsAreNotTaken) {
    QString tenMegabytes;
    tenMegabytes.reserve(10 * 1024 * 1024 / 2);
    while (tenMegabytes.size() < 10 * 1024 * 1024 / 2) tenMegabytes += QStringLiteral("1234,5\r\n");
    const QString justOver = QStringLiteral("1\r\n").repeated(10922) + QStringLiteral("12");
    ASSERT_EQ(justOver.size(), 32768);
    for (const QString& text : {tenMegabytes, justOver}) {
        Calc calc;
        calc.type("5+");
        const QString tape = calc->txtFita.Text();
        copyAndTick(calc, text);
        copyAndTick(calc, text);
        EXPECT_EQ(calc->txtFita.Text(), tape);
        EXPECT_TRUE(calc.platform.boxes.shown.empty());
    }
}

}  // namespace
