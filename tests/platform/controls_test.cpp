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
