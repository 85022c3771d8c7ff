// The interest dialog on the fake platform: opened with Ctrl+J, typed into,
// pressed and closed, and the main window's tape read afterwards.
#include "interest/frm_juro.h"
#include "support/calc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using vq::frmJuro;
using vq::MsgIcon;
using vq::test::Calc;

// Texts are compared as UTF-8 std::string so that GoogleTest prints them legibly when a check
// fails.
std::string str(const QString& s) { return s.toStdString(); }
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Opens the dialog with Ctrl+J and runs `step` while it is up. The step
// must close it.
void withDialog(Calc& calc, const std::function<void(frmJuro&)>& step) {
    // The count is taken first so that the check at the end proves this key press opened one more
    // modal form. Without it, a shortcut that opened nothing would skip the step, and the checks
    // inside it would pass unrun.
    const std::size_t before = calc.platform.windows.modalForms.size();
    // The cast relies on the dialog being the form that the key opens. The hook refers to the
    // caller's step instead of copying it, so it is meant for this one call; each call installs
    // its own.
    calc.platform.windows.whileModal = [&](vq::Form& form) { step(static_cast<frmJuro&>(form)); };
    // Ctrl+J arrives as control code 10, J being the tenth letter. The step runs inside this call,
    // so the dialog has come and gone when it returns, and callers can read the main window's tape
    // straight afterwards.
    calc.type(QStringLiteral("\x0a"));
    ASSERT_EQ(calc.platform.windows.modalForms.size(), before + 1);
}

// Keys typed into the dialog: '\r' Enter, '\x1b' Escape, the rest as typed.
void type(frmJuro& d, const QString& keys) {
    // Keys go to whichever control has the focus at that moment, so a key that moves the focus
    // also redirects the rest of the string.
    for (QChar ch : keys) {
        if (ch == u'\r')
            d.injectKey(vq::vk::Return, 13);
        else if (ch == u'\x1b')
            d.injectKey(vq::vk::Escape, 27);
        else
            d.injectChar(ch);
    }
}

// The list starts at "02", so a count of 2 is index 0 and 12 is index 10. The count must lie
// between 2 and 50.
void choose(frmJuro& d, int count) { d.cbParcelas.ListIndex = count - 2; }

// One set of inputs for the dialog. The same input text lands in a different field depending on
// the mode, because the other field holds the result and is locked.
struct Plan {
    bool installment;  // the mode: find the instalment (else the rate)
    const char* V;
    int n;
    const char* input;  // P in the Interest mode, r in the Installment mode
    bool entrada;
};

// Fills the dialog the way a user does, presses Enter.
void fill(frmJuro& d, const Plan& p) {
    // The comma expression in the last argument presses the button before mouseUp is entered, and
    // its value is the true that mouseUp receives. The mode has to change before anything is
    // typed, since switching empties the instalment and swaps the locked field. Nothing is clicked
    // for the Interest mode, so the dialog must still be in its opening state.
    if (p.installment) d.mouseUp(d.Option2, 1, 0, 0, 0, (d.mouseDown(d.Option2, 1, 0, 0, 0), true));
    d.SetFocus(d.txtValVista);
    type(d, qs(p.V));
    choose(d, p.n);
    d.SetFocus(p.installment ? d.txtJuroAp : d.txtValPrest);
    type(d, qs(p.input));
    // The tick is set directly instead of clicked, because a click recalculates. The Enter below
    // is then the one calculation, which the hourglass check in the table test counts on.
    if (p.entrada) d.chkEntrada.Value = 1;
    // Enter works from any field here because Calculate is the dialog's default button.
    type(d, QStringLiteral("\r"));
}

// An unfinished 5+3 is left on the main window so that a report posted by mistake, or a total
// forced by the dialog, would show as a changed tape.
TEST(InterestDialog, OpensOverTheMainWindowAndClosingAtOncePostsNothing) {
    Calc calc({"en_US"});
    calc.type(QStringLiteral("5+3"));
    const QString tape = calc->txtFita.Text();
    // Unusual coordinates make sure that the dialog took its place from the main window and not
    // from a default.
    calc->Left = 4500;
    calc->Top = 1200;
    withDialog(calc, [&](frmJuro& d) {
        EXPECT_EQ(d.Left, 4500);
        EXPECT_EQ(d.Top, 1200);
        EXPECT_TRUE(d.active());
        EXPECT_FALSE(calc->active());
        ASSERT_FALSE(calc.platform.windows.onTopCalls.empty());
        // The last on-top call must be for the dialog and switch the state on. The cast to the
        // base form gives the pair the same type as the recorded one.
        EXPECT_EQ(calc.platform.windows.onTopCalls.back(), std::make_pair(static_cast<vq::Form*>(&d), true));
        EXPECT_EQ(d.ActiveControl(), &d.txtValVista);
        type(d, QStringLiteral("\x1b"));
        // The form object is still readable here: Escape unloads the dialog while the step is
        // running, and the step goes on to ask it for its state.
        EXPECT_FALSE(d.loaded());
    });
    EXPECT_EQ(calc->txtFita.Text(), tape);
    EXPECT_TRUE(calc->active());
    EXPECT_TRUE(calc.platform.boxes.shown.empty());
}

TEST(InterestDialog, CaptionsInBothLanguagesAndTheModesFields) {
    struct Case {
        const char* locale;
        const char* window;
        std::array<const char*, 7> labels;  // Label1(0) .. Label1(6)
        const char *option1, *option2, *calcular, *entrada;
    };
    // Captions are compared exactly, so the leading spaces and the ampersands that mark the access
    // keys count as part of the text.
    const Case cases[] = {
        {"en_US",
         " Calculate Built-in Interests",
         {"Fixed &Installment", "Amount &Monthly", "Inte&rest", "Initial &Value", "Final Value", "% a.m.",
          " &Looking for"},
         "Interest",
         "Installment",
         "&Calculate",
         "Loan with &Entrance (paying the 1º)"},
        {"pt_BR",
         " Calcular Juros Embutidos",
         {"&Prestação Fixa", "&Qtde. Parcelas", "&Juro", "&Valor à Vista", "Valor Final", "% a.m.", " E&ncontrar"},
         "Juro",
         "Prestação",
         "&Calcular",
         "Com &Entrada (1ª Parcela à Vista)"},
    };
    const vq::Color cyan = vq::rgb(192, 255, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        Calc calc({c.locale});
        withDialog(calc, [&](frmJuro& d) {
            EXPECT_EQ(str(d.Caption), c.window);
            for (int i = 0; i < 7; ++i) EXPECT_EQ(str(d.Label1[std::size_t(i)].Caption()), c.labels[std::size_t(i)]);
            EXPECT_EQ(str(d.Option1.Caption), c.option1);
            EXPECT_EQ(str(d.Option2.Caption), c.option2);
            EXPECT_EQ(str(d.cmdCalcular.Caption), c.calcular);
            EXPECT_EQ(str(d.chkEntrada.Caption), c.entrada);
            EXPECT_TRUE(d.cmdCalcular.Default);

            // The counts 02 to 50 make 49 entries. The check stops the step on a wrong size, so
            // that front and back are not taken from an empty list.
            ASSERT_EQ(d.cbParcelas.List.size(), 49);
            EXPECT_EQ(str(d.cbParcelas.List.front()), "02");
            EXPECT_EQ(str(d.cbParcelas.List.back()), "50");
            EXPECT_EQ(str(d.cbParcelas.Text()), "");

            // The Interest mode at start: the rate is the result.
            EXPECT_TRUE(d.Option1.Value);
            // A result field is locked, left out of the Tab order and coloured cyan. The three
            // properties go together and trade places with the mode.
            EXPECT_TRUE(d.txtJuroAp.Locked);
            EXPECT_FALSE(d.txtJuroAp.TabStop);
            EXPECT_EQ(d.txtJuroAp.BackColor, cyan);
            EXPECT_FALSE(d.txtValPrest.Locked);
            EXPECT_TRUE(d.txtValFinal.Locked);
            EXPECT_EQ(d.txtValFinal.BackColor, cyan);

            // The Installment mode: the instalment is the result, emptied.
            d.SetFocus(d.txtValPrest);
            // An instalment is typed before the switch, otherwise the empty field below would
            // prove nothing.
            type(d, QStringLiteral("250"));
            d.mouseDown(d.Option2, 1, 0, 0, 0);
            d.mouseUp(d.Option2, 1, 0, 0, 0, true);
            EXPECT_TRUE(d.Option2.Value);
            EXPECT_FALSE(d.Option1.Value);
            EXPECT_EQ(str(d.txtValPrest.Text()), "");
            EXPECT_TRUE(d.txtValPrest.Locked);
            EXPECT_FALSE(d.txtValPrest.TabStop);
            EXPECT_EQ(d.txtValPrest.BackColor, cyan);
            EXPECT_FALSE(d.txtJuroAp.Locked);
            EXPECT_TRUE(d.txtJuroAp.TabStop);
            // Choosing the mode also moves the focus to its input field, so the user can type the
            // rate at once.
            EXPECT_EQ(d.ActiveControl(), &d.txtJuroAp);
            // A locked field takes no typing.
            d.SetFocus(d.txtValPrest);
            type(d, QStringLiteral("9"));
            EXPECT_EQ(str(d.txtValPrest.Text()), "");
            type(d, QStringLiteral("\x1b"));
        });
    }
}

TEST(InterestDialog, KeyFilterTypesTheLocalesSeparatorSwallowsLettersAndKeepsNumLockOn) {
    struct Case {
        const char* locale;
        const char* typed;
        const char* field;
    };
    // Both the point and the comma become the locale's own separator, and other characters vanish
    // without a message. In the last row the minus, space, plus and percent sign are dropped from
    // "-1 2+.5%", which leaves 12.5.
    const Case cases[] = {
        {"pt_BR", "1a2.5", "12,5"},
        {"pt_BR", "12,5", "12,5"},
        {"en_US", "1x2,5", "12.5"},
        {"en_US", "-1 2+.5%", "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        Calc calc({c.locale});
        // NumLock starts switched off, so finding it on after the typing shows that the dialog
        // turned it on.
        calc.platform.keyboard.state[vq::vk::NumLock] = 0;
        withDialog(calc, [&](frmJuro& d) {
            type(d, qs(c.typed));
            EXPECT_EQ(str(d.txtValVista.Text()), c.field);
            EXPECT_EQ(calc.platform.keyboard.state[vq::vk::NumLock], 1);
            type(d, QStringLiteral("\x1b"));
        });
    }
    // The whole text is selected on entering a field: typing replaces it.
    Calc calc({"en_US"});
    withDialog(calc, [&](frmJuro& d) {
        type(d, QStringLiteral("123"));
        d.SetFocus(d.txtValPrest);
        d.SetFocus(d.txtValVista);
        EXPECT_EQ(d.txtValVista.SelLength(), 3);
        type(d, QStringLiteral("7"));
        EXPECT_EQ(str(d.txtValVista.Text()), "7");
        // The caret keys choose in the list.
        d.SetFocus(d.cbParcelas);
        // Nothing is chosen at first, so the first Down picks "02" and the second "03".
        for (int key : {vq::vk::Down, vq::vk::Down}) d.injectKey(key, 0);
        EXPECT_EQ(str(d.cbParcelas.Text()), "03");
        d.injectKey(vq::vk::Up, 0);
        EXPECT_EQ(str(d.cbParcelas.Text()), "02");
        d.injectKey(vq::vk::End, 0);
        EXPECT_EQ(str(d.cbParcelas.Text()), "50");
        // Down on the last entry stays there and does not wrap round to "02".
        d.injectKey(vq::vk::Down, 0);
        EXPECT_EQ(str(d.cbParcelas.Text()), "50");
        type(d, QStringLiteral("\x1b"));
    });
}

// The dialog's key filter drops every character but digits, the separator,
// Backspace and Escape; the keys of buttons, options and the list are the
// controls' own.
TEST(InterestDialog, TheKeyboardReachesEveryControl) {
    Calc calc({"en_US"});
    withDialog(calc, [&](frmJuro& d) {
        // The list: F4 and Alt+Down open and close it; digits typed one after
        // the other choose the count they spell.
        d.SetFocus(d.cbParcelas);
        d.injectKey(vq::vk::F4, 0);
        EXPECT_TRUE(d.cbParcelas.DroppedDown);
        // This second F4 closes the list again, so the Alt+Down that follows starts from a closed
        // list. The 4 passed with Down is the Alt flag.
        d.injectKey(vq::vk::F4, 0);
        d.injectKey(vq::vk::Down, 0, 4);
        EXPECT_TRUE(d.cbParcelas.DroppedDown);
        d.injectKey(vq::vk::Down, 0, 4);
        EXPECT_FALSE(d.cbParcelas.DroppedDown);
        // Opening and closing the list must not choose an entry by itself.
        EXPECT_EQ(str(d.cbParcelas.Text()), "");
        // The second digit has to join the first: taken alone, 2 would not lead to the entry "12".
        type(d, QStringLiteral("12"));
        EXPECT_EQ(str(d.cbParcelas.Text()), "12");

        // Space on Calculate presses it.
        d.SetFocus(d.txtValVista);
        type(d, QStringLiteral("1000"));
        d.SetFocus(d.txtValPrest);
        type(d, QStringLiteral("100"));
        d.SetFocus(d.cmdCalcular);
        // The same space that the filter drops from a typed number must still reach the button.
        d.injectKey(vq::vk::Space, ' ');
        EXPECT_EQ(str(d.txtJuroAp.Text()), "2.922855");
        // Space on the tick recalculates with the first instalment paid at once.
        d.SetFocus(d.chkEntrada);
        d.injectKey(vq::vk::Space, ' ');
        EXPECT_EQ(d.chkEntrada.Value, 1);
        EXPECT_EQ(str(d.txtJuroAp.Text()), "3.503154");

        // The arrows walk the two options, choosing as they go.
        d.SetFocus(d.Option1);
        // Choosing an option sends the focus on to that mode's input field, so the focus is put
        // back on the option before the next arrow key.
        d.injectKey(vq::vk::Right, 0);
        EXPECT_TRUE(d.Option2.Value);
        EXPECT_FALSE(d.Option1.Value);
        EXPECT_EQ(d.ActiveControl(), &d.txtJuroAp);  // the Installment mode's input
        d.SetFocus(d.Option2);
        d.injectKey(vq::vk::Up, 0);
        EXPECT_TRUE(d.Option1.Value);
        EXPECT_EQ(d.ActiveControl(), &d.txtValPrest);
        type(d, QStringLiteral("\x1b"));
    });
    EXPECT_TRUE(calc.platform.boxes.shown.empty());
}

TEST(InterestDialog, CalculatePressesGiveTheFieldsTheirResultsAndMessages) {
    struct Case {
        const char* what;
        Plan plan;
        const char* valPrest;
        const char* juroAp;
        const char* valFinal;
        const char* message;  // "" when none
        MsgIcon icon;
        // The expected control is given as a function because its address exists only once the
        // row's own dialog has been built.
        const vq::Control* (*focus)(const frmJuro&);
    };
    const auto calcular = [](const frmJuro& d) -> const vq::Control* { return &d.cmdCalcular; };
    const auto prest = [](const frmJuro& d) -> const vq::Control* { return &d.txtValPrest; };
    const auto juro = [](const frmJuro& d) -> const vq::Control* { return &d.txtJuroAp; };
    const auto prices = [](const frmJuro& d) -> const vq::Control* { return &d.txtValPrest; };
    // The final value is the rounded instalment times the count: 94.55 x 12 = 1,134.60. At rate 0
    // the instalment 1000 / 12 is cut to 83.33, so the final value is 999.96, four cents under the
    // price. Refused rows leave the final value empty, though the instalment is already rewritten
    // as money. The failed search differs: it comes after the final value, 2 x 1.00 = 2.00, has
    // been written.
    const Case cases[] = {
        {"rate", {false, "1000", 12, "100", false}, "100.00", "2.922855", "1,200.00", "", MsgIcon::None, calcular},
        {"rate, first paid at once",
         {false, "1000", 12, "100", true},
         "100.00",
         "3.503154",
         "1,200.00",
         "",
         MsgIcon::None,
         calcular},
        {"rate of 0", {false, "1200", 12, "100", false}, "100.00", "0", "1,200.00", "", MsgIcon::None, calcular},
        {"instalment", {true, "1000", 12, "2", false}, "94.55", "2", "1,134.60", "", MsgIcon::None, calcular},
        {"instalment, first paid at once",
         {true, "1000", 12, "2", true},
         "92.70",
         "2",
         "1,112.40",
         "",
         MsgIcon::None,
         calcular},
        {"instalment at rate 0", {true, "1000", 12, "0", false}, "83.33", "0", "999.96", "", MsgIcon::None, calcular},
        {"rate over 5 months",
         {false, "1000", 5, "250", false},
         "250.00",
         "7.930827",
         "1,250.00",
         "",
         MsgIcon::None,
         calcular},
        {"instalment at 10 % over 50 months",
         {true, "1000", 50, "10", false},
         "100.85",
         "10",
         "5,042.50",
         "",
         MsgIcon::None,
         calcular},
        {"instalment equal to the price",
         {false, "1000", 12, "1000", false},
         "1,000.00",
         "",
         "",
         "The value of the installment cannot be larger or equal to the initial value",
         MsgIcon::Warning,
         prest},
        {"instalment of zero",
         {false, "1000", 12, "0", false},
         "0.00",
         "",
         "",
         "Verify the Fixed Installment Field",
         MsgIcon::Warning,
         prices},
        {"no rate", {true, "1000", 12, "", false}, "", "", "", "Verify the Interest field", MsgIcon::Warning, juro},
        {"rate below -100 %",
         {false, "1000", 2, "1", false},
         "1.00",
         "Erro",
         "2.00",
         "Err Calculate. Verify all fields!",
         MsgIcon::Critical,
         prices},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new calculator, so the recorded boxes and hourglass calls belong to that
        // row alone.
        Calc calc({"en_US"});
        withDialog(calc, [&](frmJuro& d) {
            fill(d, c.plan);
            // The price is rewritten as money before the instalment and the rate are checked, so
            // refused rows show it formatted too.
            EXPECT_EQ(str(d.txtValVista.Text()), c.plan.V == std::string("1200") ? "1,200.00" : "1,000.00");
            EXPECT_EQ(str(d.txtValPrest.Text()), c.valPrest);
            EXPECT_EQ(str(d.txtJuroAp.Text()), c.juroAp);
            EXPECT_EQ(str(d.txtValFinal.Text()), c.valFinal);
            const auto& shown = calc.platform.boxes.shown;
            if (*c.message) {
                // Exactly one box must have come up; the check also guards the indexing below.
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(str(shown[0].text), c.message);
                EXPECT_EQ(shown[0].title, d.Caption);
                EXPECT_EQ(shown[0].icon, c.icon);
            } else {
                EXPECT_TRUE(shown.empty());
            }
            // The error exit leaves the focus where it was.
            if (c.icon != MsgIcon::Critical) {
                EXPECT_EQ(d.ActiveControl(), c.focus(d));
            }
            // One switch on and one off are expected for results, refusals and the failed search
            // alike, so each of these exits must restore the pointer.
            EXPECT_EQ(calc.platform.windows.waitCursor, (std::vector<bool>{true, false}));
            type(d, QStringLiteral("\x1b"));
        });
    }
}

// A missing price and a missing count are refused before the hourglass appears and before any
// field is rewritten; the later checks come after both.
TEST(InterestDialog, FirstChecksComeBeforeTheHourglass) {
    Calc calc({"pt_BR"});
    withDialog(calc, [&](frmJuro& d) {
        type(d, QStringLiteral("\r"));
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        EXPECT_EQ(str(calc.platform.boxes.shown[0].text), "Preencha o Valor do Produto à Vista");
        EXPECT_EQ(str(calc.platform.boxes.shown[0].title), " Calcular Juros Embutidos");
        EXPECT_EQ(d.ActiveControl(), &d.txtValVista);
        // No focus is set here: the first refusal has already put it on the price field.
        type(d, QStringLiteral("1234,5\r"));
        ASSERT_EQ(calc.platform.boxes.shown.size(), 2u);
        EXPECT_EQ(str(calc.platform.boxes.shown[1].text), "Informe a Quantidade de Parcelas");
        EXPECT_EQ(d.ActiveControl(), &d.cbParcelas);
        // Two refusals have passed without touching the pointer, and the price still reads as
        // typed, 1234,5. It turns into 1.234,50 only when the calculation below gets past both
        // checks.
        EXPECT_TRUE(calc.platform.windows.waitCursor.empty());
        EXPECT_EQ(str(d.txtValVista.Text()), "1234,5");
        choose(d, 12);
        d.SetFocus(d.txtValPrest);
        type(d, QStringLiteral("100\r"));
        EXPECT_EQ(str(d.txtValVista.Text()), "1.234,50");
        EXPECT_EQ(calc.platform.boxes.shown.size(), 2u);
        type(d, QStringLiteral("\x1b"));
    });
}

// Both worked examples, English locale, on a tape closed by its header.
TEST(InterestReport, WorkedExamplesLineByLine) {
    struct Case {
        Plan plan;
        const char* rate;
        QString tape;
    };
    // The sign ending a line tells what is done with the next figure. In the first plan 1,000.00
    // plus 2.655072 % is 1,026.55, less 520.00 is 506.55, and a second month brings 520.00, less
    // 520.00 is 0.00. The interest is 2 x 520 - 1000 = 40.00. In the second plan 350.00 is taken
    // off before any interest, leaving 650.00, and two months follow; the interest is 3 x 350 -
    // 1000 = 50.00.
    const Case cases[] = {
        {{false, "1000", 2, "520", false},
         "2.655072",
         Calc::lines({" ====================", "        INITAL VALUE ", "          $ 1,000.00 ",
                      "      AMOUNT MONTHLY ", "                02 x ", "         INSTALLMENT ",
                      "            $ 520.00 ", "            INTEREST ", "          % 2.655072 ",
                      " CALCULATE===========", "           1,000.00 T", "           1,000.00 +",
                      "        (%)2.655072 =", "           1,026.55 -", " 01ª         520.00 =",
                      "             506.55 +", "        (%)2.655072 =", "             520.00 -",
                      " 02ª         520.00 =", "               0.00 T", "",
                      "     AMOUNT INTEREST ", "             $ 40.00 ", " ===================="})},
        {{false, "1000", 3, "350", true},
         "5.08616",
         Calc::lines(
             {" ====================", "        INITAL VALUE ", "          $ 1,000.00 ", "      AMOUNT MONTHLY ",
              "                03 x ", "         INSTALLMENT ", "            $ 350.00 ", "            INTEREST ",
              "           % 5.08616 ", " CALCULATE===========", "           1,000.00 T", "        (1º IN CASH) ",
              "           1,000.00 -", " 01ª         350.00 =", "             650.00 +", "         (%)5.08616 =",
              "             683.06 -", " 02ª         350.00 =", "             333.06 +", "         (%)5.08616 =",
              "             350.00 -", " 03ª         350.00 =", "               0.00 T", "",
              "     AMOUNT INTEREST ", "             $ 50.00 ", " ===================="})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        Calc calc({"en_US"});
        withDialog(calc, [&](frmJuro& d) {
            fill(d, c.plan);
            EXPECT_EQ(str(d.txtJuroAp.Text()), c.rate);
            type(d, QStringLiteral("\x1b"));
        });
        // The tape is read after the dialog has closed, because closing is what posts the report.
        EXPECT_EQ(str(calc.tapeBody()), str(c.tape));
        // A reset calculation afterwards.
        EXPECT_EQ(str(calc->lblVisor[0].Caption()), "0.00");
        EXPECT_EQ(str(calc->lblVisor[1].Caption()), "000");
        EXPECT_EQ(str(calc->Tag), "+");
    }
}

TEST(InterestReport, PortugueseLinesAndTheTickRecalculating) {
    Calc calc({"pt_BR"});
    withDialog(calc, [&](frmJuro& d) {
        fill(d, {false, "1000", 12, "100", false});
        EXPECT_EQ(str(d.txtJuroAp.Text()), "2,922855");
        // Ticking recomputes at once, with the first instalment paid at once.
        d.mouseDown(d.chkEntrada, 1, 0, 0, 0);
        d.mouseUp(d.chkEntrada, 1, 0, 0, 0, true);
        EXPECT_EQ(str(d.txtJuroAp.Text()), "3,503154");
        type(d, QStringLiteral("\x1b"));
    });
    const QStringList lines = calc.tapeBody().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(str(lines[1]), "       VALOR À VISTA ");
    EXPECT_EQ(str(lines[2]), "          $ 1.000,00 ");
    EXPECT_EQ(str(lines[3]), "        QTD.PARCELAS ");
    EXPECT_EQ(str(lines[5]), "         VLR.PARCELA ");
    EXPECT_EQ(str(lines[7]), "                JURO ");
    EXPECT_EQ(str(lines[9]), " CÁLCULO=============");
    EXPECT_EQ(str(lines[11]), "        (1ª À VISTA) ");
    EXPECT_EQ(str(lines[13]), " 01ª         100,00 =");
    EXPECT_EQ(str(lines[15]), "        (%)3,503154 =");
    // Eleven months, numbered from 02.
    EXPECT_EQ(calc.tapeBody().count(QStringLiteral("ª         100,00 =")), 12);
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral(" 12ª         100,00 =")));
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral("          JURO TOTAL \r\n            $ 200,00 \r\n")));
}

TEST(InterestReport, AnOpenCalculationIsTotalledFirstAndAnEntryIsNeverAdded) {
    struct Case {
        const char* typed;
        QString before;  // the tape body before the report
    };
    // The expected text covers what stands before the report: the sum's lines, its entry count,
    // its total and a closing rule.
    const Case cases[] = {
        // The 3 still in the entry is dropped: the total is 5.
        {"5+3", Calc::lines({"               5.00 =", " 001                 ", "               5.00 T",
                             " ===================="})},
        // A number typed on a closed tape is not added by the report's lines.
        {"5+3=7", Calc::lines({"               5.00 +", "               3.00 =", " 002                 ",
                               "               8.00 T", " ===================="})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Calc calc({"en_US"});
        calc.type(qs(c.typed));
        withDialog(calc, [&](frmJuro& d) {
            fill(d, {false, "1000", 2, "520", false});
            type(d, QStringLiteral("\x1b"));
        });
        const QString body = calc.tapeBody();
        const QString& before = c.before;
        EXPECT_TRUE(body.startsWith(before)) << str(body);
        // The report opens with a rule of its own right after the one closing the sum, so two
        // rules follow each other on the tape.
        EXPECT_EQ(str(body.mid(before.size()).section(QStringLiteral("\r\n"), 0, 1)),
                  " ====================\r\n        INITAL VALUE ");
        // The report's two totals are its opening 1,000.00 and its closing 0.00. A fourth would
        // mean that a sum already closed was totalled again.
        EXPECT_EQ(body.count(QStringLiteral(" T\r\n")), 3);  // the total, the report's two
        EXPECT_EQ(str(calc->lblVisor[1].Caption()), "000");
        // The number left in the entry is discarded, not kept for the next calculation.
        EXPECT_EQ(str(calc->txtEntrada.Text()), "0");
    }
}

TEST(InterestReport, NothingPostedWithoutAPlanInTheFields) {
    // Each step leaves the dialog open with a rate that is no number, either "Erro" or empty, and
    // the loop below closes it.
    const std::function<void(frmJuro&)> steps[] = {
        // A failed search shows "Erro".
        [](frmJuro& d) {
            fill(d, {false, "1000", 2, "1", false});
        },
        // A refused instalment: no rate.
        [](frmJuro& d) {
            fill(d, {false, "1000", 12, "1000", false});
        },
        // Fields typed, never calculated.
        [](frmJuro& d) {
            // The price field has the focus when the dialog opens, so the typing needs no
            // SetFocus.
            type(d, QStringLiteral("1000"));
            choose(d, 12);
        },
    };
    for (const auto& step : steps) {
        Calc calc({"en_US"});
        // The sum is left open on purpose: totalling it before finding that there is nothing to
        // report would change the tape.
        calc.type(QStringLiteral("5+"));
        const QString tape = calc->txtFita.Text();
        withDialog(calc, [&](frmJuro& d) {
            step(d);
            type(d, QStringLiteral("\x1b"));
        });
        EXPECT_EQ(calc->txtFita.Text(), tape);
        EXPECT_EQ(str(calc->Tag), "+");
    }
}

TEST(InterestReport, AFullTapeIsOfferedForClearingAndTheReportFollowsEither) {
    for (const vq::MsgResult answer : {vq::MsgResult::No, vq::MsgResult::Yes}) {
        Calc calc({"en_US"});
        // The tape is filled past its limit directly, which is quicker than typing. The check
        // after it matters because below the limit the question would not come up.
        calc->postBlock(QStringList(1100, QStringLiteral("             1.00 +")));
        ASSERT_GT(calc->txtFita.Text().size(), vq::kTapeLimit);
        // The answer is queued before the dialog opens, since the question is asked while the
        // dialog's call is still running.
        calc.platform.boxes.answers.push_back(answer);
        withDialog(calc, [&](frmJuro& d) {
            fill(d, {false, "1000", 2, "520", false});
            type(d, QStringLiteral("\x1b"));
        });
        // One box means that the question comes once for the whole report and not again for its
        // later lines.
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        EXPECT_EQ(calc.platform.boxes.shown[0].buttons, vq::MsgButtons::YesNo);
        // After No the old lines stay and the tape remains over the limit; after Yes they are gone
        // and the report alone fits well under it. Both tapes must end with the report's last
        // lines, where the interest is 2 x 520 - 1000 = 40.00.
        EXPECT_EQ(calc->txtFita.Text().size() > vq::kTapeLimit, answer == vq::MsgResult::No);
        EXPECT_TRUE(
            calc->txtFita.Text().endsWith(QStringLiteral("             $ 40.00 \r\n ====================\r\n")));
    }
}

}  // namespace
