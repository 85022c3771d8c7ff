/*
 * Turns the window's settings into stored texts and back, under one application and section name.
 * Each read fetches the text from the store again, interprets it through the locale where it is a
 * number, and falls back to a default or nullopt when the text is absent or makes no sense. Each
 * write forms the text and passes on the store's own success or failure. Nothing is cached, so a
 * read after a write sees what the store holds.
 */
#include "shell/settings_table.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

enum class Kind { Size, Place, Switch, Text, Percent, Look };

struct Entry {
    Setting key;
    const char* name;
    Kind kind;
    bool switchDefault;     // when absent
    bool switchUnreadable;  // when the text is no truth value: the one that runs the command
};

// CalcLeft holds the right edge (left plus width); its default, the screen's
// width less 320, comes from the screen.
constexpr Entry kTable[] = {
    {Setting::CalcHeight, "CalcHeight", Kind::Size, false, false},
    {Setting::CalcTop, "CalcTop", Kind::Place, false, false},
    {Setting::CalcLeft, "CalcLeft", Kind::Place, false, false},
    {Setting::Oculte, "Oculte", Kind::Switch, false, true},
    {Setting::CalcEnter2, "CalcEnter2", Kind::Switch, false, true},
    {Setting::Decimal, "Decimal", Kind::Switch, true, false},
    {Setting::Visivel, "Visivel", Kind::Switch, true, true},
    // The folder the tape was last saved in; absent: the home folder.
    {Setting::PastaFita, "PastaFita", Kind::Text, false, false},
    {Setting::Zoom, "Zoom", Kind::Percent, false, false},
    // "Desktop", "Light" or "Dark".
    {Setting::FitaEscura, "FitaEscura", Kind::Look, false, false},
};

// The enum value is the row number, so the rows of kTable must stay in the order of Setting; a
// misplaced row would give a key another's name and defaults.
const Entry& entry(Setting key) { return kTable[int(key)]; }

const QString kApp = QStringLiteral("VQ");
const QString kSection = QStringLiteral("Configura");

// Far beyond any screen, yet far inside an int: a place past this is
// garbage, not a window on another monitor.
constexpr double kFarOff = 1e7;

}  // namespace

QString SettingsTable::name(Setting key) { return QString::fromLatin1(entry(key).name); }

QString SettingsTable::storedText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString SettingsTable::storedText(int twips) const { return loc_.format(double(twips), QStringLiteral("0")); }

std::optional<QString> SettingsTable::raw(Setting key) const { return store_.get(kApp, kSection, name(key)); }

bool SettingsTable::flag(Setting key) const {
    const Entry& e = entry(key);
    const auto text = raw(key);
    if (!text) return e.switchDefault;
    const QString t = text->trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    // Numbers count as switches too: "0" is off and "-1" is on. An infinite or NaN value falls
    // through to the unreadable case.
    if (const auto v = loc_.value(t); v && std::isfinite(*v)) return *v != 0;
    return e.switchUnreadable;
}

std::optional<int> SettingsTable::number(Setting key, int least) const {
    const Entry& e = entry(key);
    const auto text = raw(key);
    // An absent key takes its default here and skips the checks below, which apply to stored
    // texts.
    if (!text) {
        switch (key) {
        case Setting::CalcHeight: return 4000;
        case Setting::CalcLeft: return screen_.widthTwips() - 320;
        default: return 0;
        }
    }
    const auto v = loc_.value(*text);
    // This comes before the rounding, so that the conversion to int cannot overflow. Negative
    // places pass; restorePlacement deals with those.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > kFarOff) return std::nullopt;
    const int twips = int(std::lround(*v));
    if (e.kind == Kind::Size) {
        const int screenHeight = screen_.heightTwips();
        // A size is at least 1 whatever the caller asks, and a screen height of zero or less lifts
        // the upper limit. With least 2000 and a screen of 15000, both 1999 and 15001 are refused.
        if (twips < std::max(least, 1) || (screenHeight > 0 && twips > screenHeight)) return std::nullopt;
    }
    return twips;
}

int SettingsTable::zoom() const {
    const auto text = raw(Setting::Zoom);
    const auto v = text ? loc_.value(*text) : std::nullopt;
    // A value outside the steps is not pulled to the nearest end: 300 reads as 100, not 250.
    if (!v || !std::isfinite(*v) || *v < kZoomSteps.front() || *v > kZoomSteps.back()) return 100;
    int nearest = kZoomSteps.front();
    // The strict comparison keeps the lower step on a tie: 225 is 25 away from both 200 and 250
    // and reads as 200, while 140 reads as 150.
    for (int step : kZoomSteps)
        if (std::fabs(step - *v) < std::fabs(nearest - *v)) nearest = step;
    return nearest;
}

namespace {
// Indexed by Look in write() and cast back to it in look(), so the order must match that enum.
const char* const kLookTexts[] = {"Desktop", "Light", "Dark"};
}

SettingsTable::Look SettingsTable::look() const {
    const auto text = raw(Setting::FitaEscura);
    for (int i = 0; text && i < 3; ++i)
        if (text->trimmed().compare(QLatin1String(kLookTexts[i]), Qt::CaseInsensitive) == 0) return Look(i);
    return Look::Desktop;
}

bool SettingsTable::write(Setting key, Look look) {
    return store_.save(kApp, kSection, name(key), QString::fromLatin1(kLookTexts[int(look)]));
}

bool SettingsTable::write(Setting key, bool value) { return store_.save(kApp, kSection, name(key), storedText(value)); }

// Pass a real QString: a plain string literal would choose the bool overload, because a pointer
// converts to bool ahead of any class type.
bool SettingsTable::write(Setting key, const QString& text) { return store_.save(kApp, kSection, name(key), text); }

bool SettingsTable::write(Setting key, int twips) { return store_.save(kApp, kSection, name(key), storedText(twips)); }

}  // namespace vq
