#include "engine/frm_calcula.h"

#include <gtest/gtest.h>

namespace {

TEST(ConverteTempo, DurationsAndSeconds) {
    const auto pt = vq::LocaleText::named("pt_BR");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"01:30:45", "5445"}, {"00:99:99", "6039"}, {"123:45:67", "445567"}, {"-00:10:00", "-600"},
        {"5445", "01:30:45"}, {"8.160,00", "02:16:00"}, {"360000", "100:00:00"}, {"-600", "-00:10:00"},
        {"abc", ""},          {"-x", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vq::ConverteTempo(QString::fromLatin1(c.in), pt), QString::fromLatin1(c.out)) << c.in;
}

}  // namespace
