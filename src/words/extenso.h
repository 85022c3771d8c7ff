#pragma once
// The displayed amount written out in words, as on a cheque: Portuguese with
// reais, English with dollars. Pure functions on the display text; the command
// that shows the box and fills the clipboard only reads the result.

#include "platform/locale/language.h"
#include "platform/locale/locale_text.h"

#include <QString>

#include <optional>

namespace vq {

// One conversion, ready for the command:
//   show `message` in a box with the application title and an OK button,
//   the information icon when `valid`, the warning icon otherwise;
//   then put `clipboardText` on the clipboard (empty text when not valid).
struct AmountInWords {
    bool valid = false;
    QString clipboardText;  // "(UM MIL REAIS)"; empty when not valid
    QString words;          // "UM MIL REAIS": the same without the parentheses; empty when not valid
    QString amount;         // "R$ 1.000,00" / "US$ 1,000.00"; empty when not valid
    QString message;        // the information box's text (lines joined by "\r"), or the warning's
};

// The display text in the fixed-width form "000000000000.00" (twelve integer
// digits, the locale's decimal separator, rounded to two decimals half away
// from zero), or nothing when it cannot be written in words: the text does not
// read as a number under `locale` (empty, letters, a duration "01:30:45"), the
// number is 0 or below, above 999999999999.99 (compared before rounding, so
// 999.999.999.999,995 is refused), or it rounds to 0,00 (nobody writes a cheque
// for nothing, so 0,004 is refused like 0,00).
std::optional<QString> fixedWidthAmount(const QString& valor, const LocaleText& locale);

// `valor` is the text of the value display, read with the user's locale.
AmountInWords ExtensoPortugues(const QString& valor, const LocaleText& locale);
AmountInWords ExtensoIngles(const QString& valor, const LocaleText& locale);

// The converter of the interface language.
AmountInWords amountInWords(const QString& valor, const LocaleText& locale, Language language);

}  // namespace vq
