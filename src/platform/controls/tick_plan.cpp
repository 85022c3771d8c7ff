#include "platform/controls/tick_plan.h"

#include "platform/controls/controls.h"
#include "platform/controls/form.h"

namespace vq {

void TickPlan::eventCame() {
    onTime_ = true;
    plan();
}

void TickPlan::start(std::int64_t now) {
    on_ = true;
    last_ = now;
    onTime_ = true;  // what the timer was off for may be waiting for its first tick
    plan();
}

void TickPlan::plan() {
    quiet_ = 0;
    quietInterval_ = 0;
    if (onTime_ || !timer_.QuietTicks) return;
    const Timer::Quiet q = timer_.QuietTicks();
    if (q.count <= 0 || q.interval <= 0) return;
    quiet_ = q.count;
    quietInterval_ = q.interval;
}

std::int64_t TickPlan::nextWake() const {
    if (quiet_ == 0) return last_ + timer_.Interval;
    return last_ + timer_.Interval + std::int64_t(quiet_) * quietInterval_;
}

bool TickPlan::tick() {
    ++ticks_;
    form_.timerTick(timer_);
    return timer_.Enabled && timer_.Interval > 0;
}

void TickPlan::wake(std::int64_t now) {
    const std::int64_t due = nextWake();
    if (!catchUp(due - 1)) return;
    last_ = now - due >= timer_.Interval ? now : due;
    onTime_ = false;
    if (!tick()) return;
    plan();
}

bool TickPlan::catchUp(std::int64_t now) {
    while (quiet_ > 0 && last_ + timer_.Interval <= now) {
        last_ += timer_.Interval;
        --quiet_;
        if (!tick()) return false;
        // The later ones run at the interval the first one set; any other
        // and they are not the ones planned.
        if (timer_.Interval != quietInterval_) {
            quiet_ = 0;
            onTime_ = true;
        }
    }
    return true;
}

}  // namespace vq
