#pragma once
// The per-user settings: every key with its stored text, its default and its
// reading rule in one table (settings_schema.cpp), read and written by key.

#include "platform/locale/locale_text.h"
#include "platform/services.h"

#include <optional>

namespace vq {

enum class SettingKey { CalcHeight, CalcTop, CalcLeft, Oculte, CalcEnter2, Decimal, Visivel };

class Settings {
public:
    Settings(SettingsStore& store, const LocaleText& locale, Screen& screen)
        : store_(store), locale_(locale), screen_(screen) {}

    // The stored text of a key as the store holds it, if any.
    std::optional<QString> text(SettingKey key) const;
    // A number key: the stored number, or its default when absent; nullopt
    // when a stored text does not read as a number.
    std::optional<double> number(SettingKey key) const;
    // A switch: the stored truth value ("True", "False" or a number, non-zero
    // true), its default when absent, and when unreadable the value that
    // runs its command.
    bool flag(SettingKey key) const;
    // Numbers as a single-precision number in the locale's form, no grouping.
    bool save(SettingKey key, double value) const;
    // Switches as "True" or "False", whatever the language.
    bool save(SettingKey key, bool value) const;

private:
    SettingsStore& store_;
    const LocaleText& locale_;
    Screen& screen_;
};

}  // namespace vq
