// "Save Tape As...": today's tape or a kept one as a file of the user's
// choosing, as plain text, CSV for spreadsheets or PDF.
#include "archive/save_tape.h"
#include "archive/tape_export.h"
#include "engine/frm_calcula.h"
#include "shell/settings_table.h"

#include <QDir>
#include <QFileInfo>

namespace vq {

namespace {

struct Type {
    Text name;
    const char* suffix;
};

// The order matters: the dialog gets the names in this order and answers with an index into it,
// and the switch in saveTapeAs takes 1 as CSV, 2 as PDF and the rest as text. A new type needs its
// case there.
const Type kTypes[] = {
    {{u"Text (*.txt)", u"Texto (*.txt)"}, ".txt"},
    {{u"CSV for spreadsheets (*.csv)", u"CSV para planilhas (*.csv)"}, ".csv"},
    {{u"PDF (*.pdf)", u"PDF (*.pdf)"}, ".pdf"},
};

}  // namespace

bool saveTapeAs(Services& services, const LocaleText& locale, Language language, const QString& tape,
                const QDate& day) {
    const auto tr = [language](const Text& text) { return text.in(language); };
    SettingsTable settings(services.settings, locale, services.screen);
    const QString folder = settings.text(Setting::PastaFita).value_or(QDir::homePath());
    QStringList types;
    for (const Type& t : kTypes) types << tr(t.name);
    const QString name = tr({u"tape-", u"fita-"}) + day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1String(".txt");
    const auto choice = services.userFiles.askSaveAs(tr({u" Save Tape As", u" Salvar Fita Como"}), folder, name, types);
    // Giving up the dialog returns false without a box, so false alone does not tell a cancelled
    // save from a failed one.
    if (!choice || choice->path.isEmpty()) return false;
    // An index outside the table falls back to 0, plain text, so the lookups below stay in range.
    int type = choice->type >= 0 && choice->type < int(std::size(kTypes)) ? choice->type : 0;
    QString path = choice->path;
    // A name typed with one of the types' endings asks for that type; one
    // without an ending gets the ending of the type chosen.
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix().toLower();
    bool named = false;
    // The ending typed wins over the type chosen: "march.CSV" with type 0 is written as CSV under
    // that very name. An ending not in the table is kept as part of the name, so "tape.old" with
    // type 2 becomes "tape.old.pdf".
    for (int i = 0; i < int(std::size(kTypes)); ++i)
        if (suffix == QLatin1String(kTypes[i].suffix)) {
            type = i;
            named = true;
        }
    if (!named) path += QLatin1String(kTypes[type].suffix);

    bool written = false;
    switch (type) {
    case 1: written = services.userFiles.write(path, tapeAsCsv(tape, locale)); break;
    // As the small-font print lays it out.
    case 2:
        written =
            services.userFiles.writePdf(path, QStringLiteral("\r\n\r\n") + tape, QStringLiteral("courier new"), 10);
        break;
    default: written = services.userFiles.write(path, tapeAsText(tape)); break;
    }
    if (!written) {
        services.boxes.message(tr({u"The tape could not be saved as ", u"Não foi possível salvar a fita como "}) +
                                   QDir::toNativeSeparators(path) + QLatin1Char('.') + QLatin1Char('\r') +
                                   tr({u"Check that the folder can be written and has free space; a file that was "
                                       u"there is unchanged.",
                                       u"Verifique se a pasta pode ser gravada e tem espaço livre; um arquivo que "
                                       u"já estava lá não foi alterado."}),
                               tr({u" Attention", u" Aviso"}), MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    // Reached only after a successful write, so a folder that failed is not the one offered next
    // time.
    settings.write(Setting::PastaFita, QFileInfo(path).absolutePath());
    return true;
}

void frmCalcula::mnuSalvar_Click() {
    // Comes before the call because the tape's text is read from the box in the next statement.
    // The result can be dropped: saveTapeAs reports a failed write itself.
    endTapeEdit();
    saveTapeAs(services(), loc_, pv_.language, txtFita.Text(), services().clock.now().date());
}

}  // namespace vq
