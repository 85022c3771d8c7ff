// The settings between runs: placement with its screen checks, the four
// switches, their stored texts and reading rules, and who writes them.
#include "shell/machine.h"
#include "shell/settings_table.h"

#include <gtest/gtest.h>

using vq::test::Machine;

namespace {

// The fake screen: 1920 x 1080 pixels.
constexpr int kScreenWidth = 1920 * 15, kScreenHeight = 1080 * 15;

TEST(Settings, FirstRunPlacesTheWindowTopRightWithEveryDefault) {
    Machine m;
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.Height, 4000);
    EXPECT_EQ(f.Top, 0);
    EXPECT_EQ(f.Left + 3300, kScreenWidth - 320);
    EXPECT_TRUE(f.fraTeclado.Visible);
    EXPECT_FALSE(f.mnuOcultar.Checked);
    EXPECT_TRUE(f.mnuIgual.Checked);
    EXPECT_TRUE(f.mnuDecimal.Checked);
    EXPECT_TRUE(f.mnuVisivel.Checked);
    ASSERT_EQ(m.fakes.windows.onTopCalls.size(), 1u);
    EXPECT_TRUE(m.fakes.windows.onTopCalls[0].second);
    EXPECT_EQ(f.lblMenu.Tag, QStringLiteral("1"));  // no tape of the day: the about box at close

    m.close();
    EXPECT_EQ(m.setting("CalcHeight"), QStringLiteral("4000"));
    EXPECT_EQ(m.setting("CalcTop"), QStringLiteral("0"));
    EXPECT_EQ(m.setting("CalcLeft"), QString::number(kScreenWidth - 320));
    EXPECT_EQ(m.setting("Oculte"), QStringLiteral("False"));
    EXPECT_EQ(m.setting("CalcEnter2"), QStringLiteral("False"));
    EXPECT_EQ(m.setting("Decimal"), QStringLiteral("True"));
    EXPECT_EQ(m.setting("Visivel"), QStringLiteral("True"));
}

TEST(Settings, WhatTheUserLeftComesBackWithoutCreeping) {
    Machine m("en_US");
    vq::frmCalcula& f = m.start();
    // Moved and made taller by the user, as the window reports it.
    f.Left = 9000;
    f.Top = 1500;
    f.setWindowHeight(6000);
    f.resize();
    f.mnuOcultar_Click();  // keypad hidden: 1785 twips lower
    f.mnuEnter_Click();
    f.mnuDecimal_Click();
    f.mnuVisivel_Click();
    m.close();

    for (int run = 0; run < 2; ++run) {
        vq::frmCalcula& again = m.start();
        EXPECT_EQ(again.Left, 9000);
        EXPECT_EQ(again.Top, 1500);
        EXPECT_EQ(again.Height, 6000 - 1785);
        EXPECT_FALSE(again.fraTeclado.Visible);
        EXPECT_TRUE(again.mnuOcultar.Checked);
        EXPECT_TRUE(again.mnuEnter.Checked);
        EXPECT_FALSE(again.mnuDecimal.Checked);
        EXPECT_FALSE(again.mnuVisivel.Checked);
        m.close();
    }
    EXPECT_EQ(m.setting("Oculte"), QStringLiteral("True"));
    EXPECT_EQ(m.setting("CalcLeft"), QStringLiteral("12300"));
}

struct PlaceCase {
    const char* name;
    int top, height, right;
    int wantTop, wantLeft;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name << ": top " << c.top << ", height " << c.height << ", right " << c.right;
}

class Placement : public testing::TestWithParam<PlaceCase> {};

// A window never comes back off the screen; the other coordinate stays.
TEST_P(Placement, ScreenChecks) {
    const PlaceCase& c = GetParam();
    Machine m;
    m.setting("CalcTop", QString::number(c.top));
    m.setting("CalcHeight", QString::number(c.height));
    m.setting("CalcLeft", QString::number(c.right));
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.Top, c.wantTop);
    EXPECT_EQ(f.Left, c.wantLeft);
    EXPECT_EQ(f.Height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Settings, Placement,
                         testing::Values(PlaceCase{"inside", 600, 4000, 20000, 600, 16700},
                                         PlaceCase{"belowTheBottom", kScreenHeight - 3000, 4000, 20000, 0, 16700},
                                         PlaceCase{"aboveTheTop", -15, 4000, 20000, 0, 16700},
                                         PlaceCase{"pastTheRightEdge", 600, 4000, kScreenWidth + 3000, 600, 0},
                                         PlaceCase{"pastTheLeftEdge", 600, 4000, 3000, 600, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* text;
    bool height;  // read as a usable window height
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StoredNumbers : public testing::TestWithParam<ValueCase> {};

// An unreadable or impossible height leaves the design height; the place
// checks still run.
TEST_P(StoredNumbers, HeightReadOrLeftAsItWas) {
    const ValueCase& c = GetParam();
    Machine m;
    m.setting("CalcHeight", QString::fromUtf8(c.text));
    m.setting("CalcTop", QString::fromUtf8(c.text));
    m.setting("CalcLeft", QString::fromUtf8(c.text));
    vq::frmCalcula& f = m.start();
    if (c.height)
        EXPECT_EQ(f.Height, m.locale.value(QString::fromUtf8(c.text)).value());
    else
        EXPECT_EQ(f.Height, 3420);
    EXPECT_GE(f.Top, 0);
    EXPECT_LE(f.Top + f.Height, kScreenHeight);
    EXPECT_GE(f.Left, 0);
    EXPECT_LE(f.Left + 3300, kScreenWidth);
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredNumbers,
                         testing::Values(ValueCase{"5000", true}, ValueCase{"4500,0", true}, ValueCase{"alto", false},
                                         ValueCase{"", false}, ValueCase{"-4000", false}, ValueCase{"0", false},
                                         ValueCase{"inf", false}, ValueCase{"nan", false}, ValueCase{"1e30", false},
                                         ValueCase{"1E+30", false}, ValueCase{"99999999999999999999", false},
                                         ValueCase{"20000", false}));  // taller than the screen

struct SmallHeightCase {
    const char* text;
    bool keypadHidden;
    int height;  // the window's height after the start
};
void PrintTo(const SmallHeightCase& c, std::ostream* os) {
    *os << '"' << c.text << '"' << (c.keypadHidden ? ", keypad hidden" : "");
}

class SmallHeights : public testing::TestWithParam<SmallHeightCase> {};

// A stored height too small for the displays, the keypad when shown and the
// bottom line counts as unreadable: such a window was never mapped, and held
// the first-instance place with nobody able to close it.
TEST_P(SmallHeights, BelowTheLeastUsableHeightReadAsUnreadable) {
    const SmallHeightCase& c = GetParam();
    Machine m("en_US");
    m.setting("CalcHeight", QString::fromUtf8(c.text));
    m.setting("Oculte", vq::SettingsTable::storedText(c.keypadHidden));
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.Height, c.height);
    EXPECT_GE(f.txtFita.Height, 0);
}

// With the keypad the least is 45 (frame) + 555 + 1785 twips; without, 600.
INSTANTIATE_TEST_SUITE_P(Settings, SmallHeights,
                         testing::Values(SmallHeightCase{"1", false, 3420}, SmallHeightCase{"52", false, 3420},
                                         SmallHeightCase{"52", true, 3420}, SmallHeightCase{"2384", false, 3420},
                                         SmallHeightCase{"2385", false, 2385}, SmallHeightCase{"599", true, 3420},
                                         SmallHeightCase{"600", true, 600}),
                         [](const auto& info) {
                             return std::string("h") + info.param.text + (info.param.keypadHidden ? "NoKeypad" : "");
                         });

struct SwitchCase {
    const char* text;
    // Read as: keypad hidden, Advanced mode, fixed decimal on, on top.
    bool oculte, enter, decimal, visivel;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StoredSwitches : public testing::TestWithParam<SwitchCase> {};

// Words or numbers; anything else runs the switch's command.
TEST_P(StoredSwitches, ReadAsTruthValues) {
    const SwitchCase& c = GetParam();
    Machine m;
    for (const char* key : {"Oculte", "CalcEnter2", "Decimal", "Visivel"}) m.setting(key, QString::fromUtf8(c.text));
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.mnuOcultar.Checked, c.oculte);
    EXPECT_EQ(!f.fraTeclado.Visible, c.oculte);
    EXPECT_EQ(f.mnuEnter.Checked, c.enter);
    EXPECT_EQ(f.mnuDecimal.Checked, c.decimal);
    EXPECT_EQ(f.mnuVisivel.Checked, c.visivel);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StoredSwitches,
    testing::Values(SwitchCase{"True", true, true, true, true}, SwitchCase{"False", false, false, false, false},
                    SwitchCase{"true", true, true, true, true}, SwitchCase{"-1", true, true, true, true},
                    SwitchCase{"0", false, false, false, false}, SwitchCase{"Verdadeiro", true, true, false, true},
                    SwitchCase{"", true, true, false, true}, SwitchCase{"1e999", true, true, false, true}));

TEST(Settings, AMinimizedCloseKeepsThePlacementAndSavesTheSwitches) {
    Machine m;
    m.setting("CalcTop", QStringLiteral("900"));
    vq::frmCalcula& f = m.start();
    f.Minimized = true;
    f.Top = 30000;  // where a minimized window may claim to be
    f.mnuEnter_Click();
    f.mnuOcultar_Click();
    m.close();
    EXPECT_EQ(m.setting("CalcTop"), QStringLiteral("900"));
    EXPECT_FALSE(m.setting("CalcHeight").has_value());
    EXPECT_EQ(m.setting("CalcEnter2"), QStringLiteral("True"));
    EXPECT_EQ(m.setting("Oculte"), QStringLiteral("True"));
}

TEST(Settings, ASecondInstanceReadsThreeSwitchesAndWritesNothing) {
    Machine m;
    m.fakes.processes.otherInstance = true;
    m.setting("CalcTop", QStringLiteral("900"));
    m.setting("Oculte", QStringLiteral("False"));
    m.setting("CalcEnter2", QStringLiteral("True"));
    m.setting("Visivel", QStringLiteral("False"));
    const auto before = m.fakes.settings.values;
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.Top, 0);  // the placement is the first window's
    EXPECT_EQ(f.Height, 3420 - 1785);
    EXPECT_FALSE(f.fraTeclado.Visible);
    EXPECT_TRUE(f.mnuOcultar.Checked);
    EXPECT_TRUE(f.mnuEnter.Checked);
    EXPECT_FALSE(f.mnuVisivel.Checked);
    f.mnuDecimal_Click();
    m.close();
    EXPECT_EQ(m.fakes.settings.values, before);
    EXPECT_TRUE(m.hasFile("calculadora1.fita"));
    EXPECT_FALSE(m.hasFile("calculadora.fita"));
}

TEST(Settings, NumbersAreStoredInTheLocalesFormWithoutGrouping) {
    vq::test::FakePlatform fakes;
    for (const char* name : {"pt_BR", "en_US", "de_DE"}) {
        const auto locale = vq::LocaleText::named(QString::fromLatin1(name));
        vq::SettingsTable table(fakes.settings, locale, fakes.screen);
        table.write(vq::Setting::CalcLeft, 28480);
        EXPECT_EQ(fakes.settings.values.value(QStringLiteral("VQ/Configura/CalcLeft")), QStringLiteral("28480"));
        EXPECT_EQ(table.number(vq::Setting::CalcLeft), 28480);
        table.write(vq::Setting::CalcTop, -45);
        EXPECT_EQ(table.number(vq::Setting::CalcTop), -45);
        table.write(vq::Setting::Decimal, false);
        EXPECT_EQ(fakes.settings.values.value(QStringLiteral("VQ/Configura/Decimal")), QStringLiteral("False"));
    }
}

}  // namespace
