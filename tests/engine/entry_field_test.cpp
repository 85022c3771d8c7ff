// The hidden entry field: its filter, its change handling in both decimal
// modes, its limits, and the keypad keys that feed it.
#include "support/calc.h"

#include <gtest/gtest.h>

using vq::test::Calc;
using vq::test::CalcOptions;

namespace {

// One typed sequence and the two texts it must leave: entry is the raw text of the hidden field,
// display the formatted number. They differ most in cents mode, where the entry 1234 shows as
// 12,34.
struct EntryCase {
    const char* name;
    CalcOptions options;
    const char* keys;
    const char* entry;
    const char* display;
};

// Options are locale, advanced mode, cents mode. Keys beyond a limit are dropped without
// disturbing what stands: twelve digits leave ten, a seventh decimal is lost. In cents_negative
// the minus comes first and turns the initial 0 into -0, so the digits follow that zero and the
// entry reads -01234, while the display shows -12,34.
const EntryCase kEntryCases[] = {
    {"digits_and_separator", {"pt_BR"}, "12,5", "12,5", "12,50"},
    {"full_stop_becomes_comma", {"pt_BR"}, "12.5", "12,5", "12,50"},
    {"comma_becomes_full_stop", {"en_US"}, "12,5", "12.5", "12.50"},
    {"grouping_in_display", {"pt_BR"}, "1234567", "1234567", "1.234.567,00"},
    {"six_decimals_at_most", {"pt_BR"}, "1,1234567", "1,123456", "1,123456"},
    {"ten_characters_before_separator", {"pt_BR"}, "123456789012", "1234567890", "1.234.567.890,00"},
    {"second_separator_resets", {"pt_BR"}, "1,2,", "0", "0,00"},
    {"separator_first", {"pt_BR"}, ",", "0,", "0,00"},
    {"separator_first_then_digit", {"pt_BR"}, ",5", "0,5", "0,50"},
    {"backspace_last_digit", {"pt_BR"}, "5\b", "0", "0,00"},
    {"letters_are_dropped", {"pt_BR"}, "1a2", "12", "12,00"},
    {"cents_one_digit", {"pt_BR", false, true}, "5", "5", "0,05"},
    {"cents_digits", {"pt_BR", false, true}, "1234", "1234", "12,34"},
    {"cents_grouping", {"pt_BR", false, true}, "123456789", "123456789", "1.234.567,89"},
    {"cents_english", {"en_US", false, true}, "123456789", "123456789", "1,234,567.89"},
    {"cents_negative", {"pt_BR", false, true}, "-1234", "-01234", "-12,34"},
    {"cents_fourteen_digits", {"pt_BR", false, true}, "123456789012345", "12345678901234", "123.456.789.012,34"},
    {"cents_ignores_separator", {"pt_BR", false, true}, "1,5", "15", "0,15"},
};

// Lets GoogleTest name the case in a failure message instead of dumping its bytes. It is found by
// argument-dependent lookup, so it has to stay in the namespace of EntryCase.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class EntryTyping : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTyping, GivesEntryAndDisplay) {
    const EntryCase& c = GetParam();
    Calc calc(c.options);
    calc.type(QString::fromUtf8(c.keys));
    EXPECT_EQ(calc->txtEntrada.Text(), QString::fromUtf8(c.entry));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QString::fromUtf8(c.display));
}

// The case name becomes part of the test name, so each must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entry, EntryTyping, testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second separator makes the text no number, so it becomes 0 with that one character selected.
// The next digit then overwrites it and gives 7, not 07.
TEST(EntryField, NotANumberIsReplacedSelected) {
    Calc calc;
    calc.type("1,2,");
    EXPECT_EQ(calc->txtEntrada.SelStart(), 0);
    EXPECT_EQ(calc->txtEntrada.SelLength(), 1);
    calc.type("7");  // the selected "0" is replaced
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("7"));
}

// The lone separator is expanded to two characters, so the caret must move to position 2 for the
// next digit to become a decimal.
TEST(EntryField, SeparatorFirstPutsCaretAfterIt) {
    Calc calc;
    calc.type(",");
    EXPECT_EQ(calc->txtEntrada.SelStart(), 2);
    EXPECT_EQ(calc->txtEntrada.SelLength(), 0);
}

// Without a separator ten characters fit; with one, the limit is its position plus six decimals.
// Cents mode allows 14 digits and disables the decimal key, which comes back when the mode is
// switched off.
TEST(EntryField, LimitsFollowTheSeparatorAndTheMode) {
    Calc calc;
    EXPECT_EQ(calc->txtEntrada.MaxLength, 10);
    calc.type("123,");
    EXPECT_EQ(calc->txtEntrada.MaxLength, 10);  // position 4 + 6
    calc.type("+");
    calc->mnuDecimal_Click();
    calc->SelecionaEntrada();
    EXPECT_EQ(calc->txtEntrada.MaxLength, 14);
    EXPECT_FALSE(calc->chkVirgula.Enabled);
    calc->mnuDecimal_Click();
    EXPECT_TRUE(calc->chkVirgula.Enabled);
}

// The limit binds typing, not SetText: fifteen characters stay whole against a limit of ten. A
// continued total may need this, being longer than what can be typed.
TEST(EntryField, ProgramMayPlaceALongerTextThanTheLimit) {
    Calc calc;
    calc->txtEntrada.SetText(QStringLiteral("123456789012345"));
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("123456789012345"));
    calc.type("6");  // typing past the limit is refused
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("123456789012345"));
}

// Character 0x01 is Ctrl+A, which flips the sign; the colour must go back to blue along with it.
TEST(EntryField, DisplayIsRedWhileNegative) {
    Calc calc({"pt_BR", false, true});
    calc.type("-1234");
    EXPECT_EQ(calc->lblVisor[0].ForeColor, vq::rgb(255, 0, 0));
    calc.type("\x01");
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("12,34"));
    EXPECT_EQ(calc->lblVisor[0].ForeColor, vq::rgb(0, 0, 255));
}

// After the total the entry is back at 0, but that change must not redraw the display, or 8,00
// would turn into 0,00.
TEST(EntryField, ChangeAfterTotalLeavesTheTotalShown) {
    Calc calc;
    calc.type("5+3=");
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("8,00"));
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("0"));
}

// Focus starts on a key to show that a click hands it back to the entry field, where the digits
// have to land. Later the 1 is erased by Backspace before the 3, so the sum is 72,50 + 3,00.
TEST(Keypad, DigitKeysInjectThroughTheKeyPipeline) {
    Calc calc;
    calc->SetFocus(calc->chkNum[7]);  // a clicked key may hold the focus
    calc->chkNum_MouseUp(7);
    calc->chkNum_MouseUp(2);
    EXPECT_EQ(calc->ActiveControl(), &calc->txtEntrada);
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("72,00"));
    calc->chkVirgula_MouseUp();
    calc->chkNum_MouseUp(5);
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("72,50"));
    calc->chkMais_MouseUp();
    calc->chkNum_MouseUp(1);
    calc->chkBack_MouseUp();
    calc->chkNum_MouseUp(3);
    calc->chkIgual_MouseUp();
    EXPECT_EQ(calc.tapeBody(), Calc::lines({"              72,50 +", "               3,00 =", " 002                 ",
                                            "              75,50 T", " ===================="}));
}

// Percent completes the multiplication: 2 times 5% is 0,10. The 9 then starts a new number rather
// than extending that result, so the minus key shows 9 / 3 = 3,00.
TEST(Keypad, OperatorAndPercentKeys) {
    Calc calc;
    calc->chkNum_MouseUp(2);
    calc->chkVezes_MouseUp();
    calc->chkNum_MouseUp(5);
    calc->chkPercent_MouseUp();
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("0,10"));
    calc->chkNum_MouseUp(9);
    calc->chkDividir_MouseUp();
    calc->chkNum_MouseUp(3);
    calc->chkMenos_MouseUp();
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("3,00"));
}

// The sign can be given before any digit: it is kept on the zero, and the 4 that follows comes out
// negative.
TEST(Keypad, NegKeyTogglesSign) {
    Calc calc;
    calc->chkNeg_MouseUp();
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("-0"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("-0,00"));
    calc->chkNum_MouseUp(4);
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("-4,00"));
    calc->chkNeg_MouseUp();
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("4,00"));
}

// Unlike a typed second separator, which leaves 0, the key starts a new number at once, with the
// caret ready for its decimals.
TEST(Keypad, VirgulaRestartsEntryThatHasDecimals) {
    Calc calc;
    calc.type("3,25");
    calc->chkVirgula_MouseUp();
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("0,"));
    EXPECT_EQ(calc->txtEntrada.SelStart(), 2);
}

TEST(Keypad, AdvancedModeEnterKeyAdds) {
    Calc calc({"pt_BR", true});
    EXPECT_EQ(calc->chkMais.Caption, QStringLiteral("EN TER"));
    calc->chkNum_MouseUp(6);
    calc->chkMais_MouseUp();
    EXPECT_EQ(calc.tapeBody(), Calc::lines({"               6,00 +"}));
}

// A key is drawn pressed (Value 1) from its key press to its key up, so the two events are sent
// separately here.
TEST(Keypad, PressedKeysShowUntilKeyUp) {
    Calc calc;
    calc->keyDown('5', 0);
    calc->keyPress('5');
    EXPECT_EQ(calc->chkNum[5].Value, 1);
    calc->keyUp('5', 0);
    EXPECT_EQ(calc->chkNum[5].Value, 0);

    // The numeric keypad sends another key code but the same character, and must press and release
    // the same on-screen digit.
    calc->keyDown(vq::vk::Numpad0 + 3, 0);
    calc->keyPress('3');
    EXPECT_EQ(calc->chkNum[3].Value, 1);
    calc->keyUp(vq::vk::Numpad0 + 3, 0);
    EXPECT_EQ(calc->chkNum[3].Value, 0);

    // The decimal key stays pressed while the number has decimals.
    calc.type(",");
    EXPECT_EQ(calc->chkVirgula.Value, 1);
    calc.type("+");
    EXPECT_EQ(calc->chkVirgula.Value, 0);
    EXPECT_EQ(calc->chkMais.Value, 0);
    // No key up follows, so the plus key has to remain pressed, unlike after the typed plus above.
    calc->keyDown(vq::vk::Add, 0);
    calc->keyPress('+');
    EXPECT_EQ(calc->chkMais.Value, 1);
}

}  // namespace
