#pragma once
// One user's machine on the fakes: its settings, data folder and clock stay
// while the calculator is started and closed on it, again and again.

#include "engine/frm_calcula.h"
#include "support/fakes.h"

#include <memory>

namespace vq::test {

class Machine {
public:
    explicit Machine(const char* localeName = "pt_BR") : locale(LocaleText::named(QString::fromLatin1(localeName))) {}

    // Starts the program as the user does: load, first resize, activation.
    frmCalcula& start() {
        form = std::make_unique<frmCalcula>(fakes.services, locale);
        fakes.windows.show(*form);
        return *form;
    }
    // Escape, as the user closes it; the about box of the day's first close
    // is answered No.
    void close() {
        if (form->lblMenu.Tag == QLatin1String("1") && form->txtFita.Tag.isEmpty())
            fakes.boxes.answers.push_back(MsgResult::No);
        form->injectKey(vk::Escape, 27);
    }

    void setting(const char* key, const QString& value) {
        fakes.settings.save(QStringLiteral("VQ"), QStringLiteral("Configura"), QString::fromLatin1(key), value);
    }
    std::optional<QString> setting(const char* key) {
        return fakes.settings.get(QStringLiteral("VQ"), QStringLiteral("Configura"), QString::fromLatin1(key));
    }
    void type(const char* keys) {
        for (QChar k : QString::fromUtf8(keys)) {
            if (k == u'\r')
                form->injectKey(vk::Return, 13);
            else
                form->injectChar(k);
        }
    }
    QByteArray tapeFile(const char* name = "calculadora.fita") {
        return fakes.files.files.value(QString::fromLatin1(name));
    }
    bool hasFile(const char* name) { return fakes.files.files.contains(QString::fromLatin1(name)); }

    FakePlatform fakes;
    LocaleText locale;
    std::unique_ptr<frmCalcula> form;
};

}  // namespace vq::test
