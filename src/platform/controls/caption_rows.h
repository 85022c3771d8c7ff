#pragma once
// A form's captions, tool tips, shortcut texts and spoken names as one table
// of rows, every language side by side. A row names its control, menu item
// or caption itself, so a row for a control that does not exist does not build.

#include "platform/controls/controls.h"
#include "platform/locale/language.h"

#include <initializer_list>

namespace vq {

// Where a row's texts go: a control, a menu item, or a caption of its own
// (the form's title).
class CaptionTarget {
public:
    CaptionTarget(Control& control) : control_(&control) {}
    CaptionTarget(MenuItem& item) : item_(&item) {}
    CaptionTarget(QString& caption) : caption_(&caption) {}

    Control* control() const { return control_; }
    MenuItem* item() const { return item_; }
    QString* caption() const { return caption_; }

private:
    Control* control_ = nullptr;
    MenuItem* item_ = nullptr;
    QString* caption_ = nullptr;
};

// A text left empty is left alone: a display's caption is its value, not a
// text of the design.
struct CaptionRow {
    CaptionTarget target;
    Text caption = {};
    Text tip = {};
    // What a screen reader says, where the caption is a symbol or there is none.
    Text name = {};
    // A menu item's key, the same in every language.
    const char* shortcut = nullptr;
};

void applyCaptionRows(std::initializer_list<CaptionRow> rows, Language language);

}  // namespace vq
