#pragma once
// Saving a tape as a file the user names, in the format of the file type
// chosen in the save dialog; the folder is remembered for the next time.

#include "platform/locale/language.h"
#include "platform/locale/locale_text.h"
#include "platform/services.h"

#include <QDate>
#include <QString>

namespace vq {

// The tape (CR LF lines) of `day`. A write that fails is reported in a box,
// and leaves any file of that name as it was. True when it was saved.
bool saveTapeAs(Services& services, const LocaleText& locale, Language language, const QString& tape, const QDate& day);

}  // namespace vq
