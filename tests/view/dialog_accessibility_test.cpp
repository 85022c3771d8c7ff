// The two dialogs as a screen reader reads them, through QAccessible on the
// real widgets, in both languages: the mode options are radio buttons, the
// fields the program fills are read-only, the span fields are named after
// their buttons, and a date field keeps its name when its label shows the
// weekday.
#include "dates/frm_data.h"
#include "interest/frm_juro.h"
#include "view/shown_calculator.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

QAccessibleInterface* of(const FormView& view, const Control& c) {
    return QAccessible::queryAccessibleInterface(view.widgetFor(c));
}
std::string name(const FormView& view, const Control& c) { return str(of(view, c)->text(QAccessible::Name)); }
std::string description(const FormView& view, const Control& c) {
    return str(of(view, c)->text(QAccessible::Description));
}
bool readOnly(const FormView& view, const Control& c) { return of(view, c)->state().readOnly; }

struct Language {
    const char* locale;
    const char* interest;  // Option1
    const char* spans[4];
    const char* dates[2];
    const char* tips[2];
    const char* weekday;  // of 01/03/2023
};
const Language kLanguages[] = {
    {"en_GB",
     "Interest",
     {"Years", "Months", "Weeks", "Days"},
     {"Initial Date", "Final Date"},
     {"Smaller Date", "Larger Date"},
     "Wednesday"},
    {"pt_BR",
     "Juro",
     {"Anos", "Meses", "Semanas", "Dias"},
     {"Data Inicial", "Data Final"},
     {"Data Menor", "Data Maior"},
     "quarta-feira"},
};

TEST(DialogAccessibility, InterestOptionsAreRadioButtonsAndItsResultsReadOnly) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.locale);
        test::ShownCalculator calc(l.locale);
        ASSERT_TRUE(calc.active);
        const bool opened = calc.inDialog(Qt::Key_J, Qt::ControlModifier, [&](FormView& dialog) {
            auto& d = static_cast<frmJuro&>(dialog.form());
            for (const OptionButton* o : {&d.Option1, &d.Option2}) {
                EXPECT_EQ(of(dialog, *o)->role(), QAccessible::RadioButton);
                EXPECT_EQ(of(dialog, *o)->state().checked, o->Value);
            }
            EXPECT_EQ(name(dialog, d.Option1), l.interest);
            // The Interest mode: the rate is the result.
            EXPECT_TRUE(readOnly(dialog, d.txtValFinal));
            EXPECT_TRUE(readOnly(dialog, d.txtJuroAp));
            EXPECT_FALSE(readOnly(dialog, d.txtValPrest));
            EXPECT_FALSE(readOnly(dialog, d.txtValVista));
            // The Installment mode, chosen from the keyboard: the instalment is.
            d.SetFocus(d.Option1);
            dialog.sync();
            test::keyAtFocus(&dialog, Qt::Key_Right);
            EXPECT_TRUE(of(dialog, d.Option2)->state().checked);
            EXPECT_FALSE(of(dialog, d.Option1)->state().checked);
            EXPECT_TRUE(readOnly(dialog, d.txtValPrest));
            EXPECT_FALSE(readOnly(dialog, d.txtJuroAp));
            EXPECT_TRUE(readOnly(dialog, d.txtValFinal));
        });
        EXPECT_TRUE(opened);
    }
}

TEST(DialogAccessibility, DateFieldsAndSpansHaveNamesThatStay) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.locale);
        test::ShownCalculator calc(l.locale);
        ASSERT_TRUE(calc.active);
        const bool opened = calc.inDialog(Qt::Key_F5, Qt::NoModifier, [&](FormView& dialog) {
            auto& d = static_cast<frmData&>(dialog.form());
            const TextBox* spans[4] = {&d.txtAnos, &d.txtMeses, &d.txtSemanas, &d.txtDias};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(name(dialog, *spans[i]), l.spans[i]);
                EXPECT_FALSE(readOnly(dialog, *spans[i]));
            }
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(name(dialog, d.txtData[i]), l.dates[i]);
                EXPECT_EQ(description(dialog, d.txtData[i]), l.tips[i]);
            }
            // A date typed: the label shows its weekday, the field keeps its name.
            test::typeAtFocus(&dialog, QStringLiteral("01032023"));
            ASSERT_EQ(str(d.lblData[0].Caption()), l.weekday);
            EXPECT_EQ(name(dialog, d.txtData[0]), l.dates[0]);
            EXPECT_EQ(description(dialog, d.txtData[0]), l.weekday);
            // Emptied again, it is described by its tool tip once more.
            for (int i = 0; i < 8; ++i) test::keyAtFocus(&dialog, Qt::Key_Backspace);
            EXPECT_EQ(name(dialog, d.txtData[0]), l.dates[0]);
            EXPECT_EQ(description(dialog, d.txtData[0]), l.tips[0]);
        });
        EXPECT_TRUE(opened);
    }
}

}  // namespace
