#pragma once
// When a form's timer ticks, for a view that wakes only for the ticks that
// may change something: the timer's quiet ticks (Timer::QuietTicks) run late,
// just before the tick after them, or before the next event reaches the
// program, so every tick still sees the state it would have seen on time.
// Times are milliseconds on any steady clock the view chooses.

#include <cstdint>

namespace vq {

class Form;
class Timer;

class TickPlan {
public:
    TickPlan(Form& form, Timer& timer) : form_(form), timer_(timer) {}

    // The timer came on, or an event set its interval: its period starts now.
    void start(std::int64_t now);
    void stop() { on_ = false; }
    bool on() const { return on_; }
    // An event other than a tick reached the form: it may have changed what
    // the next tick does, so that one runs on time.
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
    bool quietAhead() const { return on_ && quiet_ > 0; }

private:
    void plan();
    bool tick();  // false when the tick switched the timer off

    Form& form_;
    Timer& timer_;
    bool on_ = false;
    bool onTime_ = true;
    std::int64_t last_ = 0;  // when the last tick was due (or the start)
    int quiet_ = 0;          // quiet ticks ahead
    int quietInterval_ = 0;
    int ticks_ = 0;
};

}  // namespace vq
