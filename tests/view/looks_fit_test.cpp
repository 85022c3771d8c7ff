// Every form drawn whole at every zoom: the tape's widest line within the
// tape, every caption within its control on one line, every control within
// its window. ctest runs these again under fractional scale factors and
// font resolutions (QT_SCALE_FACTOR, QT_FONT_DPI).
#include "dates/frm_data.h"
#include "interest/frm_juro.h"
#include "view/shown_calculator.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

std::string where(const QWidget* w) {
    return w->metaObject()->className() + std::string(" ") + str(w->accessibleName()) + " \"" +
           str(w->property("text").toString()) + "\"";
}

// A text drawn in `font` fits `room` on lines of its own (an access key's
// "&" is drawn as its letter's underline).
void expectTextFits(const QWidget* w, const QString& text, const QFont& font, const QRect& room) {
    const QSize size = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    EXPECT_LE(size.width(), room.width()) << where(w) << " at " << font.pointSizeF() << "pt";
    EXPECT_LE(size.height(), room.height() + 1) << where(w) << " at " << font.pointSizeF() << "pt";
}

QRect buttonContents(QPushButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
}

void expectWidgetFits(QWidget* w) {
    // Within its parent: nothing cut by the window's or the frame's edge.
    if (QWidget* parent = w->parentWidget()) {
        EXPECT_TRUE(parent->rect().contains(w->geometry())) << where(w) << " in " << where(parent);
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        expectTextFits(w, b->text(), b->font(), buttonContents(b));
    } else if (auto* check = qobject_cast<QAbstractButton*>(w)) {  // options and ticks
        EXPECT_LE(check->sizeHint().width(), check->width()) << where(w);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // On one line, wrapping or not: a caption that wraps is cut in two.
        if (!label->text().isEmpty()) expectTextFits(w, label->text(), label->font(), label->contentsRect());
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        const int frame = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line);
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width() - 2 * frame - 4)
            << where(w);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_LE(QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i)), combo->width() - 24)
                << where(w);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(group->title()), group->width() - 8) << where(w);
    }
}

// Every control the form shows; the entry field lies above the window by design.
void expectFormFits(FormView& view) {
    for (const Control* c : view.form().controls()) {
        QWidget* w = view.widgetFor(*c);
        if (!w || !w->isVisibleTo(&view) || c->Top < 0) continue;
        expectWidgetFits(w);
    }
}

// The tape shows its widest lines whole: nothing to scroll sideways, and
// each line's width within the viewport.
void expectTapeWhole(QPlainTextEdit& tape) {
    EXPECT_EQ(tape.horizontalScrollBar()->maximum(), 0);
    const QFontMetrics metrics(tape.font());
    const int room = tape.viewport()->width() - 2 * int(tape.document()->documentMargin());
    for (QTextBlock b = tape.document()->firstBlock(); b.isValid(); b = b.next())
        EXPECT_LE(metrics.horizontalAdvance(b.text()), room) << str(b.text()) << " at " << tape.font().pointSizeF();
}

// A dialog opens whole on the screen, however far right its opener stands;
// one larger than the screen from the screen's corner.
void expectOnScreen(const QWidget& dialog) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect at(dialog.pos(), dialog.size());
    if (at.width() <= room.width() && at.height() <= room.height())
        EXPECT_TRUE(room.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    else
        EXPECT_TRUE(room.contains(at.topLeft())) << at.x() << "," << at.y();
}

struct Fit {
    const char* locale;
    int zoom;
};

class LooksFit : public testing::TestWithParam<Fit> {};

TEST_P(LooksFit, EveryFormIsDrawnWhole) {
    const Fit& fit = GetParam();
    test::ShownCalculator calc(fit.locale, test::Wait::None);
    ASSERT_TRUE(calc.view);
    calc.form.SetZoom(fit.zoom);
    // The widest lines the tape holds: a 19-character value and its
    // operator, the dated header, the separator.
    const QString sep = calc.form.process().SepDecimal;
    calc.form.txtFita.SetText(calc.form.txtFita.Text() + QStringLiteral(" -99.999.999.999") + sep +
                              QStringLiteral("99 \u00F7\r\n ====================\r\n"));
    calc.view->sync();
    EXPECT_EQ(calc.view->width(), qRound(3195.0 * fit.zoom / 100 / 15));

    auto* tape = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    ASSERT_TRUE(tape);
    expectTapeWhole(*tape);
    {
        SCOPED_TRACE("main window");
        expectFormFits(*calc.view);
    }
    {
        SCOPED_TRACE("main window, Advanced mode");
        calc.form.mnuEnter_Click();
        calc.view->sync();
        expectFormFits(*calc.view);
    }
    EXPECT_TRUE(calc.inFormOpenedBy([&] { calc.form.mnuData_Click(); },
                                    [&](FormView& dialog) {
                                        SCOPED_TRACE("date dialog");
                                        EXPECT_EQ(dialog.form().Zoom, fit.zoom);
                                        expectOnScreen(dialog);
                                        expectFormFits(dialog);
                                    }))
        << "no dialog opened";
    EXPECT_TRUE(calc.inFormOpenedBy([&] { calc.form.mnuJuro_Click(); },
                                    [&](FormView& dialog) {
                                        SCOPED_TRACE("interest dialog");
                                        EXPECT_EQ(dialog.form().Zoom, fit.zoom);
                                        expectOnScreen(dialog);
                                        expectFormFits(dialog);
                                    }))
        << "no dialog opened";
}

INSTANTIATE_TEST_SUITE_P(Zooms, LooksFit,
                         testing::Values(Fit{"en_US", 100}, Fit{"pt_BR", 100}, Fit{"en_US", 150}, Fit{"pt_BR", 150},
                                         Fit{"en_US", 250}, Fit{"pt_BR", 250}),
                         [](const testing::TestParamInfo<Fit>& info) {
                             return std::string(info.param.locale) + "_" + std::to_string(info.param.zoom);
                         });

}  // namespace
