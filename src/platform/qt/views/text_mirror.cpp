#include "platform/qt/views/text_mirror.h"

#include "platform/line_ends.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <utility>

namespace vq {

namespace {
// How much of a rendered text's end is kept: entries and totals change the
// last few lines of the tape.
constexpr qsizetype kKeptEnd = 256;
// How many of the last lines keep their shaped glyphs.
constexpr int kKeptShaped = 100;
// From how long a text its first render is prepared on another thread: a
// document takes some ten microseconds a line to fill, a thread about a
// hundred to start.
constexpr qsizetype kPreparedFrom = 4096;

// A line written while the tape is shown keeps its shaped glyphs while it is
// among the last ones: drawn, and measured for the caret and the selection,
// again with every entry after it, it is shaped once. A line further up lets
// them go, and is laid out afresh when it is shown again.
void keepShaped(QTextDocument& document, int from) {
    for (QTextBlock b = document.findBlock(from); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(true);
    for (QTextBlock b = document.findBlockByNumber(document.blockCount() - 1 - kKeptShaped);
         b.isValid() && b.layout()->cacheEnabled(); b = b.previous()) {
        QTextLayout* layout = b.layout();
        layout->setCacheEnabled(false);
        layout->beginLayout();
        layout->endLayout();
    }
}
}  // namespace

qsizetype countPairs(const QString& text, qsizetype from, qsizetype to) {
    const QChar* d = text.constData();
    qsizetype n = 0;
    for (qsizetype i = from; i + 1 < to; ++i) {
        if (d[i] == u'\r' && d[i + 1] == u'\n') {
            ++n;
            ++i;
        }
    }
    return n;
}

QString screenText(QStringView text) { return toSystemLineEnds(text); }

// The pairs are counted on the shorter side of the position: the caret
// mostly sits at the end of a long tape.
qsizetype screenPosition(const QString& text, qsizetype pairs, qsizetype pos) {
    const qsizetype n = text.size();
    pos = std::clamp<qsizetype>(pos, 0, n);
    if (pos > 0 && pos < n && text[pos - 1] == u'\r' && text[pos] == u'\n') --pos;
    const qsizetype before = pos > n / 2 ? pairs - countPairs(text, pos, n) : countPairs(text, 0, pos);
    return pos - before;
}

qsizetype programPosition(const QString& text, qsizetype screenPos) {
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (qsizetype s = 0; s < screenPos && pos < n; ++s)
        pos += (text[pos] == u'\r' && pos + 1 < n && text[pos + 1] == u'\n') ? 2 : 1;
    return pos;
}

TextMirror::TextMirror() = default;

// A preparation never taken waits for its thread, and its document goes.
TextMirror::~TextMirror() {
    if (prepared_.valid()) prepared_.get();
}

void TextMirror::prepare(const QString& text) {
    if (text.size() < kPreparedFrom || prepared_.valid()) return;
    preparedText_ = text;
    prepared_ = std::async(std::launch::async, [text, home = QCoreApplication::instance()->thread()] {
        auto document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        QTextCursor(document.get()).insertText(screenText(text));
        // Only the thread an object lives in may give it away.
        document->moveToThread(home);
        return document;
    });
}

bool TextMirror::adoptPrepared(const QString& text, QPlainTextEdit& edit) {
    if (!prepared_.valid()) return false;
    std::unique_ptr<QTextDocument> document = prepared_.get();
    if (std::exchange(preparedText_, QString()) != text) return false;
    // What the widget set on its own document holds for this one, set
    // before its layout exists, which would lay the lines out again for it.
    const QTextDocument& own = *edit.document();
    document->setDefaultFont(own.defaultFont());
    document->setDefaultTextOption(own.defaultTextOption());
    document->setDocumentMargin(own.documentMargin());
    document->setUndoRedoEnabled(own.isUndoRedoEnabled());
    document->setUseDesignMetrics(own.useDesignMetrics());
    document->setDefaultCursorMoveStyle(own.defaultCursorMoveStyle());
    auto* layout = new QPlainTextDocumentLayout(document.get());
    if (const auto* ownLayout = qobject_cast<const QPlainTextDocumentLayout*>(own.documentLayout())) {
        layout->setCursorWidth(ownLayout->cursorWidth());
        layout->setPaintDevice(ownLayout->paintDevice());
    }
    document->setDocumentLayout(layout);
    // Owned by the widget, as its own was; that one it deletes.
    document->setParent(&edit);
    edit.setDocument(document.release());
    return true;
}

// An entry added to a long tape inserts its own characters and nothing else.
void TextMirror::render(TextBox& box, QPlainTextEdit& edit, bool fresh) {
    const QString& now = box.Text();
    if (fresh && adoptPrepared(now, edit)) {
        edit.viewport()->update();
        pairs_ = countPairs(now, 0, now.size());
        remember(now);
        return;
    }
    const qsizetype oldSize = fresh ? 0 : shownSize_;
    qsizetype p = std::min({box.takeChangedFrom(), oldSize, now.size()});
    // A CR LF is a single line break on screen: it is kept or replaced whole.
    if (p > 0 && now[p - 1] == u'\r') --p;
    // What the change wrote again unchanged stays: a total that rewrites
    // the tape's last line the same way only inserts, and a screen reader
    // is told of the inserted lines alone.
    const qsizetype endStart = oldSize - shownEnd_.size();
    if (p >= endStart) {
        const qsizetype start = p;
        while (p < oldSize && p < now.size() && shownEnd_[p - endStart] == now[p]) ++p;
        if (p > start && now[p - 1] == u'\r') --p;
    }

    // The pairs the old text had before p: counted in its kept end, or
    // else in the unchanged start, which the new text shares.
    const qsizetype pairsBefore =
        p >= endStart ? pairs_ - countPairs(shownEnd_, p - endStart, shownEnd_.size()) : countPairs(now, 0, p);

    // The old end is rewritten by as many characters of the new text, and
    // the rest is appended on its own: a screen reader hears the new lines
    // as inserted text, apart from the operator a total changed above them.
    qsizetype split = now.size();
    if (p < oldSize && oldSize - p < now.size() - p) {
        split = p + (oldSize - p);
        if (now[split - 1] == u'\r') ++split;
    }
    // The layout repaints the whole viewport for a change of more than one
    // line; the lines from the change down are all that need drawing again.
    QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    const QSizeF sizeBefore = layout->documentSize();
    const bool wasQuiet = layout->blockSignals(true);
    QTextCursor cursor(edit.document());
    cursor.beginEditBlock();
    cursor.setPosition(int(p - pairsBefore));
    if (p < oldSize) {
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (p < split) cursor.insertText(screenText(QStringView(now).sliced(p, split - p)));
    cursor.endEditBlock();
    if (split < now.size()) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(screenText(QStringView(now).sliced(split)));
    }
    if (!fresh) keepShaped(*edit.document(), int(p - pairsBefore));
    layout->blockSignals(wasQuiet);
    const QSizeF sizeAfter = layout->documentSize();
    if (sizeAfter != sizeBefore) Q_EMIT layout->documentSizeChanged(sizeAfter);
    QWidget* viewport = edit.viewport();
    QTextCursor changed(edit.document());
    changed.setPosition(int(p - pairsBefore));
    // A wider text may move every line (alignment): then all of it.
    const int top = fresh || sizeAfter.width() != sizeBefore.width() ? 0 : std::max(0, edit.cursorRect(changed).top());
    viewport->update(0, top, viewport->width(), viewport->height() - top);

    pairs_ = pairsBefore + countPairs(now, p, now.size());
    remember(now);
}

void TextMirror::remember(const QString& shown) {
    shownSize_ = shown.size();
    const qsizetype kept = std::min(shown.size(), kKeptEnd);
    shownEnd_ = QString(shown.constData() + shown.size() - kept, kept);
}

}  // namespace vq
