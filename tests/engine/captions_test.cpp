// Every control and menu item has its texts in both languages.
#include "support/calc.h"

#include <gtest/gtest.h>

#include <functional>

using vq::test::Calc;

namespace {

// Builds a fresh calculator for each locale, since the texts depend on it. Most texts are only
// checked for not being empty; the shortcut and tooltips at the end are compared word for word.
TEST(Captions, EveryMenuItemAndKeyHasItsTextInBothLanguages) {
    for (const char* locale : {"en_US", "pt_BR"}) {
        SCOPED_TRACE(locale);
        Calc calc({locale});
        int items = 0;
        // A std::function, because the lambda has to call itself to reach submenus. The root
        // passed in is neither counted nor checked.
        std::function<void(const vq::MenuItem&)> walk = [&](const vq::MenuItem& menu) {
            for (const vq::MenuItem* item : menu.Items) {
                ++items;
                EXPECT_FALSE(item->Caption.isEmpty()) << item->Name.toStdString();
                walk(*item);
            }
        };
        walk(calc->mnu1);
        // 37 in all, submenus included: adding or removing an item must change this sum.
        EXPECT_EQ(items, 24 + 2 + 2 + 6 + 3);
        for (const vq::Control* c : calc->controls()) {
            if (c->kind() == vq::Control::Kind::PushKey) {
                EXPECT_FALSE(static_cast<const vq::PushKey*>(c)->Caption.isEmpty()) << c->Name.toStdString();
            }
        }
        EXPECT_EQ(calc->mnuImprimir[1].Shortcut, QStringLiteral("Ctrl+G"));
        EXPECT_EQ(calc->chkBack.ToolTipText, QStringLiteral(" Backspace "));
        EXPECT_EQ(calc->Label2.ToolTipText, std::string(locale) == "pt_BR"
                                                ? QStringLiteral(" Enviar E-Mail ao Programador ")
                                                : QStringLiteral(" Send E-Mail to Programmer "));
    }
}

}  // namespace
