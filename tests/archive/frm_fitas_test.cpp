// The earlier-tapes window and saving a tape as a file, on the fakes: opened
// with Ctrl+O from a started calculator, used by its keys while it is up.
#include "archive/frm_fitas.h"
#include "shell/machine.h"
#include "shell/tape_record.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace vq;
using vq::test::Machine;

std::string str(const QString& s) { return s.toStdString(); }

// Encoded by TapeRecord itself, so the files have the form the program reads back. Date and tape
// vary; the other five fields are the same for each file, as these tests look at the tape alone.
QByteArray keptFile(const char* date, const QString& tape) {
    TapeRecord r{QString::fromLatin1(date), tape,
                 QStringLiteral("0"),       QStringLiteral("+"),
                 QStringLiteral("0"),       QStringLiteral("0,00"),
                 QStringLiteral("000")};
    return r.encode();
}

// Six lines with the total 12,50 + 7,50 = 20,00 on the line marked T; the list entry expected
// below gives both numbers.
const QString kDec20 = QStringLiteral(
    " 20/12/2024 =========\r\n              12,50 +\r\n               7,50 =\r\n 002                 \r\n"
    "              20,00 T\r\n ====================\r\n");
// A tape of the same day without a T line, for an entry that names its two lines and no total.
const QString kDec20Second = QStringLiteral(" 20/12/2024 =========\r\n               9,00 +\r\n");
const QString kDec19 = QStringLiteral(
    " 19/12/2024 =========\r\n               1,00 =\r\n 001                 \r\n               1,00 T\r\n"
    " ====================\r\n");

// Five files, of which three are tapes to be listed. The one ending in .bad and notes.txt must
// stay out of the list. The files are put in place before start(), so the calculator runs with
// them from its beginning.
struct Kept : Machine {
    explicit Kept(const char* locale = "pt_BR") : Machine(locale) {
        auto& files = fakes.files.files;
        files.insert(QStringLiteral("tapes/2024-12-19.fita"), keptFile("19/12/2024", kDec19));
        files.insert(QStringLiteral("tapes/2024-12-20.fita"), keptFile("20/12/2024", kDec20));
        files.insert(QStringLiteral("tapes/2024-12-20-2.fita"), keptFile("20/12/2024", kDec20Second));
        files.insert(QStringLiteral("tapes/2024-12-18.fita.bad"), "\"x");
        files.insert(QStringLiteral("tapes/notes.txt"), "not a tape");
        start();
    }
    // Ctrl+O, then the step while the window is up; closing it is the step's job.
    void open(const std::function<void(frmFitas&)>& step) {
        // The step holds the checks of a test. If no window came up it would not run and the test
        // would pass without having looked at anything, hence this flag and the expectation after
        // the key.
        bool ran = false;
        fakes.windows.whileModal = [&](Form& f) {
            ran = true;
            // The cast is unchecked. It is right as long as the window opened by this key is the
            // earlier-tapes one; a step must not be used for another form.
            step(static_cast<frmFitas&>(f));
        };
        // The call returns after the window has closed: the step runs inside it, through
        // whileModal. The second number is the letter's place in the alphabet, 15 for O, as 3, 16
        // and 19 go with C, P and S further down.
        form->injectKey('O', 15, 2);
        EXPECT_TRUE(ran) << "Ctrl+O opened no window";
    }
};

TEST(EarlierTapes, TheKeptDaysNewestFirstAndTheTapeOfTheDayChosen) {
    Kept m;
    m.open([&](frmFitas& w) {
        // Three of the five files. The entries are read by index below, so a shorter list has to
        // stop the test here.
        ASSERT_EQ(w.lstDias.List.size(), 3);
        // Newest day first, and within one day the file without a number before the one ending in
        // -2, whose entry gets the "(2)".
        EXPECT_EQ(str(w.lstDias.List[0]), "sexta-feira, 20 de dezembro de 2024  \u2014  6 linhas  \u2014  total 20,00");
        EXPECT_EQ(str(w.lstDias.List[1]), "sexta-feira, 20 de dezembro de 2024 (2)  \u2014  2 linhas");
        EXPECT_EQ(str(w.lstDias.List[2]), "quinta-feira, 19 de dezembro de 2024  \u2014  5 linhas  \u2014  total 1,00");
        // The list has the focus from the start, so the arrow keys that follow need no click. Its
        // first entry is already chosen and its tape shown.
        EXPECT_EQ(w.ActiveControl(), &w.lstDias);
        EXPECT_EQ(w.txtFita.Text(), kDec20);
        EXPECT_TRUE(w.txtFita.Locked);

        w.injectKey(vk::Down, 0);
        EXPECT_EQ(w.txtFita.Text(), kDec20Second);
        w.injectKey(vk::End, 0);
        EXPECT_EQ(w.txtFita.Text(), kDec19);
        w.injectKey(vk::Down, 0);  // stays on the last
        EXPECT_EQ(w.lstDias.ListIndex, 2);
        w.injectKey(vk::Home, 0);
        EXPECT_EQ(w.txtFita.Text(), kDec20);

        // Enter goes into the tape, where typing changes nothing.
        w.injectKey(vk::Return, 13);
        EXPECT_EQ(w.ActiveControl(), &w.txtFita);
        // Neither a typed character nor Backspace may change a kept tape, even with the focus in
        // the box.
        w.injectChar(QLatin1Char('7'));
        w.injectKey(vk::Back, 8);
        EXPECT_EQ(w.txtFita.Text(), kDec20);
        w.injectKey(vk::Escape, 27);
    });
    // Says that the last open window is the main form again, which means Escape has closed this
    // one.
    EXPECT_FALSE(m.fakes.windows.open.back() != m.form.get());
    // The main window's tape is untouched.
    EXPECT_EQ(m.form->txtFita.Text(), m.form->headerLine());
}

TEST(EarlierTapes, FindCopyAndPrintWorkOnTheTapeShown) {
    Kept m;
    // One answer for each of the two F3 presses. The tape has 7,50 once, so the first search
    // selects it and the second, going on from there, finds nothing.
    m.fakes.boxes.inputs = {QStringLiteral("7,50"), QStringLiteral("7,50")};
    m.open([&](frmFitas& w) {
        w.injectKey(vk::F3, 0);
        EXPECT_EQ(w.ActiveControl(), &w.txtFita);
        EXPECT_EQ(str(w.txtFita.SelText()), "7,50");
        // Copied as the calculator's own: the watcher does not add it.
        w.injectKey('C', 3, 2);
        EXPECT_EQ(m.fakes.clipboard.content.value_or(QString()), QStringLiteral("7,50"));
        EXPECT_EQ(m.form->ClipVisto, QStringLiteral("7,50"));
        w.injectKey(vk::F3, 0);                     // no second match
        ASSERT_EQ(m.fakes.boxes.shown.size(), 3u);  // two questions, one report
        EXPECT_EQ(str(m.fakes.boxes.shown[2].text), "Fim da Procura");
        w.injectKey('P', 16, 2);
        // The whole tape is printed after two empty lines, although "7,50" is still selected.
        EXPECT_EQ(m.fakes.printer.printed, QStringLiteral("\r\n\r\n") + kDec20);
        EXPECT_EQ(m.fakes.printer.documents, 1);
        w.injectKey(vk::Escape, 27);
    });
}

TEST(EarlierTapes, WithNothingKeptTheListSaysSo) {
    Machine m("en_US");
    m.start();
    bool ran = false;
    m.fakes.windows.whileModal = [&](Form& f) {
        ran = true;
        auto& w = static_cast<frmFitas&>(f);
        // The notice is itself a line of the list, so a list with one line does not mean that one
        // tape is kept.
        EXPECT_EQ(w.lstDias.List, QStringList{QStringLiteral("No earlier tape is kept yet.")});
        EXPECT_FALSE(w.cmdSalvar.Enabled);
        // The shortcut has to respect the disabled button as well: no file name may be asked for.
        w.injectKey('S', 19, 2);  // nothing to save
        EXPECT_TRUE(m.fakes.userFiles.asked.empty());
        w.injectKey(vk::Escape, 27);
    };
    m.form->mnuAnteriores.Click();
    EXPECT_TRUE(ran);
}

TEST(EarlierTapes, TheListLineIsInTheInterfaceLanguage) {
    Kept m("en_US");
    m.open([&](frmFitas& w) {
        ASSERT_FALSE(w.lstDias.List.isEmpty());
        // Day and words follow the interface language, while the total stays "20,00" with its
        // comma, because it is taken from the tape as it was written.
        EXPECT_EQ(str(w.lstDias.List[0]), "Friday, December 20, 2024  \u2014  6 lines  \u2014  total 20,00");
        EXPECT_EQ(str(w.cmdSalvar.Caption), "&Save As...");
        w.injectKey(vk::Escape, 27);
    });
}

// Save Tape As: the format by the file type chosen, the name's ending added
// when it has none, the folder kept for the next time.
TEST(SaveTape, EachFileTypeWritesItsFormatAndTheFolderIsRemembered) {
    Machine m;
    vq::frmCalcula& f = m.start();
    m.type("12,5+7,5=");
    auto& user = m.fakes.userFiles;
    // The file type left chosen, the name picked, the name the file must get and how its contents
    // must begin.
    struct Case {
        int type;
        const char* chosen;
        const char* written;
        const char* begins;
    };
    // The order of the rows matters: each one expects the dialog to open in the folder written to
    // by the row before. The second thus starts in /home/u and the third in /home/u/planilha.
    const Case cases[] = {
        {0, "/home/u/dia", "/home/u/dia.txt", " 21/12/2024 =========\n              12,50 +\n"},
        {1, "/home/u/planilha/dia.csv", "/home/u/planilha/dia.csv",
         "header,,,21/12/2024,\r\nentry,+,12.50,\"12,50\",\r\n"},
        {2, "/tmp/dia", "/tmp/dia.pdf", "\r\n\r\n 21/12/2024 ========="},
        // The ending typed wins over the type left chosen; another ending is kept and added to.
        {0, "/tmp/dia.CSV", "/tmp/dia.CSV", "header,,,21/12/2024,\r\n"},
        {1, "/tmp/dia.2024", "/tmp/dia.2024.csv", "header,,,21/12/2024,\r\n"},
    };
    // With no folder remembered yet, the first dialog starts in the home directory.
    QString folder = QDir::homePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        user.answer = UserFiles::Choice{QString::fromLatin1(c.chosen), c.type};
        f.injectKey('S', 19, 2);
        ASSERT_FALSE(user.asked.empty());
        EXPECT_EQ(str(user.asked.back().folder), str(folder));
        EXPECT_EQ(str(user.asked.back().name), "fita-2024-12-21.txt");
        EXPECT_EQ(user.asked.back().types.size(), 3);
        // value() gives empty bytes for a name that was not written, so a wrong ending fails here
        // just as wrong contents do.
        EXPECT_TRUE(user.written.value(QString::fromLatin1(c.written)).startsWith(c.begins));
        folder = QFileInfo(QString::fromLatin1(c.written)).absolutePath();
        EXPECT_EQ(m.setting("PastaFita").value_or(QString()), folder);
    }
    EXPECT_EQ(str(user.pdfFont.first), "courier new");
    EXPECT_TRUE(m.fakes.boxes.shown.empty());

    user.answer.reset();  // cancelled: nothing written, nothing said
    f.injectKey('S', 19, 2);
    // One file for each of the five cases, all under different names; the cancelled dialog adds
    // none.
    EXPECT_EQ(user.written.size(), 5);
    EXPECT_TRUE(m.fakes.boxes.shown.empty());
}

TEST(SaveTape, AWriteThatFailsIsReportedAndTheFolderStays) {
    Kept m;
    auto& user = m.fakes.userFiles;
    user.failing = true;
    // The folder is set beforehand so that the last check can tell "left as it was" from "never
    // stored".
    m.setting("PastaFita", QStringLiteral("/home/u"));
    user.answer = UserFiles::Choice{QStringLiteral("/sem/acesso/fita.csv"), 1};
    m.open([&](frmFitas& w) {
        w.injectKey(vk::Down, 0);
        w.injectKey('S', 19, 2);  // the kept day's tape, named by its day
        ASSERT_EQ(user.asked.size(), 1u);
        // The second tape of the day is chosen, yet the suggested name has the day alone, without
        // its number.
        EXPECT_EQ(str(user.asked[0].name), "fita-2024-12-20.txt");
        ASSERT_EQ(m.fakes.boxes.shown.size(), 1u);
        EXPECT_EQ(m.fakes.boxes.shown[0].icon, MsgIcon::Warning);
        // Just the beginning is compared, which leaves room for a reason after the file's name.
        EXPECT_TRUE(m.fakes.boxes.shown[0].text.startsWith(
            QStringLiteral("Não foi possível salvar a fita como /sem/acesso/fita.csv.")));
        w.injectKey(vk::Escape, 27);
    });
    EXPECT_EQ(m.setting("PastaFita").value_or(QString()), QStringLiteral("/home/u"));
}

TEST(SaveTape, TheNewCommandsCloseThePopupMenusCommandGroupInBothLanguages) {
    for (const char* locale : {"pt_BR", "en_US"}) {
        Machine m(locale);
        vq::frmCalcula& f = m.start();
        const auto& items = f.mnu1.Items;
        const auto at = std::find(items.begin(), items.end(), &f.mnuExtenso);
        ASSERT_NE(at, items.end());
        EXPECT_EQ(*(at + 1), &f.mnuAnteriores);
        EXPECT_EQ(*(at + 2), &f.mnuSalvar);
        // Still in the command group: Void Last Entry and the window's zoom and
        // look, added later, come before its separator.
        const auto end = std::find_if(at, items.end(), [](const vq::MenuItem* i) { return i->isSeparator(); });
        // Counted from mnuExtenso itself: the two new commands are 1 and 2, Void Last Entry 3,
        // zoom 4 and look 5, so the separator is 6 places on.
        EXPECT_EQ(end - at, 6);
        EXPECT_EQ(*(at + 4), &f.mnuZoom);
        EXPECT_EQ(*(at + 5), &f.mnuEscura);
        const bool pt = QLatin1String(locale) == QLatin1String("pt_BR");
        EXPECT_EQ(str(f.mnuAnteriores.Caption), pt ? "Fitas Anteriores..." : "Earlier Tapes...");
        EXPECT_EQ(str(f.mnuSalvar.Caption), pt ? "Salvar Fita Como..." : "Save Tape As...");
        EXPECT_EQ(str(f.mnuAnteriores.Shortcut), "Ctrl+O");
        EXPECT_EQ(str(f.mnuSalvar.Shortcut), "Ctrl+S");
    }
}

}  // namespace
