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
        for (Control* c : std::initializer_list<Control*>{&box, &key, &label, &one, &two, &tick, &ok, &cancel}) add(*c);
        add(timer);
        one.Container = two.Container = &label;  // one group
        ok.Default = true;
        cancel.Cancel = true;
        timer.Enabled = true;
        timer.Interval = 10;
        timer.Tick = [this] { log.push_back("tick"); };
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
    void Form_QueryUnload(int& Cancel) override {
        log.push_back("query");
        Cancel = refuse ? 1 : 0;
    }
    void Form_Unload() override { log.push_back("unload"); }

    TextBox box{"box"};
    PushKey key{"key"};
    Label label{"label"};
    OptionButton one{"one"}, two{"two"};
    TickBox tick{"tick"};
    CommandButton ok{"ok"}, cancel{"cancel"};
    Timer timer{"timer"};
    bool refuse = false;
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
    EXPECT_EQ(dialog.log, (Log{"load", "resize", "activate", "query", "query", "unload"}));
    EXPECT_EQ(main.log, (Log{"deactivate", "activate"}));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_FALSE(dialog.Visible);
    EXPECT_TRUE(main.active());
}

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
    EXPECT_EQ(form.log, (Log{"label up 2", "label up 1", "label click"}));
}

TEST(FormMouse, OptionsOfAGroupExcludeEachOtherAndTicksToggle) {
    test::FakePlatform platform;
    Probe form(platform.services);
    platform.windows.show(form);
    form.log.clear();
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
    EXPECT_EQ(form.log, (Log{"two click", "one click", "tick click 1", "tick click 0"}));
    EXPECT_EQ(form.ActiveControl(), &form.tick);

    form.tick.Enabled = false;
    form.log.clear();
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
    form.cancel.TabStop = false;
    form.SetFocus(form.ok);
    form.injectKey(vk::Tab, 9);
    EXPECT_EQ(form.ActiveControl(), &form.box);

    form.log.clear();
    form.injectKey(vk::Return, 13);  // the Default button
    form.injectKey(vk::Escape, 27);  // the Cancel button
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
    EXPECT_EQ(form.log, (Log{"tick", "deactivate", "activate", "tick"}));
}

}  // namespace
