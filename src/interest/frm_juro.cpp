// The interest dialog's design and handlers.
#include "interest/frm_juro.h"

#include "interest/interest_report.h"
#include "platform/controls/caption_rows.h"

#include <utility>

namespace vq {

namespace {

const FontSpec kLabelFont{QStringLiteral("Tahoma"), 8.25, false};
const FontSpec kFieldFont{QStringLiteral("Tahoma"), 9.75, true};

}  // namespace

// The handlers are wired last, so nothing set while the design is built can reach them. The
// English captions stand until Form_Load knows the main window's language.
frmJuro::frmJuro(MainWindowDoor& main) : Form(main.services(), main.palette()), main_(main) {
    buildDesign();
    applyCaptions(Language::English);
    wireEvents();
}

void frmJuro::buildDesign() {
    KeyPreview = true;
    MaxButton = false;
    FixedSize = true;
    Width = 3615;
    Height = 3360;
    // The design's client area, with room below the lowest field.
    ClientWidth = 3525;
    ClientHeight = 3285;
    Font = {QStringLiteral("Tahoma"), 8.25, true};

    const auto label = [&](int index, int left, int top) {
        Label& l = Label1[std::size_t(index)];
        l.place(left, top);
        l.AutoSize = true;
        l.Alignment = Align::Right;
        l.Font = kLabelFont;
        add(l);
    };
    const auto field = [&](TextBox& box, int left, int top, int width, Align align) {
        box.place(left, top, width, 375);
        box.Alignment = align;
        box.Font = kFieldFont;
        add(box);
    };
    // The options, the button and the tick: the hand pointer and the form's bold font.
    const auto clickable = [&](Control& c, int left, int top, int width, int height) {
        c.place(left, top, width, height);
        c.HandCursor = true;
        c.Font = Font;
        add(c);
    };

    // The bordered frame around the two options: it spans 90 to 375 from the top, and they occupy
    // 120 to 345.
    Label& heading = Label1[6];
    // Within the client area: the design's 3540 would cut its right border off.
    heading.place(30, 90, 3465, 285);
    heading.Border = true;
    heading.Font = kLabelFont;
    add(heading);
    clickable(Option1, 1050, 120, 1185, 225);
    // The dialog starts out looking for the rate, so txtJuroAp is locked below while txtValPrest
    // takes input. The two settings have to agree.
    Option1.Value = true;
    clickable(Option2, 2190, 120, 1335, 225);

    label(3, 570, 600);
    field(txtValVista, 1500, 510, 1932, Align::Right);
    txtValVista.MaxLength = 20;
    label(0, 180, 990);
    field(txtValPrest, 1500, 900, 1932, Align::Right);
    txtValPrest.MaxLength = 20;
    label(1, 240, 1380);
    cbParcelas.place(1500, 1320, 795, 360);
    cbParcelas.Font = kFieldFont;
    // Two-digit entries from "02" to "50".
    for (int i = 2; i <= 50; ++i) cbParcelas.List << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    add(cbParcelas);
    clickable(cmdCalcular, 2340, 1320, 1095, 375);
    cmdCalcular.Default = true;
    clickable(chkEntrada, 180, 1860, 3345, 255);
    label(4, 600, 2430);
    field(txtValFinal, 1470, 2340, 1932, Align::Right);
    // A result in both modes: neither option handler unlocks this box.
    setInput(txtValFinal, false);
    label(2, 795, 2940);
    field(txtJuroAp, 1470, 2820, 1215, Align::Center);
    setInput(txtJuroAp, false);
    Label& percent = Label1[5];
    percent.place(2760, 2940);
    percent.AutoSize = true;
    percent.Font = Font;
    add(percent);
}

void frmJuro::wireEvents() {
    // The closures hold a bare pointer to this form, so they are valid only while it lives at the
    // same address.
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    chkEntrada.Click = [this] { chkEntrada_Click(); };
    cmdCalcular.Click = [this] { cmdCalcular_Click(); };
    txtValVista.GotFocus = [this] { txtValVista_GotFocus(); };
    txtValPrest.GotFocus = [this] { txtValPrest_GotFocus(); };
    txtJuroAp.GotFocus = [this] { txtJuroAp_GotFocus(); };
}

// Lock, tab stop and colour change together, so that a box showing a result also looks read-only
// and is passed over by Tab.
void frmJuro::setInput(TextBox& box, bool input) {
    box.Locked = !input;
    box.TabStop = input;
    box.BackColor = color(input ? Role::Field : Role::ReadOnlyField);
}

// The captions, every language side by side.
void frmJuro::applyCaptions(Language language) {
    // Each row gives the English text first and the Portuguese one second. The ampersand precedes
    // the access key.
    applyCaptionRows(
        {
            {Caption, {u" Calculate Built-in Interests", u" Calcular Juros Embutidos"}},
            {Label1[6], {u" &Looking for", u" E&ncontrar"}},
            {Option1, {u"Interest", u"Juro"}},
            {Option2, {u"Installment", u"Prestação"}},
            {Label1[3], {u"Initial &Value", u"&Valor à Vista"}},
            {Label1[0], {u"Fixed &Installment", u"&Prestação Fixa"}},
            {Label1[1], {u"Amount &Monthly", u"&Qtde. Parcelas"}},
            {cmdCalcular, {u"&Calculate", u"&Calcular"}},
            {chkEntrada, {u"Loan with &Entrance (paying the 1º)", u"Com &Entrada (1ª Parcela à Vista)"}},
            {Label1[4], {u"Final Value", u"Valor Final"}},
            {Label1[2], {u"Inte&rest", u"&Juro"}},
            {Label1[5], {u"% a.m.", u"% a.m."}},
        },
        language);
}

void frmJuro::Form_Load() {
    Top = main_.windowTop();
    Left = main_.windowLeft();
    if (main_.language() != Language::English) applyCaptions(main_.language());
}

// std::exchange returns the old flag while setting it, so only the first activation moves the
// focus. Later ones leave it where the user was working, though the window is put on top again
// each time.
void frmJuro::Form_Activate() {
    services().windows.setAlwaysOnTop(*this, true);
    // The cash price is what a plan starts with.
    if (!std::exchange(activated_, true)) SetFocus(txtValVista);
}

// Setting KeyAscii to 0 swallows a key; leaving it alone lets it through to the focused control.
void frmJuro::Form_KeyPress(int& KeyAscii) {
    // Either key types the decimal separator in use, so the numeric pad works under both
    // conventions and a grouping separator cannot be typed by mistake. With no separator known the
    // key stays as pressed.
    if (KeyAscii == ',' || KeyAscii == '.') {
        const QString& sep = main_.decimalSeparator();
        KeyAscii = sep.isEmpty() ? KeyAscii : sep.at(0).unicode();
        return;
    }
    // 8 is Backspace, which must pass for typing to be corrected.
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    if (KeyAscii == 27) {
        KeyAscii = 0;
        services().windows.close(*this);
        return;
    }
    // Everything else is dropped, the minus sign included, so a negative amount cannot be typed.
    KeyAscii = 0;
}

void frmJuro::Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) { main_.keepNumLockOn(); }

// The rate becomes the result, so its old text is cleared. The installment is unlocked before it
// receives the focus and keeps whatever it holds.
void frmJuro::Option1_Click() {
    setInput(txtValPrest, true);
    setInput(txtJuroAp, false);
    txtJuroAp.SetText(QString());
    SetFocus(txtValPrest);
}

// The mirror of Option1_Click: the installment is cleared as the coming result, while a rate
// already in txtJuroAp stays and serves as the input.
void frmJuro::Option2_Click() {
    setInput(txtJuroAp, true);
    setInput(txtValPrest, false);
    txtValPrest.SetText(QString());
    SetFocus(txtJuroAp);
}

// Recalculates at once, but only when the cash price, the count and the current mode's input all
// read as numbers. Ticking the box on a half-filled form thus starts no calculation and raises no
// message.
void frmJuro::chkEntrada_Click() {
    const LocaleText& loc = main_.locale();
    const TextBox& input = Option2.Value ? txtJuroAp : txtValPrest;
    if (loc.readsAsNumber(txtValVista.Text()) && loc.readsAsNumber(cbParcelas.Text()) &&
        loc.readsAsNumber(input.Text()))
        cmdCalcular_Click();
}

// Takes the texts as they stand, unparsed. Option2 alone decides the mode, and a tick value other
// than 1 counts as no entrance.
InterestFields frmJuro::fields() const {
    InterestFields f;
    f.txtValVista = txtValVista.Text();
    f.cbParcelas = cbParcelas.Text();
    f.txtValPrest = txtValPrest.Text();
    f.txtJuroAp = txtJuroAp.Text();
    f.txtValFinal = txtValFinal.Text();
    f.chkEntrada = chkEntrada.Value == 1;
    f.mode = Option2.Value ? InterestMode::Installment : InterestMode::Interest;
    return f;
}

// Boxes whose text did not change are left untouched. The installment count and the tick are not
// copied back, so a change to them in the result would not show.
void frmJuro::writeFields(const InterestFields& f) {
    const auto set = [](TextBox& box, const QString& text) {
        if (box.Text() != text) box.SetText(text);
    };
    set(txtValVista, f.txtValVista);
    set(txtValPrest, f.txtValPrest);
    set(txtJuroAp, f.txtJuroAp);
    set(txtValFinal, f.txtValFinal);
}

// None returns quietly, which lets cmdCalcular_Click pass on its result without testing it.
void frmJuro::showMessage(InterestMessage message) {
    if (message == InterestMessage::None) return;
    services().boxes.message(interestMessageText(message, main_.language()), Caption,
                             interestMessageIsWarning(message) ? MsgIcon::Warning : MsgIcon::Critical, MsgButtons::Ok);
}

void frmJuro::moveFocus(InterestFocus focus) {
    switch (focus) {
    case InterestFocus::txtValVista: SetFocus(txtValVista); break;
    case InterestFocus::cbParcelas: SetFocus(cbParcelas); break;
    case InterestFocus::txtValPrest: SetFocus(txtValPrest); break;
    case InterestFocus::txtJuroAp: SetFocus(txtJuroAp); break;
    case InterestFocus::cmdCalcular: SetFocus(cmdCalcular); break;
    case InterestFocus::Unchanged: break;
    }
}

void frmJuro::cmdCalcular_Click() {
    // One snapshot serves both the checks and the calculation, so they work on the same texts.
    const InterestFields in = fields();
    const LocaleText& loc = main_.locale();
    // The first two checks come before the hourglass.
    if (const InterestMessage m = checkCashAndCount(in, loc); m != InterestMessage::None) {
        showMessage(m);
        moveFocus(interestMessageFocus(m));
        return;
    }
    services().windows.setWaitCursor(true);
    const InterestResult result = calculateInterest(in, loc);
    // Written whatever the message is, and before it, so the boxes already show the outcome when
    // the message appears. The pointer is restored first too, and the focus moves last.
    writeFields(result.fields);
    services().windows.setWaitCursor(false);
    showMessage(result.message);
    moveFocus(result.focus);
}

void frmJuro::txtValVista_GotFocus() {
    // 200 exceeds the box's 20-character limit, so the whole text is selected and typing replaces
    // it.
    txtValVista.SetSelStart(0);
    txtValVista.SetSelLength(200);
}

void frmJuro::txtValPrest_GotFocus() {
    txtValPrest.SetSelStart(0);
    txtValPrest.SetSelLength(200);
}

void frmJuro::txtJuroAp_GotFocus() {
    txtJuroAp.SetSelStart(0);
    txtJuroAp.SetSelLength(200);
}

// Closing always closes; the report goes onto the tape first, when the
// fields hold a plan.
void frmJuro::Form_QueryUnload(int& /*Cancel*/) {
    // Built from the boxes as they are at closing, not from the last calculation, so later edits
    // count. Without a plan nothing is posted, and Cancel is left alone either way.
    const std::optional<QStringList> lines = interestTapeReport(fields(), main_.locale(), main_.language());
    if (!lines) return;
    main_.postClosingReport(*lines);
}

}  // namespace vq
