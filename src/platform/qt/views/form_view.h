#pragma once
// A form model as a real window: one mirror per control (control_mirror.h)
// placed by its twips. sync() brings the widgets up to date after every event
// the view delivers, writing only what changed; every key and click goes to
// the model's pipeline and mouse rules, never to a widget's own editing. The
// window's life (show, resize, move, minimize, close box) is reported to the
// model; the window service (qt_window_system.h) owns the view.

#include "platform/controls/form.h"
#include "platform/qt/views/control_mirror.h"
#include "platform/qt/views/window_title.h"

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QTimer;

namespace vq {

// Every role of every colour group from the form's colours and the desktop
// colours the design was drawn against: the form's window wears it, and so
// does every box and menu shown over it.
QPalette designPalette(const Form& form);

class FormView : public QWidget, private MirrorHost {
public:
    // A modal view is a tool window kept out of the taskbar, on top, placed
    // where its model puts it, above its parent.
    FormView(Form& form, WindowSystem& windows, QWidget* parent = nullptr, bool modal = false);
    ~FormView() override;

    Form& form() const { return form_; }

    // The first show: the form is visible before its first resize, then
    // resized once. Activation is the window service's.
    void showForm();
    void sync();

    // The program ends the window's life: the close box asks no more.
    void closeByProgram();

    QWidget* widgetFor(const Control& control) const;

    // Widget properties written by syncs so far: a sync that finds nothing
    // changed writes none.
    std::uint64_t widgetWrites() const { return writes_; }

    // Told when the application's palette changes: the desktop's theme did.
    std::function<void()> desktopPaletteChanged;
    // Every widget wears the form's colours again, whatever palette was set
    // on it from outside, and the window is brought up to date.
    void recolour();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TimerItem;
    class CatchUp;

    // MirrorHost
    int px(int twips) const override;
    int tw(int pixels) const override;
    const QFont& font(const FontSpec& design) const override;
    void wrote() override { ++writes_; }
    bool busy() const override { return syncing_ || dying_; }
    void userChanged() override { sync(); }
    QWidget* widgetAfter(const Control& label) override;
    QString accessibleName(const Control& control) const override { return form_.accessibleName(control); }

    void addTimer(Timer& timer);
    ControlMirror& ensureMirror(Control& control);
    void watch(QWidget* widget, ControlMirror& mirror);

    // The window's place on the screen, in the screen's twips: no zoom.
    int screenPx(int twips) const;
    int screenTw(int pixels) const;
    // A new zoom: the client area, its fixed sizes and every control again.
    void applyZoom();
    void setClientSize(int width, int height);

    // Every control, or only those listed.
    void syncControls(const std::vector<Control*>* only);
    void syncWindow();
    void place(QPoint at);
    bool titleFleeting() const;
    void syncTimer(TimerItem& timer);
    void syncFocus();
    void tick(TimerItem& timer);
    void armTimer(TimerItem& timer);
    void watchEvents();
    void catchUpTimers();
    void writeTitlesAhead();

    void handleKey(QKeyEvent* event);
    bool handleWheel(QWheelEvent* event);
    bool handleMouse(QObject* watched, QMouseEvent* event);
    void clientResized();

    Form& form_;
    WindowSystem& windows_;
    double twipsPerPixel_;
    int zoom_ = 100;
    double scale_ = 15;  // twips of the design to a pixel, at the zoom
    std::vector<std::unique_ptr<ControlMirror>> mirrors_;
    std::deque<TimerItem> timers_;
    std::unique_ptr<CatchUp> catchUp_;
    QElapsedTimer clock_;
    std::chrono::steady_clock::time_point clockStart_;  // clock_'s start
    bool titlesHeld_ = false;                           // until the event that held the titles ahead is done
    QString caughtUp_;                                  // the caption the last catch-up of the ticks left
    bool ticking_ = false;                              // running timer ticks, and the sync after them
    std::uint64_t syncedWide_ = ~std::uint64_t(0);      // Form::wideEvents() at the last whole sync
    bool catchingUp_ = false;                           // catchUp_ is installed on the application
    QHash<const QObject*, ControlMirror*> byObject_;
    QHash<const Control*, ControlMirror*> byControl_;
    std::array<int, 256> pressedKeys_{};  // key codes of the keys held, by scan code
    std::bitset<256> pressedHere_;        // scan codes whose press this window had
    struct {
        quint32 scan = 0;
        quint64 time = 0;
        bool pressedHere = false;
    } lastRelease_;

    // The window as last rendered, and the frame the design adds around the client area.
    bool fresh_ = true;
    QString caption_;
    PropertyNotices notices_{*this};
    WindowTitle title_{*this, notices_};
    Color back_ = 0;
    int extraWidth_ = 0, extraHeight_ = 0;
    int clientHeight_ = 0, formHeight_ = 0, left_ = 0, top_ = 0;
    int seenClientWidth_ = -1, seenClientHeight_ = -1;
    bool minimized_ = false;

    bool shown_ = false;
    bool syncing_ = false;
    bool pendingResize_ = false;
    bool closingByProgram_ = false;
    bool inCloseEvent_ = false;
    bool dying_ = false;
    std::uint64_t writes_ = 0;
};

}  // namespace vq
