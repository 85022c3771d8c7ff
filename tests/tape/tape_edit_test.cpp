// Editing the tape: starting, typing, each way of leaving, and the keys on
// the locked tape.
#include "support/calc.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace vq;
using vq::test::Calc;
using vq::test::CalcOptions;

// Turns the text into UTF-8, so it compares with the accented literals below and a failed check
// prints readable text.
std::string str(const QString& s) { return s.toStdString(); }

// One key both opens and closes the edit, so the tests call this in pairs; a lone call leaves the
// tape open.
void f2(Calc& calc) { calc->injectKey(vk::F2, 0); }

bool editing(Calc& calc) { return !calc->txtFita.Locked; }

// What must hold whenever no edit is open: after every way of closing one, and also when a start
// was refused. MaxLength 0 and the coloured background are the counterparts of the limit and the
// white that an edit sets.
void expectLocked(Calc& calc) {
    EXPECT_TRUE(calc->txtFita.Locked);
    EXPECT_TRUE(calc->KeyPreview);
    EXPECT_FALSE(calc->mnuEditar.Checked);
    EXPECT_EQ(calc->txtFita.MaxLength, 0);
    EXPECT_EQ(calc->txtFita.BackColor, rgb(255, 192, 128));
}

TEST(TapeEdit, StartingUnlocksTheTapeForTyping) {
    Calc calc;
    f2(calc);
    ASSERT_TRUE(editing(calc));
    EXPECT_TRUE(calc->mnuEditar.Checked);
    EXPECT_FALSE(calc->KeyPreview);
    EXPECT_EQ(calc->ActiveControl(), &calc->txtFita);
    EXPECT_EQ(calc->txtFita.BackColor, rgb(255, 255, 255));
    // Starting writes one blank, the left margin of the first note line, and leaves the caret
    // behind it.
    EXPECT_EQ(str(calc.tapeBody()), " ");
    EXPECT_EQ(calc->txtFita.SelStart(), int(calc->txtFita.Text().size()));
    // The limit is a length for the whole tape, so it is counted from the current text, with the
    // blank already in it. That leaves 19 characters to type: blank + 19 + closing blank = 21, the
    // width of a number line such as "12,50 +" with its padding.
    EXPECT_EQ(calc->txtFita.MaxLength, int(calc->txtFita.Text().size()) + 19);
}

TEST(TapeEdit, TypingEnterAndF2LeaveCommentLinesAndTheSeparator) {
    // The arrays behind `body` live as long as `cases`, which is initialized in place. A Case
    // copied out to outlive it would be left with a dangling list.
    struct Case {
        const char* name;
        const char* keys;  // typed between F2 and F2
        std::initializer_list<const char*> body;
    };
    // Closing adds a blank, a line break and the separator, but an edit holding only its starting
    // blank gets just the separator, without an empty note. In "Bus 12\bX" the digits vanish and
    // the space stays, so the backspace removes that space and "BusX" is left. In "Lunch\r\b" it
    // removes the blank that Enter put on the new line, hence the separator at the margin. The
    // literal with \xb1 is split because the hex escape would otherwise take in the following c.
    const Case cases[] = {
        {"nothing typed", "", {" ===================="}},
        {"two words", "Lunch\rTaxi", {" Lunch ", " Taxi ", " ===================="}},
        {"enter closes the line", "Lunch\r", {" Lunch ", " ===================="}},
        {"digits are dropped, backspace deletes", "Bus 12\bX", {" BusX ", " ===================="}},
        {"a line holds 19 characters",
         "abcdefghijklmnopqrstuvwxyz",
         {" abcdefghijklmnopqrs ", " ===================="}},
        {"the limit starts again after Enter",
         "abcdefghijklmnopqrst\rxy",
         {" abcdefghijklmnopqrs ", " xy ", " ===================="}},
        // Ending on a bare line break: no leading blank.
        {"ending right after a line break", "Lunch\r\b", {" Lunch ", "===================="}},
        {"quotes and what the tape file cannot hold are refused",
         "a\"b\xce\xb1"
         "c",
         {" abc ", " ===================="}},
        {"accents and the euro sign are kept", "Almoço é pão €", {" Almoço é pão € ", " ===================="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calc calc;
        f2(calc);
        calc.type(QString::fromUtf8(c.keys));
        f2(calc);
        EXPECT_EQ(str(calc.tapeBody()), str(Calc::lines(c.body)));
        expectLocked(calc);
        // Closing with F2 also hands the focus back to the entry, so the next digits are a
        // calculation.
        EXPECT_EQ(calc->ActiveControl(), &calc->txtEntrada);
    }
}

// The note is left without Enter, so each way out has to finish the line itself as well as lock
// the tape. All of them must give the same two lines as F2.
TEST(TapeEdit, EachWayOfLeavingTheTapeClosesTheEdit) {
    struct Case {
        const char* name;
        std::function<void(Calc&)> leave;
    };
    const Case cases[] = {
        {"F2", [](Calc& c) { f2(c); }},
        {"Tab", [](Calc& c) { c->injectKey(vk::Tab, 9); }},
        {"a click on a keypad key",
         [](Calc& c) {
             c->mouseDown(c->chkMais, LeftButton, 0, 0, 0);
             c->mouseUp(c->chkMais, LeftButton, 0, 0, 0, false);
         }},
        {"Edit List in the popup menu",
         [](Calc& c) {
             // The choice is set before the click because the popup is answered during the click.
             // "Edit List" has to end the running edit here, not start a second one.
             c.platform.windows.choice = &c->mnuEditar;
             c->lblMenu.Click();
         }},
        {"Edit List in the popup menu from the display",
         [](Calc& c) {
             c.platform.windows.choice = &c->mnuEditar;
             c->lblVisor_MouseUp(0, RightButton, 0, 0, 0);
         }},
        {"a modal dialog",
         [](Calc& c) {
             // The dialog is a local, so the hook closes it from inside showModal, and it is
             // destroyed only after that call has returned.
             Form dialog(c.platform.services);
             c.platform.windows.whileModal = [&c](Form& f) { c.platform.windows.close(f); };
             c.platform.windows.showModal(dialog);
         }},
        {"closing the program",
         [](Calc& c) {
             // The answer is queued first, since the question comes up during the close.
             c.platform.boxes.answers.push_back(MsgResult::No);  // the day's about box
             c.platform.windows.close(c.form());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calc calc;
        f2(calc);
        calc.type("Lunch");
        c.leave(calc);
        EXPECT_EQ(str(calc.tapeBody()), str(Calc::lines({" Lunch ", " ===================="})));
        expectLocked(calc);
        // Guards the dialog case: the edit must not be closed at the price of a form left open.
        EXPECT_FALSE(calc.platform.windows.modalUp());
    }
}

// The menu shows the edit going on: "Edit List" checked ends it, and what
// is typed next is a calculation again, not a note.
TEST(TapeEdit, EditListInThePopupWhileEditingEndsTheEdit) {
    Calc calc;
    f2(calc);
    calc.type("x");
    // The tick is read while the menu is up and kept in a local, because by the time Click returns
    // the edit is closed and the tick is off again.
    bool checkedInMenu = false;
    calc.platform.windows.whilePopup = [&](MenuItem&) { checkedInMenu = calc->mnuEditar.Checked; };
    calc.platform.windows.choice = &calc->mnuEditar;
    calc->lblMenu.Click();
    EXPECT_TRUE(checkedInMenu);
    expectLocked(calc);
    calc.type("5+3=");
    // The note and its separator come from the edit; all lines after them come from "5+3=": two
    // numbers, the count 002, the total and a separator of its own.
    EXPECT_EQ(str(calc.tapeBody()), str(Calc::lines({" x ", " ====================", "               5,00 +",
                                                     "               3,00 =", " 002                 ",
                                                     "               8,00 T", " ===================="})));
    EXPECT_EQ(str(calc->lblVisor[0].Caption()), "8,00");
}

// Choosing nothing does nothing: the edit goes on where it was.
TEST(TapeEdit, ThePopupClosedWithoutAChoiceKeepsTheEdit) {
    Calc calc;
    f2(calc);
    calc.type("Lun");
    calc->lblMenu.Click();
    calc->lblVisor_MouseUp(0, RightButton, 0, 0, 0);
    // One popup from the label and one from the right-click. With no choice set, neither runs a
    // command.
    EXPECT_EQ(calc.platform.windows.popups, 2);
    ASSERT_TRUE(editing(calc));
    EXPECT_TRUE(calc->mnuEditar.Checked);
    EXPECT_EQ(calc->ActiveControl(), &calc->txtFita);
    calc.type("ch");
    f2(calc);
    // "Lun" and "ch" join into one word only if the caret, the line and the limit survived both
    // popups; a closed and reopened edit would leave two notes.
    EXPECT_EQ(str(calc.tapeBody()), str(Calc::lines({" Lunch ", " ===================="})));
}

// Every other command of the popup, chosen while editing, closes the edit
// once and then does what it does, once: a toggle run twice would look
// untouched, a command run into the open edit would write into the note.
TEST(TapeEdit, EveryPopupCommandChosenWhileEditingRunsOnceAfterTheEdit) {
    // `item` is a function rather than a reference because each case builds its own form, and the
    // menu item exists only then. The lambdas spell out MenuItem& since a deduced return type
    // would be a copy, whose address is useless as the choice.
    struct Case {
        const char* name;
        MenuItem& (*item)(frmCalcula&);
        std::function<void(Calc&)> done;  // expects what the command did
        bool clearsTape = false;
    };
    // Dates and Interest open a modal form; this hook closes it so that the click can return. It
    // is set for all cases and does nothing where no form opens.
    const auto closeDialog = [](Calc& c) {
        c.platform.windows.whileModal = [&c](Form& f) { c.platform.windows.close(f); };
    };
    const Case cases[] = {
        {"Help", [](frmCalcula& f) -> MenuItem& { return f.mnuAjuda; },
         [](Calc& c) {
             ASSERT_EQ(c.platform.boxes.shown.size(), 2u);  // the help, then the about box
             EXPECT_TRUE(c.platform.boxes.shown[0].title.startsWith(QStringLiteral(" Ajuda")));
         }},
        {"Find", [](frmCalcula& f) -> MenuItem& { return f.mnuLocalizar; },
         [](Calc& c) {
             // Only one input was queued, so an empty queue shows that Find asked; the text it
             // selects is the note just closed.
             EXPECT_TRUE(c.platform.boxes.inputs.empty());
             EXPECT_EQ(str(c->txtFita.SelText()), "x");
         }},
        {"Hide the keypad", [](frmCalcula& f) -> MenuItem& { return f.mnuOcultar; },
         [](Calc& c) {
             // Off at the start, so a single run turns it on and a second would turn it off again.
             EXPECT_TRUE(c->mnuOcultar.Checked);
             EXPECT_FALSE(c->fraTeclado.Visible);
         }},
        {"Dates", [](frmCalcula& f) -> MenuItem& { return f.mnuData; },
         [](Calc& c) { EXPECT_EQ(c.platform.windows.modalForms.size(), 1u); }},
        {"Time mode", [](frmCalcula& f) -> MenuItem& { return f.mnuTempo; },
         [](Calc& c) { EXPECT_TRUE(c->mnuTempo.Checked); }},
        {"Another calculator", [](frmCalcula& f) -> MenuItem& { return f.mnuOutra; },
         [](Calc& c) { EXPECT_EQ(c.platform.processes.selfStarts, 1); }},
        {"The system calculator", [](frmCalcula& f) -> MenuItem& { return f.mnuWindows; },
         [](Calc& c) { EXPECT_EQ(c.platform.processes.calculatorStarts, 1); }},
        {"Fixed decimals", [](frmCalcula& f) -> MenuItem& { return f.mnuDecimal; },
         [](Calc& c) { EXPECT_FALSE(c->mnuDecimal.Checked); }},
        {"Interest", [](frmCalcula& f) -> MenuItem& { return f.mnuJuro; },
         [](Calc& c) { EXPECT_EQ(c.platform.windows.modalForms.size(), 1u); }},
        {"Copy", [](frmCalcula& f) -> MenuItem& { return f.mnuCopiar; },
         [](Calc& c) { EXPECT_EQ(c.platform.clipboard.content, QStringLiteral("20,00")); }},
        {"Amount in words", [](frmCalcula& f) -> MenuItem& { return f.mnuExtenso; },
         [](Calc& c) {
             EXPECT_EQ(c.platform.boxes.shown.size(), 1u);
             EXPECT_TRUE(c.platform.clipboard.content.value_or(QString()).contains(QStringLiteral("VINTE REAIS")));
         }},
        {"Always on top (on from the start)", [](frmCalcula& f) -> MenuItem& { return f.mnuVisivel; },
         [](Calc& c) {
             EXPECT_FALSE(c->mnuVisivel.Checked);
             // The start-up calls were cleared before the click, so this one call belongs to the
             // command.
             ASSERT_EQ(c.platform.windows.onTopCalls.size(), 1u);
             EXPECT_FALSE(c.platform.windows.onTopCalls[0].second);
         }},
        {"Clear the tape", [](frmCalcula& f) -> MenuItem& { return f.mnuLimpar; },
         [](Calc& c) {
             // The one box is the question, answered with the queued Yes. The closed note and its
             // separator go with the rest of the tape.
             EXPECT_EQ(c.platform.boxes.shown.size(), 1u);
             EXPECT_EQ(str(c.tapeBody()), "");
         },
         true},
        {"Print small", [](frmCalcula& f) -> MenuItem& { return f.mnuImprimir[0]; },
         [](Calc& c) { EXPECT_EQ(c.platform.printer.documents, 1); }},
        {"Print big", [](frmCalcula& f) -> MenuItem& { return f.mnuImprimir[1]; },
         [](Calc& c) { EXPECT_EQ(c.platform.printer.documents, 1); }},
        {"Enter adds", [](frmCalcula& f) -> MenuItem& { return f.mnuEnter; },
         [](Calc& c) {
             EXPECT_TRUE(c->mnuEnter.Checked);
             EXPECT_EQ(c.platform.boxes.shown.size(), 1u);  // its notice, once
         }},
        {"Enter totals", [](frmCalcula& f) -> MenuItem& { return f.mnuIgual; },
         [](Calc& c) {
             EXPECT_TRUE(c->mnuIgual.Checked);
             EXPECT_FALSE(c->mnuEnter.Checked);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calc calc;
        // The calculation is finished with "=" because an edit is refused while one is open. Its
        // total, 20,00, is what Copy and Amount in words work on later.
        calc.type("5+15=");
        closeDialog(calc);
        calc.platform.boxes.defaultAnswer = MsgResult::Ok;
        calc.platform.boxes.answers.push_back(MsgResult::Yes);  // clearing the tape asks first
        calc.platform.boxes.inputs.push_back(QStringLiteral("x"));
        f2(calc);
        calc.type("x");
        // Taken with the edit still open, so it ends in " x" without the closing blank or a line
        // break.
        const QString before = calc->txtFita.Text();
        calc.platform.windows.onTopCalls.clear();  // the start-up's own
        calc.platform.windows.choice = &c.item(calc.form());
        calc->lblMenu.Click();
        expectLocked(calc);
        EXPECT_EQ(calc.platform.windows.popups, 1);
        if (!c.clearsTape) {
            // Exactly what closing adds: the closing blank, the line break and the separator line.
            const QString closed = before + QStringLiteral(" \r\n ====================\r\n");
            // Only the beginning is compared, as a command may write its own lines after the
            // separator.
            EXPECT_EQ(str(calc->txtFita.Text().left(closed.size())), str(closed));
            EXPECT_EQ(calc->txtFita.Text().count(QStringLiteral(" x ")), 1);
        }
        // Runs last, with the edit already checked. An ASSERT that fails inside `done` leaves only
        // that lambda, and the loop goes on.
        c.done(calc);
    }
}

TEST(TapeEdit, RefusedWhileACalculationIsOpen) {
    for (const CalcOptions& options : {CalcOptions{"pt_BR"}, CalcOptions{"en_US"}}) {
        Calc calc(options);
        // The trailing "+" leaves the sum waiting for its next number, which is what makes F2
        // refuse.
        calc.type("5+");
        const QString tape = calc->txtFita.Text();
        f2(calc);
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        const auto& box = calc.platform.boxes.shown[0];
        EXPECT_EQ(box.icon, MsgIcon::Warning);
        if (QString::fromLatin1(options.locale) == QStringLiteral("pt_BR")) {
            EXPECT_EQ(str(box.text),
                      "Você só pode editar ou alterar a lista (fita) após terminar o cálculo que está em "
                      "andamento.");
            EXPECT_EQ(str(box.title), " Atenção");
        } else {
            EXPECT_EQ(str(box.text),
                      "You only can edit or alter the list (ribbon) after finishing the calculation that "
                      "is in process.");
            EXPECT_EQ(str(box.title), " Attention");
        }
        // Not even the starting blank may be written when the edit is refused.
        EXPECT_EQ(str(calc->txtFita.Text()), str(tape));
        expectLocked(calc);
    }
}

// The blank that starts an edit must not take a number typed before it.
TEST(TapeEdit, StartingAnEditDoesNotAddTheTypedNumber) {
    Calc calc;
    calc.type("5");
    f2(calc);
    f2(calc);
    calc.type("+3=");
    // The empty edit leaves only a separator. The 5 stayed in the entry, so "+" enters it after
    // that line; had the blank added it, 5,00 would stand above the separator.
    EXPECT_EQ(str(calc.tapeBody()), str(Calc::lines({" ====================", "               5,00 +",
                                                     "               3,00 =", " 002                 ",
                                                     "               8,00 T", " ===================="})));
    EXPECT_EQ(str(calc->lblVisor[0].Caption()), "8,00");
}

// A command from the popup that feeds "=" finds the tape closed and locked.
TEST(TapeEdit, APopupCommandRunsAfterTheEditIsClosed) {
    Calc calc;
    calc.type("5+15=");
    f2(calc);
    calc.type(" Lunch");
    calc.platform.windows.choice = &calc->mnuTempo;
    calc->lblMenu.Click();
    expectLocked(calc);
    // Two blanks in front: the one that starts the edit and the one typed before "Lunch".
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral("  Lunch \r\n ====================\r\n")));
    // A second closing blank would mean that the edit was closed twice or that the command wrote
    // into it.
    EXPECT_FALSE(calc.tapeBody().contains(QStringLiteral("Lunch  ")));
    EXPECT_TRUE(calc->mnuTempo.Checked);
    // Typing works again.
    calc.type("7");
    EXPECT_EQ(str(calc->txtEntrada.Text()), "7");
}

TEST(TapeEdit, PasteGoesThroughTheSameFilterAndLimit) {
    Calc calc;
    f2(calc);
    calc.platform.clipboard.content = QStringLiteral("Taxi 12\"x\"\nBus\r\nabcdefghijklmnopqrstuvwxyz\rend");
    calc->injectKey('V', 0, 2);
    f2(calc);
    // Digits and quotes drop out, so "Taxi 12"x"" becomes "Taxi x". \n, \r\n and \r each count as
    // one line break, so no empty note follows "Bus". The alphabet is cut after its 19th letter,
    // s, and "end" starts with a fresh limit.
    EXPECT_EQ(str(calc.tapeBody()),
              str(Calc::lines({" Taxi x ", " Bus ", " abcdefghijklmnopqrs ", " end ", " ===================="})));
    // On the locked tape a paste does nothing.
    const QString tape = calc->txtFita.Text();
    // Closing the edit moved the focus to the entry, so the tape has to be focused again for the
    // key to reach it.
    calc->SetFocus(calc->txtFita);
    calc->injectKey(45, 0, 1);
    EXPECT_EQ(str(calc->txtFita.Text()), str(tape));
}

// "Once" is the point: a key handled by the tape and again by the entry would show 77 for 7. In
// "72" the first digit moves the focus and the second is typed straight into the entry.
TEST(TapeEdit, KeysOnTheLockedTapeGoToTheEntryOnce) {
    struct Case {
        const char* name;
        const char* keys;
        const char* entry;
        const char* display;
    };
    const Case cases[] = {
        {"a digit", "7", "7", "7,00"},
        {"two digits", "72", "72", "72,00"},
        {"the decimal key", ",5", "0,5", "0,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calc calc;
        calc.type("5+");
        const QString tape = calc->txtFita.Text();
        calc->SetFocus(calc->txtFita);
        calc.type(c.keys);
        EXPECT_EQ(calc->ActiveControl(), &calc->txtEntrada);
        EXPECT_EQ(str(calc->txtEntrada.Text()), c.entry);
        EXPECT_EQ(str(calc->lblVisor[0].Caption()), c.display);
        EXPECT_EQ(str(calc->txtFita.Text()), str(tape));
    }
    // Moving through the tape keeps it.
    Calc calc;
    // Focused once for the whole loop, so a key that moves the focus away also fails the keys
    // after it.
    calc->SetFocus(calc->txtFita);
    for (int key : {vk::Up, vk::Down, vk::Left, vk::Right, vk::PageUp, vk::PageDown, vk::Home, vk::End}) {
        calc->injectKey(key, 0);
        EXPECT_EQ(calc->ActiveControl(), &calc->txtFita) << key;
    }
}

}  // namespace
