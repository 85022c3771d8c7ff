// Ctrl+Z typed at the real window voids the last entry on the tape widget,
// and the popup menu's item is greyed when there is nothing to void.
#include "view/shown_calculator.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

// The state of the item "Void Last Entry" in Qt's popup while it is up; the
// popup is closed without a choice.
std::optional<bool> voidItemEnabled(test::ShownCalculator& w) {
    std::optional<bool> enabled;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Void Last Entry\tCtrl+Z")) enabled = a->isEnabled();
        menu->close();
    });
    w.click(w.form.lblMenu);
    return enabled;
}

TEST(VoidOnScreen, CtrlZVoidsTheLastEntry) {
    test::ShownCalculator w("en_US");
    ASSERT_TRUE(w.active);
    auto* tape = w.widget<QPlainTextEdit>(w.form.txtFita);
    ASSERT_TRUE(tape);
    EXPECT_EQ(voidItemEnabled(w), false);

    w.type(QStringLiteral("5+3+"));
    EXPECT_EQ(voidItemEnabled(w), true);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(tape->toPlainText().endsWith(QStringLiteral("               3.00 +\n               3.00 V\n")))
        << str(tape->toPlainText());
    EXPECT_EQ(str(w.widget<QLabel>(w.form.lblVisor[0])->text()), "5.00");
    EXPECT_EQ(str(w.widget<QLabel>(w.form.lblVisor[1])->text()), "001");

    // Then a total of the entry left; on the closed tape Ctrl+Z does nothing.
    w.type(QStringLiteral("="));
    const QString closed = tape->toPlainText();
    EXPECT_TRUE(closed.endsWith(QStringLiteral("               5.00 T\n ====================\n"))) << str(closed);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(str(tape->toPlainText()), str(closed));
    EXPECT_EQ(voidItemEnabled(w), false);
    EXPECT_TRUE(w.fakes.boxes.shown.empty());
}

}  // namespace
