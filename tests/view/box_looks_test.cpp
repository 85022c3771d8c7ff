// Message boxes, the input box and the popup menu are not forms, yet they
// wear the look the program shows, never the desktop's: beside the light
// look on a dark desktop, and beside the dark look on a light one.
#include "platform/qt/services/qt_services.h"
#include "view/shown_calculator.h"

#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

using namespace vq;

// Replaces the application's palette for the life of the object and puts the saved one back in the
// destructor. It is not copyable because a second copy would restore the palette twice.
class DesktopPalette {
public:
    explicit DesktopPalette(const QColor& window, const QColor& text) : saved_(QApplication::palette()) {
        QPalette desktop;
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = QPalette::ColorRole(role);
                // Four roles get the text colour and every other role, Base and Button included,
                // the window colour. A desktop colour that leaks through any role therefore shows
                // up in a comparison with the program's palette.
                const bool ink = r == QPalette::WindowText || r == QPalette::Text || r == QPalette::ButtonText ||
                                 r == QPalette::ToolTipText;
                desktop.setColor(QPalette::ColorGroup(group), r, ink ? text : window);
            }
        QApplication::setPalette(desktop);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette saved_;
};

// The first role of any group in which two palettes differ, or "".
std::string firstDifference(const QPalette& a, const QPalette& b) {
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // Compares resolved colours only, not which roles were set explicitly. If only the
            // active Window role differs, the result reads like "group 0 role 10: #303030 against
            // #f4f4f4".
            if (a.color(g, r) != b.color(g, r))
                return "group " + std::to_string(group) + " role " + std::to_string(role) + ": " +
                       a.color(g, r).name().toStdString() + " against " + b.color(g, r).name().toStdString();
        }
    return {};
}

// Copies taken while the window is up, because the window may be gone once the call that opened it
// returns. With no window found, up stays false and the other members keep their defaults.
struct Seen {
    bool up = false;
    QPalette palette;
    QColor ground;  // a pixel of the window's ground, as drawn
    std::vector<QPalette> submenus;
    bool disabledItem = false;
};

// Runs `open`, which brings up a modal box or a popup, reads it and closes it.
template <class Window>
Seen seenIn(const std::function<void()>& open) {
    Seen seen;
    // Queued before open() blocks, so it runs inside the event loop that the box or menu starts.
    // It writes to a local by reference, so open() must not return before the timer has fired.
    QTimer::singleShot(0, [&seen] {
        // A menu is a popup and not a modal widget, so popups are looked up first. A window of
        // another type casts to null and the wait goes on.
        const auto up = [] {
            QWidget* w = QApplication::activePopupWidget();
            if (!w) w = QApplication::activeModalWidget();
            return qobject_cast<Window*>(w);
        };
        (void)QTest::qWaitFor([&] { return up() != nullptr; }, 2000);
        Window* window = up();
        if (!window) return;
        seen.up = true;
        seen.palette = window->palette();
        seen.ground = window->grab().toImage().pixelColor(1, 1);
        // Decided at compile time, since QMenu has no reject(). The search for submenus is
        // recursive, while the disabled items are looked for in the top menu only.
        if constexpr (std::is_same_v<Window, QMenu>) {
            for (const QMenu* sub : window->template findChildren<QMenu*>()) seen.submenus.push_back(sub->palette());
            for (const QAction* a : window->actions()) seen.disabledItem = seen.disabledItem || !a->isEnabled();
            window->close();
        } else {
            // Ends the dialog's own loop, which lets open() return.
            window->reject();
        }
    });
    open();
    return seen;
}

TEST(BoxLooks, BoxesAndTheMenuWearTheProgramsLookNotTheDesktops) {
    struct Case {
        const char* name;
        QColor desktopWindow, desktopText;
        int choice;  // of "Dark Tape": 1 light, 2 dark
    };
    const Case cases[] = {
        {"dark desktop, light look", QColor(0x30, 0x30, 0x30), Qt::white, 1},
        {"light desktop, dark look", QColor(0xf4, 0xf4, 0xf4), Qt::black, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the calculator, so the calculator starts under this desktop and is
        // destroyed before the old palette returns.
        const DesktopPalette desktop(c.desktopWindow, c.desktopText);
        test::ShownCalculator calc("en_US", test::Wait::None);
        ASSERT_TRUE(calc.view);
        calc.form.mnuAparencia_Click(c.choice);
        calc.view->sync();
        const QPalette program = calc.view->palette();
        // If both window colours were equal, the checks below could not tell the program's look
        // from the desktop's.
        ASSERT_NE(program.color(QPalette::Window), c.desktopWindow);
        QtMessageBoxes boxes(QStringLiteral(" Title"), calc.windows);

        const Seen box = seenIn<QMessageBox>(
            [&] { boxes.message(QStringLiteral("Text"), QString(), MsgIcon::Information, MsgButtons::Ok); });
        ASSERT_TRUE(box.up) << "no message box";
        EXPECT_EQ(firstDifference(box.palette, program), "") << "message box";
        // The palette may match while the style paints something else, so a drawn pixel is
        // compared too.
        EXPECT_EQ(box.ground.name().toStdString(), program.color(QPalette::Window).name().toStdString())
            << "box ground";

        const Seen input = seenIn<QInputDialog>([&] { boxes.input(QStringLiteral("?"), QString(), QString()); });
        ASSERT_TRUE(input.up) << "no input box";
        EXPECT_EQ(firstDifference(input.palette, program), "") << "input box";

        // Fresh, there is nothing to void: that item is greyed.
        const Seen menu = seenIn<QMenu>([&] { calc.form.lblMenu_Click(); });
        ASSERT_TRUE(menu.up) << "no menu";
        EXPECT_EQ(firstDifference(menu.palette, program), "") << "menu";
        EXPECT_TRUE(menu.disabledItem);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            EXPECT_EQ(menu.palette.color(QPalette::Disabled, role).name().toStdString(), "#aca899")
                << "the design's grey";
        // Without a submenu the loop below would pass having checked nothing.
        ASSERT_FALSE(menu.submenus.empty());
        for (const QPalette& sub : menu.submenus) EXPECT_EQ(firstDifference(sub, program), "") << "submenu";
    }
}

}  // namespace
