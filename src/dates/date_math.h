#pragma once
// The date dialog's arithmetic as pure functions over the texts of its fields.
// No controls and no services: the dialog copies its fields into DateFields,
// calls these, and writes the result back (and shows the message, if any).
//
// Units are fixed: a year is 365 days, a month 30, a week 7. The only
// calendar knowledge is the difference of two dates and the leap-day scan.

#include "platform/locale/language.h"
#include "platform/locale/locale_text.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vq {

// What every date function needs to read and write a date field.
struct DateContext {
    const LocaleText& locale;
    bool DiaMes = true;  // the day is written before the month
    QDate today;         // from the clock; a day and month alone fall in its year
};

// The empty date field.
inline QString dateMask() { return QStringLiteral("__/__/____"); }

// "dd/mm/yyyy" when DiaMes, else "mm/dd/yyyy" ("/" is the locale's separator).
QString datePicture(bool DiaMes);
// A date written with the date picture: what every date field holds.
QString writeDate(const QDate& date, const DateContext& ctx);
// The date a field's text reads as, day and month in DiaMes order; a day and
// month alone fall in today's year, a short year follows LocaleText::readDate.
// Nothing for a text holding an underscore or an impossible date.
std::optional<QDate> readFieldDate(const QString& text, const DateContext& ctx);

// What ValidaData does with a field's text when the field is left.
struct DateCheck {
    enum Kind {
        Valid,  // text is the date written with the date picture
        Empty,  // nothing was typed: text is the mask, no message
        Wrong,  // warn "Date Wrong.", text is the mask, focus back to the field
    };
    Kind kind = Empty;
    QString text;  // the field's new text
};
// The unfilled rest of a partly typed field is blanked first, so "12/05/____"
// gains today's year and "31/02/2023" or "1_/__/____" is Wrong.
DateCheck validateDateText(const QString& text, const DateContext& ctx);
// "Data informada incorreta." / "Date Wrong."
QString dateWrongMessage(Language language);

// The number of 29 Februaries after `from` and up to `to`, found by stepping
// a year at a time. 0 when from > to.
int leapDayScan(const QDate& from, const QDate& to);

// The span typed into the span fields, in days: 365, 30 and 7 days a unit.
double spanInDays(double anos, double meses, double semanas, double dias);
// initial + days (the whole part of days). Nothing when the result leaves the
// years a date field can hold (1 to 9999).
std::optional<QDate> finalDate(const QDate& initial, double days);

// The four buttons of the dialog, cmdCalcula(0) to cmdCalcula(3).
enum class SplitUnit { Years = 0, Months = 1, Weeks = 2, Days = 3 };

struct SpanSplit {
    qint64 anos = 0, meses = 0, semanas = 0, dias = 0;
};
// Splits a span of days in the unit of the button. Years first take out the
// leap days (only when days > 364); a remainder of 360 to 364 days gives 11
// months, never 12 (divided by 31, taken out at 30 a month); exactly 7 days
// left over become one week.
SpanSplit splitSpan(SplitUnit unit, qint64 days, int leapDays = 0);

// The dialog's fields, by their control names.
struct DateFields {
    std::array<QString, 2> txtData{dateMask(), dateMask()};  // initial, final
    QString txtAnos, txtMeses, txtSemanas, txtDias;
    QString lblBissextos;  // the leap-day count; hidden when it reads as 0
};

struct DateCalculation {
    enum Result {
        Done,               // focus to txtData(0)
        InitialAfterFinal,  // warn, focus stays where it is
        FieldsWrong,        // warn, focus to txtData(0)
    };
    DateFields fields;  // written back whatever the result: a failed step keeps
                        // what the steps before it wrote
    Result result = Done;
};
// A press of cmdCalcula(unit). Expects both date fields already through
// ValidaData (each a date or the mask). With a final date the typed spans are
// ignored and recomputed from the two dates; without one the final date is
// the initial date plus the typed span (typed years also cross their leap
// days, so years alone land on the same day and month).
DateCalculation calculateDates(SplitUnit unit, DateFields fields, const DateContext& ctx);
// The warning for InitialAfterFinal or FieldsWrong; "" for Done.
QString calculationMessage(DateCalculation::Result result, Language language);

// The report posted onto the tape when the dialog closes (txtData(0) already
// through ValidaData), as tape lines without line ends and without the
// separator that closes the block: the final and the initial date, then one
// line per non-zero span field (years, months, weeks, days). Empty when there
// is nothing to post: a date missing, equal dates, or every span zero or empty.
QStringList dateTapeReport(const DateFields& fields, const DateContext& ctx, Language language);

}  // namespace vq
