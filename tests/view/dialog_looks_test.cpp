// The forms keep their own looks whatever the desktop's palette: under a dark
// one (a dark theme's colours, tool tips black on black) every tool tip of
// every form is readable and the option and tick indicators read their state
// in the form's colours.
#include "archive/frm_fitas.h"
#include "dates/frm_data.h"
#include "interest/frm_juro.h"
#include "view/shown_calculator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

// A dark desktop: a dark theme's colours in every group, and tool tips whose
// ink is their ground, as some desktop themes give Qt.
void useDarkDesktopPalette() {
    const char* const colors[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                  "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                  "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#000000", "#000000", "#80ffffff"};
    static_assert(std::size(colors) == QPalette::NColorRoles);
    QPalette dark;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            dark.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                          QColor::fromString(QLatin1String(colors[role])));
    QApplication::setPalette(dark);
    QToolTip::setPalette(dark);
}

// Shows the control's tool tip as hovering does; the tip's text, and the
// number of colours it is drawn in.
std::pair<QString, std::size_t> toolTipOf(QWidget* widget) {
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    QLabel* tip = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) tip = qobject_cast<QLabel*>(w);
        return tip != nullptr;
    });
    if (!shown) return {};
    const QImage image = tip->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return {tip->text(), colours.size()};
}

// Every tool tip of the form's shown controls.
void expectReadableToolTips(const FormView& view, int& seen) {
    for (const Control* c : view.form().controls()) {
        QWidget* widget = view.widgetFor(*c);
        if (c->ToolTipText.isEmpty() || !widget || !widget->isVisible()) continue;
        const auto [text, colours] = toolTipOf(widget);
        EXPECT_EQ(str(text), str(c->ToolTipText)) << str(c->Name);
        EXPECT_GT(colours, 1u) << str(c->Name) << ": a box of one colour";
        ++seen;
    }
    QToolTip::hideText();
}

TEST(DialogLooks, EveryToolTipOfEveryFormIsReadableUnderADarkDesktop) {
    for (const char* locale : {"en_US", "pt_BR"}) {
        SCOPED_TRACE(locale);
        useDarkDesktopPalette();
        test::ShownCalculator calc(locale);
        ASSERT_TRUE(calc.active);
        int main = 0, dates = 0, interest = 0;
        expectReadableToolTips(*calc.view, main);
        EXPECT_TRUE(calc.inDialog(Qt::Key_F5, Qt::NoModifier,
                                  [&](FormView& dialog) { expectReadableToolTips(dialog, dates); }));
        EXPECT_TRUE(calc.inDialog(Qt::Key_J, Qt::ControlModifier,
                                  [&](FormView& dialog) { expectReadableToolTips(dialog, interest); }));
        EXPECT_GT(main, 0);
        EXPECT_EQ(dates, 2);  // the two date fields
        QApplication::setPalette(QPalette());
    }
}

// The inside of an option's or a tick's indicator as drawn now: the share of
// its pixels nearer the form's ink than its field colour. Empty, it is the
// field; chosen, it holds a dot or mark in the ink.
int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}
double inkShare(QAbstractButton* button, QStyle::SubElement indicator, const QColor& ink, const QColor& field) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect box = button->style()->subElementRect(indicator, &option, button).adjusted(3, 3, -3, -3);
    const QImage image = button->grab().toImage();
    int inked = 0, all = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x, ++all)
            if (distance(QColor(image.pixel(x, y)), ink) < distance(QColor(image.pixel(x, y)), field)) ++inked;
    return all ? double(inked) / all : -1;
}

TEST(DialogLooks, OptionsAndTheTickReadTheirStateUnderADarkDesktop) {
    useDarkDesktopPalette();
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);
    const bool opened = calc.inDialog(Qt::Key_J, Qt::ControlModifier, [&](FormView& dialog) {
        auto& d = static_cast<frmJuro&>(dialog.form());
        auto* chosen = qobject_cast<QAbstractButton*>(dialog.widgetFor(d.Option1));
        auto* other = qobject_cast<QAbstractButton*>(dialog.widgetFor(d.Option2));
        auto* tick = qobject_cast<QAbstractButton*>(dialog.widgetFor(d.chkEntrada));
        ASSERT_TRUE(chosen && other && tick);
        ASSERT_TRUE(chosen->isChecked());
        const QColor ink(QRgb(d.color(Role::Ink))), field(QRgb(d.color(Role::Field)));
        const auto share = [&](QAbstractButton* b, QStyle::SubElement e) { return inkShare(b, e, ink, field); };
        EXPECT_LT(share(other, QStyle::SE_RadioButtonIndicator), 0.1) << "an empty option looks chosen";
        EXPECT_GT(share(chosen, QStyle::SE_RadioButtonIndicator), 0.3) << "the chosen option looks empty";
        EXPECT_LT(share(tick, QStyle::SE_CheckBoxIndicator), 0.1) << "an empty tick box looks ticked";
        d.chkEntrada.Value = 1;
        dialog.sync();
        EXPECT_GT(share(tick, QStyle::SE_CheckBoxIndicator), 0.1) << "a ticked box looks empty";
        // The list's popup too: its items on the form's colours, not a menu's of the desktop.
        auto* list = qobject_cast<QComboBox*>(dialog.widgetFor(d.cbParcelas));
        ASSERT_TRUE(list);
        d.SetFocus(d.cbParcelas);
        dialog.sync();
        test::keyAtFocus(&dialog, Qt::Key_F4);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 2000));
        const QImage popup = list->view()->window()->grab().toImage();
        const QColor face(QRgb(d.BackColor));
        int own = 0;
        for (int y = 0; y < popup.height(); ++y)
            for (int x = 0; x < popup.width(); ++x) {
                const QColor at(popup.pixel(x, y));
                own += distance(at, face) < 60 || distance(at, field) < 60;
            }
        EXPECT_GT(own, popup.width() * popup.height() / 2) << "a list in the desktop's colours";
        test::keyAtFocus(&dialog, Qt::Key_Escape);
        // The window is the form's, not the desktop's.
        EXPECT_EQ(dialog.palette().color(QPalette::Window), face);
        EXPECT_EQ(chosen->palette().color(QPalette::Base), field);
    });
    EXPECT_TRUE(opened);
    QApplication::setPalette(QPalette());
}

// The earlier-tapes window with nothing kept: its disabled buttons drawn in
// the design's grey on its face, every colour its own as in the other forms,
// none of the desktop's.
TEST(DialogLooks, TheEarlierTapesWindowTakesNoColourOfADarkDesktop) {
    useDarkDesktopPalette();
    const QPalette desktop = QApplication::palette();
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);
    const QPalette main = calc.view->palette();
    const bool opened = calc.inDialog(Qt::Key_O, Qt::ControlModifier, [&](FormView& dialog) {
        auto& w = static_cast<frmFitas&>(dialog.form());
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                EXPECT_EQ(dialog.palette().color(g, r), main.color(g, r)) << "group " << group << " role " << role;
            }
        for (CommandButton* b : {&w.cmdLocalizar, &w.cmdImprimir, &w.cmdSalvar}) {
            QWidget* button = dialog.widgetFor(*b);
            ASSERT_TRUE(button) << str(b->Name);
            EXPECT_FALSE(button->isEnabled()) << str(b->Name);
            const QColor grey = button->palette().color(QPalette::Disabled, QPalette::ButtonText);
            EXPECT_EQ(grey, main.color(QPalette::Disabled, QPalette::WindowText)) << str(b->Name);
            EXPECT_NE(grey, desktop.color(QPalette::Disabled, QPalette::ButtonText)) << str(b->Name);
            EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::Button), QColor(QRgb(w.BackColor)))
                << str(b->Name);
        }
    });
    EXPECT_TRUE(opened);
    QApplication::setPalette(QPalette());
}

}  // namespace
