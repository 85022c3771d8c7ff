/*
 * Writes one language's texts from a table of rows into the controls, menu items and titles the
 * rows point at. applyCaptionRows finds the sort of target, and setCaption finds the concrete
 * class behind a Control.
 */
#include "platform/controls/caption_rows.h"

namespace vq {

namespace {

// A text box or list has no caption.
void setCaption(Control& c, const QString& text) {
    // kind() must match the object's real class, as the static_casts below go unchecked.
    switch (c.kind()) {
    case Control::Kind::Label: static_cast<Label&>(c).SetCaption(text); break;
    case Control::Kind::PushKey: static_cast<PushKey&>(c).Caption = text; break;
    case Control::Kind::CommandButton: static_cast<CommandButton&>(c).Caption = text; break;
    case Control::Kind::Frame: static_cast<Frame&>(c).Caption = text; break;
    case Control::Kind::OptionButton: static_cast<OptionButton&>(c).Caption = text; break;
    case Control::Kind::TickBox: static_cast<TickBox&>(c).Caption = text; break;
    case Control::Kind::TextBox:
    case Control::Kind::DropDown:
    case Control::Kind::ListBox: break;
    }
}

}  // namespace

void applyCaptionRows(std::initializer_list<CaptionRow> rows, Language language) {
    for (const CaptionRow& row : rows) {
        // A CaptionTarget has one of its three pointers set, so the order of these tests does not
        // matter. Tips and spoken names reach controls only, shortcuts menu items only.
        if (QString* caption = row.target.caption()) {
            if (!row.caption.isNull()) *caption = row.caption.in(language);
        } else if (MenuItem* item = row.target.item()) {
            if (!row.caption.isNull()) item->Caption = row.caption.in(language);
            if (row.shortcut) item->Shortcut = QString::fromLatin1(row.shortcut);
        } else if (Control* c = row.target.control()) {
            if (!row.caption.isNull()) setCaption(*c, row.caption.in(language));
            if (!row.tip.isNull()) c->ToolTipText = row.tip.in(language);
            if (!row.name.isNull()) c->AccessibleName = row.name.in(language);
        }
    }
}

}  // namespace vq
