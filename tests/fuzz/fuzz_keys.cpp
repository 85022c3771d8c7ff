// Key sequences at the main window, as a user could type them: the first
// byte picks the locale and the Enter and cents modes, every other byte one
// key of those a user can press here (Escape, which closes the window, and
// the F-keys that start another program are left out). Boxes are answered
// Yes, or No when the first byte says so; dialogs are closed as soon as they
// are up. After every key the tape's
// lines are 21 characters (on a tape nobody edited) and the display and the running total read as
// numbers.
#include "fuzz_common.h"

#include "support/calc.h"

#include <QStringList>

namespace {

using vq::test::Calc;

struct Key {
    int code;
    int ascii;  // 0: injectChar(code)
    int shift;
};

constexpr int kChar = -1;

// Characters by injectChar, the rest by their key code and character.
const Key kKeys[] = {
    {'0', kChar, 0},      {'1', kChar, 0},
    {'2', kChar, 0},      {'3', kChar, 0},
    {'4', kChar, 0},      {'5', kChar, 0},
    {'6', kChar, 0},      {'7', kChar, 0},
    {'8', kChar, 0},      {'9', kChar, 0},
    {',', kChar, 0},      {'.', kChar, 0},
    {'+', kChar, 0},      {'-', kChar, 0},
    {'*', kChar, 0},      {'/', kChar, 0},
    {'=', kChar, 0},      {'%', kChar, 0},
    {'"', kChar, 0},      {vq::vk::Return, 13, 0},
    {vq::vk::Back, 8, 0}, {'A', 1, 2},
    {'C', 3, 2},          {'G', 7, 2},
    {'J', 10, 2},         {'L', 12, 2},
    {'P', 16, 2},         {'T', 20, 2},
    {vq::vk::F1, 0, 0},   {vq::vk::F2, 0, 0},
    {vq::vk::F3, 0, 0},   {vq::vk::F5, 0, 0},
    {vq::vk::F8, 0, 0},   {vq::vk::NumLock, 0, 0},
};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

// Comment lines typed while editing the tape (F2) are as long as the user
// made them, so the widths are checked only on a tape nobody edited.
void checkTape(Calc& calc, bool edited) {
    using vq::fuzz::check;
    vq::frmCalcula& f = calc.form();
    if (!f.txtFita.Locked) return;  // an edit in progress
    const QStringList lines = f.txtFita.Text().split(QStringLiteral("\r\n"));
    check(lines.last().isEmpty(), "the tape does not end with a line break", f.txtFita.Text());
    for (qsizetype i = 0; i + 1 < lines.size() && !edited; ++i) {
        check(lines[i].size() == 21, "a tape line is not 21 characters", lines[i]);
    }
    if (f.mnuTempo.Checked) return;  // the display shows a duration then
    check(f.locale().readsAsNumber(f.lblVisor[0].Caption()), "the display is no number", f.lblVisor[0].Caption());
    check(f.locale().readsAsNumber(f.lblTotal.Caption()), "the running total is no number", f.lblTotal.Caption());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    vq::test::CalcOptions options;
    options.locale = vq::fuzz::localeName(data[0]);
    options.advanced = data[0] & 0x08;
    options.cents = data[0] & 0x10;
    Calc calc(options);
    calc.platform.boxes.defaultAnswer = (data[0] & 0x20) ? vq::MsgResult::No : vq::MsgResult::Yes;
    bool edited = false;
    for (std::size_t i = 1; i < size; ++i) {
        const Key& k = kKeys[data[i] % kKeyCount];
        edited = edited || k.code == vq::vk::F2;
        calc.platform.windows.whileModal = [&calc](vq::Form& dialog) { calc.platform.windows.close(dialog); };
        if (k.ascii == kChar)
            calc->injectChar(QChar(k.code));
        else
            calc->injectKey(k.code, k.ascii, k.shift);
        checkTape(calc, edited);
    }
    return 0;
}
