// The clipboard stage of the watcher: any copied text and any text last
// seen, in every locale. What it would feed reads as a number, and the lines
// come in order.
#include "fuzz_common.h"

#include "clipboard/clip_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::fuzz;
    if (size < 1) return 0;
    const vq::LocaleText& locale = localeFor(data[0]);
    // The copied text, then after a NUL byte the text last seen.
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype nul = rest.indexOf('\0');
    const QString T = QString::fromUtf8(nul < 0 ? rest : rest.left(nul));
    const QString seen = nul < 0 ? QString() : QString::fromUtf8(rest.mid(nul + 1));

    const vq::ClipParse r = vq::parseClipText(T, seen, locale);
    if (r.skip != vq::ClipSkip::None) {
        check(r.lines.empty() && !r.total && !r.invalidLine, "a skipped text gave lines", T);
        return 0;
    }
    int previous = -1;
    for (const vq::ClipLine& line : r.lines) {
        check(line.line > previous, "lines out of order", T);
        previous = line.line;
        if (line.feed) {
            const std::optional<double> v = locale.value(line.formatted);
            check(v.has_value(), "a fed line does not read as a number", T + QStringLiteral(" -> ") + line.formatted);
        }
    }
    if (r.invalidLine) check(!r.total, "a total after an invalid line", T);
    return 0;
}
