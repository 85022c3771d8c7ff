// The clipboard watcher and the title animation, on Timer1.
#include "clipboard/clip_parse.h"
#include "engine/frm_calcula.h"
#include "engine/maker.h"

namespace vq {

namespace {

const QString kEnglishName = QStringLiteral("Velmora Quintrel \u00AE");
const QString kPortugueseName = QStringLiteral("Velmora Quintrel Lusina");

}  // namespace

void frmCalcula::Timer1_Timer() {
    if (tickRunning) return;
    tickRunning = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{tickRunning};

    const ClipStage clip = takeClipboard();
    if (clip == ClipStage::Stopped) return;
    // Nothing taken: the tick changes only the title, its labels and the timer.
    Timer1.NarrowTick = clip == ClipStage::Seen;

    // While minimized the title shows the value and nothing is watched;
    // restoring the window starts the timer again.
    if (Minimized) {
        const Label& shown = mnuTempo.Checked ? lblVisor[2] : lblVisor[0];
        Caption = u' ' + shown.Caption() + u' ';
        Timer1.Enabled = false;
        return;
    }
    animateTitle();
}

frmCalcula::~frmCalcula() { services().clipboard.changed = nullptr; }

void frmCalcula::watchClipboard() {
    services().clipboard.changed = [this] { serviceEvent([this] { clipboardChanged(); }); };
}

void frmCalcula::clipboardChanged() {
    // As a tick would: not while the timer is off (minimized, or one of the
    // program's dialogs in front), nor inside a tick.
    if (!Timer1.Enabled || Minimized || tickRunning) return;
    tickRunning = true;
    takeClipboard();
    tickRunning = false;
}

frmCalcula::ClipStage frmCalcula::takeClipboard() {
    ClipSaida.clear();
    Clipboard& clip = services().clipboard;
    const QString T = clip.text().value_or(QString());

    // Only the first instance takes copied numbers (a second window's totals
    // are summed by the first), and never while the tape is being edited.
    if (secondInstance() || mnuEditar.Checked) {
        if (ClipVisto.isEmpty()) ClipVisto = T;
        return ClipStage::Seen;
    }

    const ClipParse r = parseClipText(T, ClipVisto, locale());
    if (r.skip != ClipSkip::None) {
        ClipVisto = r.ClipVisto;
        return ClipStage::Seen;
    }
    // Feeding never reads it before the total, so it is set whole up front.
    ClipSaida = r.ClipSaida;
    for (const ClipLine& line : r.lines) {
        if (line.feed) {
            enterNumber(line.formatted, true);
        }
        ClipVisto = line.value;
    }
    if (r.invalidLine) {
        services().boxes.message(invalidSelectionMessage(process().language), QString(), MsgIcon::Warning,
                                 MsgButtons::Ok);
        // Emptied, so the same selection is not taken again.
        clip.clear();
        return ClipStage::Stopped;
    }
    ClipVisto = r.ClipVisto;
    if (r.total) {
        feedTotal();
        // "=" on a closed tape (nothing was fed: a column of zeros) makes no
        // total to replace the copied text; it is seen all the same, or every
        // tick would draw another separator line.
        if (clip.text().value_or(QString()) == T) ClipVisto = T;
    }
    return ClipStage::Took;
}

namespace {

// The animation's own state between ticks.
struct TitleState {
    QString caption;
    int interval;
    std::int16_t pause;  // ContaPausa
    bool typesEnglish;   // Timer1.Tag "1"
};

// What a tick sets besides that state.
enum class MenuBlink { None, ClickHere, Hidden, Functions };
enum class MakerLine { None, Address, Company };
struct TitleEffects {
    MenuBlink menu = MenuBlink::None;
    MakerLine maker = MakerLine::None;
};

TitleEffects stepTitle(TitleState& s) {
    TitleEffects e;
    // The "[Functions]" label blinks as the title passes 4, 7 and 9 characters.
    switch (s.caption.size()) {
    case 4: e.menu = MenuBlink::ClickHere; break;
    case 7: e.menu = MenuBlink::Hidden; break;
    case 9: e.menu = MenuBlink::Functions; break;
    default: break;
    }

    if (s.interval == 500) s.interval = 10;
    if (s.interval == 10) {
        // A pause of ten ticks, then one character less per tick.
        if (s.pause < 10) {
            ++s.pause;
        } else {
            s.caption.chop(1);
            if (s.caption.size() <= 1) {
                s.caption = QStringLiteral(" ");
                s.interval = 300;
                s.pause = 0;
            }
        }
        return e;
    }

    if (s.interval == 300) s.interval = 100;
    const bool english = s.typesEnglish;
    const QString& name = english ? kEnglishName : kPortugueseName;
    s.caption = name.left(s.caption.size() + 1);
    if (s.caption == name) {
        s.typesEnglish = !english;
        s.interval = 500;
    }
    if (s.caption.size() == (english ? 5 : 15)) e.maker = english ? MakerLine::Address : MakerLine::Company;
    return e;
}

// What the animation shows besides the title.
struct AnimatedLabels {
    QString menu;
    Color menuInk;
    QString maker;
    bool operator==(const AnimatedLabels&) const = default;
};

AnimatedLabels animatedLabels(const frmCalcula& f) {
    return {f.lblMenu.Caption(), f.lblMenu.ForeColor, f.Label2.Caption()};
}

AnimatedLabels withEffects(const frmCalcula& f, AnimatedLabels labels, const TitleEffects& e) {
    switch (e.menu) {
    case MenuBlink::ClickHere:
        labels.menu = f.tr({u"[Click Here]", u"[Click Aqui]"});
        labels.menuInk = f.color(Role::MenuInk);
        break;
    case MenuBlink::Hidden: labels.menuInk = f.lblMenu.BackColor; break;
    case MenuBlink::Functions:
        labels.menu = f.tr({u"[Functions]", u"[Funções]"});
        labels.menuInk = f.color(Role::MenuInk);
        break;
    case MenuBlink::None: break;
    }
    switch (e.maker) {
    case MakerLine::Address: labels.maker = maker::contactAddress(); break;
    case MakerLine::Company: labels.maker = f.tr({u"Quorvane Computing", u"Quorvane Informática"}); break;
    case MakerLine::None: break;
    }
    return labels;
}

}  // namespace

void frmCalcula::animateTitle() {
    TitleState s{Caption, Timer1.Interval, ContaPausa, titleTypesEnglishName()};
    const AnimatedLabels labels = withEffects(*this, animatedLabels(*this), stepTitle(s));
    lblMenu.SetCaption(labels.menu);
    lblMenu.ForeColor = labels.menuInk;
    Label2.SetCaption(labels.maker);
    Caption = s.caption;
    Timer1.Interval = s.interval;
    ContaPausa = s.pause;
    if (s.typesEnglish != titleTypesEnglishName()) setTitleTypesEnglishName(s.typesEnglish);
}

bool frmCalcula::clipboardQuiet() const {
    if (secondInstance() || mnuEditar.Checked) return true;
    // A stage that takes nothing may still note what it saw: quiet once
    // that settles.
    const QString T = services().clipboard.text().value_or(QString());
    QString seen = ClipVisto;
    for (int i = 0; i < 3; ++i) {
        if (T == seen) return true;
        const ClipParse r = parseClipText(T, seen, locale());
        if (r.skip == ClipSkip::None) return false;
        if (r.ClipVisto == seen) return true;
        seen = r.ClipVisto;
    }
    return false;
}

std::vector<Timer::QuietTick> frmCalcula::titleAhead() const {
    // Such a tick's clipboard stage takes nothing (a new text comes as a
    // change notice, an event), and its animation changes no label; the
    // tick that shows a whole name is no such tick: the window's own title,
    // which a screen reader reads, takes the names it holds.
    std::vector<Timer::QuietTick> ahead;
    if (Minimized || services().windows.modalUp() || !clipboardQuiet()) return ahead;
    TitleState s{Caption, Timer1.Interval, ContaPausa, titleTypesEnglishName()};
    const AnimatedLabels labels = animatedLabels(*this);
    // A whole cycle has no run longer than a name and its pause.
    for (int n = 0; n < 64; ++n) {
        const TitleEffects e = stepTitle(s);
        const bool touches = e.menu != MenuBlink::None || e.maker != MakerLine::None;
        if ((touches && withEffects(*this, labels, e) != labels) || s.interval == 500) break;
        ahead.push_back({s.caption, s.interval});
    }
    return ahead;
}

}  // namespace vq
