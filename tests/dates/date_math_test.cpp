/*
 * Checks the date arithmetic behind the date dialog without opening any window: field texts go in
 * as strings and come back as strings. The tests climb from the parts to the whole: reading one
 * field, counting leap days, splitting a number of days, a whole button press, and last the tape
 * lines made from a set of fields. Two sweeps back the tables, one against a plain day count and
 * one against QDate's own year arithmetic. Today's date is fixed, so no expected text depends on
 * the day of the run.
 */
#include "dates/date_math.h"
#include "engine/tape_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vq::DateCalculation;
using vq::DateCheck;
using vq::DateContext;
using vq::DateFields;
using vq::LocaleText;
using vq::SplitUnit;

// UTF-8 text compares directly with the narrow literals of the tables, accents included, and gtest
// prints it readably on a failure.
std::string str(const QString& s) { return s.toStdString(); }
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Short dates are completed from this year: 12/05/____ becomes 12/05/2025. Another year here
// changes those expected texts.
const QDate kToday(2025, 6, 15);

// The locales the dialog meets: day first with "/", month first, day first with ".".
struct Locales {
    LocaleText ptBR = LocaleText::named(QStringLiteral("pt_BR"));
    LocaleText enUS = LocaleText::named(QStringLiteral("en_US"));
    LocaleText deDE = LocaleText::named(QStringLiteral("de_DE"));
};
const Locales& locales() {
    // Built on the first call and kept until the program ends, so a DateContext made from a member
    // may be returned from a function whether it copies the locale or refers to it.
    static const Locales l;
    return l;
}
// The second member puts the day before the month when true; tests of month-first dates build
// their own context with false.
DateContext dayFirst() { return {locales().ptBR, true, kToday}; }

// ---- leaving a date field ---------------------------------------------------

TEST(DateValidation, CompletesNormalisesOrRejects) {
    struct Case {
        const char* locale;
        // True reads the first pair of digits as the day, false as the month. With false
        // 31/12/2000 is wrong, as there is no month 31.
        bool DiaMes;
        const char* text;
        DateCheck::Kind kind;
        // What the field must show afterwards. Wrong and Empty both leave the bare mask, so only
        // the kind tells a rejected date from an untouched field.
        const char* result;
    };
    // An underscore is a place not typed. 12/1_ passes because a lone 1 reads as month 1, while
    // 12/0_ gives month 0 and _1 has a gap before its digit. A day alone is not enough, as only
    // the year is filled in. The de_DE rows accept slashes and dots alike and write the result
    // with dots.
    const Case cases[] = {
        {"pt_BR", true, "31/12/2000", DateCheck::Valid, "31/12/2000"},
        // A day and month alone fall in today's year; a short year is completed.
        {"pt_BR", true, "12/05/____", DateCheck::Valid, "12/05/2025"},
        {"pt_BR", true, "12/05/23__", DateCheck::Valid, "12/05/2023"},
        {"pt_BR", true, "29/02/2024", DateCheck::Valid, "29/02/2024"},
        {"pt_BR", true, "29/02/2000", DateCheck::Valid, "29/02/2000"},
        {"pt_BR", true, "__/__/____", DateCheck::Empty, "__/__/____"},
        // Impossible dates, a century that is no leap year, incomplete input.
        {"pt_BR", true, "31/02/2023", DateCheck::Wrong, "__/__/____"},
        {"pt_BR", true, "29/02/2023", DateCheck::Wrong, "__/__/____"},
        {"pt_BR", true, "29/02/1900", DateCheck::Wrong, "__/__/____"},
        {"pt_BR", true, "00/01/2023", DateCheck::Wrong, "__/__/____"},
        {"pt_BR", true, "12/13/2023", DateCheck::Wrong, "__/__/____"},
        {"pt_BR", true, "1_/__/____", DateCheck::Wrong, "__/__/____"},
        {"pt_BR", true, "12/1_/____", DateCheck::Valid, "12/01/2025"},
        {"pt_BR", true, "12/0_/____", DateCheck::Wrong, "__/__/____"},
        {"pt_BR", true, "_1/05/2023", DateCheck::Wrong, "__/__/____"},
        // Month first; and a locale that writes its dates with ".".
        {"en_US", false, "12/31/2000", DateCheck::Valid, "12/31/2000"},
        {"en_US", false, "05/12/____", DateCheck::Valid, "05/12/2025"},
        {"en_US", false, "31/12/2000", DateCheck::Wrong, "__/__/____"},
        {"de_DE", true, "31/12/2000", DateCheck::Valid, "31.12.2000"},
        {"de_DE", true, "31.12.2000", DateCheck::Valid, "31.12.2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        const LocaleText locale = LocaleText::named(QString::fromLatin1(c.locale));
        const DateContext ctx{locale, c.DiaMes, kToday};
        const DateCheck check = vq::validateDateText(QString::fromLatin1(c.text), ctx);
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(str(check.text), c.result);
    }
}

// Reading is stricter than leaving a field: readFieldDate completes nothing, so 12/05/____ has no
// value here, though validateDateText turns it into 12/05/2025. The round trip uses one context
// for both calls, since the text alone does not tell which pair of digits is the day.
TEST(DateValidation, WrittenDatesReadBack) {
    const DateContext ctx = dayFirst();
    EXPECT_EQ(vq::readFieldDate(vq::writeDate(QDate(1999, 12, 31), ctx), ctx), QDate(1999, 12, 31));
    EXPECT_EQ(vq::readFieldDate(QStringLiteral("12/05/____"), ctx), std::nullopt);
    // The 10th of January, written month first.
    EXPECT_EQ(str(vq::writeDate(QDate(2024, 1, 10), {locales().enUS, false, kToday})), "01/10/2024");
    EXPECT_EQ(str(vq::dateWrongMessage(vq::Language::English)), "Date Wrong.");
    EXPECT_EQ(str(vq::dateWrongMessage(vq::Language::Portuguese)), "Data informada incorreta.");
}

// ---- leap days --------------------------------------------------------------

TEST(LeapDayScan, CountsTheTwentyNinthsOfFebruaryCrossed) {
    struct Case {
        QDate from, to;
        int expected;
    };
    // The span is open at its start and closed at its end: a 29 February counts as the end date
    // but not as the start date. So 1 March 2023 to 29 February 2024 gives 1, and a day less gives
    // 0. The 400 years from 1601 hold 100 multiples of four, less 1700, 1800 and 1900, which makes
    // 97.
    const Case cases[] = {
        {{2023, 3, 1}, {2024, 3, 1}, 1},
        {{2023, 1, 15}, {2030, 1, 15}, 2},
        {{2024, 1, 10}, {2025, 1, 10}, 1},
        {{2024, 3, 1}, {2025, 3, 1}, 0},
        {{2023, 3, 1}, {2024, 2, 29}, 1},
        {{2023, 3, 1}, {2024, 2, 28}, 0},
        // The starting 29 February is not crossed.
        {{2024, 2, 29}, {2025, 3, 1}, 0},
        // Centuries: 1900 and 2100 are no leap years, 2000 is.
        {{1899, 1, 1}, {1901, 1, 1}, 0},
        {{1999, 1, 1}, {2001, 1, 1}, 1},
        {{2099, 6, 1}, {2101, 6, 1}, 0},
        {{1896, 1, 1}, {1905, 1, 1}, 2},
        {{1601, 1, 1}, {2001, 1, 1}, 97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.from.toString(Qt::ISODate) + u' ' + c.to.toString(Qt::ISODate)));
        EXPECT_EQ(vq::leapDayScan(c.from, c.to), c.expected);
    }
}

// The scan steps a year at a time; it must agree with a day-by-day count for
// every start and length, around leap years and non-leap centuries alike.
TEST(LeapDayScan, AgreesWithADayByDayCount) {
    // The five start years of each group include a century year: 1900 and 2100 have no leap day,
    // 2000 has one.
    for (const int firstYear : {1897, 1997, 2097}) {
        const QDate start(firstYear, 1, 1);
        for (QDate from = start; from < start.addYears(5); from = from.addDays(3)) {
            // The lengths sit at the edges of whole years. Four years with one leap day are 1461
            // days, so 1460 and 1462 fall a day short and a day over. 3000 days run past eight
            // years and can cross three leap days.
            for (const int length : {365, 366, 730, 1095, 1460, 1461, 1462, 3000}) {
                const QDate to = from.addDays(length);
                int expected = 0;
                // Visits each year the span touches, first and last included. The comparisons drop
                // a 29 February on or before the start, or after the end. The leap-year test comes
                // first because 29 February is no valid QDate in other years.
                for (int y = from.year(); y <= to.year(); ++y)
                    if (QDate::isLeapYear(y) && QDate(y, 2, 29) > from && QDate(y, 2, 29) <= to) ++expected;
                // ASSERT ends the test at the first mismatch; EXPECT could repeat one error over
                // some fourteen thousand combinations.
                ASSERT_EQ(vq::leapDayScan(from, to), expected) << str(from.toString(Qt::ISODate)) << " + " << length;
            }
        }
    }
}

// ---- splitting a span -------------------------------------------------------

TEST(SplitSpan, ByUnit) {
    struct Case {
        // The largest unit the result may use: Months leaves the years at 0, Weeks leaves years
        // and months at 0. Days puts all into days, except that exactly seven become one week.
        SplitUnit unit;
        qint64 days;
        // Taken off the total only for Years and only when the total is at least 365; the other
        // units ignore it, so 365 days by Months stay 365 even with one leap day.
        int leapDays;
        qint64 anos, meses, semanas, dias;
    };
    // A year counts 365 days, a month 30 and a week 7. 800 days are 2 years with 70 left, then 2
    // months with 10 left, then 1 week and 3 days. 360 days would make 12 months of 30 but stop at
    // 11, leaving 30 days as 4 weeks and 2 days. 365 days with one leap day become 364, so they
    // give 11 months, 4 weeks and 6 days and no year.
    const Case cases[] = {
        {SplitUnit::Years, 365, 0, 1, 0, 0, 0},
        {SplitUnit::Years, 366, 1, 1, 0, 0, 0},
        {SplitUnit::Years, 2557, 2, 7, 0, 0, 0},
        {SplitUnit::Years, 800, 0, 2, 2, 1, 3},
        // 360 to 364 days: 11 months, never 12.
        {SplitUnit::Years, 359, 0, 0, 11, 4, 1},
        {SplitUnit::Years, 360, 0, 0, 11, 4, 2},
        {SplitUnit::Years, 364, 0, 0, 11, 4, 6},
        // Leap days are taken out only from a span of a year or more.
        {SplitUnit::Years, 364, 1, 0, 11, 4, 6},
        {SplitUnit::Years, 365, 1, 0, 11, 4, 6},
        {SplitUnit::Years, 29, 0, 0, 0, 4, 1},
        {SplitUnit::Years, 0, 0, 0, 0, 0, 0},
        {SplitUnit::Months, 365, 1, 0, 12, 0, 5},
        {SplitUnit::Months, 362, 0, 0, 11, 4, 4},
        {SplitUnit::Months, 800, 0, 0, 26, 2, 6},
        {SplitUnit::Weeks, 30, 0, 0, 0, 4, 2},
        {SplitUnit::Weeks, 400, 0, 0, 0, 57, 1},
        // Seven days left over are a week.
        {SplitUnit::Days, 7, 0, 0, 0, 1, 0},
        {SplitUnit::Days, 14, 0, 0, 0, 0, 14},
        {SplitUnit::Days, 2557, 2, 0, 0, 0, 2557},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << int(c.unit) << ", " << c.days << " days, " << c.leapDays
                                        << " leap");
        const vq::SpanSplit s = vq::splitSpan(c.unit, c.days, c.leapDays);
        EXPECT_EQ(s.anos, c.anos);
        EXPECT_EQ(s.meses, c.meses);
        EXPECT_EQ(s.semanas, c.semanas);
        EXPECT_EQ(s.dias, c.dias);
    }
}

// Spans add up with the same fixed lengths of 365, 30 and 7 days that splitSpan uses, so typed
// spans and split spans agree. finalDate gives no value past the year 9999: 31 days after 1
// December 9999 is 1 January 10000, one day too far.
TEST(SpanInDays, YearsMonthsWeeksDays) {
    EXPECT_EQ(vq::spanInDays(1, 2, 3, 4), 365 + 60 + 21 + 4);
    EXPECT_EQ(vq::finalDate(QDate(2024, 1, 10), 30), QDate(2024, 2, 9));
    EXPECT_EQ(vq::finalDate(QDate(9999, 12, 1), 31), std::nullopt);
    EXPECT_EQ(vq::finalDate(QDate(2024, 1, 10), 1e12), std::nullopt);
}

// ---- a press of a button ----------------------------------------------------

struct Fields {
    // The rows below fill these members by position: two dates, four spans from years down to
    // days, then the leap-day count. A member added in between would shift each row.
    const char* initial;
    // A legal member name, as the word is special to C++ only in certain places of a declaration.
    const char* final;
    const char* anos;
    const char* meses;
    const char* semanas;
    const char* dias;
    // In the expected results a finished calculation has a number here, "0" included, and a failed
    // one has an empty text.
    const char* bissextos;
};

// The texts go in as the row has them, without validateDateText, so a test can also pass a
// combination that the dialog would not produce.
DateFields toFields(const Fields& f) {
    DateFields d;
    d.txtData = {qs(f.initial), qs(f.final)};
    d.txtAnos = qs(f.anos);
    d.txtMeses = qs(f.meses);
    d.txtSemanas = qs(f.semanas);
    d.txtDias = qs(f.dias);
    d.lblBissextos = qs(f.bissextos);
    return d;
}

// EXPECT lets all seven texts be compared even after a mismatch. A failure is reported at a line
// in this helper, so the caller's SCOPED_TRACE is what names the row.
void expectFields(const DateFields& got, const Fields& want) {
    EXPECT_EQ(str(got.txtData[0]), want.initial);
    EXPECT_EQ(str(got.txtData[1]), want.final);
    EXPECT_EQ(str(got.txtAnos), want.anos);
    EXPECT_EQ(str(got.txtMeses), want.meses);
    EXPECT_EQ(str(got.txtSemanas), want.semanas);
    EXPECT_EQ(str(got.txtDias), want.dias);
    EXPECT_EQ(str(got.lblBissextos), want.bissextos);
}

// A date field with nothing typed, as a literal that fits the const char* members.
#define MASK "__/__/____"

// With two dates the spans are worked out from them and typed spans are dropped. Without a final
// date the typed spans give it, and the days are then split again by the pressed button, which is
// why one typed year under Months comes back as 12 months and 5 days.
TEST(CalculateDates, WorkedExamples) {
    struct Case {
        const char* name;
        SplitUnit unit;
        Fields in;
        // The fields are compared after a failure too. Empty spans have become "0" and the
        // leap-day count is blank. A typed span stays when there is no final date, but is reset to
        // "0" when there is one.
        DateCalculation::Result result;
        Fields out;
    };
    // Typed years count 365 days each, plus the leap days crossed, including one that the added
    // days themselves reach. Five years from 01/03/2023 are 1825 days and end on 28/02/2028, past
    // one leap day. One day more lands on the 29th and makes it two, so the end is 01/03/2028. The
    // split takes both off again: 1827 - 2 = 1825, five years. A typed month is 30 days:
    // 10/01/2024 gives 09/02/2024.
    const Case cases[] = {
        {"year across 29 Feb",
         SplitUnit::Years,
         {"01/03/2023", "01/03/2024", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/03/2023", "01/03/2024", "1", "0", "0", "0", "1"}},
        {"seven years, two leap days",
         SplitUnit::Years,
         {"15/01/2023", "15/01/2030", "", "", "", "", ""},
         DateCalculation::Done,
         {"15/01/2023", "15/01/2030", "7", "0", "0", "0", "2"}},
        {"across 1900",
         SplitUnit::Years,
         {"01/01/1896", "01/01/1905", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/1896", "01/01/1905", "9", "0", "0", "0", "2"}},
        {"across 2000",
         SplitUnit::Years,
         {"01/01/1996", "01/01/2005", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/1996", "01/01/2005", "9", "0", "0", "0", "3"}},
        {"360 days",
         SplitUnit::Years,
         {"01/01/2023", "27/12/2023", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/2023", "27/12/2023", "0", "11", "4", "2", "0"}},
        {"29 days across 29 Feb, no scan",
         SplitUnit::Years,
         {"15/02/2024", "15/03/2024", "", "", "", "", ""},
         DateCalculation::Done,
         {"15/02/2024", "15/03/2024", "0", "0", "4", "1", "0"}},
        {"a year by months, no leap days",
         SplitUnit::Months,
         {"01/03/2023", "01/03/2024", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/03/2023", "01/03/2024", "0", "12", "0", "6", "0"}},
        {"weeks",
         SplitUnit::Weeks,
         {"01/01/2023", "01/03/2023", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/2023", "01/03/2023", "0", "0", "8", "3", "0"}},
        {"seven days by days",
         SplitUnit::Days,
         {"01/01/2023", "08/01/2023", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/2023", "08/01/2023", "0", "0", "1", "0", "0"}},
        {"fourteen days by days",
         SplitUnit::Days,
         {"01/01/2023", "15/01/2023", "", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/2023", "15/01/2023", "0", "0", "0", "14", "0"}},
        {"equal dates",
         SplitUnit::Years,
         {"10/01/2024", "10/01/2024", "", "", "", "", ""},
         DateCalculation::Done,
         {"10/01/2024", "10/01/2024", "0", "0", "0", "0", "0"}},
        // Both dates given: typed spans and an old count are replaced.
        {"both dates override spans",
         SplitUnit::Years,
         {"01/03/2023", "01/03/2024", "5", "3", "2", "1", "4"},
         DateCalculation::Done,
         {"01/03/2023", "01/03/2024", "1", "0", "0", "0", "1"}},
        // No final date: it is found from the typed span.
        {"one typed year crosses its leap day",
         SplitUnit::Years,
         {"10/01/2024", MASK, "1", "", "", "", ""},
         DateCalculation::Done,
         {"10/01/2024", "10/01/2025", "1", "0", "0", "0", "1"}},
        {"a typed year and a month",
         SplitUnit::Years,
         {"10/01/2024", MASK, "1", "1", "", "", ""},
         DateCalculation::Done,
         {"10/01/2024", "09/02/2025", "1", "1", "0", "0", "1"}},
        {"two typed years over 2100",
         SplitUnit::Years,
         {"01/01/2099", MASK, "2", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/2099", "01/01/2101", "2", "0", "0", "0", "0"}},
        {"two typed years over 2000",
         SplitUnit::Years,
         {"01/01/1999", MASK, "2", "", "", "", ""},
         DateCalculation::Done,
         {"01/01/1999", "01/01/2001", "2", "0", "0", "0", "1"}},
        // Moving the final date past the leap days crosses one more.
        {"five typed years ending after 29 Feb",
         SplitUnit::Years,
         {"01/03/2023", MASK, "5", "", "", "", ""},
         DateCalculation::Done,
         {"01/03/2023", "01/03/2028", "5", "0", "0", "0", "2"}},
        {"eight typed years ending after 29 Feb",
         SplitUnit::Years,
         {"01/03/2016", MASK, "8", "", "", "", ""},
         DateCalculation::Done,
         {"01/03/2016", "01/03/2024", "8", "0", "0", "0", "2"}},
        {"a typed century ending after 29 Feb",
         SplitUnit::Years,
         {"15/03/1900", MASK, "100", "", "", "", ""},
         DateCalculation::Done,
         {"15/03/1900", "15/03/2000", "100", "0", "0", "0", "25"}},
        {"a typed month",
         SplitUnit::Months,
         {"10/01/2024", MASK, "", "1", "", "", ""},
         DateCalculation::Done,
         {"10/01/2024", "09/02/2024", "0", "1", "0", "0", "0"}},
        // Only the Years button counts leap days for typed years.
        {"a typed year by months",
         SplitUnit::Months,
         {"10/01/2024", MASK, "1", "", "", "", ""},
         DateCalculation::Done,
         {"10/01/2024", "09/01/2025", "0", "12", "0", "5", "0"}},
        {"typed days by days",
         SplitUnit::Days,
         {"01/01/2023", MASK, "", "", "", "7", ""},
         DateCalculation::Done,
         {"01/01/2023", "08/01/2023", "0", "0", "1", "0", "0"}},
        // Failures: the message, and what the steps before it wrote stays.
        {"initial after final",
         SplitUnit::Years,
         {"02/01/2024", "01/01/2024", "", "", "", "", ""},
         DateCalculation::InitialAfterFinal,
         {"02/01/2024", "01/01/2024", "0", "0", "0", "0", ""}},
        {"no final date, no span",
         SplitUnit::Years,
         {"10/01/2024", MASK, "", "", "", "", ""},
         DateCalculation::FieldsWrong,
         {"10/01/2024", MASK, "0", "0", "0", "0", ""}},
        {"zero spans",
         SplitUnit::Days,
         {"10/01/2024", MASK, "0", "0", "0", "0", ""},
         DateCalculation::FieldsWrong,
         {"10/01/2024", MASK, "0", "0", "0", "0", ""}},
        {"a span but no initial date",
         SplitUnit::Years,
         {MASK, MASK, "", "", "", "12", ""},
         DateCalculation::FieldsWrong,
         {MASK, MASK, "0", "0", "0", "12", ""}},
        {"a final date but no initial date",
         SplitUnit::Years,
         {MASK, "10/01/2024", "3", "", "", "", "1"},
         DateCalculation::FieldsWrong,
         {MASK, "10/01/2024", "0", "0", "0", "0", ""}},
        {"a span past the year 9999",
         SplitUnit::Days,
         {"01/01/9990", MASK, "", "", "", "9999999", ""},
         DateCalculation::FieldsWrong,
         {"01/01/9990", MASK, "0", "0", "0", "9999999", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateCalculation got = vq::calculateDates(c.unit, toFields(c.in), dayFirst());
        EXPECT_EQ(got.result, c.result);
        expectFields(got.fields, c.out);
    }
}

// Years alone, typed or as the difference of two dates, land on the same day
// and month whatever leap days and centuries lie between.
TEST(CalculateDates, WholeYearsKeepTheDayAndMonth) {
    const DateContext ctx = dayFirst();
    // Four start years make a full leap cycle, and the last one of each group is the century year.
    for (const int firstYear : {1897, 1997, 2097}) {
        const QDate start(firstYear, 1, 1);
        for (QDate from = start; from < start.addYears(4); from = from.addDays(1)) {
            // This day is missing in most target years, where addYears gives 28 February instead,
            // so it has no same day and month to keep.
            if (from.month() == 2 && from.day() == 29) continue;
            // The same 100 years differ by a day: from the start of 1897 they hold 24 leap days,
            // from the start of 1997 they hold 25, because 2000 is a leap year and 1900 is not.
            for (const int years : {1, 3, 4, 8, 100}) {
                const QDate to = from.addYears(years);
                const QString trace = vq::writeDate(from, ctx) + QStringLiteral(" + %1").arg(years);

                // The final date keeps its default, which has to count as no date for the
                // calculation to find one from the years.
                DateFields typed;
                typed.txtData[0] = vq::writeDate(from, ctx);
                typed.txtAnos = QString::number(years);
                const DateCalculation t = vq::calculateDates(SplitUnit::Years, typed, ctx);
                ASSERT_EQ(str(t.fields.txtData[1]), str(vq::writeDate(to, ctx))) << str(trace);

                // The way back: the same two dates must give the typed number of years.
                DateFields both;
                both.txtData = {vq::writeDate(from, ctx), vq::writeDate(to, ctx)};
                const DateCalculation b = vq::calculateDates(SplitUnit::Years, both, ctx);
                ASSERT_EQ(str(b.fields.txtAnos), std::to_string(years)) << str(trace);
                // Three single zeros side by side. For 366 days a leap day not taken off would
                // leave a 1 in the last place.
                ASSERT_EQ(str(b.fields.txtMeses + b.fields.txtSemanas + b.fields.txtDias), "000") << str(trace);
            }
        }
    }
}

// 01/10/2024 is the 10th of January here, and 30 days later is the 9th of February. Read day first
// it would be the 1st of October, ending on the 31st.
TEST(CalculateDates, MonthFirstDates) {
    DateFields f;
    f.txtData = {QStringLiteral("01/10/2024"), vq::dateMask()};
    f.txtMeses = QStringLiteral("1");
    const DateCalculation got = vq::calculateDates(SplitUnit::Months, f, {locales().enUS, false, kToday});
    EXPECT_EQ(got.result, DateCalculation::Done);
    EXPECT_EQ(str(got.fields.txtData[1]), "02/09/2024");
    EXPECT_EQ(str(got.fields.txtMeses), "1");
}

// Done has an empty message, so a caller can tell from the text alone that there is nothing to
// show.
TEST(CalculateDates, Messages) {
    EXPECT_EQ(str(vq::calculationMessage(DateCalculation::Done, vq::Language::English)), "");
    EXPECT_EQ(str(vq::calculationMessage(DateCalculation::InitialAfterFinal, vq::Language::English)),
              "The initial date should be smaller than the final date.");
    EXPECT_EQ(str(vq::calculationMessage(DateCalculation::InitialAfterFinal, vq::Language::Portuguese)),
              "A data inicial tem que ser menor que a data final.");
    EXPECT_EQ(str(vq::calculationMessage(DateCalculation::FieldsWrong, vq::Language::English)),
              "Verify if the fields are written correctly.");
    EXPECT_EQ(str(vq::calculationMessage(DateCalculation::FieldsWrong, vq::Language::Portuguese)),
              "Verifique se os campos estão preenchidos corretamente.");
}

// ---- the tape report --------------------------------------------------------

TEST(DateTapeReport, OneLinePerNonZeroSpan) {
    struct Case {
        bool Portugues;
        Fields in;
        // Pieces of the expected block, put end to end before the comparison, so one piece may
        // hold two lines, as the dates do. An empty list means that nothing is posted, not even
        // the separator.
        std::vector<const char*> lines;
    };
    // The final date comes first with a minus sign, the initial one below it with an equals sign.
    // The spans are printed as the fields give them and are not checked against the dates:
    // 01/03/2023 to 12/06/2023 is 103 days, while the 2 months, 3 weeks and 4 days of that row
    // make 85.
    const Case cases[] = {
        {false,
         {"01/03/2023", "01/03/2024", "1", "0", "0", "0", "1"},
         {"       [01/03/2024]- \r\n       [01/03/2023]= \r\n", "            years: 1 \r\n",
          " ====================\r\n"}},
        {false,
         {"01/03/2023", "12/06/2023", "0", "2", "3", "4", "0"},
         {"       [12/06/2023]- \r\n       [01/03/2023]= \r\n", "           months: 2 \r\n",
          "            weeks: 3 \r\n", "             days: 4 \r\n", " ====================\r\n"}},
        {true,
         {"01/03/2023", "12/06/2024", "1", "2", "3", "4", "1"},
         {"       [12/06/2024]- \r\n       [01/03/2023]= \r\n", "             anos: 1 \r\n",
          "            meses: 2 \r\n", "          semanas: 3 \r\n", "             dias: 4 \r\n",
          " ====================\r\n"}},
        // Wide numbers stay right-aligned; an empty field counts as zero.
        {true,
         {"01/01/2023", "01/01/9999", "", "", "", "2913013", "0"},
         {"       [01/01/9999]- \r\n       [01/01/2023]= \r\n", "       dias: 2913013 \r\n",
          " ====================\r\n"}},
        {false,
         {"01/01/2023", "01/01/9999", "", "", "416144", "5", "0"},
         {"       [01/01/9999]- \r\n       [01/01/2023]= \r\n", "       weeks: 416144 \r\n",
          "             days: 5 \r\n", " ====================\r\n"}},
        // Nothing to post.
        {false, {"01/03/2023", "01/03/2023", "0", "0", "0", "0", "0"}, {}},
        {false, {"01/03/2023", "01/03/2023", "1", "0", "0", "0", "0"}, {}},
        {false, {"01/03/2023", "01/03/2024", "0", "0", "0", "0", "0"}, {}},
        {false, {"01/03/2023", "01/03/2024", "", "", "", "", ""}, {}},
        {false, {MASK, "01/03/2024", "1", "0", "0", "0", "0"}, {}},
        {false, {"01/03/2023", "01/03/____", "1", "0", "0", "0", "0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.initial << " " << c.in.final << " " << c.in.anos << "/" << c.in.meses
                                        << "/" << c.in.semanas << "/" << c.in.dias);
        // The block as it lands on the tape: the report's lines and the separator.
        const QStringList got = vq::dateTapeReport(toFields(c.in), dayFirst(),
                                                   c.Portugues ? vq::Language::Portuguese : vq::Language::English);
        // The report comes without its separator, which is added here only when there are lines;
        // otherwise an empty report would turn into a lone separator.
        const QString posted =
            got.isEmpty() ? QString() : vq::tapeline::joined(got + QStringList{vq::tapeline::kSeparator}, "\r\n");
        std::string expected;
        for (const char* piece : c.lines) expected += piece;
        EXPECT_EQ(str(posted), expected);
        // The width of the separator too. Label and number share it: 7 spaces, "dias:", a space,
        // the seven digits of 2913013 and a closing space make 21, so a longer number pushes its
        // label to the left.
        for (const QString& line : got) EXPECT_EQ(line.size(), 21) << str(line);
    }
}

}  // namespace
