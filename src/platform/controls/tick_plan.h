#pragma once
// When a form's timer ticks, for a view that wakes only for the ticks that
// may change something: the timer's quiet ticks (Timer::QuietTicks) run late,
// just before the tick after them, or before the next event reaches the
// program, so every tick still sees the state it would have seen on time.
// A quiet tick that changes the form's caption is planned only when the view
// can show that caption at the tick's moment by itself (showsCaption); the
// view reads those moments from captionsAhead.
// Times are milliseconds on any steady clock the view chooses.

#include "platform/controls/controls.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vq {

class Form;

class TickPlan {
public:
    TickPlan(Form& form, Timer& timer) : form_(form), timer_(timer) {}

    // True when the view shows this caption at a quiet tick's moment
    // without the tick having run. Unset: it does not, and only quiet ticks
    // that leave the caption as it is are run late.
    std::function<bool(const QString&)> showsCaption;

    // The timer came on, or an event set its interval: its period starts
    // now, and its first tick runs on time.
    void start(std::int64_t now);
    void stop() { on_ = false; }
    bool on() const { return on_; }
    // An event other than a tick reached the form: the quiet ticks are
    // those the form tells from its state now.
    void eventCame();

    // When the next tick that may change something is due.
    std::int64_t nextWake() const;
    // At nextWake (`now`, or later when the loop was held up): the quiet
    // ticks before it, then that tick. Ticks missed meanwhile are not made
    // up: the next one is an interval after this one.
    void wake(std::int64_t now);
    // Before an event: the quiet ticks that were due by `now`; false when
    // one of them switched the timer off.
    bool catchUp(std::int64_t now);

    int ticks() const { return ticks_; }  // ticks run so far
    // Quiet ticks are waiting to run late: events must catch them up first.
    bool quietAhead() const { return on_ && next_ < quiet_.size(); }

    struct Caption {
        std::int64_t due;
        QString caption;
        bool operator==(const Caption&) const = default;
    };
    // The captions the quiet ticks ahead show, each from the moment its
    // tick is due: only those that change it.
    std::vector<Caption> captionsAhead() const;
    // When the form's caption changes next as planned: at the first quiet
    // tick that changes it, else perhaps at the next wake.
    std::int64_t nextCaptionChange() const;

private:
    struct Planned {
        std::int64_t due;
        Timer::QuietTick tick;
    };
    void plan();
    bool tick();  // false when the tick switched the timer off

    Form& form_;
    Timer& timer_;
    bool on_ = false;
    bool onTime_ = true;
    std::int64_t last_ = 0;  // when the last tick was due (or the start)
    std::vector<Planned> quiet_;
    std::size_t next_ = 0;    // the first of quiet_ not run yet
    std::int64_t after_ = 0;  // when the tick after the quiet ones is due
    int ticks_ = 0;
    // The last plan made, and what it was made from.
    struct Memo {
        std::int64_t last;
        int interval;
        QString caption;
        std::vector<Timer::QuietTick> told;
        std::vector<Planned> quiet;
        std::int64_t after;
    };
    std::optional<Memo> memo_;
};

}  // namespace vq
