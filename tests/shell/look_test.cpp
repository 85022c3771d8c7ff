// The window's look: the desktop's by default, light or dark by choice,
// stored between runs; in the dark look every colour of every form is the
// dark palette's, and the tape's edit and the negatives keep their meanings.
#include "shell/machine.h"

#include <gtest/gtest.h>

#include <functional>

using vq::test::Machine;

namespace {

using namespace vq;

bool inPalette(const Palette& palette, Color c) {
    for (const PaletteRow& row : palette.rows)
        if (row.color == c) return true;
    return false;
}

void expectAllFrom(const Palette& palette, const Form& form, const char* when) {
    EXPECT_TRUE(inPalette(palette, form.BackColor)) << when;
    for (const Control* c : form.controls()) {
        EXPECT_TRUE(inPalette(palette, c->ForeColor)) << when << ": " << c->Name.toStdString() << " ink";
        EXPECT_TRUE(inPalette(palette, c->BackColor)) << when << ": " << c->Name.toStdString() << " ground";
    }
}

struct LookCase {
    const char* stored;  // nullptr: absent
    bool darkDesktop;
    bool dark;
    int checked;
};

TEST(Look, FollowsTheDesktopUnlessChosenAndIsStored) {
    const LookCase cases[] = {
        {nullptr, false, false, 0}, {nullptr, true, true, 0}, {"Desktop", true, true, 0}, {"Light", true, false, 1},
        {"light", true, false, 1},  {"Dark", false, true, 2}, {"Black", true, true, 0},   {"", false, false, 0},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        SCOPED_TRACE(c.darkDesktop ? "dark desktop" : "light desktop");
        Machine m;
        m.fakes.windows.dark = c.darkDesktop;
        if (c.stored) m.setting("FitaEscura", QString::fromLatin1(c.stored));
        frmCalcula& f = m.start();
        EXPECT_EQ(&f.palette(), c.dark ? &darkPalette : &lightPalette);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.mnuAparencia[std::size_t(i)].Checked, i == c.checked);
        m.close();
        static const char* const stored[] = {"Desktop", "Light", "Dark"};
        EXPECT_EQ(m.setting("FitaEscura"), QString::fromLatin1(stored[c.checked]));
    }
}

// The desktop turns dark, then light, while the program runs.
TEST(Look, ADesktopChangeIsFollowedOnlyWhileTheLookFollowsTheDesktop) {
    struct Case {
        int choice;
        bool darkThenLight[2];  // the look after each change
    };
    const Case cases[] = {{0, {true, false}}, {1, {false, false}}, {2, {true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Machine m;
        frmCalcula& f = m.start();
        f.mnuAparencia_Click(c.choice);
        for (int i = 0; i < 2; ++i) {
            m.fakes.windows.dark = i == 0;
            f.desktopLookChanged();
            EXPECT_EQ(&f.palette(), c.darkThenLight[i] ? &darkPalette : &lightPalette) << "change " << i;
            expectAllFrom(f.palette(), f, "after the change");
        }
        EXPECT_TRUE(f.mnuAparencia[std::size_t(c.choice)].Checked);
    }
}

TEST(Look, TheMenuSwitchesEveryColourOfTheWindowAtOnce) {
    Machine m("en_US");
    frmCalcula& f = m.start();
    EXPECT_EQ(f.mnuEscura.Caption, QStringLiteral("Dark Tape"));
    EXPECT_EQ(f.mnuAparencia[0].Caption, QStringLiteral("Follow the Desktop"));
    m.type("12-");
    m.fakes.windows.choice = &f.mnuAparencia[2];
    f.lblMenu_Click();
    expectAllFrom(darkPalette, f, "dark");
    EXPECT_EQ(f.txtFita.BackColor, darkPalette[Role::TapeBack]);
    EXPECT_EQ(f.txtFita.ForeColor, darkPalette[Role::TapeInk]);
    EXPECT_EQ(f.chkMais.ForeColor, darkPalette[Role::OperatorKeyInk]);
    EXPECT_EQ(f.chkBack.ForeColor, darkPalette[Role::Ink]);
    EXPECT_EQ(f.lblMenu.ForeColor, darkPalette[Role::MenuInk]);
    m.fakes.windows.choice = &f.mnuAparencia[1];
    f.lblMenu_Click();
    expectAllFrom(lightPalette, f, "light again");
    EXPECT_EQ(f.txtFita.BackColor, rgb(255, 192, 128));
    EXPECT_EQ(f.lblVisor[0].BackColor, rgb(255, 224, 192));
    EXPECT_EQ(f.chkMais.ForeColor, rgb(255, 0, 0));
}

TEST(Look, InTheDarkTheEditAndTheNegativesKeepTheirMeaning) {
    Machine m;
    m.setting("FitaEscura", QStringLiteral("Dark"));
    frmCalcula& f = m.start();
    m.type("5-9=");
    EXPECT_TRUE(f.lblVisor[0].Caption().contains(QLatin1Char('-')));
    EXPECT_EQ(f.lblVisor[0].ForeColor, darkPalette[Role::NegativeInk]);
    m.type("10+");
    EXPECT_EQ(f.lblVisor[0].ForeColor, darkPalette[Role::DisplayInk]);
    m.type("=");

    f.injectKey(vk::F2, 0);
    ASSERT_FALSE(f.txtFita.Locked);
    EXPECT_EQ(f.txtFita.BackColor, darkPalette[Role::EditingTape]);
    // Switching the look while editing shows the edit in the other look.
    f.mnuAparencia_Click(1);
    EXPECT_EQ(f.txtFita.BackColor, lightPalette[Role::EditingTape]);
    f.mnuAparencia_Click(2);
    f.injectKey(vk::Tab, 9);
    EXPECT_TRUE(f.txtFita.Locked);
    EXPECT_EQ(f.txtFita.BackColor, darkPalette[Role::TapeBack]);
    expectAllFrom(darkPalette, f, "after the edit");
}

TEST(Look, EveryDialogOpensInTheDarkLook) {
    Machine m;
    m.fakes.windows.dark = true;
    frmCalcula& f = m.start();
    const std::pair<std::function<void()>, const char*> windows[] = {
        {[&] { f.mnuData_Click(); }, "date dialog"},
        {[&] { f.mnuJuro_Click(); }, "interest dialog"},
        {[&] { f.mnuAnteriores_Click(); }, "earlier tapes"},
    };
    for (const auto& [open, name] : windows) {
        bool ran = false;
        m.fakes.windows.whileModal = [&, name = name](Form& up) {
            ran = true;
            EXPECT_EQ(&up.palette(), &darkPalette) << name;
            expectAllFrom(darkPalette, up, name);
            m.fakes.windows.close(up);
        };
        open();
        EXPECT_TRUE(ran) << name;
    }
}

}  // namespace
