#include "title_schedule.h"

namespace vq::bench {

TitleSchedule::TitleSchedule(const QString& locale) : calc_(test::CalcOptions{locale.toLatin1().constData()}) {
    // What the first show does to the form: its resize switches the timer on.
    calc_->Timer1.Enabled = true;
    first_ = calc_->Caption;
}

std::vector<TitleSchedule::Change> TitleSchedule::upTo(std::int64_t until) {
    std::vector<Change> changes;
    frmCalcula& f = calc_.form();
    while (f.Timer1.Enabled && f.Timer1.Interval > 0 && last_ + f.Timer1.Interval <= until) {
        const QString before = f.Caption;
        last_ += f.Timer1.Interval;
        f.timerTick(f.Timer1);
        if (f.Caption != before) changes.push_back({last_, f.Caption});
    }
    return changes;
}

}  // namespace vq::bench
