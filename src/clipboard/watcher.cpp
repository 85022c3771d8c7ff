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

Timer::Quiet frmCalcula::titlePause() const {
    // Such a tick only counts: the title is whole and holds none of the
    // lengths the label blinks at, and its clipboard stage sees what the
    // tick before saw (a new text comes as a change notice, an event).
    if (Minimized || ContaPausa >= 10 || (Timer1.Interval != 500 && Timer1.Interval != 10)) return {};
    if (Caption.size() == 4 || Caption.size() == 7 || Caption.size() == 9) return {};
    return {10 - ContaPausa, 10};
}

void frmCalcula::animateTitle() {
    // The "[Functions]" label blinks as the title passes 4, 7 and 9 characters.
    switch (Caption.size()) {
    case 4:
        lblMenu.SetCaption(tr({u"[Click Here]", u"[Click Aqui]"}));
        lblMenu.ForeColor = color(Role::MenuInk);
        break;
    case 7: lblMenu.ForeColor = lblMenu.BackColor; break;
    case 9:
        lblMenu.SetCaption(tr({u"[Functions]", u"[Funções]"}));
        lblMenu.ForeColor = color(Role::MenuInk);
        break;
    default: break;
    }

    if (Timer1.Interval == 500) Timer1.Interval = 10;
    if (Timer1.Interval == 10) {
        // A pause of ten ticks, then one character less per tick.
        if (ContaPausa < 10) {
            ++ContaPausa;
        } else {
            Caption.chop(1);
            if (Caption.size() <= 1) {
                Caption = QStringLiteral(" ");
                Timer1.Interval = 300;
                ContaPausa = 0;
            }
        }
        return;
    }

    if (Timer1.Interval == 300) Timer1.Interval = 100;
    if (titleTypesEnglishName()) {
        Caption = kEnglishName.left(Caption.size() + 1);
        if (Caption == kEnglishName) {
            setTitleTypesEnglishName(false);
            Timer1.Interval = 500;
        }
        if (Caption.size() == 5) Label2.SetCaption(maker::contactAddress());
    } else {
        Caption = kPortugueseName.left(Caption.size() + 1);
        if (Caption == kPortugueseName) {
            setTitleTypesEnglishName(true);
            Timer1.Interval = 500;
        }
        if (Caption.size() == 15) Label2.SetCaption(tr({u"Quorvane Computing", u"Quorvane Informática"}));
    }
}

}  // namespace vq
