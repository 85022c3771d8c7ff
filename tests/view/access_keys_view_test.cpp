// Access keys on the interest dialog's real widgets: the labels underline
// their letter, Alt with it reaches the control through the model (never
// through Qt's own shortcuts), and Space toggles the focused tick.
#include "interest/frm_juro.h"
#include "view/shown_calculator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

TEST(AccessKeysView, AltWithALetterAndSpaceInTheInterestDialog) {
    test::ShownCalculator calc("pt_BR");
    ASSERT_TRUE(calc.active);

    bool ran = false;
    QTimer::singleShot(0, [&] {
        FormView* dialog = calc.waitForDialog();
        ASSERT_TRUE(dialog);
        auto* juro = dynamic_cast<frmJuro*>(&dialog->form());
        ASSERT_TRUE(juro);
        ran = true;
        const auto widget = [&](const Control& c) { return dialog->widgetFor(c); };
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            test::keyAtFocus(dialog, k, modifiers);
        };

        // The label keeps its caption; its buddy makes it draw "V" underlined, not "&".
        auto* valor = qobject_cast<QLabel*>(widget(juro->Label1[3]));
        ASSERT_TRUE(valor);
        EXPECT_EQ(str(valor->text()), "&Valor à Vista");
        EXPECT_EQ(valor->buddy(), widget(juro->txtValVista));
        // A label's access letter moves the focus to the control after it.
        key(Qt::Key_Q, Qt::AltModifier);  // "&Qtde. Parcelas"
        EXPECT_EQ(juro->ActiveControl(), &juro->cbParcelas);
        EXPECT_EQ(QApplication::focusWidget(), widget(juro->cbParcelas));
        key(Qt::Key_V, Qt::AltModifier);
        EXPECT_EQ(juro->ActiveControl(), &juro->txtValVista);
        EXPECT_EQ(QApplication::focusWidget(), widget(juro->txtValVista));

        // A tick's letter toggles it, and Space toggles it back.
        auto* entrada = qobject_cast<QCheckBox*>(widget(juro->chkEntrada));
        ASSERT_TRUE(entrada);
        key(Qt::Key_E, Qt::AltModifier);  // "Com &Entrada ..."
        QTest::qWait(200);                // a shortcut's animated click would land by now
        EXPECT_EQ(juro->chkEntrada.Value, 1);
        EXPECT_TRUE(entrada->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), entrada);
        key(Qt::Key_Space);
        QTest::qWait(50);
        EXPECT_EQ(juro->chkEntrada.Value, 0);
        EXPECT_FALSE(entrada->isChecked());
        // No letter reached a field on the way.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(widget(juro->txtValVista))->text().isEmpty());
        key(Qt::Key_Escape);
    });
    calc.key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(ran);
}

}  // namespace
