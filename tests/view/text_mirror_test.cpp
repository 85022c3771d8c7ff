// The tape's CR LF text against the widget's one-character line breaks.
#include "platform/qt/views/text_mirror.h"
#include "support/printers.h"

#include <QPlainTextEdit>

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

}  // namespace
