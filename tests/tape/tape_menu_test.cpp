// The tape's own menu on a right-click, and the popup menu from the keyboard
// (Shift+F10, the Menu key) at the "[Functions]" label.
#include "shell/machine.h"

#include <gtest/gtest.h>

namespace {

using namespace vq;
using vq::test::Machine;

std::string str(const QString& s) { return s.toStdString(); }

// Press and release both go through the form, as a real click would; calling the handler directly
// would bypass that path.
void rightClick(frmCalcula& f, Control& c) {
    f.mouseDown(c, RightButton, 0, 0, 0);
    f.mouseUp(c, RightButton, 0, 0, 0, true);
}

TEST(TapeMenu, ARightClickOnTheTapeOffersItsCommandsInBothLanguages) {
    for (const char* locale : {"pt_BR", "en_US"}) {
        SCOPED_TRACE(locale);
        Machine m(locale);
        frmCalcula& f = m.start();
        QStringList shown;
        // The items are read while the menu is up, as caption|shortcut, with " (off)" for a
        // disabled one. Copy is off here because nothing is selected on the fresh tape.
        m.fakes.windows.whilePopup = [&](MenuItem& menu) {
            for (const MenuItem* item : menu.Items)
                shown << item->Caption + QLatin1Char('|') + item->Shortcut + (item->Enabled ? "" : " (off)");
        };
        rightClick(f, f.txtFita);
        // The tape has a menu of its own, distinct from mnu1, which the keyboard opens.
        EXPECT_EQ(m.fakes.windows.lastMenu, &f.mnuFita);
        const bool pt = QLatin1String(locale) == QLatin1String("pt_BR");
        EXPECT_EQ(
            str(shown.join(QLatin1String(", "))),
            pt ? "Copiar| (off), Copiar a Fita Inteira|, Salvar Fita Como...|Ctrl+S, Localizar...|F3, Imprimir|Ctrl+P"
               : "Copy| (off), Copy Whole Tape|, Save Tape As...|Ctrl+S, Find...|F3, Print|Ctrl+P");
        // Another button, or another control, opens nothing.
        f.mouseDown(f.txtFita, LeftButton, 0, 0, 0);
        // The count stays at 1, from the right-click before.
        f.mouseUp(f.txtFita, LeftButton, 0, 0, 0, true);
        EXPECT_EQ(m.fakes.windows.popups, 1);
    }
}

TEST(TapeMenu, CopyTakesTheSelectionOrTheWholeTapeAsTheCalculatorsOwn) {
    Machine m;
    frmCalcula& f = m.start();
    m.type("12,5+7,5=");
    const QString tape = f.txtFita.Text();
    const qsizetype at = tape.indexOf(QStringLiteral("20,00 T"));
    f.txtFita.SetSelStart(int(at));
    // Five characters take "20,00" and leave out the " T" behind it.
    f.txtFita.SetSelLength(5);

    struct Case {
        MenuItem* choice;
        QString clipboard;
    };
    // The selection is still there when the second command runs, so copying the whole tape must
    // ignore it.
    const Case cases[] = {{&f.mnuFitaCopiar, QStringLiteral("20,00")}, {&f.mnuFitaCopiarTudo, tape}};
    for (const Case& c : cases) {
        m.fakes.windows.choice = c.choice;
        rightClick(f, f.txtFita);
        EXPECT_EQ(m.fakes.clipboard.content.value_or(QString()), c.clipboard);
        EXPECT_EQ(f.ClipVisto, c.clipboard);  // the watcher will not add it back
    }
    EXPECT_EQ(f.txtFita.Text(), tape);

    // Print and Find are the window's own commands.
    m.fakes.windows.choice = &f.mnuFitaImprimir;
    rightClick(f, f.txtFita);
    // The printout starts with two line breaks, followed by the tape unchanged.
    EXPECT_EQ(m.fakes.printer.printed, QStringLiteral("\r\n\r\n") + tape);
    m.fakes.windows.choice = &f.mnuFitaLocalizar;
    m.fakes.boxes.inputs = {QStringLiteral("7,50")};
    rightClick(f, f.txtFita);
    EXPECT_EQ(str(f.txtFita.SelText()), "7,50");
}

// F10 opens the menu only when the shift value is exactly 1; with 0 or 3 it does nothing.
TEST(MenuKeys, ShiftF10AndTheMenuKeyOpenThePopupMenuAtTheFunctionsLabel) {
    struct Case {
        const char* name;
        int keyCode;
        int shift;
        bool opens;
    };
    const Case cases[] = {
        {"Shift+F10", vk::F10, 1, true},
        {"Menu", vk::Apps, 0, true},
        {"F10", vk::F10, 0, false},
        {"Ctrl+F10", vk::F10, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m;
        frmCalcula& f = m.start();
        m.type("5");
        // Set in all cases, including those that must open nothing, so the popup count alone tells
        // them apart.
        m.fakes.windows.choice = &f.mnuCopiar;
        f.injectKey(c.keyCode, 0, c.shift);
        EXPECT_EQ(m.fakes.windows.popups, c.opens ? 1 : 0);
        if (c.opens) {
            // This is the main popup, not the tape's menu, and it is placed at the label although
            // no mouse was involved.
            EXPECT_EQ(m.fakes.windows.lastMenu, &f.mnu1);
            EXPECT_EQ(m.fakes.windows.popupAt, &f.lblMenu);
            EXPECT_EQ(m.fakes.clipboard.content.value_or(QString()), QStringLiteral("5,00"));  // the command chosen ran
        }
        // Checked in all cases: the typed 5 must survive both the keys that open the menu and
        // those that do not.
        EXPECT_EQ(str(f.txtEntrada.Text()), "5");  // the key types nothing
    }
}

}  // namespace
