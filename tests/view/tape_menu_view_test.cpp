// The menus on real widgets: Shift+F10 and the Menu key open the popup menu
// below the "[Functions]" label with its first item ready for the keyboard;
// a right-click on the tape opens the tape's own menu.
#include "view/shown_calculator.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace vq;

struct Seen {
    bool up = false;
    QRect geometry, screen;
    QStringList texts;
    QString active;
};

// Reads the popup that comes up next and closes it with Escape, as a user would.
void readNextPopup(Seen& seen) {
    QTimer::singleShot(0, [&seen] {
        (void)QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 2000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        seen.up = true;
        seen.geometry = menu->geometry();
        seen.screen = menu->screen()->availableGeometry();
        for (QAction* a : menu->actions()) seen.texts << a->text();
        if (menu->activeAction()) seen.active = menu->activeAction()->text();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

TEST(MenuKeysView, ShiftF10AndTheMenuKeyOpenThePopupMenuBelowTheLabel) {
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);
    QWidget* label = calc.view->widgetFor(calc.form.lblMenu);
    ASSERT_NE(label, nullptr);
    const QPoint below = label->mapToGlobal(QPoint(0, label->height()));
    // Far from the label: a menu that followed the mouse would show there.
    QCursor::setPos(QPoint(3, 3));
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        SCOPED_TRACE(key == Qt::Key_F10 ? "Shift+F10" : "Menu");
        Seen seen;
        readNextPopup(seen);
        calc.key(key, key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(seen.up) << "no menu came up";
        // Below the label's left edge, as far as the screen lets it.
        EXPECT_EQ(seen.geometry.left(), std::min(below.x(), seen.screen.right() + 1 - seen.geometry.width()));
        EXPECT_EQ(seen.geometry.top(), std::min(below.y(), seen.screen.bottom() + 1 - seen.geometry.height()));
        EXPECT_TRUE(seen.texts.contains(QStringLiteral("Earlier Tapes...\tCtrl+O")));
        EXPECT_TRUE(seen.texts.contains(QStringLiteral("Save Tape As...\tCtrl+S")));
        EXPECT_EQ(seen.active.toStdString(), "Help\tF1");
    }
    EXPECT_EQ(calc.form.txtEntrada.Text(), QStringLiteral("0"));
}

TEST(TapeMenuView, ARightClickOnTheTapeOpensItsMenu) {
    test::ShownCalculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    Seen seen;
    readNextPopup(seen);
    auto* tape = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    ASSERT_NE(tape, nullptr);
    QTest::mouseClick(tape->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    ASSERT_TRUE(seen.up) << "no menu came up";
    EXPECT_EQ(seen.texts.join(QLatin1Char('|')).toStdString(),
              "Copiar|Copiar a Fita Inteira|Salvar Fita Como...\tCtrl+S|Localizar...\tF3|Imprimir\tCtrl+P");
}

}  // namespace
