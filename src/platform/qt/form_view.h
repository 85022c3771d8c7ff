#pragma once
// A form model as a real window: one widget per control, placed by its
// twips. The widgets only mirror the models: sync() brings them up to date
// after every event the view delivers, writing only what changed, and every
// key and click goes to the model's events, never to a widget's own editing.

#include "platform/controls/form.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class QKeyEvent;
class QMouseEvent;
class QTimer;

namespace vq {

class FormView : public QWidget {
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

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Item;
    struct TimerItem;

    void addTimer(Timer& timer);
    Item& ensureItem(Control& control);
    QWidget* createWidget(Control& control, QWidget* parent, Item& item);
    void watch(QWidget* widget, Item& item);

    // Writes a property only when the widget is fresh or shows another
    // value, so an unchanged sync writes nothing; true when it wrote.
    // `shown` may be a std::tie of cached fields compared as one.
    template <typename Shown, typename T, typename Apply>
    bool write(bool fresh, Shown&& shown, const T& value, Apply&& apply) {
        if (!fresh && shown == value) return false;
        apply();
        shown = value;
        ++writes_;
        return true;
    }

    void syncWindow();
    void syncItem(Item& item);
    void syncTextBox(Item& item);
    template <typename Apply>
    void syncSelection(Item& item, bool textChanged, Apply&& apply);
    void renderLines(Item& item, QPlainTextEdit* edit);
    void readBackSelection(Item& item);
    void applyColors(Item& item);
    void layoutCaption(Item& item, QAbstractButton* button, const QString& caption, bool refit);
    void syncTimer(TimerItem& timer);
    void syncFocus();
    void tick(TimerItem& timer);

    void handleKey(QKeyEvent* event);
    bool handleMouse(QObject* watched, QMouseEvent* event);
    void clientResized();

    int px(int twips) const;
    int tw(int pixels) const;

    Form& form_;
    WindowSystem& windows_;
    double twipsPerPixel_;
    std::deque<Item> items_;
    std::deque<TimerItem> timers_;
    QHash<const QObject*, Item*> byObject_;
    QHash<const Control*, Item*> byControl_;
    std::array<int, 256> pressedKeys_{};  // key codes of the keys held, by scan code

    // The window as last rendered, and the frame the design adds around the client area.
    bool fresh_ = true;
    QString caption_;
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
