// The tape's CR LF text against the widget's one-character line breaks.
#include "platform/qt/views/text_mirror.h"
#include "support/printers.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

using namespace vq;

TEST(TextMirror, MapsPositionsBothWays) {
    const QString text = QStringLiteral("ab\r\ncd\r\n\r\ne\rf\n");
    const qsizetype pairs = countPairs(text, 0, text.size());
    ASSERT_EQ(pairs, 3);
    EXPECT_EQ(screenText(text), QStringLiteral("ab\ncd\n\ne\nf\n"));
    struct Case {
        qsizetype program, screen;
    };
    // Between a CR and its LF counts as before the CR; past the end is the end.
    const Case cases[] = {{0, 0},  {2, 2},  {3, 2},  {4, 3},   {6, 5},   {8, 6},
                          {10, 7}, {11, 8}, {12, 9}, {13, 10}, {14, 11}, {99, 11}};
    for (const Case& c : cases) EXPECT_EQ(screenPosition(text, pairs, c.program), c.screen) << c.program;
    const Case back[] = {{0, 0}, {2, 2}, {4, 3}, {6, 5}, {8, 6}, {10, 7}, {11, 8}, {12, 9}, {14, 11}};
    for (const Case& c : back) EXPECT_EQ(programPosition(text, c.screen), c.program) << c.screen;
}

TEST(TextMirror, RendersOnlyWhatChangedAndMatchesTheTextEveryTime) {
    TextBox box("t");
    box.MultiLine = true;
    QPlainTextEdit edit;
    TextMirror mirror;
    box.SetText(QStringLiteral(" 21/12/2024 =========\r\n"));
    mirror.render(box, edit, true);
    int removed = 0;
    QObject::connect(edit.document(), &QTextDocument::contentsChange, &edit, [&](int, int r, int) { removed += r; });
    const QString steps[] = {
        QStringLiteral("               5,00 +\r\n"),  // an entry line
        QStringLiteral("7\r"),                        // ends between a CR and its LF
        QStringLiteral("\n"),
        QStringLiteral("\r\n"),
    };
    for (const QString& more : steps) {
        box.replaceTail(0, more);
        mirror.render(box, edit, false);
        EXPECT_EQ(edit.toPlainText(), screenText(box.Text()));
        EXPECT_EQ(mirror.pairs(), countPairs(box.Text(), 0, box.Text().size()));
    }
    EXPECT_LE(removed, 2);                         // the lone CR, taken back when its LF came
    box.replaceTail(4, QStringLiteral(" =\r\n"));  // an operator replaced
    mirror.render(box, edit, false);
    EXPECT_EQ(edit.toPlainText(), screenText(box.Text()));
}

// A line added to a long tape, or its last operator replaced, draws the
// lines from the change down (and what scrolled in), never the whole view.
TEST(TextMirror, RepaintsTheChangedLinesOnly) {
    struct Case {
        const char* name;
        int cut;
        QString more;
    };
    const Case cases[] = {
        {"a line added", 0, QStringLiteral("               5,00 +\r\n")},
        {"an operator replaced", 4, QStringLiteral(" =\r\n")},
    };
    for (const Case& c : cases) {
        TextBox box("t");
        box.MultiLine = true;
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        TextMirror mirror;
        QString lines;
        for (int i = 0; i < 30; ++i) lines += QStringLiteral("              %1,00 +\r\n").arg(i + 10);
        box.SetText(lines);
        mirror.render(box, edit, true);
        edit.resize(200, 6 * edit.fontMetrics().lineSpacing());
        edit.show();
        edit.moveCursor(QTextCursor::End);
        edit.ensureCursorVisible();
        QApplication::processEvents();

        struct Recorder : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
                return false;
            }
        } recorder;
        edit.viewport()->installEventFilter(&recorder);
        box.replaceTail(c.cut, c.more);
        mirror.render(box, edit, false);
        edit.moveCursor(QTextCursor::End);
        edit.ensureCursorVisible();
        QApplication::processEvents();

        EXPECT_EQ(edit.toPlainText(), screenText(box.Text())) << c.name;
        EXPECT_FALSE(recorder.painted.isEmpty()) << c.name;
        EXPECT_FALSE(recorder.painted.contains(QPoint(1, 1))) << c.name << ": the top line was drawn again";
    }
}

// Lines written while the tape is shown keep their shaped glyphs while they
// are among the last hundred, and let them go further up: a long day's tape
// holds no glyphs for all its lines. A line that let them go is laid out
// again when it is drawn.
TEST(TextMirror, TheLastLinesAloneKeepTheirShapedGlyphs) {
    TextBox box("t");
    box.MultiLine = true;
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    TextMirror mirror;
    box.SetText(QStringLiteral(" 21/12/2024 =========\r\n"));
    mirror.render(box, edit, true);
    for (int i = 0; i < 300; ++i) {
        box.replaceTail(0, QStringLiteral("              %1,00 +\r\n").arg(i + 10));
        mirror.render(box, edit, false);
    }
    ASSERT_EQ(edit.toPlainText(), screenText(box.Text()));
    QTextDocument& document = *edit.document();
    int keeping = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) keeping += b.layout()->cacheEnabled();
    EXPECT_GT(keeping, 50);
    EXPECT_LT(keeping, 120);
    EXPECT_TRUE(document.lastBlock().previous().layout()->cacheEnabled());
    EXPECT_FALSE(document.findBlockByNumber(10).layout()->cacheEnabled());

    edit.resize(200, 6 * edit.fontMetrics().lineSpacing());
    edit.show();
    const QTextBlock early = document.findBlockByNumber(10);
    edit.setTextCursor(QTextCursor(early));
    edit.ensureCursorVisible();
    QApplication::processEvents();
    EXPECT_EQ(early.layout()->lineCount(), 1);
    EXPECT_GT(early.layout()->lineAt(0).naturalTextWidth(), 0);
}

// A day's tape is filled into its document on another thread while the
// window is built: shown, it is the tape rendered in place, and it takes
// the changes after it the same way; a tape that changed before its first
// render shows as it is now.
TEST(TextMirror, APreparedTapeShowsAsOneRenderedInPlace) {
    QString day;
    for (int i = 0; i < 400; ++i) day += QStringLiteral("              %1,00 +\r\n").arg(i + 10);
    const QString entry = QStringLiteral("               5,00 +\r\n");
    struct Shown {
        TextBox box{"t"};
        QPlainTextEdit edit;
        TextMirror mirror;
        explicit Shown(const QString& text) {
            box.MultiLine = true;
            box.SetText(text);
            edit.setLineWrapMode(QPlainTextEdit::NoWrap);
            edit.setUndoRedoEnabled(false);
            edit.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10, QFont::Bold));
            QTextOption option = edit.document()->defaultTextOption();
            option.setAlignment(Qt::AlignRight);
            edit.document()->setDefaultTextOption(option);
            edit.resize(200, 120);
        }
        void show() {
            edit.show();
            edit.moveCursor(QTextCursor::End);
            edit.ensureCursorVisible();
            QApplication::processEvents();
        }
    };
    Shown inPlace(day);
    inPlace.mirror.render(inPlace.box, inPlace.edit, true);
    inPlace.show();

    Shown prepared(day);
    const QPointer<QTextDocument> own = prepared.edit.document();
    prepared.mirror.prepare(day);
    prepared.mirror.render(prepared.box, prepared.edit, true);
    ASSERT_TRUE(own.isNull()) << "the prepared document is not the one shown";
    prepared.show();

    const auto same = [&](const char* when) {
        const QTextDocument& a = *inPlace.edit.document();
        const QTextDocument& b = *prepared.edit.document();
        EXPECT_EQ(b.toPlainText(), screenText(prepared.box.Text())) << when;
        EXPECT_EQ(b.blockCount(), a.blockCount()) << when;
        EXPECT_EQ(b.defaultFont(), a.defaultFont()) << when;
        EXPECT_EQ(b.defaultTextOption().alignment(), Qt::AlignRight) << when;
        EXPECT_FALSE(b.isUndoRedoEnabled()) << when;
        EXPECT_EQ(prepared.mirror.pairs(), inPlace.mirror.pairs()) << when;
        EXPECT_EQ(prepared.edit.verticalScrollBar()->maximum(), inPlace.edit.verticalScrollBar()->maximum()) << when;
        EXPECT_EQ(prepared.edit.verticalScrollBar()->value(), inPlace.edit.verticalScrollBar()->value()) << when;
        EXPECT_EQ(prepared.edit.grab().toImage(), inPlace.edit.grab().toImage()) << when;
    };
    same("shown");
    for (Shown* s : {&inPlace, &prepared}) {
        s->box.replaceTail(0, entry);
        s->mirror.render(s->box, s->edit, false);
        s->show();
    }
    same("after an entry");

    Shown changed(day);
    changed.mirror.prepare(day);
    changed.box.replaceTail(0, entry);
    changed.mirror.render(changed.box, changed.edit, true);
    EXPECT_EQ(changed.edit.toPlainText(), screenText(day + entry));
    EXPECT_EQ(changed.mirror.pairs(), 401);
}

}  // namespace
