#pragma once
// Toolkit-free models of the window controls. Each holds the properties the
// program reads and writes and raises its events synchronously; the views in
// platform/qt only mirror them. Places and sizes are in twips (15 to a pixel
// at 96 dpi).

#include "platform/controls/key_codes.h"
#include "platform/controls/palette.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vq {

constexpr int twipsPerPixel = 15;

struct FontSpec {
    QString name = "Tahoma";
    double size = 8.25;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

enum class Align { Left, Right, Center };

// Mouse buttons as the handlers see them.
constexpr int LeftButton = 1, RightButton = 2;

class Form;

class Control {
public:
    enum class Kind { TextBox, Label, PushKey, Frame, CommandButton, OptionButton, TickBox, DropDown, ListBox };

    Control(Kind kind, QString name, int index = -1) : kind_(kind), Name(std::move(name)), Index(index) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    bool canFocus() const { return kind_ != Kind::Label && kind_ != Kind::Frame && Visible && Enabled; }

private:
    Kind kind_;

public:
    QString Name;
    int Index;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    void place(int left, int top, int width = 0, int height = 0) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
    bool Visible = true;
    bool Enabled = true;
    QString Tag;
    QString ToolTipText;
    // A control starts in the light look's colours; its form sets the others.
    Color ForeColor = lightPalette[Role::Ink];
    Color BackColor = lightPalette[Role::Face];
    FontSpec Font;
    Align Alignment = Align::Left;
    bool Border = false;
    bool HandCursor = false;        // the custom pointer over keys and links
    QString AccessibleName;         // what a screen reader says; empty: Form::accessibleName decides
    QString AccessibleDescription;  // what it says after the name; empty: the tool tip
    bool TabStop = true;
    int TabIndex = -1;             // -1 until the form adds it: then its place in the design order
    Control* Container = nullptr;  // a frame, or nullptr for the form itself

    std::function<void()> GotFocus, LostFocus;
    std::function<void(int&keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int button, int shift, int x, int y)> MouseDown, MouseUp;
    std::function<void()> Click, DblClick;
};

// A text box: does its own editing, so the hidden entry field behaves the
// same in tests and on screen. MaxLength refuses typed characters only; the
// program may place a longer text. Change runs when the text really changes.
class TextBox : public Control {
public:
    explicit TextBox(QString name, int index = -1) : Control(Kind::TextBox, std::move(name), index) {
        BackColor = lightPalette[Role::Field];
    }

    const QString& Text() const { return text_; }
    // Assigning the text puts the caret at its start, as an edit control does.
    void SetText(const QString& text);

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    QString SelText() const { return text_.mid(selStart_, selLength_); }
    // Moves the caret and cancels the selection.
    void SetSelStart(int pos);
    // Selects from SelStart on, the caret at the selection's end.
    void SetSelLength(int length);
    // The caret's end of the selection, and the other end, which Shift with
    // a caret key extends the selection from.
    int caretPos() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
    int anchorPos() const { return caretAtStart_ ? selStart_ + selLength_ : selStart_; }
    // Selects from anchor to caret, in either direction, as a mouse drag does.
    void select(int anchor, int caret);
    // Replaces the selection, as typing or pasting would (no length limit).
    void SetSelText(const QString& text);
    // The same as assigning the text less its last removeCount characters
    // plus more, without copying the rest: the tape grows by lines.
    void replaceTail(qsizetype removeCount, const QString& more);

    // Editing by the keyboard. Each returns whether the text changed.
    bool typeChar(QChar ch);  // refused past MaxLength or when Locked
    bool backspace();
    bool deleteForward();
    // Caret keys: Left, Right, Home, End, Up, Down (by line in a multi-line
    // box), Page Up and Page Down (by linesPerPage lines, multi-line only).
    // With extend the selection grows or shrinks from its anchor.
    void moveCaret(int keyCode, bool extend);
    // The whole lines the box shows at once, as its view measured them.
    int linesPerPage = 0;
    // The lines the view scrolls by to follow the last Page Up or Page Down,
    // so the caret keeps its place on screen; taken once.
    int takePageScroll() { return std::exchange(pageScroll_, 0); }

    // A masked field such as a date's "__/__/____": '_' marks a place to
    // type, any other place of the mask holds a literal. Its text keeps the
    // mask's length: before a key acts, maskKeyDown makes the key overwrite
    // (the caret steps over a literal and takes the character right of it,
    // so a digit replaces it and Delete removes it; Backspace just right of a
    // literal removes the character before the literal), and a change that
    // leaves the text shorter or longer puts the mask back from the caret on.
    // After every change the caret steps over a literal right of it.
    QString Mask;  // empty: an ordinary box
    // Run by the form after the control's KeyDown handler; nothing without a mask.
    void maskKeyDown(int keyCode);

    int MaxLength = 0;  // 0: no limit
    bool Locked = false;
    bool MultiLine = false;
    bool ScrollBars = false;

    std::function<void()> Change;

    // Counts every change of the text; views use it to skip unchanged boxes.
    std::uint64_t revision() const { return revision_; }
    std::uint64_t selectionRevision() const { return selRevision_; }
    // The first position whose text may differ from what the view showed at
    // its last takeChangedFrom(); the text before it is unchanged.
    qsizetype takeChangedFrom() {
        const qsizetype from = changedFrom_;
        changedFrom_ = text_.size();
        return from;
    }

private:
    void replaceSelection(const QString& with, int caretAfter);
    void changed(qsizetype from);
    bool maskLiteralAt(int pos) const;
    qsizetype applyMask(qsizetype from);
    int lineStart(int pos) const;
    int lineEnd(int pos) const;
    // The caret moved by whole lines in a multi-line box, keeping its column
    // where the line is long enough; `moved` gets the lines actually moved.
    int linesAway(int pos, int lines, int& moved) const;

    QString text_;
    qsizetype changedFrom_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    bool caretAtStart_ = false;  // the selection was made leftwards
    int pageScroll_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t selRevision_ = 0;
};

class Label : public Control {
public:
    explicit Label(QString name, int index = -1) : Control(Kind::Label, std::move(name), index) {}
    const QString& Caption() const { return caption_; }
    // Runs Change when the caption really changes.
    void SetCaption(const QString& caption);
    bool AutoSize = false;
    bool BackTransparent = false;
    std::function<void()> Change;
    // Set on a display, which holds one line: when the caption is too wide
    // even in a smaller size of its font, the view shows what this returns
    // for it (a shorter form of the same value). The caption stays as it is.
    std::function<QString(const QString& caption)> Fitted;

private:
    QString caption_;
};

// A two-state push button (a key of the keypad): Value 1 shows it pressed.
class PushKey : public Control {
public:
    explicit PushKey(QString name, int index = -1) : Control(Kind::PushKey, std::move(name), index) {}
    QString Caption;
    int Value = 0;
};

class Frame : public Control {
public:
    explicit Frame(QString name) : Control(Kind::Frame, std::move(name)) {}
    QString Caption;
};

class CommandButton : public Control {
public:
    explicit CommandButton(QString name, int index = -1) : Control(Kind::CommandButton, std::move(name), index) {}
    QString Caption;
    bool Default = false;
    bool Cancel = false;
};

class OptionButton : public Control {
public:
    explicit OptionButton(QString name, int index = -1) : Control(Kind::OptionButton, std::move(name), index) {}
    QString Caption;
    bool Value = false;
};

class TickBox : public Control {
public:
    explicit TickBox(QString name, int index = -1) : Control(Kind::TickBox, std::move(name), index) {}
    QString Caption;
    int Value = 0;
};

// A drop-down list, choice only. Closed, it takes its choice from the caret
// keys and from typed characters; F4, Alt+Down and Alt+Up open and close it.
class DropDown : public Control {
public:
    explicit DropDown(QString name, int index = -1) : Control(Kind::DropDown, std::move(name), index) {
        BackColor = lightPalette[Role::Field];
    }
    QStringList List;
    int ListIndex = -1;
    bool DroppedDown = false;  // the list is open; the view shows it and reports it closed
    QString Text() const { return ListIndex >= 0 && ListIndex < List.size() ? List[ListIndex] : QString(); }

    // Each returns whether it used the key.
    bool keyDown(int keyCode, int shift);
    // Characters typed within typeAheadMs of each other spell the beginning
    // of an item ("1", "2": "12"); a lone character goes to the next item it
    // begins. msNow is the time of the key.
    bool typeChar(QChar ch, qint64 msNow);
    static constexpr qint64 typeAheadMs = 1000;

private:
    QString typed_;
    qint64 typedAt_ = 0;
};

// A list that stays open, one line an item. The keys that move the choice
// (arrows, Page Up and Down, Home, End) are its own; Click runs whenever the
// choice changes, by the keyboard or the mouse.
class ListBox : public Control {
public:
    explicit ListBox(QString name, int index = -1) : Control(Kind::ListBox, std::move(name), index) {
        BackColor = lightPalette[Role::Field];
    }
    QStringList List;
    int ListIndex = -1;
    int PageLines = 10;  // how far Page Up and Page Down move
    // Moves the choice to an item (kept inside the list) and runs Click when it changed.
    void choose(int index);
    // The choice keys; true when the key was one of them.
    bool moveChoice(int keyCode);
};

// A menu item; a top item with children is a submenu, one with the caption
// "-" a separator line. Shortcut is only the text shown beside the caption:
// the window's key handlers dispatch the keys.
class MenuItem {
public:
    explicit MenuItem(QString name, int index = -1) : Name(std::move(name)), Index(index) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    bool isSeparator() const { return Caption == QLatin1String("-"); }

    QString Name;
    int Index;
    QString Caption;
    QString Shortcut;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::vector<MenuItem*> Items;
    std::function<void()> Click;
};

// A periodic timer; the view runs Timer ticks on the event loop.
class Timer {
public:
    explicit Timer(QString name) : Name(std::move(name)) {}
    QString Name;
    bool Enabled = false;
    int Interval = 0;  // milliseconds
    QString Tag;
    std::function<void()> Tick;

    // Coming ticks that change nothing anyone sees but, at most, the form's
    // caption, unless an event comes between; told from the form's state as
    // it is now. The first is due an Interval after the last tick, each
    // later one and the tick after them `interval` after the one before. A
    // view may run them late, together with the tick after them or before
    // the next event, instead of waking for each, as long as it shows each
    // caption at its moment. Unset: every tick may change something.
    struct QuietTick {
        QString caption;   // the form's caption the tick leaves
        int interval = 0;  // the timer's interval it leaves
        bool operator==(const QuietTick&) const = default;
    };
    std::function<std::vector<QuietTick>()> QuietTicks;

    // A tick that changed no control but these (the form's caption and the
    // timer itself aside) sets NarrowTick; a view then brings only these
    // up to date after it.
    std::vector<Control*> TickControls;
    bool NarrowTick = false;
};

}  // namespace vq
