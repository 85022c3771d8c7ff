// Keys reach the model as keys. A widget that told an input method it takes
// text would have the compose method swallow a dead key and the key after
// it, composed into text the model never sees.
#include "view/shown_calculator.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace vq;

bool takesInputMethod(QObject* object) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

TEST(InputMethod, NoWidgetOfTheWindowTakesOne) {
    test::ShownCalculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    // The hidden entry field has the keyboard as the window starts.
    QObject* focus = QGuiApplication::focusObject();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(focus), nullptr) << focus->metaObject()->className();
    EXPECT_FALSE(takesInputMethod(focus));
    for (QWidget* w : calc.view->findChildren<QWidget*>())
        EXPECT_FALSE(takesInputMethod(w)) << w->metaObject()->className();
}

}  // namespace
