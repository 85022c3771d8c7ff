#pragma once
// The settings the main window keeps between runs, as one table: key, stored
// text, default and reading rule. Every read and write of them goes through
// here, by key alone.

#include "platform/locale/locale_text.h"
#include "platform/services.h"

#include <array>
#include <optional>

namespace vq {

// The zooms of the whole window, in percent of the design's size.
constexpr std::array<int, 6> kZoomSteps{100, 125, 150, 175, 200, 250};

enum class Setting { CalcHeight, CalcTop, CalcLeft, Oculte, CalcEnter2, Decimal, Visivel, PastaFita, Zoom, FitaEscura };

class SettingsTable {
public:
    SettingsTable(SettingsStore& store, const LocaleText& locale, Screen& screen)
        : store_(store), loc_(locale), screen_(screen) {}

    // A switch: its default when absent; "True"/"False" (any case) or a
    // number, non-zero true; any other text reads as the value that runs
    // the switch's command at start-up.
    bool flag(Setting key) const;
    // A dimension in twips: its default when absent; nullopt when the text
    // is no number, or no number a window can take (not finite, a size
    // below `least` or larger than the screen, a place far off any screen).
    std::optional<int> number(Setting key, int least = 1) const;
    // The window's zoom in whole percent, one of kZoomSteps: a whole number
    // between two steps reads as the nearest; absent or unreadable, 100.
    int zoom() const;
    // The look: the desktop's (absent or unreadable), or light or dark whatever it is.
    enum class Look { Desktop, Light, Dark };
    Look look() const;
    bool write(Setting key, Look look);

    // A text as stored (the folder a tape was last saved in); nullopt when absent.
    std::optional<QString> text(Setting key) const { return raw(key); }
    bool write(Setting key, const QString& text);

    // Switches as "True"/"False" whatever the locale; numbers in the
    // locale's form, without grouping.
    bool write(Setting key, bool value);
    bool write(Setting key, int twips);

    static QString name(Setting key);
    // The stored text of a switch and of a number, as write() stores them.
    static QString storedText(bool value);
    QString storedText(int twips) const;

private:
    std::optional<QString> raw(Setting key) const;

    SettingsStore& store_;
    const LocaleText& loc_;
    Screen& screen_;
};

}  // namespace vq
