// The day's tape file: restored at the start (a file of an earlier day is
// kept in the archive), written at every total and at the close.
#include "engine/frm_calcula.h"
#include "shell/tape_archive.h"
#include "shell/tape_file.h"

#include <utility>

namespace vq {

void frmCalcula::restoreTape() {
    Files& files = services().files;
    const QString name = tapeFileName(txtFita.Tag);
    const bool second = secondInstance();
    const QDate today = services().clock.now().date();
    // A file set aside beside the tape by an earlier version joins the kept tapes.
    if (files.exists(tapeFileAside(txtFita.Tag)))
        archiveTapeFile(files, tapeFileAside(txtFita.Tag), {}, today, second, true);
    const auto bytes = files.read(name);
    if (!bytes) {
        showAboutAtClose();
        return;
    }
    const TapeFileContents file = readTapeFile(*bytes, loc_, today);
    const QDate day = tapeFileDate(file.record.date, loc_, today);
    if (file.day != TapeFileContents::Day::Today) {
        showAboutAtClose();
        // Another day's file, or one that cannot be read, may hold the only
        // copy of someone's work: it is kept, never deleted.
        archiveTapeFile(files, name, day, today, second, file.day == TapeFileContents::Day::Unreadable);
        return;
    }
    if (!file.stateValid) archiveCopy(files, *bytes, day, second, true);

    // The tape first, while the entry still reads zero: its change handling
    // then computes nothing, and each later field overwrites what the change
    // handling of its control did.
    const TapeRecord& r = file.record;
    txtFita.SetText(r.tape);
    if (!file.stateValid) return;  // the reset of the start-up stands
    lblTotal.SetCaption(r.runningTotal);
    Tag = r.pendingOperator;
    txtEntrada.SetText(r.entry);
    lblVisor[0].SetCaption(r.display);
    lblVisor[1].SetCaption(r.counter);
}

void frmCalcula::saveTapeFile(bool warn) {
    TapeRecord r;
    r.date = loc_.shortDate(services().clock.now().date());
    r.tape = txtFita.Text();
    r.runningTotal = lblTotal.Caption();
    r.pendingOperator = Tag;
    r.entry = txtEntrada.Text();
    r.display = lblVisor[0].Caption();
    r.counter = lblVisor[1].Caption();
    // The write replaces the file whole or not at all.
    if (services().files.write(tapeFileName(txtFita.Tag), r.encode()) || writeFailureShown_ || !warn) return;
    writeFailureShown_ = true;
    const QString cr = QStringLiteral("\r");
    services().boxes.message(tr({u"The list of today's calculations could not be saved.",
                                 u"Não foi possível gravar a lista de cálculos de hoje."}) +
                                 cr +
                                 tr({u"Check the free disk space and that the program's data folder can be written.",
                                     u"Verifique o espaço livre no disco e se a pasta de dados do programa pode ser "
                                     "gravada."}),
                             tr({u" Attention", u" Aviso"}), MsgIcon::Warning, MsgButtons::Ok);
}

void frmCalcula::afterEvent() {
    if (std::exchange(totalToSave_, false) && !mnuTempo.Checked) saveTapeFile();
}

}  // namespace vq
