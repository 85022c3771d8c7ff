#include "platform/qt/views/view_metrics.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <deque>
#include <utility>

namespace vq {

double screenTwipsPerPixel() {
    static const double value = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        if (dpi <= 0 || std::abs(dpi - 96.0) < 1.0) return double(twipsPerPixel);
        return 1440.0 / dpi;
    }();
    return value;
}

namespace {

enum class Style { Typewriter, Sans, Serif };

Style styleOf(const QString& name) {
    static const char* const typewriters[] = {"Courier",  "Courier New", "Lucida Console",
                                              "Consolas", "Fixedsys",    "Terminal"};
    for (const char* n : typewriters)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return Style::Typewriter;
    if (name.startsWith(QLatin1String("Times"), Qt::CaseInsensitive) ||
        name.compare(QLatin1String("Georgia"), Qt::CaseInsensitive) == 0)
        return Style::Serif;
    return Style::Sans;
}

// Whether a family is installed as such; fontconfig's aliases do not count
// ("Courier" would name a slow-loading Type 1 face).
bool installed(const QString& family) {
    static const QStringList families = QFontDatabase::families();
    for (const QString& f : families) {
        if (f.compare(family, Qt::CaseInsensitive) == 0) return true;
        if (f.size() > family.size() && f.startsWith(family, Qt::CaseInsensitive) &&
            f.mid(family.size()).startsWith(QLatin1String(" [")))
            return true;
    }
    return false;
}

// The faces a Debian desktop has, most common first: one or two font files
// serve the whole window, which keeps start-up short.
QString nearestFamily(const QString& name, Style style) {
    if (installed(name)) return name;
    static const char* const typewriter[] = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                                             "Noto Mono",        "Nimbus Mono PS",  "FreeMono"};
    static const char* const sans[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Nimbus Sans", "FreeSans"};
    static const char* const serif[] = {"DejaVu Serif", "Noto Serif", "Liberation Serif", "Nimbus Roman", "FreeSerif"};
    const auto first = [](auto& list) {
        for (const char* f : list)
            if (installed(QLatin1String(f))) return QString::fromLatin1(f);
        return QString();
    };
    switch (style) {
    case Style::Typewriter: return first(typewriter);
    case Style::Serif: return first(serif);
    case Style::Sans: break;
    }
    return first(sans);
}

QFont resolve(const FontSpec& wanted) {
    const Style style = styleOf(wanted.name);
    QFont font;
    const QString family = nearestFamily(wanted.name, style);
    font.setFamily(family.isEmpty() ? wanted.name : family);
    font.setPointSizeF(wanted.size);
    font.setBold(wanted.bold);
    switch (style) {
    case Style::Typewriter:
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        // The tape's columns and the displays line up only in a fixed-pitch face.
        if (!QFontInfo(font).fixedPitch()) font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        break;
    case Style::Serif: font.setStyleHint(QFont::Serif); break;
    case Style::Sans:
        font.setStyleHint(QFont::SansSerif);
        // The design's faces are narrower than the common Linux sans: its
        // condensed cut keeps the texts within the places the design gave
        // them, where the face itself is missing.
        if (family != wanted.name) font.setStretch(QFont::Condensed);
        break;
    }
    return font;
}

}  // namespace

const QFont& designFont(const FontSpec& wanted) {
    // A handful of distinct fonts in the whole program: a list beats a map,
    // and a deque keeps the references handed out valid as it grows. Never
    // destroyed: fonts must not outlive the application object.
    static auto* cache = new std::deque<std::pair<FontSpec, QFont>>;
    for (const auto& entry : *cache)
        if (entry.first == wanted) return entry.second;
    cache->emplace_back(wanted, resolve(wanted));
    return cache->back().second;
}

bool platformReportsPositions(QStringView platformName) { return !platformName.startsWith(QLatin1String("wayland")); }

}  // namespace vq
