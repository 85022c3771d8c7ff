// Ctrl with a letter: only the letters the program uses type their control
// code. Code 2 in particular is the key engine's own Enter of the Advanced
// mode and must never come from the keyboard.
#include "platform/qt/views/key_map.h"
#include "view/shown_calculator.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vq;

TEST(KeyTranslation, CtrlGivesACharacterOnlyForTheLettersInUse) {
    const std::string used = "ACGJLOPSTZ";
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SCOPED_TRACE(std::string("Ctrl+") + letter);
        const int key = Qt::Key_A + (letter - 'A');
        // Qt's text for Ctrl+letter is the control character itself.
        const WindowsKey k = translateKey(key, Qt::ControlModifier, QString(QChar(letter - 'A' + 1)));
        EXPECT_EQ(k.keyCode, letter);  // the key-down still sees the key
        EXPECT_EQ(k.shift, 2);
        EXPECT_EQ(k.keyAscii, used.find(letter) != std::string::npos ? letter - 'A' + 1 : 0);
    }
    EXPECT_EQ(translateKey(Qt::Key_B, Qt::NoModifier, QStringLiteral("b")).keyAscii, 'b');
    EXPECT_EQ(translateKey(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(1))).keyAscii, 1);
}

struct Window : test::ShownCalculator {
    using ShownCalculator::ShownCalculator;
    QString tapeBody() const {
        const QString& tape = form.txtFita.Text();
        return tape.mid(tape.indexOf(QStringLiteral("\r\n")) + 2);
    }
};

TEST(CtrlLetters, AnUnusedLetterTypesNothing) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct Stroke {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct Case {
        const char* name;
        std::vector<Stroke> keys;
        const char* tape;  // below the header
        const char* display;
        const char* total;
        const char* entry;
    };
    const Case cases[] = {
        // Ctrl+B used to add like the Advanced mode's Enter, giving 11. Now
        // "5 3 =" on a closed tape: "=" draws a separator and clears.
        {"5 ^B 3 ^B ^B =",
         {{Qt::Key_5}, {Qt::Key_B, ctrl}, {Qt::Key_3}, {Qt::Key_B, ctrl}, {Qt::Key_B, ctrl}, {Qt::Key_Equal}},
         " ====================\r\n",
         "0,00",
         "0",
         "0"},
        // It used to write "200,00 +" and take 10% of it, 20. Now "20010 %"
        // with no running total writes nothing and resets the entry.
        {"200 ^B 10 %",
         {{Qt::Key_2}, {Qt::Key_0}, {Qt::Key_0}, {Qt::Key_B, ctrl}, {Qt::Key_1}, {Qt::Key_0}, {Qt::Key_Percent}},
         "",
         "0,00",
         "0",
         "0"},
        // Ctrl+H and Ctrl+M are no Backspace and no Enter either.
        {"12 ^H ^M", {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_H, ctrl}, {Qt::Key_M, ctrl}}, "", "12,00", "0", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w("pt_BR");
        ASSERT_TRUE(w.active);
        for (const Stroke& s : c.keys) w.key(s.key, s.modifiers);
        EXPECT_EQ(w.tapeBody().toStdString(), c.tape);
        EXPECT_EQ(w.form.lblVisor[0].Caption().toStdString(), c.display);
        EXPECT_EQ(w.form.lblTotal.Caption().toStdString(), c.total);
        EXPECT_EQ(w.form.txtEntrada.Text().toStdString(), c.entry);
        EXPECT_FALSE(w.fakes.clipboard.content.has_value());  // no total was made
    }
}

}  // namespace
