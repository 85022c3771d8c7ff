// Golden tapes: keys in, tape out, one file a case under tests/golden/.
#include "support/calc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vq::test::Calc;

namespace {

// The name becomes part of the test's name; the path is opened only when the test runs.
struct Golden {
    std::string name;
    QString path;
};

// GoogleTest finds this by argument type and prints the case name in messages in place of the raw
// bytes of the struct.
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

// Called while the tests are being registered, before any test body runs. VQ_GOLDEN_DIR has to be
// a string literal for QStringLiteral to accept it. Sorting by name keeps the order of the cases
// the same on every machine.
std::vector<Golden> goldenFiles() {
    std::vector<Golden> out;
    const QDir dir(QStringLiteral(VQ_GOLDEN_DIR));
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.tape")}, QDir::Files, QDir::Name))
        out.push_back({f.completeBaseName().toStdString(), f.filePath()});
    return out;
}

// Types the keys of a case: characters, escapes and named keys.
void typeKeys(Calc& calc, const QString& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        // Any escaped character other than r and b is typed as itself, so \{ and \^ give a plain
        // brace and caret. A backslash at the very end has nothing to escape and is typed as it
        // is.
        if (c == u'\\' && i + 1 < keys.size()) {
            const QChar e = keys[++i];
            calc.type(e == u'r' ? QStringLiteral("\r") : e == u'b' ? QStringLiteral("\b") : QString(e));
        } else if (c == u'^' && i + 1 < keys.size()) {
            // Control characters count from A as 1, so ^L and ^l both give 12.
            calc.type(QString(QChar(keys[++i].toUpper().unicode() - u'A' + 1)));
        } else if (c == u'{') {
            const qsizetype end = keys.indexOf(u'}', i);
            // A failed ASSERT leaves only this helper. The test is marked as failed, but the
            // caller still goes on to compare the tape.
            ASSERT_GT(end, i) << "an unclosed {";
            const QString name = keys.mid(i + 1, end - i - 1);
            // Stops on the closing brace; the loop's own step then moves past it.
            i = end;
            int code = 0;
            if (name.startsWith(u'F')) code = vq::vk::F1 + name.mid(1).toInt() - 1;
            if (name == QLatin1String("NumLock")) code = vq::vk::NumLock;
            if (name == QLatin1String("Escape")) code = vq::vk::Escape;
            ASSERT_NE(code, 0) << "an unknown key {" << name.toStdString() << "}";
            calc->injectKey(code, code == vq::vk::Escape ? 27 : 0);
        } else {
            calc.type(QString(c));
        }
    }
}

class GoldenTape : public testing::TestWithParam<Golden> {};

TEST_P(GoldenTape, Replays) {
    QFile file(GetParam().path);
    // Text mode turns \r\n into \n, so no line keeps a stray \r that would break the checks on its
    // end.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    vq::test::CalcOptions options;
    std::string locale = "pt_BR";
    QString keys, display, tape;
    // Switches once, at "tape:". From there to the end of the file every line belongs to the tape,
    // so the settings must come before it.
    bool inTape = false;
    for (const QString& line : lines) {
        if (inTape) {
            if (line.isEmpty()) continue;
            // The bars make blanks at both ends of a tape line visible and keep editors from
            // trimming them. The size check stops a lone bar from passing as both.
            ASSERT_TRUE(line.startsWith(u'|') && line.endsWith(u'|') && line.size() >= 2) << line.toStdString();
            tape += line.mid(1, line.size() - 2) + QStringLiteral("\r\n");
        } else if (line.startsWith(u'#') || line.trimmed().isEmpty()) {
        } else if (line == QLatin1String("tape:")) {
            inTape = true;
        } else {
            const qsizetype colon = line.indexOf(u':');
            ASSERT_GT(colon, 0) << line.toStdString();
            // Splits at the first colon, so the value may hold more of them. Trimming means that
            // keys cannot begin or end with a blank.
            const QString key = line.left(colon), value = line.mid(colon + 1).trimmed();
            if (key == QLatin1String("locale"))
                locale = value.toStdString();
            else if (key == QLatin1String("enter"))
                options.advanced = value == QLatin1String("advanced");
            else if (key == QLatin1String("cents"))
                options.cents = value == QLatin1String("yes");
            else if (key == QLatin1String("keys"))
                keys = value;
            else if (key == QLatin1String("display"))
                display = value;
            else
                FAIL() << "an unknown line: " << line.toStdString();
        }
    }
    // Taken only after the whole file is read, because a locale line may still change the string
    // up to that point.
    options.locale = locale.c_str();
    Calc calc(options);
    typeKeys(calc, keys);
    EXPECT_EQ(calc.tapeBody(), tape);
    // A case without a display line checks the tape alone.
    if (!display.isEmpty()) {
        EXPECT_EQ(calc->lblVisor[0].Caption(), display);
    }
}

// GoogleTest takes only letters, digits and underscores in these names and wants them unique, so
// the golden files must be named that way.
INSTANTIATE_TEST_SUITE_P(Golden, GoldenTape, testing::ValuesIn(goldenFiles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
