#pragma once
// Time mode's pure part: durations and seconds as the locale writes them.

#include "platform/locale/locale_text.h"

#include <QString>

namespace vq {

// A text with ":" becomes its number of seconds, any other number of seconds
// a duration "HH:MM:SS"; a sign is kept, a text that is no number gives "".
QString ConverteTempo(const QString& value, const LocaleText& locale);

}  // namespace vq
