// The form model's own rules: its life as the window service runs it, Tab,
// Enter and Escape, the mouse, and timers held while something modal is up.
#include "platform/controls/form.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vq;

// Records every handler it runs, in order.
class Probe : public Form {
public:
    explicit Probe(Services& services) : Form(services) {
        // The order of adding is the order Tab follows: box comes first and cancel last, which the
        // wrap-around checks rely on.
        for (Control* c : std::initializer_list<Control*>{&box, &key, &label, &one, &two, &tick, &ok, &cancel}) add(*c);
        add(timer);
        one.Container = two.Container = &label;  // one group
        ok.Default = true;
        cancel.Cancel = true;
        timer.Enabled = true;
        timer.Interval = 10;
        timer.Tick = [this] { log.push_back("tick"); };
        // The mouse handlers log the button number, 1 for left, 2 for right and 4 for middle, so
        // the expected logs can tell which press was heard.
        key.MouseDown = [this](int b, int, int, int) { log.push_back("key down " + std::to_string(b)); };
        key.MouseUp = [this](int b, int, int, int) { log.push_back("key up " + std::to_string(b)); };
        label.MouseUp = [this](int b, int, int, int) { log.push_back("label up " + std::to_string(b)); };
        label.Click = [this] { log.push_back("label click"); };
        one.Click = [this] { log.push_back("one click"); };
        two.Click = [this] { log.push_back("two click"); };
        tick.Click = [this] { log.push_back("tick click " + std::to_string(tick.Value)); };
        ok.Click = [this] { log.push_back("ok"); };
        cancel.Click = [this] { log.push_back("cancel"); };
        box.KeyPress = [this](int& k) { log.push_back("box press " + std::to_string(k)); };
    }
    void Form_Load() override { log.push_back("load"); }
    void Form_Resize() override { log.push_back("resize"); }
    void Form_Activate() override { log.push_back("activate"); }
    void Form_Deactivate() override { log.push_back("deactivate"); }
    // A nonzero Cancel keeps the form loaded. The query is logged before the answer is given, so a
    // refused close still leaves its "query" entry.
    void Form_QueryUnload(int& Cancel) override {
        log.push_back("query");
        Cancel = refuse ? 1 : 0;
    }
    void Form_Unload() override { log.push_back("unload"); }
    // A dialog's key filter that lets no character through.
    void Form_KeyPress(int& KeyAscii) override {
        // Setting the code to 0 drops the character, so the focused control's KeyPress does not
        // run for it.
        if (dropCharacters) KeyAscii = 0;
    }

    TextBox box{"box"};
    PushKey key{"key"};
    Label label{"label"};
    OptionButton one{"one"}, two{"two"};
    TickBox tick{"tick"};
    CommandButton ok{"ok"}, cancel{"cancel"};
    Timer timer{"timer"};
    bool refuse = false;
    bool dropCharacters = false;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(FormLife, ShowModalRunsTheLifeInOrderAndGivesTheOpenerBack) {
    test::FakePlatform platform;
    Probe main(platform.services), dialog(platform.services);
    platform.windows.show(main);
    EXPECT_EQ(main.log, (Log{"load", "resize", "activate"}));
    EXPECT_TRUE(main.Visible);

    main.log.clear();
    // The hook runs while showModal is still in progress, which is the one moment when the dialog
    // is active and its opener is not.
    platform.windows.whileModal = [&](Form& up) {
        EXPECT_EQ(&up, &dialog);
        EXPECT_TRUE(dialog.active());
        EXPECT_FALSE(main.active());
        dialog.refuse = true;  // the first close is refused
        platform.windows.close(dialog);
        EXPECT_TRUE(dialog.loaded());
        dialog.refuse = false;
        platform.windows.close(dialog);
    };
    platform.windows.showModal(dialog);
    // Two closes give two "query" entries but one "unload": the refused close stopped after the
    // query.
    EXPECT_EQ(dialog.log, (Log{"load", "resize", "activate", "query", "query", "unload"}));
    // The opener only loses and regains activation. It is neither loaded nor resized again when
    // the dialog goes.
    EXPECT_EQ(main.log, (Log{"deactivate", "activate"}));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_FALSE(dialog.Visible);
    EXPECT_TRUE(main.active());
}

// The keypad key hears a press of any of the three buttons, but a release only when it is the left
// one and still over the key. Dragging off is thus a way to take a press back: "key down 1" stands
// alone.
TEST(FormMouse, AKeypadKeyActsOnlyOnALeftReleaseOverIt) {
    test::FakePlatform platform;
    Probe form(platform.services);
    platform.windows.show(form);
    struct Case {
        const char* name;
        int button;
        bool releasedOver;
        Log log;
    };
    const Case cases[] = {
        {"left click", LeftButton, true, {"key down 1", "key up 1"}},
        {"dragged off before the release", LeftButton, false, {"key down 1"}},
        {"right click", RightButton, true, {"key down 2"}},
        {"middle click", 4, true, {"key down 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The form is shared by the cases, so the log is emptied to keep the entries of one case
        // out of the next.
        form.log.clear();
        form.mouseDown(form.key, c.button, 0, 0, 0);
        form.mouseUp(form.key, c.button, 0, 0, 0, c.releasedOver);
        EXPECT_EQ(form.log, c.log);
    }
    // Other controls hear every release; only a left click over them clicks.
    form.log.clear();
    form.mouseDown(form.label, RightButton, 0, 0, 0);
    form.mouseUp(form.label, RightButton, 0, 0, 0, true);
    form.mouseDown(form.label, LeftButton, 0, 0, 0);
    form.mouseUp(form.label, LeftButton, 0, 0, 0, true);
    // The right release is heard but makes no click. For the left button MouseUp runs before
    // Click.
    EXPECT_EQ(form.log, (Log{"label up 2", "label up 1", "label click"}));
}

TEST(FormMouse, OptionsOfAGroupExcludeEachOtherAndTicksToggle) {
    test::FakePlatform platform;
    Probe form(platform.services);
    platform.windows.show(form);
    form.log.clear();
    // A click needs both halves, and the final true says that the release came over the same
    // control.
    const auto click = [&](Control& c) {
        form.mouseDown(c, LeftButton, 0, 0, 0);
        form.mouseUp(c, LeftButton, 0, 0, 0, true);
    };
    click(form.two);
    EXPECT_TRUE(form.two.Value);
    EXPECT_FALSE(form.one.Value);
    click(form.one);
    EXPECT_TRUE(form.one.Value);
    EXPECT_FALSE(form.two.Value);
    click(form.tick);
    click(form.tick);
    // Choosing one clears two without running the Click of two, so each click on an option leaves
    // a single entry. The tick's handler sees the Value already toggled, 1 and then 0.
    EXPECT_EQ(form.log, (Log{"two click", "one click", "tick click 1", "tick click 0"}));
    EXPECT_EQ(form.ActiveControl(), &form.tick);

    form.tick.Enabled = false;
    form.log.clear();
    // A disabled control takes the same press and release without running its Click.
    click(form.tick);
    EXPECT_TRUE(form.log.empty());
}

TEST(FormKeys, TabEnterAndEscapeAreTheFormsBeforeAnyHandler) {
    test::FakePlatform platform;
    Probe form(platform.services);
    platform.windows.show(form);
    form.SetFocus(form.box);
    form.injectKey(vk::Tab, 9);
    EXPECT_EQ(form.ActiveControl(), &form.key);
    form.injectKey(vk::Tab, 9, 1);  // Shift+Tab goes back
    EXPECT_EQ(form.ActiveControl(), &form.box);
    form.injectKey(vk::Tab, 9, 1);  // and round from the first to the last
    EXPECT_EQ(form.ActiveControl(), &form.cancel);
    // With cancel out of the tab order, ok is the last stop, so Tab from it wraps round to box.
    form.cancel.TabStop = false;
    form.SetFocus(form.ok);
    form.injectKey(vk::Tab, 9);
    EXPECT_EQ(form.ActiveControl(), &form.box);

    form.log.clear();
    // The focus is on box here, whose KeyPress would log 13 and 27. Neither appears below, because
    // the form uses up both keys first.
    form.injectKey(vk::Return, 13);  // the Default button
    form.injectKey(vk::Escape, 27);  // the Cancel button
    // Losing its TabStop only takes cancel out of the Tab order; it can still be given the focus
    // directly.
    form.SetFocus(form.cancel);
    form.injectKey(vk::Return, 13);  // the focused button before the Default one
    form.SetFocus(form.box);
    form.injectChar(QLatin1Char('7'));
    EXPECT_EQ(form.log, (Log{"ok", "cancel", "cancel", "box press 55"}));
}

TEST(FormTimers, NoTickWhileABoxOrAModalFormIsUp) {
    test::FakePlatform platform;
    Probe form(platform.services), dialog(platform.services);
    platform.windows.show(form);
    form.log.clear();
    form.timerTick(form.timer);
    // Both hooks send a tick while something modal is up, one during the message box and one
    // during the dialog.
    platform.boxes.whileShown = [&] { form.timerTick(form.timer); };
    platform.boxes.message("?", "", MsgIcon::Question, MsgButtons::Ok);
    platform.windows.whileModal = [&](Form&) {
        form.timerTick(form.timer);
        platform.windows.close(dialog);
    };
    platform.windows.showModal(dialog);
    form.timer.Enabled = false;
    form.timerTick(form.timer);
    form.timer.Enabled = true;
    form.timerTick(form.timer);
    // Of five ticks only the first and the last run. The two that came under the box and the
    // dialog are dropped, not saved up for later, and so is the one sent while the timer was
    // disabled. The message box leaves no "deactivate"; only the modal form does.
    EXPECT_EQ(form.log, (Log{"tick", "deactivate", "activate", "tick"}));
}

// As on the desktop: Space goes down on a focused button and presses it on
// its way up, whatever a key filter did with its character.
TEST(FormKeys, SpacePressesTheFocusedButtonOptionOrTick) {
    for (const bool filter : {false, true}) {
        SCOPED_TRACE(filter ? "a filter drops every character" : "no filter");
        test::FakePlatform platform;
        Probe form(platform.services);
        // KeyPreview gives the form's own Form_KeyPress a look at each character, which is how the
        // filter gets to drop it.
        form.KeyPreview = true;
        form.dropCharacters = filter;
        platform.windows.show(form);
        form.log.clear();
        // The tick comes twice to show that Space toggles it both ways, from 0 to 1 and back.
        for (Control* c : std::initializer_list<Control*>{&form.cancel, &form.two, &form.tick, &form.tick}) {
            form.SetFocus(*c);
            // The size of the log is taken after the focus has moved, so the check covers only the
            // key going down and its character.
            const std::size_t before = form.log.size();
            form.keyDown(vk::Space, 0);
            form.keyPress(' ');
            EXPECT_EQ(form.log.size(), before) << "nothing before the key comes up";
            form.keyUp(vk::Space, 0);
        }
        // The same log is expected with and without the filter, since the press hangs on the key
        // coming up and not on the character.
        EXPECT_EQ(form.log, (Log{"cancel", "two click", "tick click 1", "tick click 0"}));
        EXPECT_TRUE(form.two.Value);

        // Enter keeps its meaning: the Default button, or the focused one.
        form.log.clear();
        form.SetFocus(form.tick);
        // A tick is no button, so Enter goes to the Default one and logs "ok" without toggling the
        // tick.
        form.injectKey(vk::Return, 13);
        // A Space whose button lost the focus before it came up presses nothing.
        form.SetFocus(form.cancel);
        form.keyDown(vk::Space, 0);
        form.SetFocus(form.ok);
        // The key comes up on ok, which never saw it go down, so ok is not pressed either. A
        // second "ok" in the log would give that away.
        form.keyUp(vk::Space, 0);
        // On a text box Space is only a character.
        form.SetFocus(form.box);
        form.injectKey(vk::Space, ' ');
        EXPECT_EQ(form.log, filter ? Log{"ok"} : (Log{"ok", "box press 32"}));
    }
}

// Three options in the label's group and one on the form itself.
class Grouped : public Probe {
public:
    // The base constructor has already added one and two, so three follows them in the group's
    // order. The option called other gets no Container and so stays outside that group.
    explicit Grouped(Services& services) : Probe(services) {
        add(three);
        add(other);
        three.Container = &label;
        three.Click = [this] { log.push_back("three click"); };
        other.Click = [this] { log.push_back("other click"); };
    }
    OptionButton three{"three"}, other{"other"};
};

TEST(FormKeys, ArrowsWalkTheOptionsOfAGroupChoosingAsTheyGo) {
    test::FakePlatform platform;
    Grouped form(platform.services);
    platform.windows.show(form);
    form.SetFocus(form.one);
    form.log.clear();
    struct Step {
        int key;
        OptionButton* chosen;
    };
    // Right and Down go forward, Left and Up go back, and both directions wrap: Right from three
    // reaches one, and Left from one returns to three.
    const Step steps[] = {{vk::Right, &form.two},
                          {vk::Down, &form.three},
                          {vk::Right, &form.one},
                          {vk::Left, &form.three},
                          {vk::Up, &form.two}};
    for (const Step& s : steps) {
        form.injectKey(s.key, 0);
        EXPECT_EQ(form.ActiveControl(), s.chosen) << s.key;
        // After every step exactly one option of the group holds the Value, the one that has the
        // focus.
        for (OptionButton* o : {&form.one, &form.two, &form.three}) EXPECT_EQ(o->Value, o == s.chosen) << s.key;
    }
    // Each step runs the Click of the newly chosen option only; the one that loses its Value stays
    // silent.
    EXPECT_EQ(form.log, (Log{"two click", "three click", "one click", "three click", "two click"}));
    EXPECT_FALSE(form.other.Value);
    // A hidden option is passed over; Shift or Ctrl with an arrow is no walk.
    form.three.Visible = false;
    // The walk stands on two, so Right would reach three next. With three hidden it wraps on to
    // one.
    form.injectKey(vk::Right, 0);
    EXPECT_EQ(form.ActiveControl(), &form.one);
    // The 2 is Ctrl. A plain Right would have moved from one to two.
    form.injectKey(vk::Right, 0, 2);
    EXPECT_EQ(form.ActiveControl(), &form.one);
    // Alone in its group, an option stays as it is.
    form.SetFocus(form.other);
    form.log.clear();
    // The walk finds no other option to go to, so the focus stays and Click does not run again.
    form.injectKey(vk::Down, 0);
    EXPECT_EQ(form.ActiveControl(), &form.other);
    EXPECT_TRUE(form.log.empty());
}

}  // namespace
