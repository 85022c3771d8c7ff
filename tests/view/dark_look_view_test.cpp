// On a desktop whose palette is dark, the calculator starts in its dark look
// and every widget of every form shows the dark palette's colours, not the
// desktop's and not the design's light ones.
#include "view/shown_calculator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

bool inDarkPalette(const QColor& c) {
    for (const PaletteRow& row : darkPalette.rows)
        if (QColor(QRgb(row.color)) == c) return true;
    return false;
}

// The roles a widget of each kind paints its ground and its text with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> rolesOf(const QWidget* w) {
    if (w->inherits("QAbstractScrollArea") || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return {QPalette::Base, QPalette::Text};
    if (w->inherits("QPushButton")) return {QPalette::Button, QPalette::ButtonText};
    return {QPalette::Window, QPalette::WindowText};
}

void expectDark(FormView& view, const char* form) {
    EXPECT_TRUE(inDarkPalette(view.palette().color(QPalette::Window))) << form;
    for (const Control* c : view.form().controls()) {
        const QWidget* w = view.widgetFor(*c);
        if (!w) continue;
        // The colours it shows while usable; a disabled control's greyed look is the style's.
        const auto [ground, ink] = rolesOf(w);
        const QColor back = w->palette().color(QPalette::Active, ground);
        const QColor fore = w->palette().color(QPalette::Active, ink);
        EXPECT_TRUE(inDarkPalette(back)) << form << ": " << c->Name.toStdString() << " ground " << str(back.name());
        EXPECT_TRUE(inDarkPalette(fore)) << form << ": " << c->Name.toStdString() << " ink " << str(fore.name());
        // A closed drop-down list is drawn as a button.
        if (qobject_cast<const QComboBox*>(w)) {
            EXPECT_TRUE(inDarkPalette(w->palette().color(QPalette::Active, QPalette::Button))) << form;
        }
    }
}

class DarkDesktop {
public:
    DarkDesktop() : saved_(QApplication::palette()) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(saved_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    QPalette saved_;
};

TEST(DarkLookView, ADarkDesktopGetsTheDarkLookOnEveryForm) {
    const DarkDesktop desktop;
    test::ShownCalculator calc("pt_BR", test::Wait::None);
    ASSERT_TRUE(calc.view);
    EXPECT_EQ(&calc.form.palette(), &darkPalette);
    EXPECT_TRUE(calc.form.mnuAparencia[0].Checked);  // following the desktop
    auto* tape = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    ASSERT_TRUE(tape);
    EXPECT_EQ(tape->palette().color(QPalette::Base), QColor(QRgb(darkPalette[Role::TapeBack])));
    EXPECT_EQ(tape->palette().color(QPalette::Text), QColor(QRgb(darkPalette[Role::TapeInk])));
    EXPECT_EQ(calc.widget<QAbstractButton>(calc.form.chkMais)->palette().color(QPalette::ButtonText),
              QColor(QRgb(darkPalette[Role::OperatorKeyInk])));
    expectDark(*calc.view, "main window");

    EXPECT_TRUE(calc.inFormOpenedBy([&] { calc.form.mnuData_Click(); },
                                    [](FormView& dialog) { expectDark(dialog, "date dialog"); }))
        << "no dialog opened";
    EXPECT_TRUE(calc.inFormOpenedBy([&] { calc.form.mnuJuro_Click(); },
                                    [](FormView& dialog) { expectDark(dialog, "interest dialog"); }))
        << "no dialog opened";
    EXPECT_TRUE(calc.inFormOpenedBy([&] { calc.form.mnuAnteriores_Click(); },
                                    [](FormView& dialog) { expectDark(dialog, "earlier tapes"); }))
        << "no dialog opened";

    // Chosen light, the window is the design's again, the desktop notwithstanding.
    calc.form.mnuAparencia_Click(1);
    calc.view->sync();
    EXPECT_EQ(tape->palette().color(QPalette::Base), QColor(255, 192, 128));
    EXPECT_EQ(calc.view->palette().color(QPalette::Window), QColor(QRgb(lightPalette[Role::Face])));
}

// Following the desktop, a theme changed while the program runs re-colours
// the window and an open dialog at once; a look chosen in "Dark Tape" stays.
// A theme may also set its palette on every widget as it changes (qt6ct
// does): each widget wears the program's colours again all the same.
TEST(DarkLookView, ADesktopThemeChangeIsFollowedByTheWindowAndItsDialogs) {
    test::ShownCalculator calc("en_US", test::Wait::None);
    ASSERT_TRUE(calc.view);
    ASSERT_EQ(&calc.form.palette(), &lightPalette);
    auto* tape = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    const auto tapeIs = [tape](const Palette& look) {
        const QColor back{QRgb(look[Role::TapeBack])};
        return tape->palette().color(QPalette::Base) == back &&
               tape->viewport()->palette().color(QPalette::Base) == back;
    };
    {
        const DarkDesktop desktop;
        for (QWidget* w : QApplication::allWidgets()) w->setPalette(QApplication::palette());
        EXPECT_TRUE(QTest::qWaitFor([&] { return tapeIs(darkPalette); }, 2000)) << "the window stayed light";
        expectDark(*calc.view, "main window");
        EXPECT_TRUE(calc.inFormOpenedBy(
            [&] { calc.form.mnuData_Click(); },
            [&](FormView& dialog) {
                expectDark(dialog, "date dialog");
                // Back to a light desktop while the dialog is up.
                QApplication::setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
                const QColor face{QRgb(lightPalette[Role::Face])};
                EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.palette().color(QPalette::Window) == face; }, 2000))
                    << "the dialog stayed dark";
                EXPECT_TRUE(tapeIs(lightPalette)) << "the window behind it stayed dark";
            }))
            << "no dialog opened";
    }
    calc.form.mnuAparencia_Click(1);
    const DarkDesktop desktop;
    QTest::qWait(50);
    EXPECT_TRUE(tapeIs(lightPalette)) << "chosen light, the window turned dark";
}

TEST(DarkLookView, ALightDesktopKeepsTheDesignsLook) {
    test::ShownCalculator calc("en_US", test::Wait::None);
    ASSERT_TRUE(calc.view);
    EXPECT_EQ(&calc.form.palette(), &lightPalette);
    EXPECT_EQ(calc.widget<QPlainTextEdit>(calc.form.txtFita)->palette().color(QPalette::Base), QColor(255, 192, 128));
}

}  // namespace
