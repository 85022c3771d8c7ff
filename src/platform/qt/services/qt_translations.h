#pragma once
// Qt's own texts (the standard buttons of the boxes) in the interface
// language.

#include <QLocale>

class QTranslator;

namespace vq {

// For a Portuguese locale, installs Qt's base translation (the Brazilian
// one where no other Portuguese one ships) and returns it; nullptr for any
// other language or when no translation is installed on the system.
QTranslator* installQtTranslations(const QLocale& locale);

}  // namespace vq
