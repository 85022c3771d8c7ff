#include "platform/controls/tick_plan.h"

#include "platform/controls/form.h"

namespace vq {

void TickPlan::eventCame() { plan(); }

void TickPlan::start(std::int64_t now) {
    on_ = true;
    last_ = now;
    onTime_ = true;  // what the timer was off for may be waiting for its first tick
    plan();
}

void TickPlan::plan() {
    quiet_.clear();
    next_ = 0;
    after_ = last_ + timer_.Interval;
    if (onTime_ || !timer_.QuietTicks || timer_.Interval <= 0) {
        memo_.reset();
        return;
    }
    std::vector<Timer::QuietTick> told = timer_.QuietTicks();
    // Most events between two ticks change nothing the ticks do: the same
    // ticks told from the same tick and caption plan the same, without
    // asking the view about each caption again.
    if (memo_ && memo_->last == last_ && memo_->interval == timer_.Interval && memo_->caption == form_.Caption &&
        memo_->told == told) {
        quiet_ = memo_->quiet;
        after_ = memo_->after;
        return;
    }
    std::int64_t due = after_;
    const QString* shown = &form_.Caption;
    for (const Timer::QuietTick& q : told) {
        if (q.interval <= 0) break;
        if (q.caption != *shown && !(showsCaption && showsCaption(q.caption))) break;
        quiet_.push_back({due, q});
        shown = &quiet_.back().tick.caption;
        due += quiet_.back().tick.interval;
    }
    after_ = due;
    memo_ = Memo{last_, timer_.Interval, form_.Caption, std::move(told), quiet_, after_};
}

std::int64_t TickPlan::nextWake() const { return quietAhead() ? after_ : last_ + timer_.Interval; }

std::vector<TickPlan::Caption> TickPlan::captionsAhead() const {
    std::vector<Caption> ahead;
    if (!quietAhead()) return ahead;
    ahead.reserve(quiet_.size() - next_);
    const QString* shown = &form_.Caption;
    for (std::size_t i = next_; i < quiet_.size(); ++i) {
        const QString& caption = quiet_[i].tick.caption;
        if (caption != *shown) ahead.push_back({quiet_[i].due, caption});
        shown = &caption;
    }
    return ahead;
}

std::int64_t TickPlan::nextCaptionChange() const {
    if (quietAhead())
        for (std::size_t i = next_; i < quiet_.size(); ++i)
            if (quiet_[i].tick.caption != form_.Caption) return quiet_[i].due;
    return nextWake();
}

bool TickPlan::tick() {
    ++ticks_;
    form_.timerTick(timer_);
    return timer_.Enabled && timer_.Interval > 0;
}

void TickPlan::wake(std::int64_t now) {
    if (!catchUp(nextWake() - 1)) return;
    // A quiet tick that did other than planned may have moved the next one.
    const std::int64_t due = nextWake();
    if (due > now) return;
    last_ = now - due >= timer_.Interval ? now : due;
    onTime_ = false;
    if (!tick()) return;
    plan();
}

bool TickPlan::catchUp(std::int64_t now) {
    while (quietAhead() && quiet_[next_].due <= now) {
        const Planned p = quiet_[next_++];
        last_ = p.due;
        if (!tick()) return false;
        // A tick that did other than it was said to do leaves the rest
        // unplanned: the next one runs on time.
        if (timer_.Interval != p.tick.interval || form_.Caption != p.tick.caption) {
            quiet_.clear();
            next_ = 0;
            onTime_ = true;
        }
    }
    return true;
}

}  // namespace vq
