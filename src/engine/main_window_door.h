#pragma once
// What a dialog may ask of the main window that opened it, and no more: its
// services, look, language and locale, where it stands, and the few things a
// dialog does to the calculation (close it, post a report onto the tape, use
// the tape's own tools on a tape of its own). A dialog holds this, never the
// main window, so it cannot reach the main window's controls or variables.

#include "platform/controls/controls.h"
#include "platform/controls/palette.h"
#include "platform/locale/language.h"
#include "platform/locale/locale_text.h"
#include "platform/services.h"

#include <QStringList>

namespace vq {

class Form;

class MainWindowDoor {
public:
    virtual Services& services() const = 0;
    virtual const Palette& palette() const = 0;
    virtual Language language() const = 0;
    virtual const LocaleText& locale() const = 0;
    // The process-wide values: SepDecimal, DiaMes, QuebraLinha.
    virtual const QString& decimalSeparator() const = 0;
    virtual bool dayBeforeMonth() const = 0;
    virtual const QString& lineBreak() const = 0;
    // The main window's place in twips; a dialog opens over it.
    virtual int windowLeft() const = 0;
    virtual int windowTop() const = 0;
    // The zoom it is drawn at, in percent; a dialog opens at it too.
    virtual int windowZoom() const = 0;
    virtual void keepNumLockOn() = 0;

    // Closes a running calculation with its total; a tape already closed by
    // "=" is left alone.
    virtual void closeRunningCalculation() = 0;
    // Appends lines to the tape, then the separator line; OfferToClear first
    // asks to clear a full tape.
    enum class TapeLimit { Ignore, OfferToClear };
    virtual void postReport(const QStringList& lines, TapeLimit limit = TapeLimit::Ignore) = 0;
    // A report that ends the calculation: a number typed before the dialog
    // opened is dropped, the running calculation closes with a total, the
    // lines follow (offering to clear a full tape), and the calculation
    // starts afresh.
    virtual void postClosingReport(const QStringList& lines) = 0;

    // The tape's tools on a tape a dialog shows.
    virtual void styleTape(TextBox& tape) const = 0;
    virtual void copyText(const QString& text) = 0;
    virtual void findInTape(Form& owner, TextBox& tape, QString& searched) = 0;
    virtual void printTape(const QString& tape, int Index) = 0;

protected:
    ~MainWindowDoor() = default;
};

}  // namespace vq
