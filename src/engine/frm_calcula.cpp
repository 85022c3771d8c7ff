// The main window's design: its controls, their places and looks, the popup
// menu, the wiring of events to handlers; and the tape's line helpers.
#include "engine/frm_calcula.h"

#include "engine/maker.h"
#include "engine/tape_line.h"

namespace vq {

// Builds the main window and holds the helpers that write and read the last tape line.
// Construction runs in a fixed order: controls, menus, English captions, then event handlers, so
// the first texts are set before a handler is there to react to them. Afterwards the handlers
// carry the work, with Tag holding the pending operator, txtFita the written lines and lblVisor
// the displays. writeLine, replaceLastOperator and headerLine shape the tape text, tapeClosed
// tells whether a calculation is still open on it, and fitVisor keeps a number within the width of
// the display.
frmCalcula::frmCalcula(Services& services, const LocaleText& locale, const Palette& palette, const Palette& dark)
    : Form(services, palette), loc_(locale), lightLook_(palette), darkLook_(dark) {
    buildDesign();
    buildMenu();
    applyCaptions(Language::English);
    wireEvents();
}

// Box and palette are both arguments, so the look does not depend on txtFita or on the form's
// current palette. Locked keeps typing out of the tape; its lines are written by code through
// replaceTail.
void frmCalcula::styleTape(TextBox& tape, const Palette& palette) {
    tape.MultiLine = true;
    tape.ScrollBars = true;
    tape.Alignment = Align::Right;
    tape.Font = {QStringLiteral("Courier"), 9.75, true};
    tape.ForeColor = palette[Role::TapeInk];
    tape.BackColor = palette[Role::TapeBack];
    tape.Locked = true;
}

void frmCalcula::buildDesign() {
    Caption = QStringLiteral("Velmora Quintrel \u00AE");
    // Tag is the pending operator. Starting with "+" lets the first entry be added, and LimpaTudo
    // returns to the same state. An empty Tag would stop txtEntrada_Change from updating the value
    // display.
    Tag = QStringLiteral("+");
    KeyPreview = true;
    MaxButton = false;
    Width = 3300;
    Height = 3420;
    ClientWidth = 3195;
    ClientHeight = 3375;
    Font = {QStringLiteral("Tahoma"), 8.25, true};

    txtFita.place(0, 0, 3195, 1035);
    styleTape(txtFita, palette());
    // Tab leads from the tape to the entry, and from the entry nowhere: it
    // stays an ordinary key there.
    txtFita.TabStop = false;
    add(txtFita);

    // Left 3300 lies beyond the client width of 3195, so the field is out of view but can still
    // hold the focus and receive the typing. Setting Visible to false is not the means used here,
    // unlike for lblTotal.
    txtEntrada.place(3300, 210, 1185, 285);
    txtEntrada.Font = Font;
    txtEntrada.SetText(QStringLiteral("0,00"));
    txtEntrada.MaxLength = 10;
    add(txtEntrada);

    lblTotal.place(3270, 630, 1305, 285);
    lblTotal.Visible = false;
    lblTotal.SetCaption(QStringLiteral("0,00"));
    add(lblTotal);

    static const char* const visorCaptions[3] = {"0.00", "000", "00:00:00"};
    for (int i = 0; i < 3; ++i) {
        Label& v = lblVisor[i];
        // Index 1 is the narrow item counter on the left. Indexes 0 and 2 get the same rectangle,
        // one for the value and one for the time.
        v.place(i == 1 ? 0 : 420, 1050, i == 1 ? 405 : 2760, 315);
        v.Alignment = i == 1 ? Align::Center : Align::Right;
        v.Font = i == 1 ? FontSpec{QStringLiteral("Arial"), 9, false} : FontSpec{QStringLiteral("Courier"), 12, true};
        v.Border = true;
        v.BackColor = color(Role::DisplayBack);
        v.ForeColor = color(Role::DisplayInk);
        v.SetCaption(QString::fromLatin1(visorCaptions[i]));
    }
    // It covers the value display exactly, so it must start hidden or the value could not be seen.
    lblVisor[2].Visible = false;
    // Design order is drawing order: the time display lies in front of the value display.
    add(lblVisor[1]);
    add(lblVisor[0]);
    add(lblVisor[2]);

    fraTeclado.place(60, 1380, 3075, 1785);
    fraTeclado.Font = Font;
    add(fraTeclado);

    const FontSpec keyFont{QStringLiteral("Tahoma"), 8.25, false};
    static const int rows[4] = {210, 600, 990, 1380};
    static const int cols[5] = {180, 690, 1200, 1830, 2460};
    auto key = [&](PushKey& k, int row, int col, Role ink, bool bold) {
        k.place(cols[col], rows[row], 435, 315);
        k.ForeColor = color(ink);
        k.Font = bold ? Font : keyFont;
        // The row and column positions count from the frame's corner, not the window's: row 210
        // measured from the window would land on the tape.
        k.Container = &fraTeclado;
        k.HandCursor = true;
        k.TabStop = false;
        add(k);
    };
    // Indexed by the digit itself: 7 has row 0 and column 0, 3 has row 2 and column 2, and 0 sits
    // alone in row 3. Change both tables together.
    static const int digitRow[10] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    static const int digitCol[10] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    const Role digit = Role::DigitKeyInk, oper = Role::OperatorKeyInk;
    for (int i = 0; i < 10; ++i) key(chkNum[i], digitRow[i], digitCol[i], digit, false);
    key(chkDividir, 0, 3, oper, false);
    key(chkBack, 0, 4, Role::Ink, false);
    key(chkVezes, 1, 3, oper, false);
    key(chkPercent, 1, 4, digit, false);
    key(chkMenos, 2, 3, oper, false);
    key(chkIgual, 2, 4, digit, true);
    // Spans two key rows: from its top at 990 it ends at 1695, level with the bottom row, which is
    // 1380 plus 315.
    chkIgual.Height = 705;
    key(chkNeg, 3, 1, digit, true);
    key(chkVirgula, 3, 2, digit, true);
    key(chkMais, 3, 3, oper, false);

    lblMenu.Left = 30;
    lblMenu.Top = 3210;
    lblMenu.AutoSize = true;
    lblMenu.BackTransparent = true;
    lblMenu.ForeColor = color(Role::MenuInk);
    lblMenu.Font = {QStringLiteral("Small Fonts"), 6.75, true};
    lblMenu.HandCursor = true;
    add(lblMenu);

    Label2.Left = 1545;
    Label2.Top = 3210;
    Label2.AutoSize = true;
    Label2.BackTransparent = true;
    Label2.ForeColor = color(Role::LinkInk);
    Label2.Alignment = Align::Right;
    Label2.Font = {QStringLiteral("Small Fonts"), 6.75, false};
    Label2.HandCursor = true;
    // The maker's address lives with the maker's other values.
    Label2.SetCaption(maker::contactAddress());
    add(Label2);

    Timer1.Enabled = false;
    Timer1.Interval = 10;
    setTitleTypesEnglishName(false);
    add(Timer1);
}

void frmCalcula::buildMenu() {
    // The menus store pointers to items that are members of this form, not copies, so a later
    // change to an item's caption or check is seen through the menu. The order of this list is the
    // order of the entries.
    for (MenuItem* item :
         {&mnuAjuda,    &mnux0,      &mnuEditar, &mnuLocalizar, &mnuOcultar, &mnuData,    &mnuTempo,      &mnuOutra,
          &mnuWindows,  &mnuDecimal, &mnux1,     &mnuJuro,      &mnuCopiar,  &mnuExtenso, &mnuAnteriores, &mnuSalvar,
          &mnuEstornar, &mnuZoom,    &mnuEscura, &mnux2,        &mnuVisivel, &mnuLimpar,  &mnu3,          &mnu4})
        mnu1.Items.push_back(item);
    mnu3.Items = {&mnuImprimir[0], &mnuImprimir[1]};
    for (MenuItem& step : mnuEscala) mnuZoom.Items.push_back(&step);
    mnuEscala[0].Checked = true;
    for (MenuItem& look : mnuAparencia) mnuEscura.Items.push_back(&look);
    mnuAparencia[0].Checked = true;
    mnu4.Items = {&mnuEnter, &mnuIgual};
    // Agrees with the entry limit of 10 set in buildDesign; in cents mode, with this unchecked,
    // the limit is 14.
    mnuDecimal.Checked = true;
    // Enter starts as the result key. With mnuEnter unchecked, feedAdd and chkMais_MouseUp send
    // '+' rather than 13.
    mnuIgual.Checked = true;
    buildTapeMenu();
}

// Every handler captures this, so the form has to stay at its address while its controls can raise
// events. Loop indexes are captured by value, which gives each element of a control array its own
// number.
void frmCalcula::wireEvents() {
    txtFita.Change = [this] { txtFita_Change(); };
    txtEntrada.Change = [this] { txtEntrada_Change(); };
    txtEntrada.KeyPress = [this](int& k) { txtEntrada_KeyPress(k); };
    txtEntrada.KeyDown = [this](int& k, int s) { txtEntrada_KeyDown(k, s); };
    txtEntrada.GotFocus = [this] { txtEntrada_GotFocus(); };
    for (int i = 0; i < 3; ++i) {
        lblVisor[i].Change = [this, i] { lblVisor_Change(i); };
        lblVisor[i].MouseUp = [this, i](int b, int s, int x, int y) { lblVisor_MouseUp(i, b, s, x, y); };
        lblVisor[i].DblClick = [this, i] { lblVisor_DblClick(i); };
    }
    // The displays hold one line; a value too wide is shown as the display fits it.
    lblVisor[0].Fitted = [this](const QString& caption) { return fitVisor(caption); };
    lblTotal.Fitted = lblVisor[0].Fitted;
    // The counter and the time are no plain decimal numbers, so their captions pass unchanged
    // instead of going through fitVisor.
    lblVisor[1].Fitted = lblVisor[2].Fitted = [](const QString& caption) { return caption; };
    lblMenu.Click = [this] { lblMenu_Click(); };
    Label2.Click = [this] { Label2_Click(); };
    for (int i = 0; i < 10; ++i) chkNum[i].MouseUp = [this, i](int, int, int, int) { chkNum_MouseUp(i); };
    chkNeg.MouseUp = [this](int, int, int, int) { chkNeg_MouseUp(); };
    chkIgual.MouseUp = [this](int, int, int, int) { chkIgual_MouseUp(); };
    chkPercent.MouseUp = [this](int, int, int, int) { chkPercent_MouseUp(); };
    chkBack.MouseUp = [this](int, int, int, int) { chkBack_MouseUp(); };
    chkMais.MouseUp = [this](int, int, int, int) { chkMais_MouseUp(); };
    chkMenos.MouseUp = [this](int, int, int, int) { chkMenos_MouseUp(); };
    chkVezes.MouseUp = [this](int, int, int, int) { chkVezes_MouseUp(); };
    chkDividir.MouseUp = [this](int, int, int, int) { chkDividir_MouseUp(); };
    chkVirgula.MouseUp = [this](int, int, int, int) { chkVirgula_MouseUp(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer1.QuietTicks = [this] { return titleAhead(); };
    Timer1.TickControls = {&lblMenu, &Label2};

    mnuAjuda.Click = [this] { mnuAjuda_Click(); };
    mnuEditar.Click = [this] { mnuEditar_Click(); };
    mnuLocalizar.Click = [this] { mnuLocalizar_Click(); };
    mnuOcultar.Click = [this] { mnuOcultar_Click(); };
    mnuData.Click = [this] { mnuData_Click(); };
    mnuTempo.Click = [this] { mnuTempo_Click(); };
    mnuOutra.Click = [this] { mnuOutra_Click(); };
    mnuWindows.Click = [this] { mnuWindows_Click(); };
    mnuDecimal.Click = [this] { mnuDecimal_Click(); };
    mnuJuro.Click = [this] { mnuJuro_Click(); };
    mnuCopiar.Click = [this] { mnuCopiar_Click(); };
    mnuExtenso.Click = [this] { mnuExtenso_Click(); };
    mnuAnteriores.Click = [this] { mnuAnteriores_Click(); };
    mnuSalvar.Click = [this] { mnuSalvar_Click(); };
    mnuEstornar.Click = [this] { mnuEstornar_Click(); };
    mnuVisivel.Click = [this] { mnuVisivel_Click(); };
    mnuLimpar.Click = [this] { mnuLimpar_Click(); };
    mnuImprimir[0].Click = [this] { mnuImprimir_Click(0); };
    mnuImprimir[1].Click = [this] { mnuImprimir_Click(1); };
    mnuEnter.Click = [this] { mnuEnter_Click(); };
    mnuIgual.Click = [this] { mnuIgual_Click(); };
    for (int i = 0; i < int(mnuEscala.size()); ++i) mnuEscala[std::size_t(i)].Click = [this, i] { mnuEscala_Click(i); };
    for (int i = 0; i < int(mnuAparencia.size()); ++i)
        mnuAparencia[std::size_t(i)].Click = [this, i] { mnuAparencia_Click(i); };
    wireTapeEvents();
}

// The entry is reset before the displays because its Change handler may write lblVisor[0] and, in
// time mode, lblVisor[2]; the fixed zeros have to come last. The tape text is left alone, but the
// void history is dropped with the calculation it belonged to.
void frmCalcula::LimpaTudo() {
    txtEntrada.SetText(QStringLiteral("0"));
    SelecionaEntrada();
    lblVisor[0].SetCaption(QStringLiteral("0") + pv_.SepDecimal + QStringLiteral("00"));
    lblTotal.SetCaption(QStringLiteral("0"));
    lblVisor[1].SetCaption(QStringLiteral("000"));
    lblVisor[2].SetCaption(QStringLiteral("00:00:00"));
    Tag = QStringLiteral("+");
    voidHistory_.clear();
}

// A separator or a header as the last line means no calculation is open. closeRunningCalculation
// relies on this to avoid feeding a second total.
bool frmCalcula::tapeClosed() const {
    const tapeline::LineKind last = tapeline::kindOf(tapeline::lastLine(txtFita.Text(), pv_.QuebraLinha));
    return last == tapeline::LineKind::Separator || last == tapeline::LineKind::Header;
}

// Only the first character of symbol is used, and it must not be empty, since front() needs a
// character. Replacing a tail of 0 characters appends the line.
void frmCalcula::writeLine(const QString& valueText, const QString& symbol) {
    QString line = tapeline::entryLine(valueText, symbol.front());
    line += pv_.QuebraLinha;
    txtFita.replaceTail(0, line);
}

void frmCalcula::replaceLastOperator(const QString& symbol) {
    const QString& t = txtFita.Text();
    if (t.size() < 4) return;  // nothing to cut: the step is skipped
    // A void stands as written. A new pending operator goes on a zero line of
    // its own, so the tape still reads as the calculation runs; a total, or
    // the operator already pending, needs none.
    if (tapeline::kindOf(tapeline::lastLine(t, pv_.QuebraLinha)) == tapeline::LineKind::Void) {
        // Tag keeps division as "/", while the tape writes it as kDivide, so it is brought to the
        // tape's form before the comparison.
        const QString pending = Tag == QLatin1String("/") ? QString(QChar(tapeline::kDivide)) : Tag;
        if (symbol == QLatin1String("=") || symbol == pending)
            txtFita_Change();
        else
            writeLine(format(0, QStringLiteral("#,##0.00####")), symbol);
        return;
    }
    // The four characters cut are the space, the operator and the line break, so the count holds
    // for a one-character operator and a two-character break. A line ending in " +" then ends in "
    // -", its value untouched.
    txtFita.replaceTail(4, QLatin1Char(' ') + symbol + pv_.QuebraLinha);
}

QString frmCalcula::headerLine() const {
    const QDate today = services().clock.now().date();
    // DiaMes picks the order: the fifth of March starts with 05/03 when it is set and with 03/05
    // when it is not.
    const QString picture = pv_.DiaMes ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("mm/dd/yyyy");
    return tapeline::headerLine(loc_.formatDate(today, picture)) + pv_.QuebraLinha;
}

QString frmCalcula::fitVisor(const QString& formatted) const {
    // The 18 counts sign, grouping and separator as well as digits.
    if (formatted.size() <= 18) return formatted;
    // Cutting the text would cut the number itself, and the display is what
    // the tape and the arithmetic read: drop the grouping first, then
    // decimals, and past 18 digits write it in scientific form, so the
    // value keeps its magnitude.
    const auto value = valueOf(formatted);
    // Text that does not read as a number has no magnitude to keep, so a plain cut is enough.
    if (!value) return formatted.left(18);
    // From most decimals to none, and the first that fits wins. 1,234,567,890,123.45 has 20
    // characters and fits ungrouped with 16. 1,000,000,000,000,000.00 still has 19 with two
    // decimals, so it ends as 1000000000000000.0, which is exactly 18.
    static const char* const pictures[] = {"0.00####", "0.00###", "0.00##", "0.00#", "0.00", "0.0", "0"};
    for (const char* picture : pictures) {
        QString text = format(*value, QString::fromLatin1(picture));
        if (text.size() <= 18) return text;
    }
    // Reached when even the whole number is too long, as with 19 digits, or 18 and a minus sign.
    return loc_.scientific(*value, 18);
}

}  // namespace vq
