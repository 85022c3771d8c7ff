/*
 * Runs a calculator form on the in-memory platform so that tests can type at it and read its tape.
 * Options are stored as settings before the form is built and shown; typed text then reaches that
 * form as key or character events.
 */
#include "support/calc.h"

namespace vq::test {

Calc::Calc(CalcOptions options) : locale_(LocaleText::named(QString::fromLatin1(options.locale))) {
    // The modes come as a user's settings, through the start-up.
    const auto set = [&](const char* key, const char* value) {
        platform.settings.save(QStringLiteral("VQ"), QStringLiteral("Configura"), QString::fromLatin1(key),
                               QString::fromLatin1(value));
    };
    if (options.advanced) set("CalcEnter2", "True");
    if (options.cents) set("Decimal", "False");
    form_ = std::make_unique<frmCalcula>(platform.services, locale_, *options.palette);
    platform.windows.show(*form_);
}

void Calc::type(const QString& keys) {
    for (QChar ch : keys) {
        const char16_t c = ch.unicode();
        // Return (13) and Backspace (8) also lie between 1 and 26, so they are tested before the
        // Ctrl+letter range, where 16 becomes 'P'.
        if (c == u'\r')
            form_->injectKey(vk::Return, 13);
        else if (c == u'\b')
            form_->injectKey(vk::Back, 8);
        else if (c >= 1 && c <= 26)
            form_->injectKey('A' + c - 1, c, 2);
        else
            form_->injectChar(ch);
    }
}

QString Calc::tapeBody() const {
    const QString& tape = form_->txtFita.Text();
    // The +2 skips the CR LF; a tape with no line end comes back whole.
    const qsizetype end = tape.indexOf(QStringLiteral("\r\n"));
    return end < 0 ? tape : tape.mid(end + 2);
}

QString Calc::lines(std::initializer_list<const char*> lines) {
    QString out;
    for (const char* line : lines) out += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return out;
}

}  // namespace vq::test
