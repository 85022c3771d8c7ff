// The title animation's timings on a fake clock: ticks as the timer gives
// them one by one, and as a view wakes only for the ticks that change
// something (TickPlan), showing the captions of the quiet ticks in between
// by themselves or not, must show the same things at the same moments.
#include "platform/controls/tick_plan.h"
#include "support/calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using vq::test::Calc;
using vq::test::CalcOptions;

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// What the user sees of the animation.
struct Shown {
    QString title, menu, maker;
    bool menuHidden = false;
    QString display, counter;
    bool operator==(const Shown&) const = default;
};
Shown shown(const vq::frmCalcula& f) {
    return {f.Caption,
            f.lblMenu.Caption(),
            f.Label2.Caption(),
            f.lblMenu.ForeColor == f.lblMenu.BackColor,
            f.lblVisor[0].Caption(),
            f.lblVisor[1].Caption()};
}

struct Event {
    qint64 at;
    std::function<void(vq::frmCalcula&)> run;
};
using Log = std::map<qint64, Shown>;  // each change, by the time it showed

// A timer that ticks at every interval, restarted when an event switches
// it on or sets its interval: the behaviour's own clock.
Log everyTick(vq::frmCalcula& f, qint64 until, const std::vector<Event>& events, int* wakes) {
    Log log;
    qint64 last = 0;
    Shown before = shown(f);
    auto runUntil = [&](qint64 end) {
        while (f.Timer1.Enabled && last + f.Timer1.Interval <= end) {
            last += f.Timer1.Interval;
            f.timerTick(f.Timer1);
            ++*wakes;
            if (shown(f) != before) log[last] = before = shown(f);
        }
    };
    for (const Event& e : events) {
        runUntil(e.at);
        const bool wasOn = f.Timer1.Enabled;
        const int interval = f.Timer1.Interval;
        e.run(f);
        if (shown(f) != before) log[e.at] = before = shown(f);
        if (f.Timer1.Enabled && (!wasOn || f.Timer1.Interval != interval)) last = e.at;
    }
    runUntil(until);
    return log;
}

// A view's wakes: only at TickPlan::nextWake, the quiet ticks caught up
// before each event. With `writer`, the view shows the captions of the quiet
// ticks ahead at their moments by itself (as its title writer does, held at
// each event and planned afresh after it); `forNothing` counts the wakes,
// not right after an event, that changed no label and showed no whole name,
// and the whole names shown apart, which the window's own title would miss.
struct Planned {
    bool writer = false;
    int* forNothing = nullptr;
};
bool wholeName(const QString& caption) {
    return caption == qs("Velmora Quintrel ®") || caption == qs("Velmora Quintrel Lusina");
}
Log planned(vq::frmCalcula& f, qint64 until, const std::vector<Event>& events, int* wakes, Planned how = {}) {
    Log log;
    vq::TickPlan plan(f, f.Timer1);
    if (how.writer) plan.showsCaption = [](const QString&) { return true; };
    if (f.Timer1.Enabled) plan.start(0);
    Shown before = shown(f);
    std::vector<vq::TickPlan::Caption> ahead;  // the writer's, in order
    std::size_t written = 0;
    auto write = [&](qint64 end) {
        for (; written < ahead.size() && ahead[written].due <= end; ++written) {
            if (how.forNothing && wholeName(ahead[written].caption)) ++*how.forNothing;
            Shown s = before;
            s.title = ahead[written].caption;
            if (s != before) log[ahead[written].due] = before = s;
        }
    };
    auto planAhead = [&] {
        ahead = how.writer && plan.on() ? plan.captionsAhead() : std::vector<vq::TickPlan::Caption>{};
        written = 0;
    };
    bool afterEvent = true;  // the first tick runs on time
    auto runUntil = [&](qint64 end) {
        while (plan.on() && plan.nextWake() <= end) {
            const qint64 at = plan.nextWake();
            write(at - 1);
            const Shown was = before;
            plan.wake(at);
            ++*wakes;
            if (!f.Timer1.Enabled) plan.stop();
            if (shown(f) != before) log[at] = before = shown(f);
            Shown labelsOnly = before;
            labelsOnly.title = was.title;
            if (how.forNothing && !afterEvent && labelsOnly == was && !wholeName(f.Caption)) ++*how.forNothing;
            afterEvent = false;
            planAhead();
        }
        write(end);
    };
    for (const Event& e : events) {
        runUntil(e.at);
        ahead.clear();
        if (plan.on()) plan.catchUp(e.at);
        const bool wasOn = f.Timer1.Enabled;
        const int interval = f.Timer1.Interval;
        e.run(f);
        if (shown(f) != before) log[e.at] = before = shown(f);
        if (!f.Timer1.Enabled)
            plan.stop();
        else if (!wasOn || f.Timer1.Interval != interval)
            plan.start(e.at);
        else
            plan.eventCame();
        afterEvent = true;
        planAhead();
    }
    runUntil(until);
    return log;
}

// The timer switched on at 0 with the start-up state: the English name, 10 ms,
// nothing paused yet.
void startAtZero(Calc& calc) {
    calc->Timer1.Enabled = true;
    ASSERT_EQ(calc->Caption, qs("Velmora Quintrel ®"));
    ASSERT_EQ(calc->Timer1.Interval, 10);
    ASSERT_EQ(calc->ContaPausa, 0);
}

struct Moment {
    qint64 at;  // ms after the timer came on
    const char* title;
    const char* menu;  // nullptr: not checked
    bool menuHidden;
};

// Ten 10 ms ticks of pause, a character erased every 10 ms, 300 ms blank, a
// character typed every 100 ms, the whole name held 500 ms; the menu label
// blinks at the ticks that find the title 9, 7 and 4 characters long.
const Moment kCycle[] = {
    {100, "Velmora Quintrel ®", "[Functions]", false},
    {110, "Velmora Quintrel ", nullptr, false},
    {200, "Velmora ", "[Functions]", false},
    {220, "Velmor", "[Functions]", true},
    {250, "Vel", "[Click Here]", false},
    {270, " ", "[Click Here]", false},
    {569, " ", nullptr, false},
    {570, "Ve", nullptr, false},
    {870, "Velmo", "[Click Here]", false},
    {1170, "Velmora ", "[Click Here]", true},
    {1370, "Velmora Qu", "[Functions]", false},
    {2670, "Velmora Quintrel Lusina", "[Functions]", false},
    {3269, "Velmora Quintrel Lusina", nullptr, false},
    {3270, "Velmora Quintrel Lusin", nullptr, false},
    {3480, " ", nullptr, false},
    {3780, "Ve", nullptr, false},
    {5380, "Velmora Quintrel ®", nullptr, false},
    {5979, "Velmora Quintrel ®", nullptr, false},
    {5980, "Velmora Quintrel ", nullptr, false},
};

Shown at(const Log& log, qint64 t) {
    auto it = log.upper_bound(t);
    return std::prev(it)->second;
}

TEST(TitleTiming, CycleOnAFakeClock) {
    for (int way : {0, 1, 2}) {
        SCOPED_TRACE(way == 0 ? "every tick" : way == 1 ? "woken by the plan" : "woken by the plan, titles apart");
        Calc calc(CalcOptions{"en_US"});
        startAtZero(calc);
        int wakes = 0;
        Log log = way == 0 ? everyTick(calc.form(), 7000, {}, &wakes)
                           : planned(calc.form(), 7000, {}, &wakes, Planned{way == 2});
        log[0] = Shown{qs("Velmora Quintrel ®"),    qs("[Functions]"),          calc->Label2.Caption(), false,
                       calc->lblVisor[0].Caption(), calc->lblVisor[1].Caption()};
        for (const Moment& m : kCycle) {
            SCOPED_TRACE(m.at);
            const Shown s = at(log, m.at);
            EXPECT_EQ(s.title, qs(m.title));
            if (m.menu) {
                EXPECT_EQ(s.menu, qs(m.menu));
            }
            EXPECT_EQ(s.menuHidden, m.menuHidden);
        }
        EXPECT_EQ(at(log, 1870).maker, qs("Quorvane Computing"));
    }
}

// Where the view shows the quiet ticks' captions by itself, the plan wakes
// only for the ticks that change a label or show a whole name, and what is
// shown, title by title, is what every tick shows: two whole cycles, every
// phase of both, in either language.
TEST(TitleTiming, CaptionsShownApartAreEveryTicksCaptions) {
    for (const char* locale : {"en_US", "pt_BR"}) {
        SCOPED_TRACE(locale);
        Calc timer(CalcOptions{locale}), view(CalcOptions{locale});
        startAtZero(timer);
        startAtZero(view);
        int timerWakes = 0, viewWakes = 0, forNothing = 0;
        const Log byTimer = everyTick(timer.form(), 12300, {}, &timerWakes);
        const Log byView = planned(view.form(), 12300, {}, &viewWakes, Planned{true, &forNothing});
        EXPECT_EQ(byView, byTimer);
        EXPECT_EQ(forNothing, 0);
        // A cycle: three label changes erasing each name, three typing it,
        // and the whole name typed.
        EXPECT_LE(viewWakes, 2 * 14 + 2);
        EXPECT_GT(timerWakes, 5 * viewWakes);
    }
}

// The plan wakes once a change, and shows every change at its moment, also
// when events come in the middle of a pause or a run of captions shown
// apart: a key, the window deactivated and activated again, the clipboard
// emptied by the program, a column copied, the window minimized and
// restored, the clipboard's text left to be taken again.
TEST(TitleTiming, PlanWakesOnlyForChangesAndKeepsEveryMoment) {
    const auto copy = [](vq::frmCalcula& f, const char* text) {
        static_cast<vq::test::FakeClipboard&>(f.services().clipboard).content = QString::fromUtf8(text);
        f.services().clipboard.changed();
    };
    const auto minimize = [](vq::frmCalcula& f, bool minimized) {
        f.Minimized = minimized;
        f.resize();
    };
    const std::vector<Event> events = {
        {3205, [](vq::frmCalcula& f) { f.keyPress('5'); }},
        {3231, [](vq::frmCalcula& f) { f.deactivate(); }},
        {4003, [](vq::frmCalcula& f) { f.activate(); }},
        {4020, [](vq::frmCalcula& f) { f.services().clipboard.clear(); }},
        {4455, [](vq::frmCalcula& f) { f.keyPress('7'); }},
        {5123, [copy](vq::frmCalcula& f) { copy(f, "10\r\n20\r\n"); }},
        {6017, [minimize](vq::frmCalcula& f) { minimize(f, true); }},
        {6504, [minimize](vq::frmCalcula& f) { minimize(f, false); }},
        // What the clipboard holds (the column's total) is left to be taken
        // again: the next tick's clipboard stage takes it, on time.
        {7003, [](vq::frmCalcula& f) { f.ClipVisto.clear(); }},
        {7777, [](vq::frmCalcula& f) { f.keyPress('3'); }},
        {9305, [](vq::frmCalcula& f) { f.keyPress('+'); }},
    };
    for (bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "titles apart" : "titles by the ticks");
        Calc timer(CalcOptions{"en_US"}), view(CalcOptions{"en_US"});
        startAtZero(timer);
        startAtZero(view);
        timer->activate();
        view->activate();
        int timerWakes = 0, viewWakes = 0, forNothing = 0;
        const Log byTimer = everyTick(timer.form(), 12000, events, &timerWakes);
        const Log byView = planned(view.form(), 12000, events, &viewWakes, Planned{apart, &forNothing});
        EXPECT_EQ(byView, byTimer);
        EXPECT_EQ(view.tapeBody(), timer.tapeBody());
        EXPECT_TRUE(view.tapeBody().contains(QStringLiteral("30.00 T")));
        EXPECT_EQ(view->Caption, timer->Caption);
        EXPECT_LT(viewWakes, timerWakes - 30);  // the pauses at least, less the ticks run on time after an event
        if (apart) {
            EXPECT_EQ(forNothing, 0);
        }
    }
}

// A quiet tick that does other than the form said it would (its state
// changed behind the plan's back) leaves the rest unplanned: the tick after
// it runs on time, and the plan tells no caption ahead.
TEST(TitleTiming, AQuietTickThatDoesOtherwiseEndsTheRun) {
    Calc calc(CalcOptions{"en_US"});
    startAtZero(calc);
    vq::TickPlan plan(calc.form(), calc->Timer1);
    plan.showsCaption = [](const QString&) { return true; };
    plan.start(0);
    plan.wake(10);  // the first pause tick, on time
    ASSERT_TRUE(plan.quietAhead());
    ASSERT_FALSE(plan.captionsAhead().empty());
    EXPECT_EQ(plan.captionsAhead().front(), (vq::TickPlan::Caption{110, qs("Velmora Quintrel ")}));
    calc->ContaPausa = 0;  // the pause starts again: the tick due at 110 erases nothing
    plan.catchUp(110);
    EXPECT_FALSE(plan.quietAhead());
    EXPECT_TRUE(plan.captionsAhead().empty());
    EXPECT_EQ(plan.nextWake(), 120);
}

// Everything a control shows, whatever its kind: two differ when a view
// would have to write something.
QStringList looks(const vq::Control& c) {
    QStringList l{QString::number(c.Left),
                  QString::number(c.Top),
                  QString::number(c.Width),
                  QString::number(c.Height),
                  QString::number(c.Visible),
                  QString::number(c.Enabled),
                  QString::number(c.ForeColor),
                  QString::number(c.BackColor),
                  c.Font.name,
                  QString::number(c.Font.size),
                  c.ToolTipText,
                  c.AccessibleName};
    if (const auto* box = dynamic_cast<const vq::TextBox*>(&c))
        l << box->Text() << QString::number(box->SelStart()) << QString::number(box->SelLength())
          << QString::number(box->Locked);
    if (const auto* label = dynamic_cast<const vq::Label*>(&c)) l << label->Caption();
    if (const auto* key = dynamic_cast<const vq::PushKey*>(&c)) l << key->Caption << QString::number(key->Value);
    return l;
}
std::map<const vq::Control*, QStringList> looksBeyond(vq::frmCalcula& f) {
    std::map<const vq::Control*, QStringList> all;
    const auto& animated = f.Timer1.TickControls;
    for (const vq::Control* c : f.controls())
        if (std::find(animated.begin(), animated.end(), c) == animated.end()) all[c] = looks(*c);
    return all;
}

// A view brings only the animated labels up to date after a tick that says
// it changed nothing else: over whole cycles, minimized too, every other
// control must look the same. A tick that takes a copied column, and a
// change notice of the clipboard, may change anything.
TEST(TitleTiming, NarrowTicksChangeOnlyTheAnimatedLabels) {
    Calc calc(CalcOptions{"en_US"});
    startAtZero(calc);
    calc->activate();
    vq::frmCalcula& f = calc.form();
    calc.platform.clipboard.content = QStringLiteral("15");
    f.timerTick(f.Timer1);  // taken: added, no total
    ASSERT_TRUE(calc.tapeBody().contains(QStringLiteral("15.00 +")));
    const auto before = looksBeyond(f);
    const std::uint64_t wide = f.wideEvents();
    int narrow = 0, changedBeyond = 0;
    for (int i = 0; i < 1500 && f.Timer1.Enabled; ++i) {
        if (i == 1000) f.Minimized = true;  // its tick shows the value in the title and stops the timer
        f.timerTick(f.Timer1);
        narrow += f.Timer1.NarrowTick;
        changedBeyond += looksBeyond(f) != before;
    }
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_EQ(f.Caption, qs(" 15.00 "));
    EXPECT_EQ(narrow, 1001);
    EXPECT_EQ(f.wideEvents(), wide);
    EXPECT_EQ(changedBeyond, 0);

    f.Minimized = false;
    f.Timer1.Enabled = true;
    calc.platform.clipboard.content = QStringLiteral("10\r\n20\r\n");
    f.timerTick(f.Timer1);
    EXPECT_FALSE(f.Timer1.NarrowTick);
    EXPECT_EQ(f.wideEvents(), wide + 1);
    EXPECT_NE(looksBeyond(f), before);

    calc.platform.clipboard.content = QStringLiteral("7");
    calc.platform.clipboard.changed();
    EXPECT_EQ(f.wideEvents(), wide + 2);
}

// A loop held up for a second gets one tick when it runs again, not the
// hundred it missed; the next is an interval after it.
TEST(TitleTiming, TicksMissedWhileTheLoopWasHeldUpAreNotMadeUp) {
    Calc calc(CalcOptions{"en_US"});
    startAtZero(calc);
    vq::TickPlan plan(calc.form(), calc->Timer1);
    plan.start(0);
    plan.wake(1000);
    EXPECT_EQ(plan.ticks(), 1);
    EXPECT_EQ(plan.nextWake(), 1000 + 10 + 9 * 10);  // the rest of the pause, then the first character erased
}

}  // namespace
