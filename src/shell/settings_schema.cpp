#include "shell/settings_schema.h"

namespace vq {

namespace {

const QString kApp = QStringLiteral("VQ");
const QString kSection = QStringLiteral("Configura");

struct Spec {
    SettingKey key;
    const char* name;
    // Numbers: the default when absent (CalcLeft's depends on the screen).
    double absentNumber;
    // Switches: the default when absent, and the value an unreadable text counts as.
    bool absentSwitch, unreadableSwitch;
};

// Key, stored name, and the defaults: numbers are stored in the locale's
// form, switches as "True" or "False"; an unreadable switch counts as the
// value that runs its command.
const Spec kSpecs[] = {
    {SettingKey::CalcHeight, "CalcHeight", 4000, false, false},  // window height, twips
    {SettingKey::CalcTop, "CalcTop", 0, false, false},           // window top, twips
    {SettingKey::CalcLeft, "CalcLeft", 0, false, false},         // right edge: screen width - 320
    {SettingKey::Oculte, "Oculte", 0, false, true},              // keypad hidden
    {SettingKey::CalcEnter2, "CalcEnter2", 0, false, true},      // Enter adds (Advanced mode)
    {SettingKey::Decimal, "Decimal", 0, true, false},            // fixed decimal symbol
    {SettingKey::Visivel, "Visivel", 0, true, true},             // always on top
};

const Spec& spec(SettingKey key) {
    for (const Spec& s : kSpecs)
        if (s.key == key) return s;
    return kSpecs[0];
}

QString nameOf(SettingKey key) { return QString::fromLatin1(spec(key).name); }

}  // namespace

std::optional<QString> Settings::text(SettingKey key) const { return store_.get(kApp, kSection, nameOf(key)); }

std::optional<double> Settings::number(SettingKey key) const {
    const std::optional<QString> stored = text(key);
    if (!stored) {
        if (key == SettingKey::CalcLeft) return double(screen_.widthTwips() - 320);
        return spec(key).absentNumber;
    }
    return locale_.value(*stored);
}

bool Settings::flag(SettingKey key) const {
    const Spec& s = spec(key);
    const std::optional<QString> stored = text(key);
    if (!stored) return s.absentSwitch;
    const QString word = stored->trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (const auto n = locale_.value(word)) return *n != 0;
    return s.unreadableSwitch;
}

bool Settings::save(SettingKey key, double value) const {
    return store_.save(kApp, kSection, nameOf(key), locale_.format(double(float(value)), QStringLiteral("0.######")));
}

bool Settings::save(SettingKey key, bool value) const {
    return store_.save(kApp, kSection, nameOf(key), value ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace vq
