// The date dialog on the fake platform: opened with F5 from a started
// calculator, typed into and pressed while it is up, closed, and the main
// window's tape read afterwards.
#include "dates/frm_data.h"
#include "support/calc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace vq;
using vq::test::Calc;

std::string str(const QString& s) { return s.toStdString(); }

// In a key string no hex digit may follow "\x7f" or "\x1b", since C++ would read it as part of the
// escape. The strings here end with them or continue in a separate call.
constexpr char kDelete = 0x7f;
constexpr char kEscape = 0x1b;

// Keys as typed into the dialog: '\t' Tab, '\r' Enter, '\b' Backspace,
// 0x7f Delete, 0x1b Escape, '^' Home, '>' the right arrow; anything else is
// the character's own key.
void type(frmData& d, const char* keys) {
    for (const char* k = keys; *k; ++k) {
        switch (*k) {
        // The first argument is the virtual key, the second the character code it brings along;
        // keys that produce no character pass 0.
        case '\t': d.injectKey(vk::Tab, 9); break;
        case '\r': d.injectKey(vk::Return, 13); break;
        case '\b': d.injectKey(vk::Back, 8); break;
        case kDelete: d.injectKey(vk::Delete, 0); break;
        case kEscape: d.injectKey(vk::Escape, 27); break;
        case '^': d.injectKey(vk::Home, 0); break;
        case '>': d.injectKey(vk::Right, 0); break;
        // As '^' and '>' are taken for caret keys above, a key string cannot type these two
        // characters.
        default: d.injectChar(QLatin1Char(*k)); break;
        }
    }
}

// A press needs both halves on the same control, the button going down and coming up again.
void click(frmData& d, Control& c) {
    d.mouseDown(c, LeftButton, 0, 0, 0);
    d.mouseUp(c, LeftButton, 0, 0, 0, true);
}

// A started calculator whose F5 opens the dialog and runs a step in it.
// The clock reads 21/12/2024.
struct Dialog {
    // The locale decides language, date order and separator. The default gives Portuguese texts
    // and day-first dates.
    explicit Dialog(const char* locale = "pt_BR") : calc(test::CalcOptions{locale}) {}
    // The step runs while the dialog is up; closing it is the step's job.
    void open(const std::function<void(frmData&)>& step) {
        // Without this flag a dialog that never opened would skip each check inside the step, and
        // the test would pass.
        bool ran = false;
        // The hook refers to ran and step, so it may run only before open returns. Another opening
        // has to go through open again, which puts a new hook in place.
        calc.platform.windows.whileModal = [&](Form& f) {
            ran = true;
            // The cast is unchecked: the form shown by F5 must be the date dialog.
            step(static_cast<frmData&>(f));
        };
        // The whole life of the dialog passes within this call: it opens, the step runs and closes
        // it, and any report is on the tape when the call returns.
        calc->injectKey(vk::F5, 0);
        EXPECT_TRUE(ran) << "F5 opened no dialog";
    }
    // Expects exactly these boxes, with the dialog's caption as their title.
    void expectWarnings(std::initializer_list<const char*> texts, const char* title) {
        const auto& shown = calc.platform.boxes.shown;
        // The loop below indexes shown by the number of texts, so a wrong count has to stop here.
        // ASSERT leaves only this function; the calling test goes on.
        ASSERT_EQ(shown.size(), texts.size());
        size_t i = 0;
        for (const char* text : texts) {
            EXPECT_EQ(str(shown[i].text), text);
            EXPECT_EQ(str(shown[i].title), title);
            EXPECT_EQ(shown[i].icon, MsgIcon::Warning);
            EXPECT_EQ(shown[i].buttons, MsgButtons::Ok);
            ++i;
        }
    }
    // Queues one answer for each message box to come, so it must run before the action that brings
    // the box up.
    void scriptOk(int boxes) {
        for (int i = 0; i < boxes; ++i) calc.platform.boxes.answers.push_back(MsgResult::Ok);
    }
    // The main window together with its fake platform. A new Dialog for each case starts with an
    // empty list of boxes and a fresh tape.
    Calc calc;
};

// ---- the masked date fields -------------------------------------------------

TEST(DateDialogFields, TypingOverwritesTheMaskAndDeletingRestoresIt) {
    struct Case {
        const char* name;
        const char* keys;
        const char* text;
        // Counted in characters from 0: the slashes stand at 2 and 5, and 10 is the end of the
        // text.
        int caret;
    };
    // After a second digit the caret jumps over the slash, so "31" leaves it at 3 and "3112" at 6.
    // Backspace at 6 skips back over the slash and takes the digit at 4. Delete at 2, just before
    // a slash, begins with the digit at 3. Both blank what follows, so that no gap is left in the
    // middle of a date.
    const Case cases[] = {
        {"a full date, the caret passing the slashes", "31122000", "31/12/2000", 10},
        {"part of a date", "311", "31/1_/____", 4},
        {"Backspace right of a slash takes the digit before it", "3112\b", "31/1_/____", 4},
        {"Backspace right of the first slash", "31\b", "3_/__/____", 1},
        {"Delete in the middle blanks the rest", "31122000^>>>>\x7f", "31/1_/____", 4},
        {"Delete before a slash takes the digit after it", "31122000^>>\x7f", "31/__/____", 3},
        {"a full field refuses more", "311220009", "31/12/2000", 10},
        {"typing over a date overwrites it", "31122000^0", "01/12/2000", 1},
        {"letters and slashes never reach the field", "3a/1b", "31/__/____", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog;
        dialog.open([&](frmData& d) {
            // Keys go to the control with the focus, so the steps depend on the initial date
            // having it when the dialog opens.
            ASSERT_EQ(d.ActiveControl(), &d.txtData[0]);
            EXPECT_EQ(str(d.txtData[0].Text()), "__/__/____");
            type(d, c.keys);
            EXPECT_EQ(str(d.txtData[0].Text()), c.text);
            EXPECT_EQ(d.txtData[0].SelStart(), c.caret);
            // Closing checks the initial date; every incomplete one is wrong.
            if (QString::fromLatin1(c.text).contains(u'_')) dialog.scriptOk(1);
            type(d, "\x1b");
        });
    }
}

// Shift held down, as a keyboard sends it: the Shift key's own key-down
// first, then the caret keys with the Shift state.
void shifted(frmData& d, std::initializer_list<int> keys) {
    // The Shift key arrives as a key of its own before the caret keys, and this key-down must
    // leave the start of the selection where it is.
    d.keyDown(vk::Shift, 1);
    for (int k : keys) d.injectKey(k, 0, 1);
    d.keyUp(vk::Shift, 0);
}

// The selection grows from where it began, as in any text box; what it
// covers goes back to the mask at once, and typing still overwrites.
TEST(DateDialogFields, ShiftWithCaretKeysExtendsTheSelection) {
    struct Case {
        const char* name;
        // Each Left moves one character, slashes included: from 10, five of them reach 5 and
        // select "/2000".
        std::initializer_list<int> keys;  // with Shift, from the caret at the end of 31/12/2000
        const char* selected;
        const char* thenTyped;  // '\b' Backspace, 0x7f Delete, digits
        const char* text;
        int caret;
    };
    // The selection runs from its fixed end at 10 to the moving caret. Three to the left and one
    // back give 8, which selects "00". Backspace over "/2000" blanks the year but keeps the slash
    // and puts the caret at 6, behind it. A typed 1 replaces the digit at 7 and leaves the two
    // zeros after it, giving 2100.
    const Case cases[] = {
        {"three to the left, then Backspace", {vk::Left, vk::Left, vk::Left}, "000", "\b", "31/12/2___", 7},
        {"three to the left, then Delete", {vk::Left, vk::Left, vk::Left}, "000", "\x7f", "31/12/2___", 7},
        {"back to the start", {vk::Home}, "31/12/2000", "\b", "__/__/____", 0},
        {"over a slash, then Backspace",
         {vk::Left, vk::Left, vk::Left, vk::Left, vk::Left},
         "/2000",
         "\b",
         "31/12/____",
         6},
        {"a digit typed overwrites from the selection's start",
         {vk::Left, vk::Left, vk::Left},
         "000",
         "1",
         "31/12/2100",
         8},
        {"left, then back right", {vk::Left, vk::Left, vk::Left, vk::Right}, "00", "\b", "31/12/20__", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog;
        dialog.open([&](frmData& d) {
            type(d, "31122000");
            // The key lists in the table assume this starting point at the end of the text.
            ASSERT_EQ(d.txtData[0].SelStart(), 10);
            shifted(d, c.keys);
            EXPECT_EQ(str(d.txtData[0].SelText()), c.selected);
            type(d, c.thenTyped);
            EXPECT_EQ(str(d.txtData[0].Text()), c.text);
            EXPECT_EQ(d.txtData[0].SelStart(), c.caret);
            dialog.scriptOk(1);  // every text left is incomplete
            type(d, "\x1b");
        });
    }
}

// The label follows each key without the field being left: seven digits still show the caption,
// the eighth makes 31/12/2000, a Sunday, and one Backspace brings the caption back.
TEST(DateDialogFields, TheLabelShowsTheWeekdayOfAValidDate) {
    Dialog dialog;
    dialog.open([&](frmData& d) {
        EXPECT_EQ(str(d.lblData[0].Caption()), "Data Inicial:");
        type(d, "3112200");
        EXPECT_EQ(str(d.lblData[0].Caption()), "Data Inicial:");
        type(d, "0");
        EXPECT_EQ(str(d.lblData[0].Caption()), "domingo");
        type(d, "\b");
        EXPECT_EQ(str(d.lblData[0].Caption()), "Data Inicial:");
        // Set from the program: "" is the mask.
        d.txtData[0].SetText(QString());
        EXPECT_EQ(str(d.txtData[0].Text()), "__/__/____");
        type(d, "\x1b");
    });
}

TEST(DateDialogFields, LeavingAFieldCompletesOrRejectsIt) {
    struct Case {
        const char* name;
        const char* keys;
        const char* initial;
        // Today's date is offered only when the focus really arrives; a rejected initial date
        // holds it back, and the final date stays empty.
        const char* final;    // after the focus reached it
        const char* warning;  // or nullptr
    };
    // The clock stands at 21/12/2024, which supplies the missing year of 12/05 and the offered
    // final date. An initial date equal to today gets no offer. The bare mask is no error, while a
    // day without a month is.
    const Case cases[] = {
        {"a day and month gain the current year", "1205\t", "12/05/2024", "21/12/2024", nullptr},
        {"an untouched field says nothing; the final date is offered today", "\t", "__/__/____", "21/12/2024", nullptr},
        {"no offer when the initial date is today", "21122024\t", "21/12/2024", "__/__/____", nullptr},
        {"an impossible date", "31022023\t", "__/__/____", "__/__/____", "Data informada incorreta."},
        {"a day alone", "12\t", "__/__/____", "__/__/____", "Data informada incorreta."},
        {"a century that is no leap year", "29021900\t", "__/__/____", "__/__/____", "Data informada incorreta."},
        {"a century that is one", "29022000\t", "29/02/2000", "21/12/2024", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog;
        // Queued before the dialog opens, because the Tab inside the step already brings up the
        // box.
        if (c.warning) dialog.scriptOk(1);
        dialog.open([&](frmData& d) {
            type(d, c.keys);
            EXPECT_EQ(str(d.txtData[0].Text()), c.initial);
            EXPECT_EQ(str(d.txtData[1].Text()), c.final);
            // A rejected date keeps the focus, its whole mask selected.
            EXPECT_EQ(d.ActiveControl(), c.warning ? &d.txtData[0] : &d.txtData[1]);
            // All ten characters are selected in whichever field has the focus, so the next typing
            // starts at its beginning. The null check keeps a lost focus from being dereferenced.
            EXPECT_EQ(d.ActiveControl() == nullptr ? 0 : static_cast<TextBox*>(d.ActiveControl())->SelLength(), 10);
            type(d, "\x1b");
        });
        if (c.warning)
            dialog.expectWarnings({c.warning}, " Calcular Data");
        else
            EXPECT_TRUE(dialog.calc.platform.boxes.shown.empty());
    }
}

// A date written with another separator keeps it where the mask has its slashes.
TEST(DateDialogFields, DatesWrittenWithDots) {
    Dialog dialog("de_DE");
    dialog.open([&](frmData& d) {
        // Under this locale the dialog still reads the month first, so 12312024 is the 31st of
        // December; only the separator differs. Tab has the date rewritten with dots.
        type(d, "12312024\t");
        EXPECT_EQ(str(d.txtData[0].Text()), "12.31.2024");
        d.SetFocus(d.txtData[0]);
        // Two steps right of Home the caret stands on the dot at 2. The typed 0 jumps over it to
        // place 3 and leaves the caret at 4, and the dots stay.
        type(d, "^>>0");
        EXPECT_EQ(str(d.txtData[0].Text()), "12.01.2024");
        EXPECT_EQ(d.txtData[0].SelStart(), 4);
        // The first Backspace blanks from place 3 on, the second crosses the separator and takes
        // the digit at 1. What is blanked comes back as the mask, slashes and all.
        type(d, "\b\b");
        EXPECT_EQ(str(d.txtData[0].Text()), "1_/__/____");
        dialog.scriptOk(1);
        type(d, "\x1b");
    });
}

TEST(DateDialogFields, MonthFirstDates) {
    Dialog dialog("en_US");
    dialog.open([&](frmData& d) {
        // The digits show as typed, month first; the year and the weekday come only when Tab
        // leaves the field.
        type(d, "1231");
        EXPECT_EQ(str(d.txtData[0].Text()), "12/31/____");
        type(d, "\t");
        EXPECT_EQ(str(d.txtData[0].Text()), "12/31/2024");
        EXPECT_EQ(str(d.lblData[0].Caption()), "Tuesday");
        type(d, "\x1b");
    });
}

// ---- the dialog -------------------------------------------------------------

TEST(DateDialog, CaptionsInBothLanguages) {
    struct Case {
        const char* locale;
        const char* caption;
        const char* buttons[4];
        const char* labels[2];
        const char* tips[2];
        const char* leapYear;
        const char* today;
        // The caption of the final date's label once a span is typed. In English it has no colon,
        // unlike the label the dialog opens with.
        const char* finalReset;
    };
    const Case cases[] = {
        {"en_GB",
         " Date Calculate",
         {"&Years", "&Months", "&Weeks", "&Days"},
         {"Initial Date:", "Final Date:"},
         {" Smaller Date ", " Larger Date "},
         "Leap year",
         "Today: 21/12/2024",
         "Final Date"},
        {"pt_BR",
         " Calcular Data",
         {"&Anos", "&Meses", "&Semanas", "&Dias"},
         {"Data Inicial:", "Data Final:"},
         {" Data Menor ", " Data Maior "},
         "Bissexto",
         "Hoje: 21/12/2024",
         "Data Final:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        Dialog dialog(c.locale);
        // Set before F5, since the dialog takes its place from the main window when it opens.
        dialog.calc->Left = 1500;
        dialog.calc->Top = 900;
        dialog.open([&](frmData& d) {
            EXPECT_EQ(str(d.Caption), c.caption);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(str(d.cmdCalcula[i].Caption), c.buttons[i]);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(str(d.lblData[i].Caption()), c.labels[i]);
                EXPECT_EQ(str(d.txtData[i].ToolTipText), c.tips[i]);
            }
            EXPECT_EQ(str(d.Label1.Caption()), c.leapYear);
            // The leap-year label and its count stay hidden until a calculation finds at least one
            // leap day.
            EXPECT_FALSE(d.Label1.Visible);
            EXPECT_FALSE(d.lblBissextos.Visible);
            // The long date is built with the same locale functions as the dialog's, so the test
            // fixes the day and the layout but not the wording of the locale.
            const LocaleText locale = LocaleText::named(QString::fromLatin1(c.locale));
            EXPECT_EQ(str(d.lblHoje.Caption()),
                      std::string(c.today) + "\r\n" + str(locale.longDate(QDate(2024, 12, 21))));
            // Placed on the main window, and kept above it.
            EXPECT_EQ(d.Left, 1500);
            EXPECT_EQ(d.Top, 900);
            // Calling back() on an empty list is undefined, so an empty one has to end the step
            // here.
            ASSERT_FALSE(dialog.calc.platform.windows.onTopCalls.empty());
            // The explicit Form* makes the pair hold the base pointer, the type recorded by the
            // fake; a deduced frmData* would give a pair of another type.
            EXPECT_EQ(dialog.calc.platform.windows.onTopCalls.back(), std::make_pair<Form*>(&d, true));
            // A span typed resets the final date to no date.
            d.SetFocus(d.txtSemanas);
            type(d, "1");
            EXPECT_EQ(str(d.lblData[1].Caption()), c.finalReset);
            type(d, "\x1b");
        });
    }
}

TEST(DateDialog, EveryKeyReleasedLeavesNumLockOn) {
    Dialog dialog;
    dialog.open([&](frmData& d) {
        auto& keyboard = dialog.calc.platform.keyboard;
        // Turned off by hand each time, so a 1 afterwards can only come from the key just
        // released. Releasing NumLock itself has the same effect, so the user cannot leave it off
        // from here.
        keyboard.state[vk::NumLock] = 0;
        type(d, "1");
        EXPECT_EQ(keyboard.state[vk::NumLock], 1);
        keyboard.state[vk::NumLock] = 0;
        d.injectKey(vk::NumLock, 0);
        EXPECT_EQ(keyboard.state[vk::NumLock], 1);
        dialog.scriptOk(1);  // "1_/__/____" is no date
        type(d, "\x1b");
    });
}

// ---- the buttons ------------------------------------------------------------

struct Spans {
    // Expected texts in the order years, months, weeks, days and leap-day count.
    const char* anos;
    const char* meses;
    const char* semanas;
    const char* dias;
    const char* bissextos;
};

void expectSpans(const frmData& d, const Spans& s) {
    EXPECT_EQ(str(d.txtAnos.Text()), s.anos);
    EXPECT_EQ(str(d.txtMeses.Text()), s.meses);
    EXPECT_EQ(str(d.txtSemanas.Text()), s.semanas);
    EXPECT_EQ(str(d.txtDias.Text()), s.dias);
    EXPECT_EQ(str(d.lblBissextos.Caption()), s.bissextos);
    // Visibility is worked out from the caption, so the tables need no column for it: "" and "0"
    // both read as 0 and hide the two labels, "2" shows them.
    const bool shown = LocaleText::lenientValue(d.lblBissextos.Caption()) != 0;
    EXPECT_EQ(d.lblBissextos.Visible, shown);
    EXPECT_EQ(d.Label1.Visible, shown);
}

TEST(DateDialog, FiveTypedYearsEndOnTheSameDayAndMonth) {
    Dialog dialog;
    dialog.open([&](frmData& d) {
        type(d, "01032023");
        // Goes straight to the years, so the final date never gets the focus and is not filled
        // with today's date, which would then win over the typed years.
        d.SetFocus(d.txtAnos);
        type(d, "5\r");  // Enter presses Years
        EXPECT_EQ(str(d.txtData[1].Text()), "01/03/2028");
        expectSpans(d, {"5", "0", "0", "0", "2"});
        // A finished calculation puts the focus back on the initial date, ready for the next one.
        EXPECT_EQ(d.ActiveControl(), &d.txtData[0]);
        type(d, "\x1b");
    });
    EXPECT_TRUE(dialog.calc.platform.boxes.shown.empty());
}

TEST(DateDialog, ButtonsSplitTheSpanBetweenTwoDates) {
    struct Case {
        const char* name;
        const char* initial;
        const char* final;
        // Index into cmdCalcula: 0 is Years, 1 Months, 2 Weeks, 3 Days.
        int button;
        Spans spans;
    };
    const Case cases[] = {
        {"a year across 29 February", "01032023", "01032024", 0, {"1", "0", "0", "0", "1"}},
        {"360 days", "01012023", "27122023", 0, {"0", "11", "4", "2", "0"}},
        {"a year by months", "01032023", "01032024", 1, {"0", "12", "0", "6", "0"}},
        {"seven days by days", "01012023", "08012023", 3, {"0", "0", "1", "0", "0"}},
        {"equal dates", "10012024", "10012024", 0, {"0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog;
        dialog.open([&](frmData& d) {
            type(d, c.initial);
            // Tab offers today's date in the final field with its whole text selected, so the
            // eight digits typed next replace all of it.
            type(d, "\t");
            type(d, c.final);
            click(d, d.cmdCalcula[c.button]);
            expectSpans(d, c.spans);
            EXPECT_EQ(d.ActiveControl(), &d.txtData[0]);
            type(d, "\x1b");
        });
        EXPECT_TRUE(dialog.calc.platform.boxes.shown.empty());
    }
}

// The dialog's key filter drops the Space character; the button still goes
// down and comes up pressed, and Enter on a focused button presses that one.
TEST(DateDialog, SpaceOrEnterPressesTheFocusedButton) {
    const struct { int key, ascii; } presses[] = {{vk::Space, ' '}, {vk::Return, 13}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.key);
        Dialog dialog;
        dialog.open([&](frmData& d) {
            type(d, "01032023\t01032024");
            // Months is chosen because it differs from the default button. The span is 366 days,
            // 12 months of 30 and 6 days over; pressing Years instead would give one year and one
            // leap day.
            d.SetFocus(d.cmdCalcula[1]);  // Months
            d.injectKey(press.key, press.ascii);
            expectSpans(d, {"0", "12", "0", "6", "0"});
            type(d, "\x1b");
        });
    }
}

TEST(DateDialog, TypingASpanClearsWhatItMakesStale) {
    Dialog dialog;
    dialog.open([&](frmData& d) {
        // 469 days less one leap day are 468: a year leaves 103, three months leave 13, and that
        // is one week and 6 days.
        type(d, "01032023\t12062024\r");
        expectSpans(d, {"1", "3", "1", "6", "1"});
        d.SetFocus(d.txtMeses);
        // Typed months make only the final date stale, and the other spans stay. Typed years,
        // further down, also blank the smaller spans and the leap-day count.
        type(d, "4");
        EXPECT_EQ(str(d.txtData[1].Text()), "__/__/____");
        expectSpans(d, {"1", "4", "1", "6", "1"});
        d.SetFocus(d.txtAnos);
        type(d, "2");
        expectSpans(d, {"2", "", "", "", ""});
        // Letters never reach a span field.
        type(d, "a/");
        EXPECT_EQ(str(d.txtAnos.Text()), "2");
        // A digit typed into a date field clears the spans.
        d.SetFocus(d.txtData[0]);
        // This 0 lands on the leading 0 of 01/03/2023, so the date stays whole and Escape needs no
        // scripted answer.
        type(d, "0");
        expectSpans(d, {"", "", "", "", ""});
        type(d, "\x1b");
    });
}

TEST(DateDialog, WarningsOfTheButtons) {
    {
        SCOPED_TRACE("initial after final: the focus stays");
        Dialog dialog("en_GB");
        dialog.scriptOk(1);
        dialog.open([&](frmData& d) {
            // Enter in a date field presses Years. Both dates are valid by themselves, so the only
            // complaint is about their order.
            type(d, "02012024\t01012024\r");
            EXPECT_EQ(d.ActiveControl(), &d.txtData[1]);
            EXPECT_EQ(str(d.txtData[1].Text()), "01/01/2024");
            // The spans were set to zero before the order of the dates was checked; the leap-day
            // count was never reached and stays blank.
            expectSpans(d, {"0", "0", "0", "0", ""});
            type(d, "\x1b");
        });
        dialog.expectWarnings({"The initial date should be smaller than the final date."}, " Date Calculate");
    }
    {
        SCOPED_TRACE("no final date and no span: the focus goes to the initial date");
        Dialog dialog;
        dialog.scriptOk(1);
        dialog.open([&](frmData& d) {
            type(d, "10012024");
            // The click goes from the initial date directly to Days. The final date is never
            // entered, so it gets no offer of today's date and stays empty.
            click(d, d.cmdCalcula[3]);
            EXPECT_EQ(d.ActiveControl(), &d.txtData[0]);
            EXPECT_EQ(str(d.txtData[1].Text()), "__/__/____");
            type(d, "\x1b");
        });
        dialog.expectWarnings({"Verifique se os campos estão preenchidos corretamente."}, " Calcular Data");
    }
    {
        SCOPED_TRACE("a wrong date is reset, and the calculation goes on without it");
        Dialog dialog("en_GB");
        // One answer for the rejected date and one for the failed calculation, in that order.
        dialog.scriptOk(2);
        dialog.open([&](frmData& d) {
            d.SetFocus(d.txtDias);
            type(d, "12");
            d.SetFocus(d.txtData[0]);
            // Reads 31/02 without a year. The click takes the focus away, so the date is checked
            // and reset first, and Days then finds no initial date.
            type(d, "3102");
            click(d, d.cmdCalcula[3]);
            EXPECT_EQ(str(d.txtData[0].Text()), "__/__/____");
            EXPECT_EQ(d.ActiveControl(), &d.txtData[0]);
            type(d, "\x1b");
        });
        dialog.expectWarnings({"Date Wrong.", "Verify if the fields are written correctly."}, " Date Calculate");
    }
}

// ---- the report on the main window's tape -----------------------------------

TEST(DateDialogReport, PostsTheDatesAndEachNonZeroSpan) {
    {
        SCOPED_TRACE("English, a year");
        Dialog dialog("en_GB");
        // Enter calculates and Escape closes. The tape is read after open returns, because closing
        // the dialog is what posts the report.
        dialog.open([&](frmData& d) { type(d, "01032023\t01032024\r\x1b"); });
        EXPECT_EQ(str(dialog.calc.tapeBody()), str(Calc::lines({"       [01/03/2024]- ", "       [01/03/2023]= ",
                                                                "            years: 1 ", " ===================="})));
    }
    {
        SCOPED_TRACE("Portuguese, a final date found from typed spans");
        Dialog dialog;
        dialog.open([&](frmData& d) {
            type(d, "01032023");
            d.SetFocus(d.txtMeses);
            type(d, "2");
            d.SetFocus(d.txtSemanas);
            type(d, "3");
            d.SetFocus(d.txtDias);
            type(d, "4");
            click(d, d.cmdCalcula[1]);
            // 2 months, 3 weeks and 4 days are 60 + 21 + 4 = 85 days, counted from 01/03/2023. The
            // Months button splits 85 into the same three numbers.
            EXPECT_EQ(str(d.txtData[1].Text()), "25/05/2023");
            type(d, "\x1b");
        });
        EXPECT_EQ(str(dialog.calc.tapeBody()),
                  str(Calc::lines({"       [25/05/2023]- ", "       [01/03/2023]= ", "            meses: 2 ",
                                   "          semanas: 3 ", "             dias: 4 ", " ===================="})));
    }
}

TEST(DateDialogReport, NothingWithoutADateSpan) {
    struct Case {
        const char* name;
        // Each step has to end with Escape, as open leaves the closing to it.
        std::function<void(frmData&)> step;
        int warnings;
    };
    // Two complete dates are not enough for a report: without a calculation the spans are blank,
    // and for equal dates they are zero. In the last case a good calculation is undone, since
    // typing into the date blanks the spans and the date itself is rejected at closing.
    const Case cases[] = {
        {"closed right after opening", [](frmData& d) { type(d, "\x1b"); }, 0},
        {"two dates, never calculated", [](frmData& d) { type(d, "01032023\t01032024\x1b"); }, 0},
        {"equal dates", [](frmData& d) { type(d, "01032023\t01032023\r\x1b"); }, 0},
        {"an initial date wrong at closing",
         [](frmData& d) {
             type(d, "01032023\t01032024\r");
             d.SetFocus(d.txtData[0]);
             // Typed over 01/03/2023 this gives 31/02/2023, which Escape checks, rejects and
             // resets to the mask.
             type(d, "3102\x1b");
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog;
        dialog.scriptOk(c.warnings);
        // The whole tape text is kept, not just its body, so a change anywhere in it shows up.
        const QString before = dialog.calc->txtFita.Text();
        dialog.open(c.step);
        EXPECT_EQ(str(dialog.calc->txtFita.Text()), str(before));
        EXPECT_EQ(dialog.calc.platform.boxes.shown.size(), size_t(c.warnings));
    }
}

// A number typed on a closed tape stays in the entry while the dialog is up;
// the report must not add it once per line.
TEST(DateDialogReport, ANumberLeftInTheEntryIsNotAddedByTheReport) {
    Dialog dialog("en_GB");
    dialog.calc.type("5");
    dialog.open([&](frmData& d) { type(d, "01032023\t01032024\r\x1b"); });
    EXPECT_EQ(str(dialog.calc.tapeBody()), str(Calc::lines({"       [01/03/2024]- ", "       [01/03/2023]= ",
                                                            "            years: 1 ", " ===================="})));
    EXPECT_EQ(str(dialog.calc->lblVisor[1].Caption()), "000");
    // The waiting 5 is gone after the report, and the entry is back at its starting zero.
    EXPECT_EQ(str(dialog.calc->txtEntrada.Text()), "0");
    // The next calculation starts from nothing.
    // The next number typed replaces the zero.
    dialog.calc.type("2+");
    // A 5 that had slipped into the running total would show 7.00 here.
    EXPECT_EQ(str(dialog.calc->lblVisor[0].Caption()), "2.00");
}

TEST(DateDialogReport, F5ClosesAnOpenCalculationFirst) {
    // A second calculator that ends the same sum with "=" supplies the expected tape, so the test
    // holds whatever the total block looks like.
    Calc closed;
    closed.type("5+3=");
    Dialog dialog;
    // Left without "=", so the calculation is still open when F5 arrives.
    dialog.calc.type("5+3");
    dialog.open([&](frmData& d) {
        // The total block is on the tape before the dialog is up.
        EXPECT_EQ(str(dialog.calc.tapeBody()), str(closed.tapeBody()));
        type(d, "\x1b");
    });
    // Closing the dialog without a calculation adds nothing after the total block.
    EXPECT_EQ(str(dialog.calc.tapeBody()), str(closed.tapeBody()));
    EXPECT_EQ(dialog.calc->chkIgual.Value, 0);
    // On a closed tape F5 writes nothing before the dialog opens.
    dialog.open([&](frmData& d) {
        EXPECT_EQ(str(dialog.calc.tapeBody()), str(closed.tapeBody()));
        type(d, "\x1b");
    });
}

}  // namespace
