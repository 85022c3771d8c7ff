#pragma once
// The calculator's window titles as its animation writes them, from a fresh
// start: the engine's own timer ticks run on a clock of milliseconds from the
// moment the timer comes on (the window shows), one tick an interval after the
// one before, each interval the one the tick before left. Only the ticks that
// change the title are told.

#include "support/calc.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vq::bench {

class TitleSchedule {
public:
    // `locale`: the regional settings' name ("en_US"), as the program reads them.
    explicit TitleSchedule(const QString& locale);

    struct Change {
        std::int64_t at;  // ms after the timer came on
        QString title;
        bool operator==(const Change&) const = default;
    };
    // The title the window shows as the timer comes on.
    const QString& first() const { return first_; }
    // The changes after those told before, up to `until` (ms); fewer once
    // the timer has stopped, which a shown window's never does.
    std::vector<Change> upTo(std::int64_t until);

private:
    test::Calc calc_;
    QString first_;
    std::int64_t last_ = 0;
};

}  // namespace vq::bench
