#pragma once
// A multi-line text box's text on screen. The program's text breaks lines
// with CR LF, the widget with one character: positions are mapped between
// the two, and only the part of the text that changed is rendered again.

#include "platform/controls/controls.h"

#include <QString>
#include <QStringView>

#include <future>
#include <memory>

class QPlainTextEdit;
class QTextDocument;

namespace vq {

// CR LF pairs wholly inside [from, to).
qsizetype countPairs(const QString& text, qsizetype from, qsizetype to);
// The text as the widget holds it: a CR LF is one line break, and so is a
// lone CR or LF.
QString screenText(QStringView text);
// A position in the program's text as a position on screen; `pairs` is the
// number of CR LF pairs in the whole text. A position between a CR and its
// LF is taken as the one before the CR.
qsizetype screenPosition(const QString& text, qsizetype pairs, qsizetype pos);
// A position on screen as a position in the program's text.
qsizetype programPosition(const QString& text, qsizetype screenPos);

class TextMirror {
public:
    TextMirror();
    ~TextMirror();
    TextMirror(const TextMirror&) = delete;
    TextMirror& operator=(const TextMirror&) = delete;

    // A long text to be rendered first: its document is filled on another
    // thread meanwhile (a day's tape is a thousand lines), and the first
    // render puts it in the widget if the text is still the same.
    void prepare(const QString& text);
    // Brings the widget's document up to the box's text, from the first
    // position that may have changed; the first render writes it all.
    void render(TextBox& box, QPlainTextEdit& edit, bool fresh);
    // CR LF pairs in the text last rendered.
    qsizetype pairs() const { return pairs_; }

private:
    // The prepared document, when it holds `text`, in the widget's place.
    bool adoptPrepared(const QString& text, QPlainTextEdit& edit);
    // The length and the end of the text now shown.
    void remember(const QString& shown);

    QString preparedText_;
    std::future<std::unique_ptr<QTextDocument>> prepared_;
    // Of the text it rendered it remembers only its length, its pairs and a
    // copy of its end: sharing the model's whole text would make every change
    // of a long tape copy it.
    qsizetype shownSize_ = 0;
    qsizetype pairs_ = 0;
    QString shownEnd_;
};

}  // namespace vq
