#include "platform/controls/form.h"

namespace vq {

void Form::SetFocus(Control& control) {
    if (focus_ == &control || !control.canFocus()) return;
    Control* old = focus_;
    focus_ = &control;
    if (old && old->LostFocus) old->LostFocus();
    // A LostFocus handler may have moved the focus elsewhere already.
    if (focus_ == &control && control.GotFocus) control.GotFocus();
}

void Form::KeyDownEvent(int keyCode, int shift) {
    ++events_;
    if (KeyPreview) Form_KeyDown(keyCode, shift);
    if (keyCode == 0) return;
    Control* target = focus_;
    if (!target) return;
    if (target->KeyDown) target->KeyDown(keyCode, shift);
    if (keyCode == 0 || focus_ != target) return;
    if (target->kind() != Control::Kind::TextBox) return;
    auto& box = static_cast<TextBox&>(*target);
    switch (keyCode) {
    case vk::Delete: box.DeleteForward(); break;
    case vk::Left:
    case vk::Right:
    case vk::Up:
    case vk::Down:
    case vk::Home:
    case vk::End: box.MoveCaret(keyCode, (shift & 1) != 0); break;
    default: break;
    }
}

void Form::KeyPressEvent(int keyAscii) {
    ++events_;
    if (KeyPreview) Form_KeyPress(keyAscii);
    if (keyAscii == 0) return;
    Control* target = focus_;
    if (!target) return;
    if (target->KeyPress) target->KeyPress(keyAscii);
    if (keyAscii == 0 || focus_ != target) return;
    if (target->kind() != Control::Kind::TextBox) return;
    auto& box = static_cast<TextBox&>(*target);
    if (keyAscii == 8) {
        box.Backspace();
    } else if (keyAscii == 13) {
        if (box.MultiLine) box.SetSelText(QStringLiteral("\r\n"));
    } else if (keyAscii >= 32 && keyAscii != 127) {
        box.TypeChar(QChar(keyAscii));
    }
}

void Form::KeyUpEvent(int keyCode, int shift) {
    ++events_;
    if (KeyPreview) Form_KeyUp(keyCode, shift);
    if (keyCode == 0) return;
    if (focus_ && focus_->KeyUp) focus_->KeyUp(keyCode, shift);
}

void Form::InjectKey(int keyCode, int keyAscii, int shift) {
    KeyDownEvent(keyCode, shift);
    if (keyAscii != 0) KeyPressEvent(keyAscii);
    KeyUpEvent(keyCode, shift);
}

void Form::InjectChar(QChar ch) {
    const int code = keyCodeForChar(ch);
    const bool shifted = ch == QLatin1Char('"') || ch == QLatin1Char('%') || ch == QLatin1Char('*') ||
                         ch == QLatin1Char('+');
    InjectKey(code, ch.unicode(), shifted ? 1 : 0);
}

int keyCodeForChar(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return c;
    if (c >= u'a' && c <= u'z') return c - u'a' + u'A';
    if (c >= u'A' && c <= u'Z') return c;
    switch (c) {
    case u'\b': return vk::Back;
    case u'\t': return vk::Tab;
    case u'\r': return vk::Return;
    case 27: return vk::Escape;
    case u' ': return 32;
    case u'"': return 222;  // the quote key, shifted
    case u'%': return '5';  // shift+5
    case u'*': return vk::Multiply;
    case u'+': return vk::Add;
    case u'-': return vk::Subtract;
    case u'/': return vk::Divide;
    case u'=': return 187;
    case u',': return 188;
    case u'.': return 190;
    default: return 0;
    }
}

}  // namespace vq
