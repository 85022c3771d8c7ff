// The watcher's tick fed through the fake clipboard: any copied text, in
// every locale and both Enter modes, taken by a started calculator. The
// tick never fails, every tape line it makes is 21 characters, and the
// display and the running total read as numbers afterwards.
#include "fuzz_common.h"

#include "support/calc.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vq::fuzz;
    if (size < 1) return 0;
    vq::test::CalcOptions options;
    options.locale = localeName(data[0]);
    options.advanced = data[0] & 0x08;
    options.cents = data[0] & 0x10;
    vq::test::Calc calc(options);
    // The full tape's question and the invalid selection's box may come up.
    calc.platform.boxes.defaultAnswer = vq::MsgResult::No;

    calc.platform.clipboard.content = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    vq::frmCalcula& f = calc.form();
    f.timerTick(f.Timer1);
    // A second tick finds the calculator's own output and takes nothing more.
    const QString tape = f.txtFita.Text();
    f.timerTick(f.Timer1);
    check(f.txtFita.Text() == tape, "a second tick took the calculator's own output again",
          calc.platform.clipboard.content.value_or(QString()));

    const QStringList lines = tape.split(QStringLiteral("\r\n"));
    check(lines.last().isEmpty(), "the tape does not end with a line break", tape);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        check(lines[i].size() == 21, "a tape line is not 21 characters", lines[i]);
    check(f.locale().readsAsNumber(f.lblVisor[0].Caption()), "the display is no number", f.lblVisor[0].Caption());
    check(f.locale().readsAsNumber(f.lblTotal.Caption()), "the running total is no number", f.lblTotal.Caption());
    return 0;
}
