/*
 * Turns the texts of the date dialog's fields into a final date, a span split into units, a
 * warning or lines for the tape. Texts become dates through readFieldDate and go back through
 * writeDate, both ordered by the same DiaMes flag. calculateDates drives the rest: spanInDays and
 * finalDate supply a missing final date, leapDayScan corrects spans of whole years, and splitSpan
 * breaks the days down. Nothing is kept between calls, so each result depends on the arguments
 * alone.
 */
#include "dates/date_math.h"

#include "engine/tape_line.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

// spanInDays and splitSpan share these lengths, so a typed span splits back into the same units: 1
// year, 2 months, 1 week and 3 days make 435 days and, without leap days, return as 1, 2, 1 and 3.
constexpr int kDaysPerYear = 365;
constexpr int kDaysPerMonth = 30;
constexpr int kDaysPerWeek = 7;

// A span field's value; a field that does not read as a number was set to "0".
double spanValue(const QString& text, const DateContext& ctx) { return ctx.locale.value(text).value_or(0); }

}  // namespace

QString datePicture(bool DiaMes) { return DiaMes ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("mm/dd/yyyy"); }

QString writeDate(const QDate& date, const DateContext& ctx) {
    return ctx.locale.formatDate(date, datePicture(ctx.DiaMes));
}

// An underscore marks a place not yet typed, so the text is refused before the locale can try to
// read it.
std::optional<QDate> readFieldDate(const QString& text, const DateContext& ctx) {
    if (text.contains(u'_')) return std::nullopt;
    return ctx.locale.readDate(text, ctx.DiaMes, ctx.today);
}

DateCheck validateDateText(const QString& text, const DateContext& ctx) {
    QString t = text;
    // Blank what was not typed, so that a day and month alone can still read
    // as a date; an underscore in the first place is left for the checks below.
    const qsizetype underscore = t.indexOf(u'_');
    // "12/05/____" has its first underscore at 6, so six characters are kept and four blanks
    // added. The max keeps the blank count from going negative in a text longer than the mask.
    if (underscore > 0) t = t.left(underscore) + QString(std::max<qsizetype>(0, 10 - underscore), u' ');

    if (const auto date = readFieldDate(t, ctx)) return {DateCheck::Valid, writeDate(*date, ctx)};
    // The untouched mask gets this far because its underscore is at 0 and was not blanked.
    if (t == dateMask()) return {DateCheck::Empty, dateMask()};
    return {DateCheck::Wrong, dateMask()};
}

QString dateWrongMessage(Language language) { return Text(u"Date Wrong.", u"Data informada incorreta.").in(language); }

// A 29 February equal to `from` is not counted, while one equal to `to` is.
int leapDayScan(const QDate& from, const QDate& to) {
    int count = 0;
    QDate probe = from;
    while (probe.isValid() && probe <= to) {
        const int year = probe.year();
        const QDate feb28(year, 2, 28);
        if (feb28 > to) break;
        // Each step looks at the one 29 February the coming year can cross: this year's when the
        // probe stands on or before 28 February, otherwise next year's.
        bool counted;
        if (probe <= feb28)
            counted = QDate::isLeapYear(year) && QDate(year, 2, 29) <= to;
        else
            counted = probe < to && QDate::isLeapYear(year + 1) && QDate(year + 1, 2, 29) <= to;
        if (counted) ++count;
        // A step that crossed a 29 February is a day longer, so the probe keeps
        // its day and month.
        probe = probe.addDays(kDaysPerYear + (counted ? 1 : 0));
    }
    return count;
}

double spanInDays(double anos, double meses, double semanas, double dias) {
    return anos * kDaysPerYear + meses * kDaysPerMonth + semanas * kDaysPerWeek + dias;
}

std::optional<QDate> finalDate(const QDate& initial, double days) {
    if (!initial.isValid() || !std::isfinite(days)) return std::nullopt;
    // Far past 9999 years either way; keeps the conversion below defined.
    if (std::fabs(days) > 1e7) return std::nullopt;
    // floor rounds towards the earlier day: half a year is 182.5 days and adds 182, while -0.5
    // goes back one day.
    const QDate date = initial.addDays(static_cast<qint64>(std::floor(days)));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) return std::nullopt;
    return date;
}

SpanSplit splitSpan(SplitUnit unit, qint64 days, int leapDays) {
    SpanSplit split;
    qint64 rest = days;
    // The unit picks where the chain starts, and each case hands its remainder to the next smaller
    // one. Units above the start stay 0.
    switch (unit) {
    case SplitUnit::Years:
        // From 01/01/2024 to 01/01/2025 is 366 days with one leap day; taking it out leaves 365,
        // exactly one year.
        if (rest > 364) rest -= leapDays;
        split.anos = rest / kDaysPerYear;
        rest -= split.anos * kDaysPerYear;
        [[fallthrough]];
    case SplitUnit::Months: {
        // 360 to 364 days would make 12 months of 30 days: keep it at 11.
        const qint64 divisor = rest > 359 && rest < 365 ? 31 : kDaysPerMonth;
        split.meses = rest / divisor;
        // Months are taken out at 30 days even when the divisor was 31: 364 days give 11 months
        // and leave 34, which become 4 weeks and 6 days.
        rest -= split.meses * kDaysPerMonth;
        [[fallthrough]];
    }
    case SplitUnit::Weeks:
        split.semanas = rest / kDaysPerWeek;
        rest -= split.semanas * kDaysPerWeek;
        [[fallthrough]];
    case SplitUnit::Days: break;
    }
    split.dias = rest;
    // The weeks step leaves at most 6, so this applies only when the split starts at Days: 7 days
    // become one week, but 8 stay 8 days.
    if (split.dias == kDaysPerWeek) {
        split.dias = 0;
        ++split.semanas;
    }
    return split;
}

DateCalculation calculateDates(SplitUnit unit, DateFields fields, const DateContext& ctx) {
    DateFields& f = fields;
    // Copies the fields as they stand at the moment of the call, so a failure still returns the
    // zeros and the final date written before it.
    const auto stop = [&f](DateCalculation::Result result) { return DateCalculation{f, result}; };
    QString* const spans[] = {&f.txtAnos, &f.txtMeses, &f.txtSemanas, &f.txtDias};

    // With both dates given the typed spans are recomputed, never used.
    if (readFieldDate(f.txtData[1], ctx)) {
        for (QString* span : spans) span->clear();
        f.lblBissextos.clear();
    }
    for (QString* span : spans)
        if (!ctx.locale.readsAsNumber(*span)) *span = QStringLiteral("0");

    const double typed = spanInDays(spanValue(f.txtAnos, ctx), spanValue(f.txtMeses, ctx), spanValue(f.txtSemanas, ctx),
                                    spanValue(f.txtDias, ctx));
    // With a total of zero the final date is left alone; if it is still the mask, the reading
    // below refuses it and the result is FieldsWrong.
    if (typed != 0) {
        const auto initial = readFieldDate(f.txtData[0], ctx);
        if (!initial) return stop(DateCalculation::FieldsWrong);
        const auto last = finalDate(*initial, typed);
        if (!last) return stop(DateCalculation::FieldsWrong);
        f.txtData[1] = writeDate(*last, ctx);
    }

    if (f.txtData[1].size() <= 7) return stop(DateCalculation::FieldsWrong);
    std::optional<QDate> last = readFieldDate(f.txtData[1], ctx);
    if (!last) return stop(DateCalculation::FieldsWrong);
    const auto initial = readFieldDate(f.txtData[0], ctx);
    if (!initial) return stop(DateCalculation::FieldsWrong);
    if (*initial > *last) return stop(DateCalculation::InitialAfterFinal);

    qint64 days = 0;
    int leapDays = 0;
    // Runs at most twice, since the first pass sets the years to "0" and the second then leaves at
    // the check on them.
    for (;;) {
        days = initial->daysTo(*last);
        leapDays = 0;
        if (unit != SplitUnit::Years || days <= 364) break;
        leapDays = leapDayScan(*initial, *last);
        // Zero years means that both dates were given or that only smaller units were typed; the
        // final date then stays put.
        if (spanValue(f.txtAnos, ctx) == 0) break;
        // Typed years: move the final date past the leap days they cross, then
        // split the new span once more. Moving it can cross one more 29
        // February (8 years from 01/03/2016 first land on 28/02/2024), so scan
        // again until the count holds for the date it leads to.
        for (int extra = leapDays;;) {
            // Counts from `days`, not from the last moved date, so extra is the whole correction.
            // In the 2016 example it goes from 1 to 2, and the date settles on 01/03/2024.
            last = finalDate(*initial, static_cast<double>(days + extra));
            if (!last) return stop(DateCalculation::FieldsWrong);
            const int again = leapDayScan(*initial, *last);
            if (again == extra) break;
            extra = again;
        }
        f.txtData[1] = writeDate(*last, ctx);
        f.txtAnos = QStringLiteral("0");
    }

    const SpanSplit split = splitSpan(unit, days, leapDays);
    f.txtAnos = QString::number(split.anos);
    f.txtMeses = QString::number(split.meses);
    f.txtSemanas = QString::number(split.semanas);
    f.txtDias = QString::number(split.dias);
    // Stays 0 for units other than Years and for spans up to 364 days, even if they cross a 29
    // February.
    f.lblBissextos = QString::number(leapDays);
    return stop(DateCalculation::Done);
}

QString calculationMessage(DateCalculation::Result result, Language language) {
    switch (result) {
    case DateCalculation::Done: return {};
    case DateCalculation::InitialAfterFinal:
        return Text(u"The initial date should be smaller than the final date.",
                    u"A data inicial tem que ser menor que a data final.")
            .in(language);
    case DateCalculation::FieldsWrong:
        return Text(u"Verify if the fields are written correctly.",
                    u"Verifique se os campos estão preenchidos corretamente.")
            .in(language);
    }
    return {};
}

QStringList dateTapeReport(const DateFields& fields, const DateContext& ctx, Language language) {
    const DateFields& f = fields;
    if (!readFieldDate(f.txtData[0], ctx) || !readFieldDate(f.txtData[1], ctx)) return {};
    // Comparing texts is enough when both fields were written by writeDate, as equal dates then
    // have equal texts.
    if (f.txtData[0] == f.txtData[1]) return {};

    struct SpanLine {
        const QString& text;
        Text name;
    };
    const SpanLine lines[] = {
        {f.txtAnos, {u"years: ", u" anos: "}},
        {f.txtMeses, {u"months: ", u" meses: "}},
        {f.txtSemanas, {u"   weeks: ", u" semanas: "}},
        {f.txtDias, {u" days: ", u" dias: "}},
    };
    double sum = 0;
    for (const SpanLine& line : lines) sum += LocaleText::lenientValue(line.text);
    if (sum == 0) return {};

    // The final date comes first because the lines read as a subtraction: final minus initial
    // equals the spans below.
    QStringList report{QStringLiteral("       [") + f.txtData[1] + QStringLiteral("]- "),
                       QStringLiteral("       [") + f.txtData[0] + QStringLiteral("]= ")};
    for (const SpanLine& line : lines) {
        if (LocaleText::lenientValue(line.text) == 0) continue;
        report << tapeline::noteLine(line.name.in(language) + line.text);
    }
    return report;
}

}  // namespace vq
