// Ctrl+T: the display copied, then written out in words on the clipboard.
#include "support/calc.h"

#include <gtest/gtest.h>

namespace {

using vq::MsgButtons;
using vq::MsgIcon;
using vq::test::Calc;
using vq::test::CalcOptions;

// Ctrl+T arrives as the control character 0x14, T being the 20th letter, so the command can be
// typed through the same calc.type as the digits.
const QString kCtrlT = QStringLiteral("\x14");

TEST(mnuExtenso, BoxThenWordsOnTheClipboardInBothLanguages) {
    const struct {
        const char* locale;
        const char* typed;
        const char* display;
        const char* box;
        const char* clipboard;
    } cases[] = {
        {"pt_BR", "1234,56", "1.234,56",
         "R$ 1.234,56\r\rUM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS\r\r"
         "Valor por extenso colocado na Área de Transferência.\r(Use colar: Ctrl+V)",
         "(UM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS)"},
        {"en_US", "1234.56", "1,234.56",
         "US$ 1,234.56\r\rONE THOUSAND AND TWO HUNDRED AND THIRTY FOUR DOLLARS AND FIFTY SIX CENTS\r\r"
         "Text placed in Clipboard.\r(Use Paste: Ctrl+V)",
         "(ONE THOUSAND AND TWO HUNDRED AND THIRTY FOUR DOLLARS AND FIFTY SIX CENTS)"},
        // A third decimal is rounded away, in the box as in the words.
        {"pt_BR", "2,3456", "2,3456",
         "R$ 2,35\r\rDOIS REAIS E TRINTA E CINCO CENTAVOS\r\r"
         "Valor por extenso colocado na Área de Transferência.\r(Use colar: Ctrl+V)",
         "(DOIS REAIS E TRINTA E CINCO CENTAVOS)"},
    };
    // A fresh Calc for each row, so neither the clipboard nor the recorded boxes of one case can
    // satisfy the checks of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Calc calc(CalcOptions{c.locale});
        calc.type(QString::fromUtf8(c.typed));
        // The words come from this caption, so a wrong display ends the test here. The row 2,3456
        // keeps its four decimals on the display although the box shows R$ 2,35: the rounding
        // belongs to the command, not to the display.
        ASSERT_EQ(calc->lblVisor[0].Caption(), QString::fromUtf8(c.display));
        const QString tape = calc->txtFita.Text();
        const QString entry = calc->txtEntrada.Text();
        // Optional, so a hook that never ran leaves it without a value, which equals no QString,
        // not even an empty one. The clipboard is sampled from inside the box because it is
        // overwritten once the command goes on.
        std::optional<QString> whileUp;
        calc.platform.boxes.whileShown = [&] { whileUp = calc.platform.clipboard.content; };

        calc.type(kCtrlT);

        // Must be an ASSERT: the next line takes element 0, which does not exist if no box was
        // shown.
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        const vq::test::ShownBox& box = calc.platform.boxes.shown[0];
        EXPECT_EQ(box.text, QString::fromUtf8(c.box));
        EXPECT_TRUE(box.title.isEmpty());  // the application title
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        // The display is on the clipboard while the box is up; the words after.
        EXPECT_EQ(whileUp, QString::fromUtf8(c.display));
        EXPECT_EQ(calc.platform.clipboard.content, QString::fromUtf8(c.clipboard));
        // ClipVisto ends up with the display's text, not with the words that the clipboard holds
        // by now.
        EXPECT_EQ(calc->ClipVisto, QString::fromUtf8(c.display));
        // Nothing of the calculation moves.
        EXPECT_EQ(calc->txtFita.Text(), tape);
        EXPECT_EQ(calc->txtEntrada.Text(), entry);
        EXPECT_EQ(calc->lblVisor[0].Caption(), QString::fromUtf8(c.display));
    }
}

// Whatever cannot be written on a cheque gets the warning and leaves empty
// text on the clipboard.
TEST(mnuExtenso, RefusedDisplaysWarnAndLeaveEmptyText) {
    const struct {
        const char* locale;
        const char* display;
    } cases[] = {
        {"pt_BR", "0,00"},
        {"pt_BR", ""},
        {"pt_BR", "01:30:45"},
        {"pt_BR", "1.000.000.000.000,00"},
        {"pt_BR", "0,004"},  // rounds to 0,00: no cheque for nothing
        {"pt_BR", "999.999.999.999,995"},
        {"en_US", "-12.50"},
        {"en_US", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        Calc calc(CalcOptions{c.locale});
        // The caption is set directly instead of typed, so the command also meets texts such as
        // "abc" or an empty display.
        calc->lblVisor[0].SetCaption(QString::fromUtf8(c.display));
        calc.type(kCtrlT);
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        const vq::test::ShownBox& box = calc.platform.boxes.shown[0];
        // The expected language is asked of the running program, so the table needs only the
        // locale and the display.
        EXPECT_EQ(box.text, calc->process().language == vq::Language::Portuguese
                                ? QStringLiteral("Dados inválidos para se converter por extenso.")
                                : QStringLiteral("Invalid Data to Convert in Text."));
        EXPECT_TRUE(box.title.isEmpty());
        EXPECT_EQ(box.icon, MsgIcon::Warning);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        // A null and an empty QString compare equal, so this checks that no text is left, not
        // which of the two it is.
        EXPECT_EQ(calc.platform.clipboard.content, QString());
        // A refusal does not take back the display recorded in ClipVisto.
        EXPECT_EQ(calc->ClipVisto, QString::fromUtf8(c.display));
    }
}

// A duration is no amount: its seconds in the display are not written out.
TEST(mnuExtenso, TimeModeWarnsAndLeavesEmptyText) {
    for (const char* locale : {"pt_BR", "en_US"}) {
        SCOPED_TRACE(locale);
        Calc calc(CalcOptions{locale});
        // Time mode has to be on before the digits are typed: only then does 13045 read as
        // 01:30:45. That text is in lblVisor[2], not in the lblVisor[0] that the other tests read.
        calc->mnuTempo_Click();
        calc.type(QStringLiteral("13045"));
        ASSERT_EQ(calc->lblVisor[2].Caption(), QStringLiteral("01:30:45"));
        calc.type(kCtrlT);
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        EXPECT_EQ(calc.platform.boxes.shown[0].icon, MsgIcon::Warning);
        EXPECT_EQ(calc.platform.boxes.shown[0].text,
                  calc->process().language == vq::Language::Portuguese
                      ? QStringLiteral("Dados inválidos para se converter por extenso.")
                      : QStringLiteral("Invalid Data to Convert in Text."));
        EXPECT_EQ(calc.platform.clipboard.content, QString());
    }
}

// Here the refused value is a real result, 5 - 8 = -3,00, and the command is started through its
// click handler instead of Ctrl+T, so both ways in are covered.
TEST(mnuExtenso, NegativeTotalFromTheKeys) {
    Calc calc;
    calc.type("5-8=");
    ASSERT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("-3,00"));
    calc->mnuExtenso_Click();
    ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
    EXPECT_EQ(calc.platform.boxes.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(calc.platform.clipboard.content, QString());
}

}  // namespace
