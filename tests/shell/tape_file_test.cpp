// The day's tape file: restored on the same day, thrown away on a later one,
// kept aside when unreadable, saved at close and after every total.
#include "shell/tape_file.h"
#include "interest/frm_juro.h"
#include "shell/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using vq::test::Machine;

namespace {

// Turns Qt text into std::string, so that a failed comparison prints the text itself.
std::string str(const QString& s) { return s.toStdString(); }

// What a reopened calculator has to bring back, as six plain texts.
struct State {
    QString tape, total, pending, entry, display, counter;
    bool operator==(const State&) const = default;
};

// The values are matched to State's members by position, and all six are QString: a member moved
// in State without the same move here would still compile and compare the wrong texts.
State stateOf(const vq::frmCalcula& f) {
    return {f.txtFita.Text(),    f.lblTotal.Caption(),    f.Tag,
            f.txtEntrada.Text(), f.lblVisor[0].Caption(), f.lblVisor[1].Caption()};
}

// Compares field by field, so that a failure names the text that differs and the other fields are
// still checked.
void expectState(const State& got, const State& want) {
    EXPECT_EQ(str(got.tape), str(want.tape));
    EXPECT_EQ(str(got.total), str(want.total));
    EXPECT_EQ(str(got.pending), str(want.pending));
    EXPECT_EQ(str(got.entry), str(want.entry));
    EXPECT_EQ(str(got.display), str(want.display));
    EXPECT_EQ(str(got.counter), str(want.counter));
}

// The parameter is the name of the locale in which the machine starts.
class SameDay : public testing::TestWithParam<const char*> {};

// In en_US and de_DE the short date has a two-digit year, which must not
// make every start a later day.
TEST_P(SameDay, CloseAndReopenContinuesTheCalculation) {
    Machine m(GetParam());
    m.start();
    // A closed total of 15 is followed by an open multiplication: 7 is the running total, * is
    // pending and 25 is typed but not yet entered, so the file has to carry a half-typed entry as
    // well.
    m.type("12+3=7*");
    m.type("25");
    const State before = stateOf(*m.form);
    EXPECT_EQ(before.pending, QStringLiteral("*"));
    m.close();
    ASSERT_TRUE(m.hasFile("calculadora.fita"));

    vq::frmCalcula& f = m.start();
    expectState(stateOf(f), before);
    EXPECT_TRUE(f.lblMenu.Tag.isEmpty());  // no about box at this close
    // Gives 7 * 25 = 175 only if the running total, the operator and the unfinished entry all came
    // back. The expected text is formatted with the locale under test, as the separators differ
    // between the four.
    m.type("=");
    EXPECT_TRUE(f.txtFita.Text().endsWith(QStringLiteral(" T\r\n ====================\r\n")));
    EXPECT_EQ(f.lblVisor[0].Caption(), m.locale.format(175.0, QStringLiteral("#,##0.00####")));
}

INSTANTIATE_TEST_SUITE_P(TapeFile, SameDay, testing::Values("pt_BR", "en_US", "de_DE", "en_GB"));

// tapeFileDate is given today's date as well as the field, so its answer does not depend on the
// clock of the machine that runs the test. A two-digit year has to land in this century: 12/20/24
// is 2024, not 1924. A field of the right shape that names no real day, such as 31/02/2024, gives
// the same invalid date as a word or an empty field.
TEST(TapeFile, FirstFieldIsTodayAsWrittenOrADateInTheCurrentCentury) {
    const QDate today(2024, 12, 21);
    struct Case {
        const char* locale;
        const char* field;
        QDate date;
    };
    const Case cases[] = {
        {"en_US", "12/21/24", today},     {"en_US", "12/20/24", QDate(2024, 12, 20)},
        {"de_DE", "21.12.24", today},     {"de_DE", "20.12.24", QDate(2024, 12, 20)},
        {"pt_BR", "21/12/2024", today},   {"pt_BR", "31/12/2023", QDate(2023, 12, 31)},
        {"pt_BR", "31/02/2024", QDate()}, {"pt_BR", "ontem", QDate()},
        {"pt_BR", "", QDate()},
    };
    for (const Case& c : cases) {
        const auto locale = vq::LocaleText::named(QString::fromLatin1(c.locale));
        EXPECT_EQ(vq::tapeFileDate(QString::fromLatin1(c.field), locale, today), c.date) << c.locale << " " << c.field;
    }
}

TEST(TapeFile, AnEarlierDaysFileIsKeptAndTheTapeStartsFresh) {
    Machine m;
    m.start();
    m.type("5+");
    m.close();
    // One day is enough: the file is dated 21/12/2024 and the next start sees 22/12/2024. The file
    // then leaves its place for the archive, which is why the old name is gone and the dated one
    // exists.
    m.fakes.clock.time = m.fakes.clock.time.addDays(1);
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.txtFita.Text(), QStringLiteral(" 22/12/2024 =========\r\n"));
    EXPECT_EQ(f.lblMenu.Tag, QStringLiteral("1"));
    EXPECT_FALSE(m.hasFile("calculadora.fita"));
    EXPECT_TRUE(m.hasFile("tapes/2024-12-21.fita"));
}

// What start-up makes of a file, for files of every kind of damage.
struct BadCase {
    const char* name;
    QByteArray bytes;
    bool tapeRestored;   // the tape text comes back
    bool stateRestored;  // the running total, operator, entry, display and counter too
    bool keptAside;      // a copy is kept as tapes/2024-12-21.fita.bad
    bool removed;        // the file itself is gone
};

// Writes the seven fields in file order: date, tape, running total, operator, entry, display,
// counter. The total fills the display as well and the entry is "0". Nothing is escaped, so a
// quote passed in would end its field early.
QByteArray record(const char* tape, const char* total, const char* op, const char* counter) {
    return QByteArray("\"21/12/2024\",\"") + tape + "\",\"" + total + "\",\"" + op + "\",\"0\",\"" + total + "\",\"" +
           counter + "\"\r\n";
}

// The line below the header is what tells a restored tape from a fresh one, which holds the header
// alone.
const char* const kTape = " 21/12/2024 =========\r\n               5,00 +\r\n";

// The flags come in three combinations. A good file restores everything and stays, with no copy. A
// good tape with damaged state restores the tape alone; the file stays and a copy goes to the
// archive. A file without a usable tape restores nothing and is moved there. A new case should fit
// one of these.
std::vector<BadCase> badCases() {
    QByteArray binary;
    // 7919 is odd, so each run of 256 steps passes through all 256 byte values (0, 239, 222 and so
    // on), quotes and zero bytes included. The damage is the same in each run of the test.
    for (int i = 0; i < 4096; ++i) binary.append(char((i * 7919) & 0xFF));
    // Starts with a whole, valid record, so a reader that looked at the beginning alone would
    // accept it; the case expects the file to be refused all the same.
    QByteArray huge = record(kTape, "5", "+", "001");
    huge.append(QByteArray(10 * 1024 * 1024, 'x'));
    const QByteArray good = record(kTape, "5", "+", "001");
    // The same format in UTF-8, where the division sign takes two bytes instead of the single F7
    // of Windows-1252. It must be restored in full and not be treated as damaged.
    QByteArray utf8 = QStringLiteral(
                          "\"21/12/2024\",\" 21/12/2024 =========\r\n          10,00 \u00F7\r\n\","
                          "\"10\",\"/\",\"0\",\"10,00\",\"001\"\r\n")
                          .toUtf8();
    // The cuts are counted in bytes. left(30) keeps the 13 bytes of the date field and its comma,
    // the opening quote and 16 characters of the tape, so not even the header line is whole.
    // Taking 5 off the end leaves the counter as "0" instead of "001": the tape before it is
    // complete and comes back, the calculation does not.
    return {
        {"whole", good, true, true, false, false},
        {"empty", QByteArray(), false, false, true, true},
        {"cutInsideTheTape", good.left(30), false, false, true, true},
        {"cutInsideTheCounter", good.left(good.size() - 5), true, false, true, false},
        {"onlyTwoFields", QByteArray("\"21/12/2024\",\"") + kTape + "\"\r\n", true, false, true, false},
        {"binary", binary, false, false, true, true},
        {"tenMegabytes", huge, false, false, true, true},
        {"unreadableDate", QByteArray("\"hoje\",\"") + kTape + "\",\"5\",\"+\",\"0\",\"5\",\"001\"\r\n", false, false,
         true, true},
        // An old file whose tape held a quote: the fields after it shift.
        {"strayQuote",
         QByteArray("\"21/12/2024\",\" 21/12/2024 ===\r\n  a \" b\r\n\",\"5\",\"+\",\"0\",\"5\",\"001\"\r\n"), false,
         false, true, true},
        {"emptyOperator", record(kTape, "5", "", "001"), true, false, true, false},
        {"totalFlagAsOperator", record(kTape, "5", "T", "001"), true, false, true, false},
        {"wordForTheTotal", record(kTape, "cinco", "+", "001"), true, false, true, false},
        {"counterNotDigits", record(kTape, "5", "+", "1x"), true, false, true, false},
        {"utf8", utf8, true, true, false, false},
        {"emptyTape", record("", "5", "+", "001"), false, false, true, true},
    };
}

TEST(TapeFile, DamagedFilesGiveAFreshOrPartlyRestoredStartAndAreKept) {
    for (const BadCase& c : badCases()) {
        SCOPED_TRACE(c.name);
        Machine m;
        m.fakes.files.files.insert(QStringLiteral("calculadora.fita"), c.bytes);
        vq::frmCalcula& f = m.start();
        const QString header = QStringLiteral(" 21/12/2024 =========\r\n");
        if (c.tapeRestored)
            EXPECT_NE(f.txtFita.Text(), header);
        else
            EXPECT_EQ(f.txtFita.Text(), header);
        EXPECT_EQ(f.lblMenu.Tag.isEmpty(), c.tapeRestored);
        if (c.stateRestored) {
            EXPECT_NE(f.lblTotal.Caption(), QStringLiteral("0"));
        } else {
            // With the state refused, the calculation starts from zero, a pending "+" and counter
            // 000, even when the tape above it was restored. No half of the damaged state may be
            // mixed in.
            EXPECT_EQ(f.lblTotal.Caption(), QStringLiteral("0"));
            EXPECT_EQ(f.Tag, QStringLiteral("+"));
            EXPECT_EQ(f.lblVisor[1].Caption(), QStringLiteral("000"));
        }
        EXPECT_EQ(m.hasFile("tapes/2024-12-21.fita.bad"), c.keptAside);
        if (c.keptAside) {
            // The copy must hold the original bytes, not a record read and written again, which
            // would lose whatever could not be read.
            EXPECT_EQ(m.tapeFile("tapes/2024-12-21.fita.bad"), c.bytes);
        }
        EXPECT_EQ(!m.hasFile("calculadora.fita"), c.removed);
        // The calculation goes on from what was restored or reset.
        m.type("2=");
        EXPECT_TRUE(f.txtFita.Text().endsWith(QStringLiteral(" ====================\r\n")));
    }
}

TEST(TapeFile, TheDivisionSignAndTheEuroAreWindows1252Bytes) {
    Machine m;
    m.start();
    m.type("10/4=");
    m.close();
    const QByteArray bytes = m.tapeFile();
    // In Windows-1252 the division sign is the single byte F7; C3 B7 would be its UTF-8 form.
    EXPECT_TRUE(bytes.contains("10,00 \xF7\r\n"));
    EXPECT_FALSE(bytes.contains("\xC3\xB7"));
    // These three lie between 80 and 9F, where Latin-1 has control codes. A Latin-1 writer would
    // pass the check on the division sign and fail here.
    EXPECT_EQ(vq::toWindows1252(QStringLiteral("\u20AC\u201C\u201D")), QByteArray("\x80\x93\x94"));
}

TEST(TapeFile, EveryTotalIsSavedOnceTheKeyIsHandled) {
    Machine m;
    m.start();
    // Counted after the start, so that writes made while starting do not matter.
    const int atStart = m.fakes.files.writes;
    m.type("5+3");
    EXPECT_EQ(m.fakes.files.writes, atStart);  // no total, no write
    m.type("=");
    EXPECT_EQ(m.fakes.files.writes, atStart + 1);
    // Saved after the whole key: the pending operator is back to "+".
    const vq::TapeRecord saved = vq::TapeRecord::decode(m.tapeFile());
    EXPECT_EQ(saved.pendingOperator, QStringLiteral("+"));
    EXPECT_EQ(saved.counter, QStringLiteral("000"));
    EXPECT_TRUE(saved.tape.endsWith(QStringLiteral("               8,00 T\r\n ====================\r\n")));

    // A crash now: the next start has the total on its tape.
    Machine after;
    // The first machine is never closed: its files are copied as they stand after the total, so
    // what the next start finds can only come from the save made at the "=".
    after.fakes.files.files = m.fakes.files.files;
    EXPECT_TRUE(after.start().txtFita.Text().contains(QStringLiteral("8,00 T")));
}

// A dialog's report is saved as a total is: a crash after it keeps it.
TEST(TapeFile, ADialogsReportIsSavedOnceItIsPosted) {
    // Lets one string fill in a dialog: tab, return and escape go in as key presses with their
    // character codes, the rest as typed characters.
    const auto keys = [](vq::Form& f, const char* typed) {
        for (const char* k = typed; *k; ++k) {
            if (*k == '\t')
                f.injectKey(vq::vk::Tab, 9);
            else if (*k == '\r')
                f.injectKey(vq::vk::Return, 13);
            else if (*k == '\x1b')
                f.injectKey(vq::vk::Escape, 27);
            else
                f.injectChar(QLatin1Char(*k));
        }
    };
    Machine m;
    vq::frmCalcula& f = m.start();
    // Both reports can be worked out by hand. The two dates are one year apart, hence "anos: 1". A
    // price of 1000 paid in two instalments of 520 costs 1040, hence 40,00 of interest.
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<void(vq::Form&)> step;
        const char* lastLine;  // the report's, above its separator
    } dialogs[] = {
        {"date", [&] { f.injectKey(vq::vk::F5, 0); }, [&](vq::Form& d) { keys(d, "01032023\t01032024\r\x1b"); },
         "             anos: 1 "},
        {"interest", [&] { m.type("\x0a"); },
         [&](vq::Form& form) {
             // The cast is valid because this row's open() brings up the interest dialog; a step
             // paired with another dialog would cast to the wrong type.
             auto& d = static_cast<vq::frmJuro&>(form);
             d.SetFocus(d.txtValVista);
             keys(d, "1000");
             d.cbParcelas.ListIndex = 0;  // two instalments
             d.SetFocus(d.txtValPrest);
             keys(d, "520\r\x1b");
         },
         "             $ 40,00 "},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        // Has to be set before open(), which runs the whole dialog: the report is expected on the
        // tape as soon as it returns.
        m.fakes.windows.whileModal = dialog.step;
        const int before = m.fakes.files.writes;
        dialog.open();
        ASSERT_TRUE(f.txtFita.Text().endsWith(QString::fromUtf8(dialog.lastLine) +
                                              QStringLiteral("\r\n ====================\r\n")))
            << str(f.txtFita.Text());
        EXPECT_EQ(m.fakes.files.writes, before + 1);
        // The saved tape must equal the whole tape on screen, so a save made before the report was
        // complete would fail here.
        EXPECT_EQ(str(vq::TapeRecord::decode(m.tapeFile()).tape), str(f.txtFita.Text()));
    }
}

TEST(TapeFile, TotalsInTimeModeWaitForTheCloseWhichLeavesTimeModeFirst) {
    Machine m;
    vq::frmCalcula& f = m.start();
    f.mnuTempo_Click();
    // Taken after the switch to time mode, so that a write made by the switch itself is not
    // counted against the total.
    const int inTime = m.fakes.files.writes;
    m.type("130+30=");
    EXPECT_TRUE(f.txtFita.Text().endsWith(QStringLiteral(" T\r\n ====================\r\n")));
    EXPECT_EQ(m.fakes.files.writes, inTime);
    // Leaves a sum open in time mode. The close must not save its 100 as an ordinary number, so
    // the file is expected to hold a total of 0, a "+" and counter 000.
    m.type("100+");
    m.close();
    EXPECT_FALSE(f.mnuTempo.Checked);
    const vq::TapeRecord saved = vq::TapeRecord::decode(m.tapeFile());
    EXPECT_EQ(saved.pendingOperator, QStringLiteral("+"));
    EXPECT_EQ(saved.runningTotal, QStringLiteral("0"));
    EXPECT_EQ(saved.counter, QStringLiteral("000"));
}

TEST(TapeFile, AFailedWriteIsReportedOnceAndLeavesTheGoodFile) {
    Machine m;
    m.start();
    m.type("5+3=");
    // The file as the first total left it. The later saves fail, and none of them may empty or
    // shorten it.
    const QByteArray good = m.tapeFile();
    m.fakes.files.failWrites = true;
    m.type("2+2=");
    // Stops the test here if no box was shown, since the next lines read the first one.
    ASSERT_EQ(m.fakes.boxes.shown.size(), 1u);
    EXPECT_EQ(m.fakes.boxes.shown[0].icon, vq::MsgIcon::Warning);
    EXPECT_EQ(str(m.fakes.boxes.shown[0].title), " Aviso");
    m.type("1+1=");
    m.close();
    // The close shows the day's about box; no second warning.
    const auto warnings = std::count_if(m.fakes.boxes.shown.begin(), m.fakes.boxes.shown.end(),
                                        [](const vq::test::ShownBox& b) { return b.icon == vq::MsgIcon::Warning; });
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(m.tapeFile(), good);
    EXPECT_TRUE(m.setting("CalcHeight").has_value());  // the close went on
}

// A logout or a kill waits on nobody: the tape that cannot be written is
// not reported, the settings still are.
TEST(TapeFile, ASessionEndShowsNoWarningAndWritesWhatItCan) {
    // A fresh start would bring the about box at an ordinary close, so the empty list of boxes
    // shows that endSession() holds back that one as well as the warning.
    Machine m;
    vq::frmCalcula& f = m.start();
    m.type("4+");
    m.fakes.files.failWrites = true;
    f.endSession();
    EXPECT_TRUE(m.fakes.boxes.shown.empty());
    EXPECT_TRUE(m.setting("CalcHeight").has_value());
    EXPECT_EQ(m.setting("Visivel"), QStringLiteral("True"));
}

// The day's first close: the window is hidden before the about box, and a
// browser that its Yes cannot open is still told before the end.
TEST(TapeFile, TheFirstCloseHidesTheWindowBeforeTheAboutBoxAndHearsTheBrowser) {
    Machine m("en_US");
    vq::frmCalcula& f = m.start();
    m.fakes.processes.openerFailsLater = true;
    m.fakes.boxes.answers = {vq::MsgResult::Yes};
    // Both start as true, so the test also fails if no box is ever shown and the callback never
    // runs.
    bool visible = true, ticking = true;
    m.fakes.boxes.whileShown = [&] {
        visible = f.Visible;
        ticking = f.Timer1.Enabled;
    };
    f.injectKey(vq::vk::Escape, 27);
    EXPECT_FALSE(f.loaded());
    EXPECT_FALSE(visible);
    EXPECT_FALSE(ticking);
    // The first box is the about box, answered Yes; the second reports that the browser could not
    // be opened.
    ASSERT_EQ(m.fakes.boxes.shown.size(), 2u);
    EXPECT_TRUE(m.fakes.boxes.shown[1].text.startsWith(QStringLiteral("It was not possible to open your WEB")));
    EXPECT_EQ(m.fakes.processes.waits, 1);
}

TEST(TapeFile, EachInstanceKindHasItsOwnFile) {
    Machine m;
    m.start();
    m.type("1+");
    m.close();
    // Makes the next start behave as a second window. It must not pick up the first window's file,
    // although that file is from the same day, and its own save must leave "1,00 +" in the first.
    m.fakes.processes.otherInstance = true;
    vq::frmCalcula& second = m.start();
    EXPECT_EQ(second.txtFita.Text(), QStringLiteral(" 21/12/2024 =========\r\n"));
    m.type("9+");
    m.close();
    EXPECT_TRUE(vq::TapeRecord::decode(m.tapeFile("calculadora1.fita")).tape.contains(QStringLiteral("9,00 +")));
    EXPECT_TRUE(vq::TapeRecord::decode(m.tapeFile()).tape.contains(QStringLiteral("1,00 +")));
    EXPECT_EQ(vq::tapeFileName(QStringLiteral("1")), QStringLiteral("calculadora1.fita"));
}

}  // namespace

namespace {

TEST(TapeFile, ClosingDuringAnEditEndsTheEditBeforeTheSave) {
    Machine m;
    vq::frmCalcula& f = m.start();
    m.type("5+3=");
    f.mnuEditar_Click();
    m.type("almoço");
    // The close box: Escape would reach the tape being edited.
    m.fakes.boxes.answers.push_back(vq::MsgResult::No);  // the day's about box
    f.services().windows.close(f);
    const vq::TapeRecord saved = vq::TapeRecord::decode(m.tapeFile());
    // The note being typed is finished as a tape line of its own, with a separator below it.
    // Saving before the edit ended would lose that.
    EXPECT_TRUE(saved.tape.endsWith(QStringLiteral(" almoço \r\n ====================\r\n")));
}

}  // namespace
