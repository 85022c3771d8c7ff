#include "platform/system_calculator.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The calculators found for a PATH, when `present` are the executable files.
struct Search {
    QStringList found;
    QStringList asked;  // every file name the search looked at
};

Search search(const char* path, QSet<QString> present) {
    Search s;
    s.found = vq::findSystemCalculators(QString::fromLatin1(path), [&](const QString& file) {
        s.asked << file;
        return present.contains(file);
    });
    return s;
}

TEST(FindSystemCalculators, PreferredFirstOncePerNameInPathOrder) {
    const Search s = search("/usr/local/bin:/usr/bin:/bin",
                            {"/usr/bin/xcalc", "/usr/local/bin/kcalc", "/usr/bin/kcalc", "/bin/gnome-calculator"});
    EXPECT_EQ(s.found, (QStringList{"/bin/gnome-calculator", "/usr/local/bin/kcalc", "/usr/bin/xcalc"}));
}

TEST(FindSystemCalculators, OnlyAbsoluteFoldersAreSearched) {
    // A program planted in the working folder or below it, reachable through an
    // empty, "." or relative entry, must never be the one that runs.
    const QSet<QString> planted = {"xcalc", "./xcalc", "bin/xcalc", "/xcalc", "/opt/calc/xcalc"};
    const struct {
        const char* path;
        QStringList found;
    } cases[] = {
        {"", {}},
        {":.:bin::./", {}},
        {"::/opt/calc/", {"/opt/calc/xcalc"}},
        {"/opt/calc/../calc//:.", {"/opt/calc/xcalc"}},
        {"/", {"/xcalc"}},
    };
    for (const auto& c : cases) {
        const Search s = search(c.path, planted);
        EXPECT_EQ(s.found, c.found) << c.path;
        for (const QString& file : s.asked) EXPECT_TRUE(file.startsWith('/')) << c.path << ": " << file.toStdString();
    }
}

TEST(FindSystemCalculators, RepeatedFoldersAreLookedAtOnce) {
    const Search s = search("/usr/bin:/usr/bin/:/usr//bin", {});
    EXPECT_EQ(s.asked.size(), vq::systemCalculatorNames().size());
}

}  // namespace
