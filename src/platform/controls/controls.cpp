/*
 * Holds the editing and choosing behaviour of the text box, drop-down, label and list box. Edits
 * in a TextBox end in changed, which applies the mask, notes the lowest altered place, raises the
 * revision and calls Change last, so a handler sees the finished state. Selection moves raise a
 * counter of their own. The keyboard methods of DropDown and ListBox work on ListIndex, and
 * ListBox reports a new choice through Click.
 */
#include "platform/controls/controls.h"

#include <algorithm>

namespace vq {

void TextBox::SetText(const QString& text) {
    if (text == text_) return;
    // The length of the shared beginning, which is where the change starts; the shorter text
    // bounds the comparison.
    const qsizetype common =
        std::mismatch(text.begin(), text.begin() + std::min(text.size(), text_.size()), text_.begin()).first -
        text.begin();
    text_ = text;
    // The selection is reset before changed runs, because applyMask works from selStart_.
    selStart_ = 0;
    selLength_ = 0;
    ++selRevision_;
    changed(common);
}

void TextBox::replaceTail(qsizetype removeCount, const QString& more) {
    removeCount = std::clamp<qsizetype>(removeCount, 0, text_.size());
    if (removeCount == 0 && more.isEmpty()) return;
    const qsizetype keep = text_.size() - removeCount;
    if (QStringView(text_).sliced(keep) == more) return;
    text_.truncate(keep);
    text_.append(more);
    selStart_ = 0;
    selLength_ = 0;
    ++selRevision_;
    changed(keep);
}

// Moving the start drops the selection, so a caller that wants both sets the start first and the
// length after it.
void TextBox::SetSelStart(int pos) {
    selStart_ = std::clamp(pos, 0, int(text_.size()));
    selLength_ = 0;
    caretAtStart_ = false;
    ++selRevision_;
}

void TextBox::SetSelLength(int length) {
    selLength_ = std::clamp(length, 0, int(text_.size()) - selStart_);
    caretAtStart_ = false;
    ++selRevision_;
}

void TextBox::select(int anchor, int caret) {
    const int size = int(text_.size());
    anchor = std::clamp(anchor, 0, size);
    caret = std::clamp(caret, 0, size);
    // The range is stored in ascending order; caretAtStart_ records that the caret sits at its
    // left end.
    selStart_ = std::min(anchor, caret);
    selLength_ = std::abs(caret - anchor);
    caretAtStart_ = caret < anchor;
    ++selRevision_;
}

void TextBox::SetSelText(const QString& text) { replaceSelection(text, selStart_ + int(text.size())); }

void TextBox::replaceSelection(const QString& with, int caretAfter) {
    // Compared before the text is replaced; an equal replacement moves the caret but does not call
    // changed.
    const bool differs = QStringView(text_).sliced(selStart_, selLength_) != with;
    const qsizetype from = selStart_;
    text_.replace(selStart_, selLength_, with);
    selStart_ = std::clamp(caretAfter, 0, int(text_.size()));
    selLength_ = 0;
    ++selRevision_;
    if (differs) changed(from);
}

// By place, not by character: a date written with the locale's separator
// ("31.12.2000") keeps its separators where the mask has its slashes.
bool TextBox::maskLiteralAt(int pos) const {
    if (pos < 0 || pos >= text_.size() || pos >= Mask.size()) return false;
    return Mask[pos] != QLatin1Char('_');
}

void TextBox::maskKeyDown(int keyCode) {
    if (Mask.isEmpty()) return;
    // Caret keys move or extend the selection as in any box, and Shift or
    // Ctrl pressed on its way to one must not take the selection away.
    const bool caretKey = keyCode >= vk::PageUp && keyCode <= vk::Down;
    const bool modifier = keyCode == vk::Shift || keyCode == vk::Control || keyCode == vk::Alt;
    // Backspace behind a fixed character of the mask first moves the caret before it, so that a
    // deletion from there takes the character typed before it.
    if (caretKey || modifier || keyCode == vk::Back || text_.isEmpty()) {
        // A selection is removed as it stands.
        if (keyCode == vk::Back && selLength_ == 0 && maskLiteralAt(selStart_ - 1)) SetSelStart(selStart_ - 1);
        return;
    }
    // Selecting the next place makes a typed character replace it instead of pushing the text
    // along. With mask "__/__/____" and the caret at 2, place 3 gets selected.
    if (maskLiteralAt(selStart_)) SetSelStart(selStart_ + 1);
    SetSelLength(1);
}

// The text as the mask allows it; returns where it may now differ.
qsizetype TextBox::applyMask(qsizetype from) {
    // When the length no longer fits the mask, the part behind the caret goes back to the mask:
    // backspace at 2 in "12/34/5678" leaves "1_/__/____".
    if (text_.size() != Mask.size()) {
        const int p = std::clamp(selStart_, 0, int(std::min(text_.size(), Mask.size())));
        text_ = text_.left(p) + Mask.mid(p);
        selStart_ = p;
        selLength_ = 0;
        ++selRevision_;
        from = std::min<qsizetype>(from, p);
    }
    if (maskLiteralAt(selStart_)) {
        ++selStart_;
        selLength_ = 0;
        ++selRevision_;
    }
    return from;
}

void TextBox::changed(qsizetype from) {
    if (!Mask.isEmpty()) from = applyMask(from);
    // Keeps the lowest place over several changes, so a later one further on does not hide it.
    changedFrom_ = std::min(changedFrom_, from);
    ++revision_;
    if (Change) Change();
}

bool TextBox::typeChar(QChar ch) {
    if (Locked) return false;
    // The selected characters are about to go, so they count as free room: a full box of 5 with
    // one selected still takes a character. Zero means no limit.
    if (MaxLength > 0 && text_.size() - selLength_ + 1 > MaxLength) return false;
    // changed is what raises revision_, so typing a character over an equal one returns false.
    const auto before = revision_;
    replaceSelection(QString(ch), selStart_ + 1);
    return revision_ != before;
}

bool TextBox::backspace() {
    if (Locked) return false;
    if (selLength_ == 0) {
        if (selStart_ == 0) return false;
        // A line break is removed whole.
        const bool crlf =
            selStart_ >= 2 && text_[selStart_ - 1] == QLatin1Char('\n') && text_[selStart_ - 2] == QLatin1Char('\r');
        const int n = crlf ? 2 : 1;
        selStart_ -= n;
        selLength_ = n;
    }
    const auto before = revision_;
    replaceSelection(QString(), selStart_);
    return revision_ != before;
}

bool TextBox::deleteForward() {
    if (Locked) return false;
    if (selLength_ == 0) {
        if (selStart_ >= text_.size()) return false;
        const bool crlf = selStart_ + 1 < text_.size() && text_[selStart_] == QLatin1Char('\r') &&
                          text_[selStart_ + 1] == QLatin1Char('\n');
        selLength_ = crlf ? 2 : 1;
    }
    const auto before = revision_;
    replaceSelection(QString(), selStart_);
    return revision_ != before;
}

int TextBox::lineStart(int pos) const {
    // Given -1, lastIndexOf would search from the end, so place 0 is handled apart.
    const int nl = pos > 0 ? int(text_.lastIndexOf(QLatin1Char('\n'), pos - 1)) : -1;
    return nl + 1;
}

int TextBox::lineEnd(int pos) const {
    const int cr = int(text_.indexOf(QLatin1Char('\r'), pos));
    return cr < 0 ? int(text_.size()) : cr;
}

int TextBox::linesAway(int pos, int lines, int& moved) const {
    const int column = pos - lineStart(pos);
    int start = lineStart(pos);
    moved = 0;
    // start - 2 is the "\r" that ends the line above, so lineStart finds that line's beginning.
    // Upward moves count negative in moved.
    for (; lines < 0 && start > 0; ++lines, --moved) start = lineStart(start - 2);
    for (; lines > 0; --lines, ++moved) {
        const int end = lineEnd(start);
        if (end >= text_.size()) break;
        start = end + 2;
    }
    // A shorter line caps the column: from column 3, a line of one character puts the caret at
    // column 1.
    return moved == 0 ? pos : std::min(start + column, lineEnd(start));
}

void TextBox::moveCaret(int keyCode, bool extend) {
    const int anchor = anchorPos();
    int caret = caretPos();
    const int size = int(text_.size());
    int moved = 0;
    if (!extend && selLength_ > 0 && (keyCode == vk::Left || keyCode == vk::Right)) {
        // Without Shift, Left and Right first collapse a selection to its side.
        caret = keyCode == vk::Left ? selStart_ : selStart_ + selLength_;
    } else {
        switch (keyCode) {
        case vk::Left:
            // A "\r\n" pair is crossed in one step, so the caret does not stop inside it.
            caret = std::max(0, caret - ((caret >= 2 && text_[caret - 1] == QLatin1Char('\n')) ? 2 : 1));
            break;
        case vk::Right:
            caret = std::min(size, caret + ((caret + 1 < size && text_[caret] == QLatin1Char('\r')) ? 2 : 1));
            break;
        case vk::Home: caret = MultiLine ? lineStart(caret) : 0; break;
        case vk::End: caret = MultiLine ? lineEnd(caret) : size; break;
        case vk::Up:
        case vk::Down:
            if (MultiLine)
                caret = linesAway(caret, keyCode == vk::Up ? -1 : 1, moved);
            else
                caret = keyCode == vk::Up ? std::max(0, caret - 1) : std::min(size, caret + 1);
            break;
        case vk::PageUp:
        case vk::PageDown: {
            if (!MultiLine) return;
            const int page = std::max(1, linesPerPage);
            caret = linesAway(caret, keyCode == vk::PageUp ? -page : page, moved);
            pageScroll_ = moved;
            break;
        }
        default: return;
        }
    }
    if (extend) {
        select(anchor, caret);
        return;
    }
    selStart_ = caret;
    selLength_ = 0;
    caretAtStart_ = false;
    ++selRevision_;
}

bool DropDown::keyDown(int keyCode, int shift) {
    const bool alt = (shift & 4) != 0;
    if (keyCode == vk::F4 || (alt && (keyCode == vk::Down || keyCode == vk::Up))) {
        DroppedDown = !DroppedDown;
        return true;
    }
    if (alt) return false;
    const int last = int(List.size()) - 1;
    int at = ListIndex;
    switch (keyCode) {
    case vk::Down:
    case vk::Right: at = std::min(at + 1, last); break;
    case vk::Up:
    case vk::Left: at = std::max(at - 1, 0); break;
    case vk::PageDown: at = std::min(at + 10, last); break;
    case vk::PageUp: at = std::max(at - 10, 0); break;
    case vk::Home: at = 0; break;
    case vk::End: at = last; break;
    default: return false;
    }
    ListIndex = at;
    return true;
}

bool DropDown::typeChar(QChar ch, qint64 msNow) {
    const bool spelling = !typed_.isEmpty() && msNow - typedAt_ >= 0 && msNow - typedAt_ <= typeAheadMs;
    typedAt_ = msNow;
    typed_ = spelling ? typed_ + ch : QString(ch);
    const auto n = int(List.size());
    // A word goes on from the item it chose; a lone character moves on.
    const auto find = [&](const QString& prefix, int from) {
        for (int i = 0; i < n; ++i) {
            const int at = (from + i) % n;
            if (List[at].startsWith(prefix, Qt::CaseInsensitive)) return at;
        }
        return -1;
    };
    // The search starts at the chosen item itself, which may still fit the longer word.
    int at = typed_.size() > 1 ? find(typed_, std::max(ListIndex, 0)) : -1;
    // If "aa" starts no item, the second "a" counts alone and goes to the next item with that
    // letter, wrapping round at the end.
    if (at < 0) {
        typed_ = QString(ch);
        at = find(typed_, ListIndex + 1);
    }
    if (at < 0) return false;
    ListIndex = at;
    return true;
}

void Label::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    if (Change) Change();
}

void ListBox::choose(int index) {
    // std::clamp needs an upper bound not below the lower one, which an empty list would not give.
    if (List.isEmpty()) return;
    index = std::clamp(index, 0, int(List.size()) - 1);
    // Click fires only when the choice moves, so holding a key at the end of the list stays
    // silent.
    if (index == ListIndex) return;
    ListIndex = index;
    if (Click) Click();
}

// Relies on choose to clamp, so a page step past either end lands on the end item. The key counts
// as handled even when nothing moved.
bool ListBox::moveChoice(int keyCode) {
    switch (keyCode) {
    case vk::Up: choose(ListIndex - 1); return true;
    case vk::Down: choose(ListIndex + 1); return true;
    case vk::PageUp: choose(ListIndex - PageLines); return true;
    case vk::PageDown: choose(ListIndex + PageLines); return true;
    case vk::Home: choose(0); return true;
    case vk::End: choose(int(List.size()) - 1); return true;
    default: return false;
    }
}

}  // namespace vq
