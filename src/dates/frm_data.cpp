// The date dialog's design, its captions in both languages, its life and
// the dialog-wide keys, and the report it posts onto the tape when it closes.
#include "dates/frm_data.h"

#include "platform/controls/caption_rows.h"

namespace vq {

frmData::frmData(MainWindowDoor& main) : Form(main.services(), main.palette()), main_(main) {
    buildDesign();
    applyCaptions(Language::English);
    wireEvents();
}

// The dialog's captions and tool tips, every language side by side; the
// design carries the English ones.
void frmData::applyCaptions(Language language) {
    applyCaptionRows(
        {
            {Caption, {u" Date Calculate", u" Calcular Data"}},
            {cmdCalcula[0], {u"&Years", u"&Anos"}},
            {cmdCalcula[1], {u"&Months", u"&Meses"}},
            {cmdCalcula[2], {u"&Weeks", u"&Semanas"}},
            {cmdCalcula[3], {u"&Days", u"&Dias"}},
            {lblData[0], {u"Initial Date:", u"Data Inicial:"}},
            {lblData[1], {u"Final Date:", u"Data Final:"}},
            // A date field keeps its name while its label shows the weekday;
            // a span field has no label, its button says what it holds.
            {txtData[0], {}, {u" Smaller Date ", u" Data Menor "}, {u"Initial Date", u"Data Inicial"}},
            {txtData[1], {}, {u" Larger Date ", u" Data Maior "}, {u"Final Date", u"Data Final"}},
            {txtAnos, {}, {}, {u"Years", u"Anos"}},
            {txtMeses, {}, {}, {u"Months", u"Meses"}},
            {txtSemanas, {}, {}, {u"Weeks", u"Semanas"}},
            {txtDias, {}, {}, {u"Days", u"Dias"}},
            {Label1, {u"Leap year", u"Bissexto"}},
        },
        language);
}

Language frmData::language() const { return main_.language(); }

void frmData::buildDesign() {
    KeyPreview = true;
    MaxButton = false;
    FixedSize = true;
    Width = 3225;
    Height = 2295;
    // Room for every control of the design, the final date's row included.
    ClientWidth = 3225;
    ClientHeight = 2235;
    Font = {QStringLiteral("Tahoma"), 8.25, false};
    const FontSpec bold{QStringLiteral("Tahoma"), 8.25, true};

    lblHoje.place(30, 30, 3165, 495);
    lblHoje.BackColor = color(Role::TodayBack);
    lblHoje.ForeColor = color(Role::TodayInk);
    lblHoje.Border = true;
    lblHoje.Alignment = Align::Center;
    lblHoje.Font = Font;
    add(lblHoje);

    const int dateTops[2] = {600, 1830};
    for (int i = 0; i < 2; ++i) {
        Label& label = lblData[i];
        label.place(180, dateTops[i] + 30, 1605, 285);
        label.Alignment = Align::Center;
        label.Border = true;
        label.Font = bold;
        label.BackColor = color(Role::FieldLabel);

        TextBox& box = txtData[i];
        box.place(1860, dateTops[i], 1185, 315);
        box.Alignment = Align::Center;
        box.Font = bold;
        box.MaxLength = 10;
        box.Mask = dateMask();
        box.SetText(dateMask());
    }

    struct Span {
        TextBox& box;
        int left, top, width, maxLength;
    };
    const Span spans[4] = {{txtAnos, 180, 990, 465, 3},
                           {txtMeses, 180, 1260, 525, 4},
                           {txtSemanas, 180, 1530, 645, 5},
                           {txtDias, 1500, 990, 855, 7}};
    for (const Span& s : spans) {
        s.box.place(s.left, s.top, s.width, 285);
        s.box.Alignment = Align::Center;
        s.box.Font = bold;
        s.box.MaxLength = s.maxLength;
    }

    struct Button {
        int left, top, width;
    };
    const Button buttons[4] = {{660, 1020, 645}, {720, 1290, 765}, {840, 1560, 975}, {2370, 1020, 645}};
    for (int i = 0; i < 4; ++i) {
        CommandButton& b = cmdCalcula[i];
        b.place(buttons[i].left, buttons[i].top, buttons[i].width, 255);
        b.Font = Font;
        b.HandCursor = true;
    }
    cmdCalcula[0].Default = true;

    Label1.place(2325, 1320, 720, 195);
    Label1.AutoSize = true;
    Label1.Alignment = Align::Right;
    Label1.BackTransparent = true;
    Label1.Font = Font;
    Label1.Visible = false;

    lblBissextos.place(2610, 1530, 435, 285);
    lblBissextos.BackColor = color(Role::ReadOnlyField);
    lblBissextos.Border = true;
    lblBissextos.Alignment = Align::Center;
    lblBissextos.Font = bold;
    lblBissextos.Visible = false;

    // Design order is drawing order; the tab order goes from the initial
    // date to the final one, then through the spans and their buttons.
    add(lblHoje);
    add(lblData[0]);
    add(txtData[0]);
    add(txtAnos);
    add(cmdCalcula[0]);
    add(txtMeses);
    add(cmdCalcula[1]);
    add(txtSemanas);
    add(cmdCalcula[2]);
    add(txtDias);
    add(cmdCalcula[3]);
    add(Label1);
    add(lblBissextos);
    add(lblData[1]);
    add(txtData[1]);
    Control* const tabs[] = {&txtData[0], &txtData[1],    &txtAnos,       &txtMeses,      &txtSemanas,
                             &txtDias,    &cmdCalcula[0], &cmdCalcula[1], &cmdCalcula[2], &cmdCalcula[3]};
    int tab = 0;
    for (Control* c : tabs) c->TabIndex = tab++;
}

void frmData::wireEvents() {
    for (int i = 0; i < 2; ++i) {
        txtData[i].KeyPress = [this, i](int& k) { txtData_KeyPress(i, k); };
        txtData[i].Change = [this, i] { txtData_Change(i); };
        txtData[i].GotFocus = [this, i] { txtData_GotFocus(i); };
        txtData[i].LostFocus = [this, i] { txtData_LostFocus(i); };
    }
    txtAnos.KeyPress = [this](int& k) { txtAnos_KeyPress(k); };
    txtMeses.KeyPress = [this](int& k) { txtMeses_KeyPress(k); };
    txtSemanas.KeyPress = [this](int& k) { txtSemanas_KeyPress(k); };
    txtDias.KeyPress = [this](int& k) { txtDias_KeyPress(k); };
    for (TextBox* span : {&txtAnos, &txtMeses, &txtSemanas, &txtDias}) {
        span->GotFocus = [span] {
            span->SetSelStart(0);
            span->SetSelLength(10);
        };
    }
    for (int i = 0; i < 4; ++i) cmdCalcula[i].Click = [this, i] { cmdCalcula_Click(i); };
    lblBissextos.Change = [this] { lblBissextos_Change(); };
}

DateContext frmData::context() const {
    return DateContext{main_.locale(), main_.dayBeforeMonth(), services().clock.now().date()};
}

// The fields as the pure calculation takes them, and back.
DateFields frmData::fields() const {
    DateFields f;
    f.txtData = {txtData[0].Text(), txtData[1].Text()};
    f.txtAnos = txtAnos.Text();
    f.txtMeses = txtMeses.Text();
    f.txtSemanas = txtSemanas.Text();
    f.txtDias = txtDias.Text();
    f.lblBissextos = lblBissextos.Caption();
    return f;
}

void frmData::setFields(const DateFields& f) {
    txtData[0].SetText(f.txtData[0]);
    txtData[1].SetText(f.txtData[1]);
    txtAnos.SetText(f.txtAnos);
    txtMeses.SetText(f.txtMeses);
    txtSemanas.SetText(f.txtSemanas);
    txtDias.SetText(f.txtDias);
    lblBissextos.SetCaption(f.lblBissextos);
}

void frmData::warn(const QString& text) { services().boxes.message(text, Caption, MsgIcon::Warning, MsgButtons::Ok); }

void frmData::Form_Load() {
    Left = main_.windowLeft();
    Top = main_.windowTop();
    if (language() != Language::English) applyCaptions(language());
    const DateContext ctx = context();
    // Two lines; a Qt label breaks at a line feed, never at a lone carriage return.
    lblHoje.SetCaption(Text(u"Today: ", u"Hoje: ").in(language()) + writeDate(ctx.today, ctx) + main_.lineBreak() +
                       ctx.locale.formatDate(ctx.today, QStringLiteral("dddddd")));
}

void frmData::Form_Activate() {
    // Above a main window that is itself kept on top.
    services().windows.setAlwaysOnTop(*this, true);
    // A fresh dialog starts in its first field.
    if (!ActiveControl()) SetFocus(txtData[0]);
}

void frmData::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    const bool escape = KeyAscii == 27;
    KeyAscii = 0;
    if (escape) services().windows.close(*this);
}

void frmData::Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) { main_.keepNumLockOn(); }

void frmData::Form_Unload() {
    ValidaData(0);
    const QStringList report = dateTapeReport(fields(), context(), language());
    if (!report.isEmpty()) main_.postReport(report);
}

}  // namespace vq
