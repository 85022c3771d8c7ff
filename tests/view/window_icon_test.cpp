// The window icon, sent after the first frame: whether its images were read
// ahead on another thread or not, and for every window that asks, the icon
// comes with all its sizes up to 128. Waiting for that frame leaves the
// native window to be made as the window shows.
#include "platform/qt/views/window_icon.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace vq;

QList<int> iconSizesAfterFirstFrame(bool readAhead) {
    QApplication::setWindowIcon(QIcon());
    if (readAhead) std::thread(readWindowIconAhead).join();
    QWidget window;
    setWindowIconAfterFirstFrame(window);
    EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Created));
    window.show();
    QList<int> sizes;
    const auto settled = [&] {
        sizes.clear();
        for (const QSize& size : QApplication::windowIcon().availableSizes()) sizes.append(size.width());
        return !sizes.isEmpty();
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, 5000));
    return sizes;
}

TEST(WindowIcon, EveryWindowGetsEverySizeReadAheadOrNot) {
    // The resource here holds 256 as well: the window leaves it to the
    // installed theme, as it would cost most of the start's extra memory.
    const QList<int> all{16, 32, 48, 64, 128};
    // Read ahead twice over: the second window must not wait for images the
    // first one took.
    for (const bool readAhead : {true, true, false}) {
        SCOPED_TRACE(readAhead ? "read ahead" : "read at the icon's turn");
        EXPECT_EQ(iconSizesAfterFirstFrame(readAhead), all);
    }
}

}  // namespace
