// Re-entering a number recorded on the tape by double-clicking it.
#include "engine/frm_calcula.h"
#include "engine/tape_line.h"

#include <algorithm>
#include <utility>

namespace vq {

namespace {

bool isBlank(QChar ch) { return ch == QLatin1Char(' ') || ch == QLatin1Char('\t'); }
bool isLineEnd(QChar ch) { return ch == QLatin1Char('\r') || ch == QLatin1Char('\n'); }
bool inWord(QChar ch) { return !isBlank(ch) && !isLineEnd(ch); }

// The word under a double-click at `caret` with the blanks that follow it,
// as the tape's edit box selects it; empty between two line breaks. A caret
// just after a word (a click on its last character's right half) is on it.
std::pair<int, int> wordAt(const QString& t, int caret) {
    const int n = int(t.size());
    caret = std::clamp(caret, 0, n);
    int at = caret;
    if ((at >= n || !inWord(t[at])) && at > 0 && inWord(t[at - 1])) --at;
    if (at >= n || isLineEnd(t[at])) return {caret, 0};
    int start = at, end = at;
    if (inWord(t[at])) {
        while (start > 0 && inWord(t[start - 1])) --start;
        while (end < n && inWord(t[end])) ++end;
    } else {
        // A click on blanks selects the run of them.
        while (start > 0 && isBlank(t[start - 1])) --start;
    }
    while (end < n && isBlank(t[end])) ++end;
    return {start, end - start};
}

}  // namespace

void frmCalcula::txtFita_DblClick() {
    if (mnuTempo.Checked || !txtFita.Locked) return;
    const auto [start, length] = wordAt(txtFita.Text(), txtFita.SelStart());
    txtFita.SetSelStart(start);
    txtFita.SetSelLength(length);
    // A header or a separator holds no number to take, whatever its digits
    // read as; a total written cut (marked E) holds digits that are not its value.
    const tapeline::Line line = tapeline::parseLine(tapeline::lineAt(txtFita.Text(), start).text);
    if (line.kind == tapeline::LineKind::Header || line.kind == tapeline::LineKind::Separator || line.cutTotal())
        return;
    // The selection ends with a blank after a number; the value is without it.
    const QString value = txtFita.SelText().chopped(std::min(1, length));
    if (!isNonZero(value)) return;
    PosFita = start;
    enterNumber(value);
}

}  // namespace vq
