#pragma once
// The program's colours by the part they play. A form asks its palette for a
// role; which colour that is belongs to the look in use. The light palette
// holds the design's colours, the dark one their counterparts for dark
// desktops.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vq {

using Color = std::uint32_t;  // 0xRRGGBB
constexpr Color rgb(int r, int g, int b) { return (Color(r & 0xff) << 16) | (Color(g & 0xff) << 8) | Color(b & 0xff); }

enum class Role {
    Face,            // a window's and a button's face, a frame's ground
    Ink,             // ordinary text, and the keypad's back key
    Field,           // a field the user types into
    TapeBack,        // the tape as it stands, locked
    EditingTape,     // the tape's ground while it is edited
    TapeInk,         // the tape's lines
    DisplayBack,     // the value display and the item counter
    DisplayInk,      // a value shown, zero or more
    NegativeInk,     // a value shown below zero
    DigitKeyInk,     // the keypad's digits, comma, sign, percent and equals
    OperatorKeyInk,  // the keypad's four operators
    MenuInk,         // the "[Functions]" label
    LinkInk,         // the maker's address
    ReadOnlyField,   // a result field of a dialog: shown, never typed into
    FieldLabel,      // a dialog's label that names a field beside it
    TodayBack,       // the date dialog's line with today's date
    TodayInk,
    Count
};

struct PaletteRow {
    Role role;
    Color color;
};

// One colour for every role, rows in the order of Role: the compiler checks
// the order, so a table that misses or swaps a role does not build.
struct Palette {
    std::array<PaletteRow, std::size_t(Role::Count)> rows;

    constexpr Color operator[](Role role) const { return rows[std::size_t(role)].color; }

    constexpr bool inRoleOrder() const {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].role != Role(i)) return false;
        return true;
    }
};

inline constexpr Palette lightPalette{{{
    {Role::Face, rgb(236, 233, 216)},
    {Role::Ink, rgb(0, 0, 0)},
    {Role::Field, rgb(255, 255, 255)},
    {Role::TapeBack, rgb(255, 192, 128)},
    {Role::EditingTape, rgb(255, 255, 255)},
    {Role::TapeInk, rgb(0, 0, 255)},
    {Role::DisplayBack, rgb(255, 224, 192)},
    {Role::DisplayInk, rgb(0, 0, 255)},
    {Role::NegativeInk, rgb(255, 0, 0)},
    {Role::DigitKeyInk, rgb(0, 0, 255)},
    {Role::OperatorKeyInk, rgb(255, 0, 0)},
    {Role::MenuInk, rgb(0, 0, 128)},
    {Role::LinkInk, rgb(0, 0, 255)},
    {Role::ReadOnlyField, rgb(192, 255, 255)},
    {Role::FieldLabel, rgb(192, 255, 255)},
    {Role::TodayBack, rgb(255, 255, 255)},
    {Role::TodayInk, rgb(0, 0, 255)},
}}};
static_assert(lightPalette.inRoleOrder());

// The tape keeps its identity on a dark desktop: a dark amber ground with
// light blue ink, displays and keypad in dark counterparts, negatives and
// operators a light red; a field being edited or typed into is the plain
// field colour, as white is in the light look. Every ink reads at 4.5:1 or
// better on its ground.
inline constexpr Palette darkPalette{{{
    {Role::Face, rgb(43, 42, 39)},
    {Role::Ink, rgb(230, 230, 226)},
    {Role::Field, rgb(28, 28, 28)},
    {Role::TapeBack, rgb(59, 42, 18)},
    {Role::EditingTape, rgb(28, 28, 28)},
    {Role::TapeInk, rgb(156, 203, 255)},
    {Role::DisplayBack, rgb(47, 36, 24)},
    {Role::DisplayInk, rgb(156, 203, 255)},
    {Role::NegativeInk, rgb(255, 143, 143)},
    {Role::DigitKeyInk, rgb(156, 203, 255)},
    {Role::OperatorKeyInk, rgb(255, 143, 143)},
    {Role::MenuInk, rgb(185, 195, 255)},
    {Role::LinkInk, rgb(156, 203, 255)},
    {Role::ReadOnlyField, rgb(18, 60, 64)},
    {Role::FieldLabel, rgb(18, 60, 64)},
    {Role::TodayBack, rgb(28, 28, 28)},
    {Role::TodayInk, rgb(156, 203, 255)},
}}};
static_assert(darkPalette.inRoleOrder());

// Two palettes give the same roles one colour: a colour shown in one look
// then names its roles in the other, so a form changes look by its colours.
constexpr bool sameColourSharing(const Palette& a, const Palette& b) {
    for (std::size_t i = 0; i < a.rows.size(); ++i)
        for (std::size_t j = 0; j < a.rows.size(); ++j)
            if ((a.rows[i].color == a.rows[j].color) != (b.rows[i].color == b.rows[j].color)) return false;
    return true;
}
static_assert(sameColourSharing(lightPalette, darkPalette));

// No colour of one look is a colour of the other, so a colour tells its look.
constexpr bool noColourInCommon(const Palette& a, const Palette& b) {
    for (const PaletteRow& x : a.rows)
        for (const PaletteRow& y : b.rows)
            if (x.color == y.color) return false;
    return true;
}
static_assert(noColourInCommon(lightPalette, darkPalette));

// A colour of one palette as the other shows its roles; any other colour stays.
constexpr Color recoloured(Color c, const Palette& from, const Palette& to) {
    for (std::size_t i = 0; i < from.rows.size(); ++i)
        if (from.rows[i].color == c) return to.rows[i].color;
    return c;
}

}  // namespace vq
