// The "[Functions]" label blinks and Label2 takes turns between two captions
// all day: a look shown again is copied from the pixels drawn the first time
// it was kept, and an auto-sized caption keeps the size it was measured at.
#include "view/shown_calculator.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPicture>
#include <QScreen>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vq;

struct Look {
    const char* caption;
    bool hidden;  // drawn in the background colour, as the blink does
};

struct Shown {
    QImage pixels;
    bool drawnAsText;  // the paint laid out the caption, rather than copying pixels
};

// The label as its window shows it, its background the window's.
Shown paint(test::ShownCalculator& calc, Label& label, const Look& look) {
    label.SetCaption(QString::fromLatin1(look.caption));
    label.ForeColor = look.hidden ? label.BackColor : calc.form.color(Role::MenuInk);
    calc.view->sync();
    QWidget* widget = calc.view->widgetFor(label);
    QPicture picture;
    widget->render(&picture);
    QByteArray text;  // as a picture stores the text it is given to draw: UTF-16, high byte first
    for (const char* c = look.caption; *c; ++c) text.append('\0').append(*c);
    const bool drawnAsText = QByteArray(picture.data(), int(picture.size())).contains(text);
    return {calc.view->grab(widget->geometry()).toImage(), drawnAsText};
}

TEST(LabelLooks, ALookShownAgainIsTheSamePixelsWithoutItsTextLaidOut) {
    test::ShownCalculator calc("en_US", test::Wait::None);
    Label& menu = calc.form.lblMenu;
    // The blink's turn, twice over, as the title passes 4, 7 and 9 characters.
    const std::vector<Look> looks = {
        {"[Functions]", false}, {"[Functions]", true}, {"[Click Here]", false}, {"[Click Here]", true}};
    std::vector<Shown> first;
    for (const Look& look : looks) first.push_back(paint(calc, menu, look));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << looks[i].caption << (looks[i].hidden ? " hidden" : ""));
        EXPECT_TRUE(first[i].drawnAsText);
        const Shown again = paint(calc, menu, looks[i]);
        EXPECT_FALSE(again.drawnAsText);
        EXPECT_EQ(again.pixels, first[i].pixels);
    }
}

// A kept look is the label's whole picture, so the window beneath it is not
// painted first: whatever it shows next, on the screen it is what a fresh
// paint of the window gives there.
TEST(LabelLooks, TheScreenShowsEveryLookAsAFreshPaint) {
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);
    Label& menu = calc.form.lblMenu;
    QWidget* widget = calc.view->widgetFor(menu);
    const auto onScreen = [&] {
        // Painted as the window would be by the event loop, and read back from what it shows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QRect place = widget->geometry();
        return calc.view->screen()
            ->grabWindow(calc.view->winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [&] {
        return calc.view->grab(widget->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const std::vector<Look> looks = {{"[Functions]", false},  {"[Click Here]", false},   {"[Functions]", false},
                                     {"[Click Here]", false}, {"[Functions]", true},     {"[Functions]", true},
                                     {"[Functions]", false},  {"[Something new]", false}};
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << look.caption << (look.hidden ? " hidden" : ""));
        menu.SetCaption(QString::fromLatin1(look.caption));
        menu.ForeColor = look.hidden ? menu.BackColor : calc.form.color(Role::MenuInk);
        calc.view->sync();
        EXPECT_EQ(onScreen(), fresh());
    }
    // A look changed by no sync: the label disabled, then enabled again.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled again" : "disabled");
        widget->setEnabled(enabled);
        EXPECT_EQ(onScreen(), fresh());
    }
}

// The sizes kept are those of the font shown: a zoom measures the captions anew.
TEST(LabelLooks, AnAutoSizedCaptionShownAgainHasItsMeasuredSizeAtEveryZoom) {
    test::ShownCalculator calc("en_US", test::Wait::None);
    auto* maker = calc.widget<QLabel>(calc.form.Label2);
    const QString captions[] = {QStringLiteral("Quorvane Computing"), QStringLiteral("suporte@quorvane.example")};
    for (const int zoom : {100, 150, 100}) {
        calc.form.Zoom = zoom;
        for (int round = 0; round < 2; ++round)
            for (const QString& caption : captions) {
                SCOPED_TRACE(testing::Message() << zoom << "% " << caption.toStdString());
                calc.form.Label2.SetCaption(caption);
                calc.view->sync();
                EXPECT_EQ(maker->size(), maker->sizeHint());
            }
    }
}

}  // namespace
