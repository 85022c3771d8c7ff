// Access keys of captions: Alt with the marked letter reaches the control,
// Space chooses a focused tick or option, and the key goes no further.
#include "platform/controls/form.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vq;

// Captions are read from left to right with "&&" consumed as a pair, so only an ampersand left
// over marks a letter. In "&&&x" the first two make a literal ampersand and the third marks x. The
// key comes back in upper case, as with the n of "E&ncontrar", and a trailing ampersand marks
// nothing.
TEST(AccessKeys, TheLetterAfterASingleAmpersand) {
    struct Case {
        const char* caption;
        char16_t key;  // 0: none
    };
    const Case cases[] = {
        {"E&ncontrar", u'N'}, {"&Valor à Vista", u'V'}, {"Juro", 0},    {"A && B", 0},
        {"A && &B", u'B'},    {"ends in &", 0},         {"&&&x", u'X'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(Form::accessKey(QString::fromUtf8(c.caption)), c.key ? QChar(c.key) : QChar());
    }
}

class Dialog : public Form {
public:
    explicit Dialog(Services& services) : Form(services) {
        label.SetCaption(QStringLiteral("&Valor"));
        hidden.SetCaption(QStringLiteral("&Oculto"));
        hidden.Visible = false;
        literal.SetCaption(QStringLiteral("A && B"));
        tick.Caption = QStringLiteral("Com &Entrada");
        option.Caption = QStringLiteral("&Juro");
        command.Caption = QStringLiteral("&Calcular");
        // The order of adding matters: the label's key looks onward from the label, passes over
        // skipped, which is no tab stop, and lands on value.
        for (Control* c : std::initializer_list<Control*>{&first, &label, &skipped, &value, &hidden, &literal, &tick,
                                                          &option, &command})
            add(*c);
        skipped.TabStop = false;
        tick.Click = [this] { log.push_back("tick " + std::to_string(tick.Value)); };
        option.Click = [this] { log.push_back("option"); };
        command.Click = [this] { log.push_back("calculate"); };
        // This handler shows whether a key went on to the focused control: a key used up as an
        // access key leaves no "value down" entry.
        value.KeyDown = [this](int& k, int) { log.push_back("value down " + std::to_string(k)); };
        tick.KeyPress = [this](int& k) { log.push_back("tick press " + std::to_string(k)); };
    }

    TextBox first{"first"};
    Label label{"label"};
    TextBox skipped{"skipped"};
    TextBox value{"value"};
    Label hidden{"hidden"};
    Label literal{"literal"};
    TickBox tick{"tick"};
    OptionButton option{"option"};
    CommandButton command{"command"};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;
// The bit for Alt in the shift argument of injectKey; the test below adds 2 for Ctrl.
constexpr int Alt = 4;

TEST(AccessKeys, AltWithTheLetterReachesTheControl) {
    test::FakePlatform platform;
    Dialog form(platform.services);
    platform.windows.show(form);
    form.SetFocus(form.first);

    // A label gives the focus to the next tab stop after it.
    form.injectKey('V', 0, Alt);
    EXPECT_EQ(form.ActiveControl(), &form.value);
    // A tick toggles, an option is chosen, a button is pressed: each takes the focus.
    form.injectKey('E', 0, Alt);
    EXPECT_EQ(form.tick.Value, 1);
    EXPECT_EQ(form.ActiveControl(), &form.tick);
    form.injectKey('J', 0, Alt);
    EXPECT_TRUE(form.option.Value);
    form.injectKey('C', 0, Alt);
    EXPECT_EQ(form.ActiveControl(), &form.command);
    // The focus was on value when Alt+E came, yet there is no "value down 69": the access key was
    // taken before the control's own KeyDown.
    EXPECT_EQ(form.log, (Log{"tick 1", "option", "calculate"}));

    // A hidden label's key, a literal "&&", an unmarked letter, or Ctrl+Alt: an ordinary key.
    form.SetFocus(form.value);
    form.log.clear();
    form.injectKey('O', 0, Alt);
    form.injectKey('B', 0, Alt);
    form.injectKey('V', 0, Alt | 2);
    form.injectKey('V', 'v');
    EXPECT_EQ(form.ActiveControl(), &form.value);
    // The codes are those of O, B and V. V stands twice, once for Ctrl+Alt and once for the plain
    // key, and the focus never left value.
    EXPECT_EQ(form.log, (Log{"value down 79", "value down 66", "value down 86", "value down 86"}));
}

TEST(AccessKeys, SpaceChoosesAFocusedTickOrOption) {
    test::FakePlatform platform;
    Dialog form(platform.services);
    platform.windows.show(form);
    form.SetFocus(form.tick);
    form.injectKey(' ', ' ');
    form.injectKey(' ', ' ');
    EXPECT_EQ(form.tick.Value, 0);
    form.SetFocus(form.option);
    form.injectKey(' ', ' ');
    EXPECT_TRUE(form.option.Value);
    // KeyPress runs before the toggle, and Click already sees the new Value: 1 after the first
    // Space, 0 after the second. The option has no KeyPress handler here, so it logs its Click
    // alone.
    EXPECT_EQ(form.log, (Log{"tick press 32", "tick 1", "tick press 32", "tick 0", "option"}));
}

}  // namespace
