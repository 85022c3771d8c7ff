// The settings table: defaults, truth values, numbers, and what is stored.
#include "shell/settings_schema.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace {

using vq::SettingKey;

TEST(Settings, SwitchesReadTheirWordsNumbersAndDefaults) {
    vq::test::FakePlatform platform;
    const auto locale = vq::LocaleText::named("pt_BR");
    const vq::Settings settings(platform.settings, locale, platform.screen);
    struct Case {
        SettingKey key;
        const char* name;
        const char* stored;  // nullptr: absent
        bool expected;
    };
    const Case cases[] = {
        {SettingKey::Oculte, "Oculte", nullptr, false},
        {SettingKey::CalcEnter2, "CalcEnter2", nullptr, false},
        {SettingKey::Decimal, "Decimal", nullptr, true},
        {SettingKey::Visivel, "Visivel", nullptr, true},
        {SettingKey::CalcEnter2, "CalcEnter2", "True", true},
        {SettingKey::CalcEnter2, "CalcEnter2", "false", false},
        {SettingKey::Decimal, "Decimal", "0", false},
        {SettingKey::Decimal, "Decimal", "-1", true},
        {SettingKey::Decimal, "Decimal", "1,5", true},  // a number in the locale's form
        // Unreadable: the value that runs the switch's command.
        {SettingKey::Oculte, "Oculte", "sim", true},
        {SettingKey::CalcEnter2, "CalcEnter2", "", true},
        {SettingKey::Decimal, "Decimal", "talvez", false},
        {SettingKey::Visivel, "Visivel", "?", true},
    };
    for (const Case& c : cases) {
        platform.settings.values.clear();
        if (c.stored)
            platform.settings.values.insert(QStringLiteral("VQ/Configura/") + c.name, QString::fromUtf8(c.stored));
        EXPECT_EQ(settings.flag(c.key), c.expected) << c.name << " " << (c.stored ? c.stored : "absent");
    }
}

TEST(Settings, NumbersHaveTheirDefaultsAndAreStoredInTheLocalesForm) {
    vq::test::FakePlatform platform;
    const auto locale = vq::LocaleText::named("pt_BR");
    const vq::Settings settings(platform.settings, locale, platform.screen);
    EXPECT_EQ(settings.number(SettingKey::CalcHeight), 4000);
    EXPECT_EQ(settings.number(SettingKey::CalcTop), 0);
    EXPECT_EQ(settings.number(SettingKey::CalcLeft), 1920 * 15 - 320);
    ASSERT_TRUE(settings.save(SettingKey::CalcLeft, 28480.5));
    EXPECT_EQ(platform.settings.values.value("VQ/Configura/CalcLeft"), QStringLiteral("28480,5"));
    EXPECT_EQ(settings.number(SettingKey::CalcLeft), 28480.5);
    settings.save(SettingKey::CalcTop, true);
    EXPECT_EQ(platform.settings.values.value("VQ/Configura/CalcTop"), QStringLiteral("True"));
    EXPECT_EQ(settings.number(SettingKey::CalcTop), std::nullopt);  // stored, but no number
}

}  // namespace
