// The value display on real widgets: a long value is shown on one line and
// whole, in a smaller size of its font or in the display's shorter form,
// while the model keeps the whole text.
#include "view/shown_calculator.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

struct Shown : test::ShownCalculator {
    explicit Shown(const char* localeName) : ShownCalculator(localeName, test::Wait::None) {}
    QLabel* display() const { return widget<QLabel>(form.lblVisor[0]); }
    void showValue(const QString& text) {
        form.lblVisor[0].SetCaption(text);
        view->sync();
    }
};

// Drawn whole on one line: the text's width in the label's own font fits its contents.
void expectWhole(const QLabel& label) {
    EXPECT_FALSE(label.wordWrap());
    EXPECT_FALSE(label.text().contains(QLatin1Char('\n')));
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.contentsRect().width())
        << str(label.text()) << " in " << label.font().pointSizeF() << "pt";
}

TEST(DisplayView, LongValuesAreShownWholeOnOneLine) {
    Shown calc("pt_BR");
    ASSERT_TRUE(calc.view);
    QLabel* label = calc.display();
    ASSERT_TRUE(label);
    const QFont design = label->font();

    calc.showValue(QStringLiteral("12,50"));
    expectWhole(*label);
    EXPECT_EQ(label->font(), design);
    EXPECT_EQ(str(label->text()), "12,50");

    struct Case {
        const char* text;
        const char* valueShown;  // the text as a number, without the grouping
    };
    const Case cases[] = {
        {"999.999.999.000,00", "999999999000"},      // 18: the design size
        {"9.999.999.999.000,00", "9999999999000"},   // 20
        {"-999.999.999.999,99", "-999999999999"},    // the sign must show
        {"99.999.999.980.000.000.000.000,00", "9"},  // 29 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        calc.showValue(QString::fromUtf8(c.text));
        expectWhole(*label);
        EXPECT_GE(label->font().pointSizeF(), design.pointSizeF() * 2 / 3 - 1e-6);
        QString digits = label->text();
        digits.remove(QLatin1Char('.'));
        EXPECT_TRUE(digits.startsWith(QString::fromLatin1(c.valueShown))) << str(label->text());
        // The model keeps its text: the clipboard copies it.
        EXPECT_EQ(str(calc.form.lblVisor[0].Caption()), c.text);
    }
    // The 29-character value needs the shorter form, and keeps its magnitude.
    EXPECT_TRUE(label->text().contains(QLatin1String("E+"))) << str(label->text());

    calc.showValue(QStringLiteral("-999.999.999.999,99"));
    EXPECT_TRUE(label->text().startsWith(QLatin1Char('-')));

    // A short value again: the design size again.
    calc.showValue(QStringLiteral("0,00"));
    EXPECT_EQ(label->font(), design);
    EXPECT_EQ(str(label->text()), "0,00");
}

// Each value is in the design size exactly when it fits there, measured
// whole: values of every length up to past the room, with and without sign.
TEST(DisplayView, TheDesignSizeExactlyWhenTheValueFits) {
    Shown calc("en_US");
    ASSERT_TRUE(calc.view);
    QLabel* label = calc.display();
    ASSERT_TRUE(label);
    const QFont design = label->font();
    const int room = label->contentsRect().width() - 2 * std::max(0, label->margin()) - 2;
    QString digits;
    for (int n = 1; n <= 24; ++n) {
        digits += QLatin1Char('8');
        for (const QString& text : {digits, QLatin1Char('-') + digits + QStringLiteral(".00")}) {
            SCOPED_TRACE(str(text));
            calc.showValue(text);
            const bool fits = QFontMetrics(design).horizontalAdvance(text) <= room;
            EXPECT_EQ(label->font() == design && label->text() == text, fits);
        }
    }
}

// A new caption repaints the display's contents alone and leaves its border
// as drawn: what the window shows is what a whole repaint of it draws.
TEST(DisplayView, ANewCaptionLeavesTheBorderAsDrawn) {
    Shown calc("pt_BR");
    ASSERT_TRUE(calc.view);
    QLabel* label = calc.display();
    ASSERT_TRUE(label);
    ASSERT_NE(label->frameShape(), QFrame::NoFrame);
    QApplication::processEvents();
    QScreen* screen = calc.view->screen();
    for (const char* caption : {"12,50", "7,00", "1.234,56"}) {
        SCOPED_TRACE(caption);
        int paints = 0;
        QRect painted;
        struct Recorder : QObject {
            int& paints;
            QRect& painted;
            Recorder(int& n, QRect& r) : paints(n), painted(r) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) {
                    ++paints;
                    painted |= static_cast<QPaintEvent*>(e)->rect();
                }
                return false;
            }
        } recorder(paints, painted);
        label->installEventFilter(&recorder);
        calc.showValue(QString::fromUtf8(caption));
        QApplication::processEvents();
        label->removeEventFilter(&recorder);
        EXPECT_GT(paints, 0);
        EXPECT_TRUE(label->contentsRect().contains(painted));
        const QImage shown =
            screen->grabWindow(calc.view->winId(), label->x(), label->y(), label->width(), label->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage whole = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, whole);
        // The border is there, on both sides, not the display's ground.
        const QColor ground = label->palette().color(QPalette::Window);
        EXPECT_NE(shown.pixelColor(0, shown.height() / 2), ground);
        EXPECT_NE(shown.pixelColor(shown.width() - 1, shown.height() / 2), ground);
    }
}

}  // namespace
