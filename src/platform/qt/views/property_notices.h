#pragma once
// The property notices a top-level window asks of X, with one owner of its
// event mask. Qt asks them for the window manager's changes (its state, its
// frame). With no window manager running, they only tell the program of its
// own writes: the user time Qt writes at every key press, the title. Each is
// a wake-up of two threads for nothing, so they are not asked for then, and
// asked for again as soon as a manager shows up (it reparents the window, or
// names itself on the root window); Qt is then told to read its state and
// frame afresh, in case the manager set them before the notices were back.

#include "platform/qt/views/title_writer.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
struct xcb_connection_t;

namespace vq {

class PropertyNotices : public QAbstractNativeEventFilter {
public:
    explicit PropertyNotices(QWidget& window);
    ~PropertyNotices() override;
    PropertyNotices(const PropertyNotices&) = delete;
    PropertyNotices& operator=(const PropertyNotices&) = delete;

    // Once the window is shown: looks for a window manager.
    void attach();

    // Before a title that changes again soon: a manager that echoes every
    // title into the window's visible names would wake the program twice
    // for each, so the notices are watched apart from Qt's connection from
    // then on (see Apart).
    void watchApart();

    // Runs `write` (requests on Qt's connection that change the window's
    // properties) with no notice of them asked for: under a manager, the
    // notices are turned off meanwhile, the server held so that no other
    // client's change falls in the gap unseen.
    template <class Write>
    void hushed(Write&& write) {
        const bool held = holdBack();
        write();
        giveBack(held);
    }

    // Runs `write` (requests that change the window's properties) on a
    // connection that hears no notice of them: the one the notices are
    // watched on apart from Qt, its own notices off meanwhile; else Qt's
    // (`qt`), hushed.
    void writeUnheard(xcb_connection_t* qt, const std::function<void(xcb_connection_t*)>& write);

    // A connection on which any thread may write the window's properties,
    // no notice of the writes reaching Qt's connection.
    class Writer {
    public:
        virtual ~Writer() = default;
        // Runs `write` (requests on the connection), then sends them.
        virtual void write(const std::function<void(xcb_connection_t*)>& write) = 0;
        // Returns once the server has handled every request sent so far.
        virtual void settle() = 0;
        // Titles at their moments, on the thread that serves this connection.
        virtual TitleWriter& titles() = 0;
    };
    // The connection the notices are watched on apart from Qt, or, with no
    // manager running (nobody asks for the window's notices then), one of
    // its own; none while Qt's connection hears the notices.
    std::shared_ptr<Writer> writerApart();

    // No manager was found at attach and none has come since.
    bool off() const { return off_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    class Apart;
    class Own;

    bool lookUp();  // Qt's X connection, the window and the events Qt asked of it
    bool managerEchoesTitles();
    bool managerRunning();
    bool holdBack();  // true: the notices were turned off for a write
    void giveBack(bool held);
    void turnOn();                            // a manager came
    void tellQtToReread(std::uint32_t time);  // once the notices are back

    QWidget& window_;
    void* connection_ = nullptr;
    std::uint32_t xwindow_ = 0, root_ = 0;
    std::uint32_t mask_ = 0;  // the events Qt asked of its window
    // Atoms: the root's _NET_SUPPORTING_WM_CHECK, MANAGER and WM_Sn; what Qt
    // rereads when a manager comes; the property whose notice brings a time.
    std::uint32_t supportingCheck_ = 0, manager_ = 0, managerSelection_ = 0;
    std::uint32_t reread_[3] = {};
    std::uint32_t back_ = 0;
    bool attached_ = false;
    bool off_ = false;
    bool filtering_ = false;
    std::shared_ptr<Apart> apart_;  // the notices watched on a connection of their own
    std::shared_ptr<Own> own_;      // for writes apart while no manager runs
    bool ownTried_ = false;
    std::uint32_t apartTried_ = 0;  // the window they were last watched apart for, or tried
};

}  // namespace vq
