// The locale layer's number reading: value() and lenientValue() on any text,
// in every locale the tests use. A number that reads must write back as a
// number that reads again, in the locale's pictures and its scientific form.
#include "fuzz_common.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::fuzz;
    if (size < 1) return 0;
    const vq::LocaleText& locale = localeFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    (void)vq::LocaleText::lenientValue(text);
    const std::optional<double> v = locale.value(text);
    if (!v) {
        // A text that is no number comes back as it was.
        check(locale.format(text, QStringLiteral("#,##0.00")) == text, "format of no number changed it", text);
        return 0;
    }
    if (!std::isfinite(*v)) return 0;
    for (const char* picture : {"#,##0.00####", "#,##0.00", "#,##0", "000"}) {
        const QString written = locale.format(*v, QString::fromLatin1(picture));
        check(locale.readsAsNumber(written), "formatted value does not read", text + QStringLiteral(" -> ") + written);
    }
    const QString sci = locale.scientific(*v, 18);
    const std::optional<double> back = locale.value(sci);
    check(back.has_value(), "scientific form does not read", text + QStringLiteral(" -> ") + sci);
    // At least ten significant digits fit in 18 characters whatever the sign and exponent.
    check(std::fabs(*back - *v) <= std::fabs(*v) * 1e-9, "scientific form reads as another value",
          text + QStringLiteral(" -> ") + sci);
    check(sci.size() <= 18, "scientific form wider than asked", text + QStringLiteral(" -> ") + sci);
    return 0;
}
