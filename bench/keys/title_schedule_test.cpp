// The title-only program's captions and moments against the calculator's
// view: a TickPlan on a fake clock, waking only for the ticks that change
// something and showing the captions of the quiet ticks between by itself,
// as the program's title writer does. Two whole cycles, asked for in two
// pieces as the program asks for them, in either language.
#include "title_schedule.h"

#include "platform/controls/tick_plan.h"

#include <gtest/gtest.h>

namespace {

using Change = vq::bench::TitleSchedule::Change;

std::vector<Change> byTheView(const char* locale, std::int64_t until, QString* first) {
    vq::test::Calc calc(vq::test::CalcOptions{locale});
    vq::frmCalcula& f = calc.form();
    f.Timer1.Enabled = true;
    *first = f.Caption;
    vq::TickPlan plan(f, f.Timer1);
    plan.showsCaption = [](const QString&) { return true; };
    plan.start(0);
    std::vector<Change> log;
    QString shown = f.Caption;
    const auto show = [&](std::int64_t at, const QString& caption) {
        if (caption != shown) log.push_back({at, shown = caption});
    };
    while (plan.on() && plan.nextWake() <= until) {
        for (const vq::TickPlan::Caption& c : plan.captionsAhead()) show(c.due, c.caption);
        const std::int64_t at = plan.nextWake();
        plan.wake(at);
        show(at, f.Caption);
    }
    for (const vq::TickPlan::Caption& c : plan.captionsAhead())
        if (c.due <= until) show(c.due, c.caption);
    return log;
}

TEST(TitleSchedule, IsWhatTheCalculatorsViewShows) {
    for (const char* locale : {"en_US", "pt_BR"}) {
        SCOPED_TRACE(locale);
        QString first;
        const std::vector<Change> view = byTheView(locale, 12000, &first);
        vq::bench::TitleSchedule schedule{QString::fromLatin1(locale)};
        std::vector<Change> ours = schedule.upTo(5000);
        for (Change& c : schedule.upTo(12000)) ours.push_back(std::move(c));
        EXPECT_EQ(schedule.first(), first);
        ASSERT_GT(view.size(), 150u);  // a cycle is about 80 changes
        EXPECT_EQ(ours, view);
    }
}

}  // namespace
