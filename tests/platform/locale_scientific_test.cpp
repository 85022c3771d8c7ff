// The scientific form the display falls back to past 18 digits, and reading it.
#include "platform/locale/locale_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using vq::LocaleText;

LocaleText loc(const char* name) { return LocaleText::named(QString::fromLatin1(name)); }

TEST(LocaleScientific, AsManyDigitsAsFit) {
    struct Case {
        const char* locale;
        double value;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"pt_BR", 9.999999998e19, 18, "9,999999998E+19"},
        {"pt_BR", 1e20, 18, "1E+20"},
        {"en_US", 1.23456789012345678e20, 18, "1.234567890123E+20"},   // 13 digits fit
        {"en_US", -1.23456789012345678e20, 18, "-1.23456789012E+20"},  // the sign takes one
        {"en_US", 9.9999999999999e19, 18, "1E+20"},                    // rounding carries
        {"pt_BR", 1.5e300, 18, "1,5E+300"},
        {"pt_BR", 1.5e-7, 18, "1,5E-07"},
        {"pt_BR", 1.23456789012345e20, 40, "1,23456789012345E+20"},  // never past 15 digits
        {"pt_BR", 1.23456e20, 4, "1E+20"},                           // the shortest when none fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(loc(c.locale).scientific(c.value, c.width).toStdString(), c.expected);
    }
}

TEST(LocaleScientific, ReadsBack) {
    struct Case {
        const char* locale;
        const char* text;
        std::optional<double> expected;
    };
    const std::optional<double> fails;
    const Case cases[] = {
        {"pt_BR", "9,999999998E+19", 9.999999998e19},
        {"pt_BR", "-9,999999998E+19", -9.999999998e19},
        {"pt_BR", "1E+20", 1e20},
        {"pt_BR", "1,5E-07", 1.5e-7},
        {"en_US", "1.5E20", 1.5e20},
        {"pt_BR", "1.5E+20", 15e20},  // grouping, as anywhere in the integer part
        {"pt_BR", "E+20", fails},
        {"pt_BR", "1E", fails},
        {"pt_BR", "1E+", fails},
        {"pt_BR", "1E+2,5", fails},
        {"pt_BR", "1E+999", fails},  // no finite number
        {"pt_BR", "1e+20", fails},   // only the form the display writes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        EXPECT_EQ(loc(c.locale).value(QString::fromUtf8(c.text)), c.expected);
    }
}

}  // namespace
