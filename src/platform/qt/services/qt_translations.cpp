/*
 * Loads Qt's own texts from the folder the Qt library names and hands them to the running
 * application, which owns the translator and must exist before the call.
 */
#include "platform/qt/services/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vq {

QTranslator* installQtTranslations(const QLocale& locale) {
    if (locale.language() != QLocale::Portuguese || !QCoreApplication::instance()) return nullptr;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The locale's own file comes first: pt_PT tries qtbase_pt_PT, then qtbase_pt.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) &&
        !translator->load(QStringLiteral("qtbase_pt_BR"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace vq
