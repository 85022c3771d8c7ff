// The text box model edits by itself, like the edit control the program was
// designed around.
#include "platform/controls/form.h"

#include <gtest/gtest.h>

using vq::TextBox;

namespace {

TEST(TextBox, ChangeRunsOnlyWhenTheTextChanges) {
    TextBox box("t");
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.SetText("12");
    box.SetText("12");
    EXPECT_EQ(changes, 1);
    box.SetSelStart(2);
    box.typeChar('3');
    EXPECT_EQ(box.Text(), QStringLiteral("123"));
    EXPECT_EQ(changes, 2);
    box.SetSelStart(0);
    box.SetSelLength(1);
    box.typeChar('1');  // replacing a "1" by a "1" changes nothing
    EXPECT_EQ(changes, 2);
}

TEST(TextBox, LengthLimitRefusesTypedCharactersOnly) {
    TextBox box("t");
    box.MaxLength = 3;
    box.SetText("12345");  // the program may place a longer text
    EXPECT_EQ(box.Text(), QStringLiteral("12345"));
    box.SetSelStart(5);
    EXPECT_FALSE(box.typeChar('6'));
    box.SetText("12");
    box.SetSelStart(2);
    EXPECT_TRUE(box.typeChar('3'));
    EXPECT_FALSE(box.typeChar('4'));
    box.SetSelStart(0);
    box.SetSelLength(3);
    EXPECT_TRUE(box.typeChar('9'));  // a selection makes room
    EXPECT_EQ(box.Text(), QStringLiteral("9"));
    box.Locked = true;
    EXPECT_FALSE(box.typeChar('8'));
}

TEST(TextBox, EditingKeys) {
    TextBox box("t");
    box.SetText("1234");
    box.SetSelStart(2);
    box.backspace();
    EXPECT_EQ(box.Text(), QStringLiteral("134"));
    EXPECT_EQ(box.SelStart(), 1);
    box.deleteForward();
    EXPECT_EQ(box.Text(), QStringLiteral("14"));
    box.moveCaret(vq::vk::End, false);
    EXPECT_EQ(box.SelStart(), 2);
    box.moveCaret(vq::vk::Left, true);
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 1);
    box.SetSelStart(0);
    EXPECT_FALSE(box.backspace());
}

TEST(TextBox, MultiLineCaretAndLineBreaks) {
    TextBox box("t");
    box.MultiLine = true;
    box.SetText("ab\r\ncd\r\n");
    box.SetSelStart(5);  // after "c"
    box.moveCaret(vq::vk::Up, false);
    EXPECT_EQ(box.SelStart(), 1);
    box.moveCaret(vq::vk::Down, false);
    EXPECT_EQ(box.SelStart(), 5);
    box.SetSelStart(4);
    box.backspace();  // a line break goes whole
    EXPECT_EQ(box.Text(), QStringLiteral("abcd\r\n"));
}

TEST(TextBox, ReplaceTailReportsWhereTheTextChanged) {
    TextBox box("t");
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.SetText("line one\r\n");
    box.takeChangedFrom();
    box.replaceTail(0, "two +\r\n");
    box.replaceTail(4, " =\r\n");
    EXPECT_EQ(box.Text(), QStringLiteral("line one\r\ntwo =\r\n"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(box.takeChangedFrom(), 10);  // the earliest change since the last look
    box.replaceTail(4, " =\r\n");          // the same text: no change
    EXPECT_EQ(changes, 3);
    box.SetText("line ONE");
    EXPECT_EQ(box.takeChangedFrom(), 5);
}

}  // namespace

namespace {

using vq::DropDown;

// A closed list chooses by the caret keys and by what is typed; F4 and Alt
// with an up or down arrow open and close it.
TEST(DropDown, KeysAndTypedCharactersChoose) {
    struct Step {
        int key;     // a key code, or 0 for a typed character
        char typed;  // the character typed, with `ms` its time
        int ms;
        const char* chosen;
        bool dropped;
    };
    namespace vk = vq::vk;
    const Step steps[] = {
        {vk::Down, 0, 0, "02", false},                                   // from nothing to the first
        {vk::End, 0, 0, "50", false},    {vk::Down, 0, 0, "50", false},  // no further than the last
        {vk::PageUp, 0, 0, "40", false}, {vk::Left, 0, 0, "39", false},
        {vk::Right, 0, 0, "40", false},  {0, '1', 1000, "10", false},  // a lone digit: the next item it begins
        {0, '2', 1300, "12", false},                                   // typed soon after: "12"
        {0, '1', 5000, "13", false},                                   // a pause starts afresh, moving on from "12"
        {0, '9', 5200, "19", false},     {0, '9', 5300, "19", false},  // "199" begins nothing, nor "9" alone
        {0, '3', 5400, "30", false},                                   // "1993" neither: the "3" alone goes on
        {vk::F4, 0, 0, "30", true},      {vk::F4, 0, 0, "30", false},
        {vk::Down, 0, 0, "31", false},   {vk::Home, 0, 0, "02", false},
    };
    DropDown list("list");
    for (int i = 2; i <= 50; ++i) list.List << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const Step& s : steps) {
        if (s.key)
            list.keyDown(s.key, 0);
        else
            list.typeChar(QLatin1Char(s.typed), s.ms);
        EXPECT_EQ(list.Text().toStdString(), s.chosen) << s.key << " " << s.typed << " at " << s.ms;
        EXPECT_EQ(list.DroppedDown, s.dropped);
    }
    // Alt with either arrow opens and closes it, and chooses nothing.
    for (int key : {vk::Down, vk::Up}) {
        EXPECT_TRUE(list.keyDown(key, 4));
        EXPECT_TRUE(list.DroppedDown);
        EXPECT_TRUE(list.keyDown(key, 4));
        EXPECT_FALSE(list.DroppedDown);
        EXPECT_EQ(list.Text().toStdString(), "02");
    }
    EXPECT_FALSE(list.keyDown('A', 0));
    EXPECT_FALSE(list.typeChar(QLatin1Char('x'), 9000));
    EXPECT_EQ(list.Text().toStdString(), "02");
}

}  // namespace
