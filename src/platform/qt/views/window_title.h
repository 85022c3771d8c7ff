#pragma once
// A top-level window's title as the window system shows it. Qt's own path
// (QWidget::setWindowTitle) converts the text for WM_NAME through Xlib's
// locale converters and flushes twice; a title that changes every few
// milliseconds is cheaper written straight on Qt's X connection:
// _NET_WM_NAME and WM_NAME in one flush, what Qt would have written. Either
// way the window's own property notices are not asked for meanwhile.

#include "platform/qt/views/property_notices.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace vq {

class WindowTitle {
public:
    WindowTitle(QWidget& window, PropertyNotices& notices) : window_(window), notices_(notices) {}

    // `fleeting`: the title changes again soon. Such a title is written
    // straight to X when it can be, and the widget's own title (what the
    // accessibility layer reads) catches up with the next lasting one.
    void set(const QString& title, bool fleeting);

private:
    bool writeX11(const QString& title);
    bool lookUp();  // Qt's X connection and the atoms, once

    QWidget& window_;
    PropertyNotices& notices_;
    bool looked_ = false;  // for Qt's X connection and the atoms
    void* connection_ = nullptr;
    std::uint32_t netWmName_ = 0, utf8String_ = 0;
    bool ahead_ = false;  // X shows a title the widget's own does not hold
};

}  // namespace vq
