// The text box model edits by itself, like the edit control the program was
// designed around.
#include "platform/controls/form.h"

#include <gtest/gtest.h>

#include <vector>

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

// Shift with a caret key moves only the caret's end of the selection: the
// other end stays where the selection began, in either direction.
TEST(TextBox, ShiftWithCaretKeysExtendsTheSelectionFromItsAnchor) {
    using namespace vq::vk;
    struct Step {
        int key;
        bool shift;
    };
    struct Case {
        const char* name;
        bool multiLine;
        const char* text;
        int caret;
        std::vector<Step> keys;
        int selStart, selLength;
        const char* afterBackspace;
    };
    const Case cases[] = {
        {"three to the left", false, "abcdefghij", 10, {{Left, true}, {Left, true}, {Left, true}}, 7, 3, "abcdefg"},
        {"three to the right", false, "abcdefghij", 2, {{Right, true}, {Right, true}, {Right, true}}, 2, 3, "abfghij"},
        {"back over the anchor",
         false,
         "abcdefghij",
         5,
         {{Left, true}, {Left, true}, {Right, true}, {Right, true}, {Right, true}},
         5,
         1,
         "abcdeghij"},
        {"Home, then End from the same anchor", false, "abcdefghij", 4, {{Home, true}, {End, true}}, 4, 6, "abcd"},
        {"Left without Shift collapses to the start",
         false,
         "abcdefghij",
         6,
         {{Left, true}, {Left, true}, {Left, false}},
         4,
         0,
         "abcefghij"},
        {"Right without Shift collapses to the end",
         false,
         "abcdefghij",
         6,
         {{Left, true}, {Left, true}, {Right, false}},
         6,
         0,
         "abcdeghij"},
        {"down two lines, a line break whole", true, "ab\r\ncd\r\nef", 1, {{Down, true}, {Down, true}}, 1, 8, "af"},
        {"up past the anchor", true, "ab\r\ncd\r\nef", 5, {{Down, true}, {Up, true}, {Up, true}}, 1, 4, "ad\r\nef"},
        {"over a line break by character", true, "ab\r\ncd", 4, {{Left, true}, {Left, true}}, 1, 3, "acd"},
        {"Home and End keep to the line",
         true,
         "ab\r\ncd\r\nef",
         5,
         {{End, true}, {Home, true}},
         4,
         1,
         "ab\r\nd\r\nef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox box("t");
        box.MultiLine = c.multiLine;
        box.SetText(QString::fromLatin1(c.text));
        box.SetSelStart(c.caret);
        for (const Step& k : c.keys) box.moveCaret(k.key, k.shift);
        EXPECT_EQ(box.SelStart(), c.selStart);
        EXPECT_EQ(box.SelLength(), c.selLength);
        box.backspace();
        EXPECT_EQ(box.Text().toStdString(), c.afterBackspace);
    }
}

// Page Up and Page Down move a multi-line box's caret by the lines it
// shows, in its column, and tell the view how far to scroll with it.
TEST(TextBox, PageKeysMoveByThePageTheBoxShows) {
    TextBox box("t");
    box.MultiLine = true;
    QString text;
    for (int i = 0; i < 50; ++i) text += QStringLiteral("line %1\r\n").arg(i, 2, 10, QLatin1Char('0'));
    box.SetText(text);
    box.linesPerPage = 10;
    const auto line = [&] { return box.Text().left(box.caretPos()).count(QLatin1Char('\n')); };
    const auto column = [&] { return box.caretPos() - int(box.Text().lastIndexOf('\n', box.caretPos() - 1)) - 1; };

    box.SetSelStart(3);
    box.moveCaret(vq::vk::PageDown, false);
    EXPECT_EQ(line(), 10);
    EXPECT_EQ(column(), 3);
    EXPECT_EQ(box.takePageScroll(), 10);
    EXPECT_EQ(box.takePageScroll(), 0);  // taken once
    box.moveCaret(vq::vk::PageDown, true);
    EXPECT_EQ(line(), 20);
    EXPECT_EQ(box.SelStart(), 3 + 10 * 9);  // Shift extends from where it began
    EXPECT_EQ(box.SelLength(), 10 * 9);
    box.moveCaret(vq::vk::PageUp, false);
    EXPECT_EQ(line(), 10);
    EXPECT_EQ(box.takePageScroll(), -10);
    // The last page moves as far as there are lines, the empty one after the last break included.
    for (int i = 0; i < 5; ++i) box.moveCaret(vq::vk::PageDown, false);
    EXPECT_EQ(line(), 50);
    EXPECT_EQ(box.caretPos(), int(box.Text().size()));
    box.takePageScroll();
    box.moveCaret(vq::vk::PageDown, false);
    EXPECT_EQ(box.takePageScroll(), 0);
    box.SetSelStart(12);  // on the second line
    box.moveCaret(vq::vk::PageUp, false);
    EXPECT_EQ(box.caretPos(), 3);
    EXPECT_EQ(box.takePageScroll(), -1);

    // A one-line box has no pages.
    TextBox entry("e");
    entry.SetText("12345");
    entry.SetSelStart(2);
    entry.moveCaret(vq::vk::PageDown, false);
    EXPECT_EQ(entry.caretPos(), 2);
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
