#pragma once
// One widget per control model, kept in step with it: each kind of control
// has its mirror, which creates the widget, writes what changed since the
// last sync (places, font, colours, caption, state) and fits its caption.
// A new kind of control is a new mirror here and its line in make().

#include "platform/controls/controls.h"

#include <QPalette>
#include <QString>

#include <cstdint>
#include <memory>

class QAbstractButton;
class QFont;
class QWidget;

namespace vq {

// What a mirror needs of the view it belongs to.
class MirrorHost {
public:
    // Twips of the design to pixels and back, at the form's zoom.
    virtual int px(int twips) const = 0;
    virtual int tw(int pixels) const = 0;
    // The design's font at the form's zoom.
    virtual const QFont& font(const FontSpec& design) const = 0;
    virtual void wrote() = 0;        // one widget property written
    virtual bool busy() const = 0;   // syncing or going away: widget signals are its own echo
    virtual void userChanged() = 0;  // the user changed a widget and its model followed
    // The widget of the control a label stands before, which its access key reaches.
    virtual QWidget* widgetAfter(const Control& label) = 0;
    // What a screen reader says for the control.
    virtual QString accessibleName(const Control& control) const = 0;

protected:
    ~MirrorHost() = default;
};

class ControlMirror {
public:
    static std::unique_ptr<ControlMirror> make(Control& control, QWidget* parent, MirrorHost& host);
    virtual ~ControlMirror() = default;
    ControlMirror(const ControlMirror&) = delete;
    ControlMirror& operator=(const ControlMirror&) = delete;

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Writes what differs from what the widget shows; a fresh mirror writes everything.
    void sync();
    // The form's zoom changed: the next sync places, sizes and fonts the
    // widget again, and fits its caption.
    void rescale() { rescale_ = true; }
    // Something outside wrote the widget's palette: the next sync writes its colours again.
    void recolour() { fore_ = back_ = ~Color(0); }

protected:
    ControlMirror(Control& control, MirrorHost& host) : control_(control), host_(host) {}
    void setWidget(QWidget* widget) { widget_ = widget; }

    // Writes a property only when the widget is fresh or shows another
    // value, so an unchanged sync writes nothing; true when it wrote.
    // `shown` may be a std::tie of cached fields compared as one.
    template <typename Shown, typename T, typename Apply>
    bool write(bool fresh, Shown&& shown, const T& value, Apply&& apply) {
        if (!fresh && shown == value) return false;
        apply();
        shown = value;
        host_.wrote();
        return true;
    }

    // The kind's own part of a sync; relayout says the place or the font
    // changed, so a caption is fitted again.
    virtual void syncKind(bool fresh, bool relayout) = 0;
    // The palette roles the kind paints its colours with.
    virtual void setColors(QPalette& palette, Color fore, Color back) const = 0;
    // An auto-sized label places and sizes itself.
    virtual bool placesItself() const { return false; }
    // A caption too wide for a narrow, tall button breaks at its spaces.
    void fitCaption(QAbstractButton* button, const QString& caption, bool refit);

    // The kind's palette for the control's colours, one per kind and colours.
    const QPalette& sharedPalette(const QPalette& inherited, const Control& control) const;

    bool fresh() const { return fresh_; }
    // During a sync: the zoom changed since the last one.
    bool rescaled() const { return rescaling_; }
    MirrorHost& host() const { return host_; }

    QString caption_;
    int value_ = 0;
    int style_ = 0;  // the kind's look: border, alignment, transparency, scroll bars
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    Control& control_;
    MirrorHost& host_;
    QWidget* widget_ = nullptr;
    bool fresh_ = true;
    bool rescale_ = false, rescaling_ = false;
    bool visible_ = false, enabled_ = false, hand_ = false;
    Color fore_ = 0, back_ = 0;
    FontSpec font_;
    QString toolTip_;
    QString accessibleDescription_;
    QString accessibleName_;
};

QColor colorOf(Color c);

}  // namespace vq
