#pragma once
// A top-level window's title as the window system shows it. Qt's own path
// (QWidget::setWindowTitle) converts the text for WM_NAME through Xlib's
// locale converters and flushes twice; a title that changes every few
// milliseconds is cheaper written straight to X: _NET_WM_NAME and WM_NAME in
// one flush, what Qt would have written. Either way the window's own
// property notices are not asked for meanwhile.
//
// Titles planned ahead (the title animation's, between the ticks that change
// anything else) are written each at its moment by a thread of their own, on
// a connection whose writes no notice brings back to Qt: the program's main
// thread sleeps through them.

#include "platform/qt/views/property_notices.h"
#include "platform/qt/views/title_writer.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace vq {

class WindowTitle {
public:
    WindowTitle(QWidget& window, PropertyNotices& notices) : window_(window), notices_(notices) {}

    // `fleeting`: the title changes again soon. Such a title is written
    // straight to X when it can be, and the widget's own title (what the
    // accessibility layer reads) catches up with the next lasting one.
    void set(const QString& title, bool fleeting);

    // True when ahead() can show this title at its moment.
    bool canShowAhead(const QString& title);
    // X shows `now` at once and each of `titles` at its moment, as fleeting
    // titles, until the next set, ahead or hold; `next`: when the titles
    // after these are likely to begin (TitleWriter::plan).
    void ahead(const QString& now, std::vector<TitleWriter::At> titles, TitleWriter::Clock::time_point next = {});
    // The titles planned ahead are written no more.
    void hold();

private:
    bool writable(const QString& title);  // straight to X
    bool writeX11(const QString& title);
    std::shared_ptr<PropertyNotices::Writer> apart();  // see PropertyNotices::writerApart
    TitleWriter::Write writerApart(std::shared_ptr<PropertyNotices::Writer> on);
    bool lookUp();  // Qt's X connection and the atoms, once

    QWidget& window_;
    PropertyNotices& notices_;
    bool looked_ = false;  // for Qt's X connection and the atoms
    void* connection_ = nullptr;
    std::uint32_t netWmName_ = 0, utf8String_ = 0;
    QString shown_;  // what X shows, as far as this knows
    // Written apart from Qt's connection since the server last answered on it.
    std::shared_ptr<PropertyNotices::Writer> unsettled_;
    std::shared_ptr<PropertyNotices::Writer> planned_;  // the connection the titles ahead go out on
};

}  // namespace vq
