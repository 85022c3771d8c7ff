// Date reading with its completion: LocaleText::readDate on any text and the
// date field's check on leaving it. A date read is a valid date; a field that
// checks Valid holds the date written with the picture, and reads back as it.
#include "fuzz_common.h"

#include "dates/date_math.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::fuzz;
    if (size < 1) return 0;
    const std::uint8_t flags = data[0];
    const vq::LocaleText& locale = localeFor(flags);
    const bool dayFirst = flags & 0x08;
    const bool swapped = flags & 0x10;
    const QDate today(2024 + (flags >> 5), 12, 21);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    if (const std::optional<QDate> d = locale.readDate(text, dayFirst, today, swapped))
        check(d->isValid(), "readDate gave an invalid date", text);

    const vq::DateContext ctx{locale, dayFirst, today};
    const vq::DateCheck c = vq::validateDateText(text, ctx);
    switch (c.kind) {
    case vq::DateCheck::Valid: {
        const std::optional<QDate> d = vq::readFieldDate(c.text, ctx);
        check(d && d->isValid(), "a valid field does not read back", text + QStringLiteral(" -> ") + c.text);
        check(vq::writeDate(*d, ctx) == c.text, "a valid field is not the written date",
              text + QStringLiteral(" -> ") + c.text);
        break;
    }
    case vq::DateCheck::Empty:
    case vq::DateCheck::Wrong:
        check(c.text == vq::dateMask(), "an empty or wrong field is not the mask",
              text + QStringLiteral(" -> ") + c.text);
        break;
    }
    return 0;
}
