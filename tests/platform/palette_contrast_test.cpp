// The dark look is readable: every ink the forms draw on a ground of the
// dark palette reaches WCAG's 4.5:1 against it.
#include "platform/controls/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace vq;

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color c) {
    return 0.2126 * channel(int(c >> 16) & 0xff) + 0.7152 * channel(int(c >> 8) & 0xff) +
           0.0722 * channel(int(c) & 0xff);
}

double contrast(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PaletteContrast, TheFormulaMatchesWcagsOwnFigures) {
    EXPECT_NEAR(contrast(rgb(0, 0, 0), rgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrast(rgb(119, 119, 119), rgb(255, 255, 255)), 4.48, 0.01);  // #777 on white: just short
    EXPECT_NEAR(contrast(rgb(255, 0, 0), rgb(255, 255, 255)), 4.0, 0.01);
}

struct Pair {
    Role ink, ground;
    const char* where;
};

// Every text of the forms and the ground it stands on.
constexpr Pair kPairs[] = {
    {Role::TapeInk, Role::TapeBack, "the tape"},
    {Role::TapeInk, Role::EditingTape, "the tape while edited"},
    {Role::DisplayInk, Role::DisplayBack, "the displays"},
    {Role::NegativeInk, Role::DisplayBack, "a negative value"},
    {Role::DigitKeyInk, Role::Face, "the keypad's digits"},
    {Role::OperatorKeyInk, Role::Face, "the keypad's operators"},
    {Role::Ink, Role::Face, "labels, buttons, the back key"},
    {Role::MenuInk, Role::Face, "[Functions]"},
    {Role::LinkInk, Role::Face, "the maker's address"},
    {Role::Ink, Role::Field, "a field typed into, the earlier tapes' list"},
    {Role::Ink, Role::ReadOnlyField, "a dialog's result field"},
    {Role::Ink, Role::FieldLabel, "a dialog's field label"},
    {Role::TodayInk, Role::TodayBack, "today's date"},
};

TEST(PaletteContrast, EveryInkOfTheDarkLookReadsOnItsGround) {
    for (const Pair& p : kPairs) {
        const double ratio = contrast(darkPalette[p.ink], darkPalette[p.ground]);
        EXPECT_GE(ratio, 4.5) << p.where;
        // The dark look is dark: the grounds darker than their inks.
        EXPECT_LT(luminance(darkPalette[p.ground]), luminance(darkPalette[p.ink])) << p.where;
    }
}

// The tape stays the tape: a warm ground, blue ink, red negatives.
TEST(PaletteContrast, TheDarkTapeKeepsItsColoursCharacter) {
    const Color back = darkPalette[Role::TapeBack], ink = darkPalette[Role::TapeInk];
    const Color negative = darkPalette[Role::NegativeInk];
    const auto red = [](Color c) { return int(c >> 16) & 0xff; };
    const auto green = [](Color c) { return int(c >> 8) & 0xff; };
    const auto blue = [](Color c) { return int(c) & 0xff; };
    EXPECT_TRUE(red(back) > green(back) && green(back) > blue(back));  // amber
    EXPECT_GT(blue(ink), red(ink));
    EXPECT_GT(red(negative), green(negative));
    EXPECT_NE(darkPalette[Role::EditingTape], back);  // an edit shows
}

}  // namespace
