// Every colour a form sets comes from its palette: with a palette of colours
// no design uses, the main window and the dialogs show only those, and the
// handlers that recolour (a negative display, a tape edit) ask it too.
#include "support/calc.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace vq;
using vq::test::Calc;
using vq::test::CalcOptions;

// Gives each role a colour of its own that differs only in the blue part, from 10 upwards. A match
// with one role's colour therefore can't come from another role.
constexpr Palette markedPalette() {
    Palette p{};
    for (std::size_t i = 0; i < p.rows.size(); ++i) p.rows[i] = {Role(i), rgb(1, 2, 10 + int(i))};
    return p;
}
constexpr Palette kMarked = markedPalette();
// Checked while compiling, because a lookup by role relies on each row standing at its role's
// index.
static_assert(kMarked.inRoleOrder());

// A control nobody colours keeps the control's own start colours.
bool fromPalette(Color c) {
    for (const PaletteRow& row : kMarked.rows)
        if (row.color == c) return true;
    return c == lightPalette[Role::Ink] || c == lightPalette[Role::Face] || c == lightPalette[Role::Field];
}

// Checks the ink and ground of every control on the form. The when text names the stage in the
// message, as the same sweep runs several times.
void expectOnlyPaletteColours(const Form& form, const char* when) {
    EXPECT_TRUE(fromPalette(form.BackColor)) << when << ": the form";
    for (const Control* c : form.controls()) {
        EXPECT_TRUE(fromPalette(c->ForeColor))
            << when << ": " << c->Name.toStdString() << " ink " << std::hex << c->ForeColor;
        EXPECT_TRUE(fromPalette(c->BackColor))
            << when << ": " << c->Name.toStdString() << " ground " << std::hex << c->BackColor;
    }
}

// Pins a few real values, since the other test uses only marked colours and would not notice a
// change in the light palette.
TEST(Palette, TheLightPaletteIsTheDesigns) {
    EXPECT_EQ(lightPalette[Role::TapeBack], rgb(255, 192, 128));
    EXPECT_EQ(lightPalette[Role::ReadOnlyField], rgb(192, 255, 255));
    EXPECT_EQ(lightPalette[Role::NegativeInk], rgb(255, 0, 0));
}

TEST(Palette, FormsAndHandlersColourOnlyFromTheirPalette) {
    Calc calc(CalcOptions{.palette = &kMarked});
    expectOnlyPaletteColours(calc.form(), "started");
    EXPECT_EQ(calc->txtFita.BackColor, kMarked[Role::TapeBack]);
    EXPECT_EQ(calc->chkMais.ForeColor, kMarked[Role::OperatorKeyInk]);
    EXPECT_EQ(calc->chkNum[7].ForeColor, kMarked[Role::DigitKeyInk]);

    // 12 less 20 gives -8, so the sweep also sees the display after a negative result.
    calc.type("12-");
    calc.type("20+");
    expectOnlyPaletteColours(calc.form(), "after a sum");
    EXPECT_EQ(calc->txtFita.ForeColor, kMarked[Role::TapeInk]);
    calc.type("\r");
    calc.type("5\r");
    calc->injectKey(vk::Subtract, '-');
    EXPECT_EQ(calc->lblVisor[0].ForeColor, kMarked[Role::NegativeInk]);

    // F2 unlocks the tape for editing and gives it another ground; Tab locks it again and must
    // bring the old ground back.
    calc->injectKey(vk::F2, 0);
    ASSERT_FALSE(calc->txtFita.Locked);
    EXPECT_EQ(calc->txtFita.BackColor, kMarked[Role::EditingTape]);
    calc->injectKey(vk::Tab, 9);
    EXPECT_TRUE(calc->txtFita.Locked);
    EXPECT_EQ(calc->txtFita.BackColor, kMarked[Role::TapeBack]);

    const std::pair<void (frmCalcula::*)(), const char*> dialogs[] = {{&frmCalcula::mnuData_Click, "date dialog"},
                                                                      {&frmCalcula::mnuJuro_Click, "interest dialog"}};
    for (const auto& [open, name] : dialogs) {
        bool ran = false;
        // Runs while the dialog is modal, the only time its form can be examined. It has to close
        // the form itself, or the call that opened it would not return. The name is captured by
        // copy because it comes from a structured binding.
        calc.platform.windows.whileModal = [&, name = name](Form& f) {
            ran = true;
            expectOnlyPaletteColours(f, name);
            calc.platform.windows.close(f);
        };
        (calc.form().*open)();
        // Without this a dialog that never opened would pass, as no colour of it would have been
        // checked.
        EXPECT_TRUE(ran) << name << " did not open";
    }
}

}  // namespace
