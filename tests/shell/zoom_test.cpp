// The zoom of the whole window: its keys, the wheel, the menu's steps, the
// window's sizes and place, the stored key and the dialogs.
#include "shell/machine.h"
#include "shell/settings_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using vq::test::Machine;

namespace {

constexpr int kScreenWidth = 1920 * 15, kScreenHeight = 1080 * 15;
constexpr int Ctrl = 2, Shift = 1, Alt = 4;

struct KeyStep {
    int keyCode, shift, zoom;
};

TEST(Zoom, CtrlWithPlusMinusAndZeroStepsThroughTheZoomsAndTypesNothing) {
    Machine m;
    vq::frmCalcula& f = m.start();
    m.type("12");
    const QString tape = f.txtFita.Text();
    const KeyStep steps[] = {
        {vq::vk::Add, Ctrl, 125},          // the keypad's plus
        {187, Ctrl, 150},                  // the main block's =/+ key
        {vq::vk::Add, Ctrl | Shift, 175},  // "+" typed with Shift on the main block
        {187, Ctrl, 200},
        {187, Ctrl, 250},
        {187, Ctrl, 250},                // the largest stays
        {vq::vk::Add, Ctrl | Alt, 250},  // not with Alt
        {vq::vk::Subtract, Ctrl, 200},   // either minus
        {189, Ctrl, 175},
        {'0', Ctrl, 100},               // the design's size
        {vq::vk::Subtract, Ctrl, 100},  // the smallest stays
        {vq::vk::Add, Ctrl, 125},
        {vq::vk::Numpad0, Ctrl, 100},
    };
    for (const KeyStep& s : steps) {
        f.injectKey(s.keyCode, 0, s.shift);
        EXPECT_EQ(f.Zoom, s.zoom) << s.keyCode << " shift " << s.shift;
        for (std::size_t i = 0; i < vq::kZoomSteps.size(); ++i)
            EXPECT_EQ(f.mnuEscala[i].Checked, vq::kZoomSteps[i] == s.zoom);
    }
    // The engine never saw them: no line, no sign, the number still typed.
    EXPECT_EQ(f.txtFita.Text(), tape);
    EXPECT_EQ(f.txtEntrada.Text(), QStringLiteral("12"));
    EXPECT_EQ(f.lblVisor[0].Caption(), QStringLiteral("12,00"));
    m.type("+");
    EXPECT_TRUE(f.txtFita.Text().endsWith(QStringLiteral("              12,00 +\r\n")));
}

TEST(Zoom, TheKeysZoomWhileTheTapeIsEditedToo) {
    Machine m;
    vq::frmCalcula& f = m.start();
    f.injectKey(vq::vk::F2, 0);
    ASSERT_FALSE(f.txtFita.Locked);
    const QString tape = f.txtFita.Text();
    f.injectKey(vq::vk::Add, 0, Ctrl);
    EXPECT_EQ(f.Zoom, 125);
    f.injectKey('0', 0, Ctrl);
    EXPECT_EQ(f.Zoom, 100);
    EXPECT_EQ(f.txtFita.Text(), tape);
}

TEST(Zoom, CtrlWithTheWheelStepsANotchAtATimeAndTheWheelAloneScrolls) {
    Machine m;
    vq::frmCalcula& f = m.start();
    EXPECT_FALSE(f.mouseWheel(120, 0));  // left to the control under the pointer
    EXPECT_EQ(f.Zoom, 100);
    EXPECT_TRUE(f.mouseWheel(120, Ctrl));
    EXPECT_EQ(f.Zoom, 125);
    // A touchpad's small turns add up to a notch.
    EXPECT_TRUE(f.mouseWheel(60, Ctrl));
    EXPECT_EQ(f.Zoom, 125);
    EXPECT_TRUE(f.mouseWheel(60, Ctrl));
    EXPECT_EQ(f.Zoom, 150);
    EXPECT_TRUE(f.mouseWheel(-240, Ctrl));
    EXPECT_EQ(f.Zoom, 100);
}

TEST(Zoom, TheMenuShowsTheStepsAndChoosesOne) {
    Machine m("en_US");
    vq::frmCalcula& f = m.start();
    ASSERT_EQ(f.mnuZoom.Items.size(), vq::kZoomSteps.size());
    EXPECT_EQ(f.mnuZoom.Caption, QStringLiteral("Zoom"));
    EXPECT_EQ(f.mnuEscala[3].Caption, QStringLiteral("175%"));
    EXPECT_TRUE(f.mnuEscala[0].Checked);
    m.fakes.windows.choice = &f.mnuEscala[4];
    f.lblMenu_Click();
    EXPECT_EQ(f.Zoom, 200);
    EXPECT_TRUE(f.mnuEscala[4].Checked);
    EXPECT_FALSE(f.mnuEscala[0].Checked);
}

// The design's twips stay; the screen shows them zoomed. The tape keeps its
// rows and the window its right edge.
TEST(Zoom, TheWindowGrowsFromItsRightEdgeAndTheTapeKeepsItsRows) {
    Machine m;
    vq::frmCalcula& f = m.start();
    f.Top = 3000;
    const int right = f.Left + 3300, height = f.Height, tape = f.txtFita.Height;
    f.SetZoom(150);
    f.resize();
    EXPECT_EQ(f.Width, 3300);
    EXPECT_EQ(f.zoomed(f.Width), 4950);
    EXPECT_EQ(f.Left + f.zoomed(f.Width), right);
    EXPECT_EQ(f.Height, height);
    EXPECT_EQ(f.txtFita.Height, tape);
    EXPECT_EQ(f.Top, 3000);

    // Too tall for the screen below its top: it moves up, then keeps to the screen.
    f.setWindowHeight(9000);
    f.SetZoom(175);
    EXPECT_EQ(f.Top, kScreenHeight - f.zoomed(9000));
    f.SetZoom(250);
    EXPECT_EQ(f.Top, 0);
    EXPECT_EQ(f.zoomed(f.Height), kScreenHeight);
    EXPECT_EQ(f.Left + f.zoomed(f.Width), right);
}

TEST(Zoom, IsStoredAtCloseAndEveryPlacementComesBackAtEveryZoom) {
    for (int zoom : vq::kZoomSteps) {
        SCOPED_TRACE(zoom);
        Machine m;
        m.setting("CalcHeight", QStringLiteral("5000"));
        m.setting("CalcTop", QStringLiteral("1200"));
        m.setting("CalcLeft", QStringLiteral("20000"));
        vq::frmCalcula& f = m.start();
        f.SetZoom(zoom);
        m.close();
        EXPECT_EQ(m.setting("Zoom"), QString::number(zoom));
        const QString left = *m.setting("CalcLeft");
        for (int run = 0; run < 2; ++run) {
            vq::frmCalcula& again = m.start();
            EXPECT_EQ(again.Zoom, zoom);
            EXPECT_TRUE(again
                            .mnuEscala[std::size_t(std::find(vq::kZoomSteps.begin(), vq::kZoomSteps.end(), zoom) -
                                                   vq::kZoomSteps.begin())]
                            .Checked);
            EXPECT_EQ(again.Height, 5000);
            EXPECT_EQ(again.Top, 1200);
            EXPECT_EQ(again.Left + again.zoomed(3300), 20000);
            m.close();
            EXPECT_EQ(m.setting("CalcLeft"), left);
            EXPECT_EQ(m.setting("CalcHeight"), QStringLiteral("5000"));
        }
    }
}

TEST(Zoom, AStoredWindowPastTheScreenAtItsZoomComesBackOnIt) {
    Machine m;
    m.setting("Zoom", QStringLiteral("250"));
    m.setting("CalcHeight", QStringLiteral("8000"));  // on the screen at 100 %, not at 250 %
    m.setting("CalcTop", QStringLiteral("3000"));
    m.setting("CalcLeft", QString::number(kScreenWidth - 100));  // wider now than the room left of it
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.Top, 0);
    EXPECT_EQ(f.zoomed(f.Height), kScreenHeight);
    EXPECT_EQ(f.Left, kScreenWidth - 100 - f.zoomed(3300));
    m.close();
    m.setting("CalcLeft", QStringLiteral("5000"));  // a right edge left of the zoomed width
    EXPECT_EQ(m.start().Left, 0);
}

struct StoredZoom {
    const char* text;  // nullptr: absent
    int zoom;
};

TEST(Zoom, TheStoredKeyReadsAsAStepAndAnythingElseAsTheDesignSize) {
    const StoredZoom cases[] = {
        {nullptr, 100}, {"100", 100}, {"150", 150},  {"250", 250}, {"130", 125}, {"190", 200}, {"99", 100},
        {"251", 100},   {"0", 100},   {"-150", 100}, {"", 100},    {"big", 100}, {"1e9", 100}, {"nan", 100},
    };
    for (const StoredZoom& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        Machine m;
        if (c.text) m.setting("Zoom", QString::fromLatin1(c.text));
        EXPECT_EQ(m.start().Zoom, c.zoom);
    }
}

TEST(Zoom, ASecondWindowOpensAtTheZoomAndLeavesTheKeyAlone) {
    Machine m;
    m.setting("Zoom", QStringLiteral("175"));
    m.fakes.processes.otherInstance = true;
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(f.Zoom, 175);
    f.SetZoom(100);
    m.close();
    EXPECT_EQ(m.setting("Zoom"), QStringLiteral("175"));
}

TEST(Zoom, TheDialogsAndTheEarlierTapesOpenAtTheWindowsZoom) {
    Machine m;
    vq::frmCalcula& f = m.start();
    f.SetZoom(200);
    std::vector<int> zooms;
    m.fakes.windows.whileModal = [&](vq::Form& up) {
        zooms.push_back(up.Zoom);
        up.injectKey(vq::vk::Escape, 27);
    };
    f.mnuData_Click();
    m.fakes.windows.whileModal = [&](vq::Form& up) {
        zooms.push_back(up.Zoom);
        up.injectKey(vq::vk::Escape, 27);
    };
    f.mnuJuro_Click();
    // The earlier tapes stand left of the window, by their zoomed width.
    int left = -1;
    m.fakes.windows.whileModal = [&](vq::Form& up) {
        zooms.push_back(up.Zoom);
        left = up.Left;
        up.injectKey(vq::vk::Escape, 27);
    };
    f.mnuAnteriores_Click();
    EXPECT_EQ(zooms, (std::vector<int>{200, 200, 200}));
    EXPECT_EQ(left, f.Left - 2 * 8820);
}

}  // namespace
