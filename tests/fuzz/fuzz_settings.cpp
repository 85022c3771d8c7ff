// The settings as the start-up reads them: any stored text for each of the
// seven keys, in every locale. The start-up never fails, the window lies on
// the screen with a sane height, and the close writes texts that read back
// as they were meant.
#include "fuzz_common.h"

#include "support/calc.h"

#include <QList>

namespace {

const char* const kKeys[] = {"CalcHeight", "CalcTop", "CalcLeft", "Oculte", "CalcEnter2", "Decimal", "Visivel"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::fuzz;
    if (size < 1) return 0;
    vq::test::FakePlatform platform;
    // The stored texts, one per key, separated by NUL bytes; a key whose text
    // is missing is absent from the store.
    const QList<QByteArray> texts =
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\0');
    for (qsizetype i = 0; i < texts.size() && i < qsizetype(std::size(kKeys)); ++i)
        platform.settings.save(QStringLiteral("VQ"), QStringLiteral("Configura"), QString::fromLatin1(kKeys[i]),
                               QString::fromUtf8(texts[i]));

    const vq::LocaleText& locale = localeFor(data[0]);
    vq::frmCalcula form(platform.services, locale);
    platform.windows.show(form);

    const int screenWidth = platform.screen.widthTwips(), screenHeight = platform.screen.heightTwips();
    check(form.Left >= 0 && form.Left + 3300 <= screenWidth, "the window is placed off the screen's width",
          QString::number(form.Left));
    check(form.Top >= 0 && form.Top + form.Height <= screenHeight, "the window is placed off the screen's height",
          QString::number(form.Top) + u' ' + QString::number(form.Height));
    check(form.Height > 0, "an impossible window height", QString::number(form.Height));
    check(form.mnuEnter.Checked != form.mnuIgual.Checked, "both or neither Enter mode checked");

    // The close writes the switches as the words and the placement as numbers.
    platform.boxes.answers.push_back(vq::MsgResult::No);  // the day's about box
    platform.windows.close(form);
    for (const char* key : {"Oculte", "CalcEnter2", "Decimal", "Visivel"}) {
        const auto v =
            platform.settings.get(QStringLiteral("VQ"), QStringLiteral("Configura"), QString::fromLatin1(key));
        check(v && (*v == QLatin1String("True") || *v == QLatin1String("False")), "a switch written as no word",
              v.value_or(QString()));
    }
    for (const char* key : {"CalcHeight", "CalcTop", "CalcLeft"}) {
        const auto v =
            platform.settings.get(QStringLiteral("VQ"), QStringLiteral("Configura"), QString::fromLatin1(key));
        check(v && locale.readsAsNumber(*v), "a dimension written as no number", v.value_or(QString()));
    }
    return 0;
}
