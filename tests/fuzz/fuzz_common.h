#pragma once
// What the fuzz targets share: the locales the tests use, one picked by a
// byte, and a check that stops the run with the input that broke it.

#include "platform/locale/locale_text.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vq::fuzz {

inline const std::array<const char*, 8> kLocaleNames = {"pt_BR", "pt_PT", "en_US", "en_GB",
                                                        "de_DE", "fr_FR", "sv_SE", "ar_EG"};

// Built once: QLocale's lookup is slow next to the readers.
inline const LocaleText& localeFor(std::uint8_t selector) {
    static const std::array<LocaleText, kLocaleNames.size()> locales = [] {
        std::array<LocaleText, kLocaleNames.size()> out;
        for (std::size_t i = 0; i < kLocaleNames.size(); ++i)
            out[i] = LocaleText::named(QString::fromLatin1(kLocaleNames[i]));
        return out;
    }();
    return locales[selector % locales.size()];
}

inline const char* localeName(std::uint8_t selector) { return kLocaleNames[selector % kLocaleNames.size()]; }

[[noreturn]] inline void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "fuzz check failed: %s: [%s]\n", what, detail.toUtf8().constData());
    std::abort();
}

inline void check(bool ok, const char* what, const QString& detail = QString()) {
    if (!ok) fail(what, detail);
}

}  // namespace vq::fuzz
