// The window's layout, activation among the program's own windows, and the
// window commands: on top, the keypad, a second calculator.
#include "shell/machine.h"

#include <gtest/gtest.h>

using vq::test::Machine;

namespace {

// The 600 added to the height goes to the tape in full, while a width of 4000 is put back to 3300.
// Both are set before a single resize(), so the layout is worked out once from the final size.
TEST(Window, ResizingChangesOnlyTheTapesHeight) {
    Machine m;
    vq::frmCalcula& f = m.start();
    const int tape = f.txtFita.Height;
    f.ClientHeight += 600;
    f.Width = 4000;
    f.resize();
    EXPECT_EQ(f.txtFita.Height, tape + 600);
    EXPECT_EQ(f.Width, 3300);
    EXPECT_EQ(f.lblVisor[0].Top, f.txtFita.Height + 30);
    EXPECT_EQ(f.Label2.Top, f.ClientHeight - 195);
}

// The window shrinks by the keypad's 1785 and the tape keeps its height; if the layout gave or
// took that space from the tape, the last check would fail. F4 hides and the menu shows, so both
// must act on the same state.
TEST(Window, HidingTheKeypadTakesItsBandAwayAndShowingItBringsItBack) {
    Machine m;
    vq::frmCalcula& f = m.start();
    const int height = f.Height, tape = f.txtFita.Height;
    f.injectKey(vq::vk::F4, 0);
    EXPECT_FALSE(f.fraTeclado.Visible);
    EXPECT_TRUE(f.mnuOcultar.Checked);
    EXPECT_EQ(f.Height, height - 1785);
    EXPECT_EQ(f.txtFita.Height, tape);
    EXPECT_EQ(f.Label2.Top, f.ClientHeight - 195);
    f.mnuOcultar_Click();
    EXPECT_TRUE(f.fraTeclado.Visible);
    EXPECT_FALSE(f.mnuOcultar.Checked);
    EXPECT_EQ(f.Height, height);
    EXPECT_EQ(f.txtFita.Height, tape);
}

TEST(Window, AlwaysOnTopFollowsItsCheckMark) {
    Machine m;
    vq::frmCalcula& f = m.start();  // on by default
    f.mnuVisivel_Click();
    f.mnuVisivel_Click();
    // The start makes the first of the three calls; the two clicks turn the setting off and on
    // again.
    ASSERT_EQ(m.fakes.windows.onTopCalls.size(), 3u);
    EXPECT_FALSE(m.fakes.windows.onTopCalls[1].second);
    EXPECT_TRUE(m.fakes.windows.onTopCalls[2].second);
    EXPECT_TRUE(f.mnuVisivel.Checked);
}

TEST(Window, OnlyTheFirstWindowOpensAnother) {
    Machine m;
    vq::frmCalcula& f = m.start();
    f.dblClick(f.lblVisor[0]);
    f.dblClick(f.lblVisor[1]);
    f.injectKey(vq::vk::F6, 0);
    f.mnuOutra_Click();
    // One start for each of the four ways: two double clicks, F6 and the menu. The count runs on,
    // so it must still be 4 after the second window has tried.
    EXPECT_EQ(m.fakes.processes.selfStarts, 4);
    m.close();

    m.fakes.processes.otherInstance = true;
    vq::frmCalcula& second = m.start();
    second.dblClick(second.lblVisor[0]);
    second.injectKey(vq::vk::F6, 0);
    EXPECT_EQ(m.fakes.processes.selfStarts, 4);
}

TEST(Window, ADialogInFrontStopsTheTimerAndItsCloseClearsTheClipboard) {
    Machine m;
    vq::frmCalcula& f = m.start();
    EXPECT_EQ(m.fakes.clipboard.clears, 1);  // the first activation
    // A different caption, so that the full one found after deactivate() is known to have been set
    // there.
    f.Caption = QStringLiteral("Velmora");
    f.deactivate();
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_EQ(f.Caption, QStringLiteral("Velmora Quintrel \u00AE"));
    EXPECT_EQ(f.Timer1.Tag, QStringLiteral("1"));
    f.activate();
    EXPECT_TRUE(f.Timer1.Enabled);
    // One more clear than at the start, from this activation; the focus also goes back to the
    // entry field.
    EXPECT_EQ(m.fakes.clipboard.clears, 2);
    EXPECT_EQ(f.ActiveControl(), &f.txtEntrada);
}

}  // namespace
