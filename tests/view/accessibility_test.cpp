// The main window as a screen reader reads it: the accessible tree through
// QAccessible, its names, roles and descriptions in the interface language,
// and the tape's new lines announced as they are written.
#include "view/shown_calculator.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

struct Window : test::ShownCalculator {
    using ShownCalculator::ShownCalculator;
    QAccessibleInterface* of(const Control& c) const {
        return QAccessible::queryAccessibleInterface(view->widgetFor(c));
    }
};

TEST(Accessibility, NamesRolesAndDescriptionsInBothLanguages) {
    struct Case {
        const char* locale;
        const char *back, *minus, *sign, *divide, *multiply, *tape, *backDescription, *counterDescription;
    };
    const Case cases[] = {
        {"en_US", "Backspace", "Minus", "Change sign", "Divide", "Multiply", "Tape", "Backspace", "Item Counter"},
        {"pt_BR", "Apagar", "Menos", "Trocar sinal", "Dividir", "Multiplicar", "Fita", "Backspace",
         "Contador de Ítens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        Window w(c.locale);
        ASSERT_TRUE(w.active);
        frmCalcula& f = w.form;
        const auto name = [&](const Control& control) { return str(w.of(control)->text(QAccessible::Name)); };
        const auto role = [&](const Control& control) { return w.of(control)->role(); };
        EXPECT_EQ(name(f.chkBack), c.back);
        EXPECT_EQ(name(f.chkMenos), c.minus);
        EXPECT_EQ(name(f.chkNeg), c.sign);
        EXPECT_EQ(name(f.chkDividir), c.divide);
        EXPECT_EQ(name(f.chkVezes), c.multiply);
        EXPECT_EQ(name(f.chkNum[7]), "7");
        EXPECT_EQ(role(f.chkBack), QAccessible::Button);
        EXPECT_EQ(str(w.of(f.chkBack)->text(QAccessible::Description)), c.backDescription);
        EXPECT_EQ(str(w.of(f.lblVisor[1])->text(QAccessible::Description)), c.counterDescription);

        // The tape: a read-only multi-line text.
        QAccessibleInterface* tape = w.of(f.txtFita);
        EXPECT_EQ(name(f.txtFita), c.tape);
        EXPECT_EQ(tape->role(), QAccessible::EditableText);
        EXPECT_TRUE(tape->state().readOnly);
        EXPECT_TRUE(tape->state().multiLine);
        ASSERT_TRUE(tape->textInterface());

        // The displays are labels named by their values.
        EXPECT_EQ(role(f.lblVisor[0]), QAccessible::StaticText);
        EXPECT_EQ(name(f.lblVisor[0]), str(f.lblVisor[0].Caption()));
        w.key(Qt::Key_4);
        w.key(Qt::Key_2);
        EXPECT_EQ(name(f.lblVisor[0]), c.locale[0] == 'e' ? "42.00" : "42,00");

        // Every control the window shows has a name.
        for (Control* control : f.controls()) {
            QWidget* widget = w.view->widgetFor(*control);
            if (!widget || !widget->isVisible()) continue;
            EXPECT_FALSE(w.of(*control)->text(QAccessible::Name).isEmpty()) << str(control->Name) << control->Index;
        }
    }
}

// A screen reader follows the tape by the accessible text events Qt's text
// control raises from the document's changes: a change that removes nothing
// is a TextInserted event carrying the inserted text. Under the offscreen
// platform no assistive technology is active and Qt drops every accessible
// event before any update handler, so the changes are read at their source.
TEST(Accessibility, ATotalInsertsItsLinesAtTheTapesEnd) {
    Window w("en_US");
    ASSERT_TRUE(w.active);
    auto* tape = qobject_cast<QPlainTextEdit*>(w.view->widgetFor(w.form.txtFita));
    ASSERT_TRUE(tape);
    w.key(Qt::Key_7);
    w.key(Qt::Key_Plus);
    w.key(Qt::Key_5);
    w.key(Qt::Key_Plus);
    struct Change {
        int from, removed;
        QString added;
    };
    std::vector<Change> changes;
    QTextDocument* document = tape->document();
    const auto connection =
        QObject::connect(document, &QTextDocument::contentsChange, [&](int from, int removed, int added) {
            QTextCursor cursor(document);
            cursor.setPosition(from);
            cursor.setPosition(from + added, QTextCursor::KeepAnchor);
            changes.push_back({from, removed, cursor.selectedText()});
        });
    const int before = document->characterCount();
    w.key(Qt::Key_Equal);
    QObject::disconnect(connection);

    // The operator the total changed, then the total's lines on their own.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].removed, 2);  // "+" and the line break
    EXPECT_EQ(str(changes[0].added), "=\u2029");
    const Change& total = changes[1];
    EXPECT_EQ(total.removed, 0);        // announced as inserted text
    EXPECT_EQ(total.from, before - 1);  // at the end, after what was read already
    EXPECT_EQ(str(total.added), " 002                 \u2029              12.00 T\u2029 ====================\u2029");
    // What the reader then reads through the tape's text interface ends with it.
    QAccessibleTextInterface* text = w.of(w.form.txtFita)->textInterface();
    ASSERT_TRUE(text);
    const QString read = text->text(0, text->characterCount());
    EXPECT_TRUE(read.endsWith(QString(total.added).replace(QChar(0x2029), QLatin1Char('\n')))) << str(read.right(80));
}

// The entry field lies out of sight: its line edit is read by a screen
// reader alone. Without one neither the start nor the typing lays out any
// text there; one that starts reads the entry as the model holds it, and
// from then on as typed.
TEST(Accessibility, TheHiddenEntryFieldIsWrittenWhileAScreenReaderListens) {
    Window w("en_US");
    ASSERT_TRUE(w.active);
    auto* entry = qobject_cast<QLineEdit*>(w.view->widgetFor(w.form.txtEntrada));
    ASSERT_TRUE(entry);
    ASSERT_FALSE(QAccessible::isActive());
    EXPECT_EQ(str(entry->text()), "");
    EXPECT_FALSE(w.form.txtEntrada.Text().isEmpty());
    int written = 0;
    QObject::connect(entry, &QLineEdit::textChanged, entry, [&] { ++written; });
    w.key(Qt::Key_4);
    w.key(Qt::Key_2);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(str(w.form.txtEntrada.Text()), "42");

    const test::ScreenReader listening;
    EXPECT_EQ(str(entry->text()), "42");
    EXPECT_EQ(entry->cursorPosition(), w.form.txtEntrada.SelStart());
    EXPECT_EQ(str(w.of(w.form.txtEntrada)->textInterface()->text(0, 2)), "42");
    w.key(Qt::Key_5);
    EXPECT_EQ(str(entry->text()), "425");
    w.key(Qt::Key_Plus);
    // After an operator the entry is "0", selected, for the next number.
    EXPECT_EQ(str(entry->text()), str(w.form.txtEntrada.Text()));
    EXPECT_EQ(str(entry->selectedText()), str(w.form.txtEntrada.Text()));
    // Catching up never moved the model's own caret.
    EXPECT_EQ(str(w.form.lblVisor[0].Caption()), "425.00");
}

}  // namespace
