// The earlier-tapes window's design, captions in both languages, and the
// commands it offers on the tape it shows.
#include "archive/frm_fitas.h"

#include "archive/save_tape.h"
#include "platform/controls/caption_rows.h"

#include <QLocale>

namespace vq {

// Only the controls and their handlers are set up here; the kept days are read later, in
// Form_Load. The handlers capture this, so they hold only while the window stays where it was
// built. When the tape box loses the focus the search text is dropped, so it lasts no longer than
// one stay in the tape.
frmFitas::frmFitas(MainWindowDoor& main) : Form(main.services(), main.palette()), main_(main) {
    buildDesign();
    applyCaptions();
    lstDias.Click = [this] { lstDias_Click(); };
    lstDias.DblClick = [this] { SetFocus(txtFita); };
    txtFita.LostFocus = [this] { TextoProcura.clear(); };
    cmdLocalizar.Click = [this] { cmdLocalizar_Click(); };
    cmdImprimir.Click = [this] { cmdImprimir_Click(); };
    cmdSalvar.Click = [this] { cmdSalvar_Click(); };
    cmdFechar.Click = [this] { services().windows.close(*this); };
}

QString frmFitas::tr(const Text& text) const { return text.in(main_.language()); }

void frmFitas::buildDesign() {
    KeyPreview = true;
    MaxButton = false;
    FixedSize = true;
    Width = ClientWidth = 8820;
    Height = ClientHeight = 5520;
    // At the main window's zoom, beside it on its left.
    Zoom = main_.windowZoom();
    // The design lengths are unzoomed while the main window's position is not, so the width is
    // scaled before the two are compared. If zoomed(8820) is 8820, a main window at 10000 puts
    // this one at 1180; one at 5000 leaves too little room, and Left becomes 0 rather than
    // negative.
    Left = main_.windowLeft() > zoomed(8820) ? main_.windowLeft() - zoomed(8820) : 0;
    Top = main_.windowTop();
    Font = {QStringLiteral("Tahoma"), 8.25, false};

    lblDias.place(120, 90, 4800, 255);
    lblDias.Font = Font;
    lblDias.BackTransparent = true;
    add(lblDias);
    lstDias.place(120, 360, 4800, 4500);
    lstDias.Font = Font;
    lstDias.PageLines = 15;
    add(lstDias);

    lblFita.place(5040, 90, 3660, 255);
    lblFita.Font = Font;
    lblFita.BackTransparent = true;
    add(lblFita);
    txtFita.place(5040, 360, 3660, 4500);
    // The tape box takes its look from the main window instead of the Font the other controls
    // share, so both windows show a tape alike.
    main_.styleTape(txtFita);
    add(txtFita);

    const int tops = 4995;
    cmdLocalizar.place(120, tops, 1500, 375);
    cmdImprimir.place(1740, tops, 1500, 375);
    cmdSalvar.place(3360, tops, 1560, 375);
    // Ends at 7380 + 1320 = 8700, level with the right edge of the tape box (5040 + 3660), which
    // leaves the same margin of 120 as on the left.
    cmdFechar.place(7380, tops, 1320, 375);
    cmdFechar.Cancel = true;
    for (CommandButton* b : {&cmdLocalizar, &cmdImprimir, &cmdSalvar, &cmdFechar}) {
        b->Font = Font;
        add(*b);
    }
}

// The captions, every language side by side.
void frmFitas::applyCaptions() {
    applyCaptionRows(
        {
            {Caption, {u" Earlier Tapes", u" Fitas Anteriores"}},
            {lblDias, {u"&Kept days, newest first:", u"&Dias guardados, o mais recente primeiro:"}},
            {lblFita, {u"Tape of the day chosen:", u"Fita do dia escolhido:"}},
            {cmdLocalizar, {u"&Find... (F3)", u"&Localizar... (F3)"}},
            {cmdImprimir, {u"&Print (Ctrl+P)", u"&Imprimir (Ctrl+P)"}},
            {cmdSalvar, {u"&Save As...", u"&Salvar Como..."}},
            {cmdFechar, {u"Close", u"Fechar"}},
            {txtFita, {}, {}, {u"Tape", u"Fita"}},
        },
        main_.language());
}

QString frmFitas::listLine(const KeptTape& t) const {
    const bool pt = main_.language() == Language::Portuguese;
    // The day in the interface's language, whatever the regional format.
    const QLocale language(pt ? QLocale::Portuguese : QLocale::English, pt ? QLocale::Brazil : QLocale::UnitedStates);
    QString line = language.toString(t.day, QLocale::LongFormat);
    // A second window's tape, or a second tape of the same day.
    const QString stem = t.name.section(QLatin1Char('/'), -1).chopped(5);
    // A stem of 10 characters is the bare date. In a longer one, index 10 is the separator and the
    // rest tells the tapes of one day apart: "2024-12-20-2" adds " (2)".
    if (stem.size() > 10) line += QStringLiteral(" (") + stem.mid(11) + QLatin1Char(')');
    line += QStringLiteral("  \u2014  ") + QString::number(t.lines) + tr({u" lines", u" linhas"});
    if (!t.lastTotal.isEmpty()) line += QStringLiteral("  \u2014  total ") + t.lastTotal;
    return line;
}

// The list is filled in the order of kept_, so a ListIndex is also the index into kept_. The other
// methods rely on this; sorting or filtering one without the other would show, print or save the
// wrong day.
void frmFitas::Form_Load() {
    kept_ = keptTapes(services().files);
    QStringList lines;
    for (const KeptTape& t : kept_) lines << listLine(t);
    if (lines.isEmpty()) {
        // This row is a message, not a day: it sits at index 0 while kept_ is empty, which is why
        // the handlers check against kept_ and not against the list.
        lstDias.List = {tr({u"No earlier tape is kept yet.", u"Ainda não há fitas anteriores guardadas."})};
        lstDias.ListIndex = 0;
        for (CommandButton* b : {&cmdLocalizar, &cmdImprimir, &cmdSalvar}) b->Enabled = false;
        SetFocus(lstDias);
        return;
    }
    lstDias.List = lines;
    lstDias.choose(0);
    SetFocus(lstDias);
}

void frmFitas::lstDias_Click() {
    if (lstDias.ListIndex < 0 || lstDias.ListIndex >= int(kept_.size())) return;
    // The text is read from the file at each choice, as KeptTape holds only its line count and
    // last total. A file that can no longer be read empties the box.
    txtFita.SetText(keptTapeText(services().files, kept_[size_t(lstDias.ListIndex)].name));
    TextoProcura.clear();
}

void frmFitas::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    switch (KeyCode) {
    case vk::F3:
        cmdLocalizar_Click();
        KeyCode = 0;
        return;
    case vk::Return:
        // Enter opens the day chosen: the keys then move in its tape.
        if (ActiveControl() == &lstDias) {
            // Enter is used up only when the list has the focus; elsewhere KeyCode is left as it
            // is, for the control that has it.
            SetFocus(txtFita);
            KeyCode = 0;
        }
        return;
    default: return;
    }
}

// The cases are control characters: 3 is Ctrl+C, 16 Ctrl+P and 19 Ctrl+S. They work whichever
// control has the focus and end by zeroing KeyAscii, even when Ctrl+C finds nothing selected.
void frmFitas::Form_KeyPress(int& KeyAscii) {
    switch (KeyAscii) {
    case 3:
        if (txtFita.SelLength() > 0) main_.copyText(txtFita.SelText());
        break;
    case 16: cmdImprimir_Click(); break;
    case 19: cmdSalvar_Click(); break;
    default:
        // The tape shown is a record: no key changes it.
        if (ActiveControl() == &txtFita) KeyAscii = 0;
        return;
    }
    KeyAscii = 0;
}

void frmFitas::cmdLocalizar_Click() {
    // F3 calls this directly, past the disabled button, so the empty case has to be stopped here
    // too.
    if (kept_.empty()) return;
    main_.findInTape(*this, txtFita, TextoProcura);
}

void frmFitas::cmdImprimir_Click() {
    if (kept_.empty()) return;
    main_.printTape(txtFita.Text(), 0);
}

void frmFitas::cmdSalvar_Click() {
    // An index check rather than a test for empty, because the day that names the file is taken
    // from kept_ at this index.
    if (lstDias.ListIndex < 0 || lstDias.ListIndex >= int(kept_.size())) return;
    saveTapeAs(services(), main_.locale(), main_.language(), txtFita.Text(), kept_[size_t(lstDias.ListIndex)].day);
}

}  // namespace vq
