// The calculator's window loads only the faces it draws with: the
// application's own font, which none of its controls shows, stays unloaded
// until something shows it.
#include "view/shown_calculator.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using namespace vq;

// A loaded face keeps its font file mapped.
bool mapped(const char* fileName) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(fileName);
}

TEST(FirstFrameFonts, TheApplicationFontStaysUnloaded) {
    const QString serif = QStringLiteral("DejaVu Serif");
    if (!QFontDatabase::families().contains(serif)) GTEST_SKIP() << "DejaVu Serif is not installed";
    // A face the window's design never resolves to, as the application's font.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(serif, 10));
    {
        test::ShownCalculator calc("en_US", test::Wait::None);
        ASSERT_TRUE(calc.view && QTest::qWaitForWindowExposed(calc.view));
        QCoreApplication::processEvents();
        EXPECT_FALSE(mapped("DejaVuSerif"));
        // The check sees a face once it is used.
        EXPECT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("0")), 0);
        EXPECT_TRUE(mapped("DejaVuSerif"));
    }
    QApplication::setFont(before);
}

}  // namespace
