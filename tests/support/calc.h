#pragma once
// A started calculator on the fake platform, and a way to type at it.

#include "engine/frm_calcula.h"
#include "support/fakes.h"
#include "support/printers.h"

#include <memory>

namespace vq::test {

struct CalcOptions {
    const char* locale = "pt_BR";
    bool advanced = false;  // Enter adds
    bool cents = false;     // the fixed decimal symbol switched off
    const Palette* palette = &lightPalette;
};

class Calc {
public:
    explicit Calc(CalcOptions options = {});

    frmCalcula& form() { return *form_; }
    frmCalcula* operator->() { return form_.get(); }

    // Types keys as on the keyboard: each character is one keystroke;
    // '\r' is Enter, '\b' Backspace, control codes are Ctrl+letter.
    void type(const QString& keys);
    // The tape below its dated header line.
    QString tapeBody() const;
    // Lines joined as the tape holds them, each ended by CR LF.
    static QString lines(std::initializer_list<const char*> lines);

    FakePlatform platform;

private:
    LocaleText locale_;
    std::unique_ptr<frmCalcula> form_;
};

}  // namespace vq::test
