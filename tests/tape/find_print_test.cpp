// Finding a text in the tape, and printing it.
#include "support/calc.h"

#include <gtest/gtest.h>

namespace {

using namespace vq;
using vq::test::Calc;

// The text becomes a UTF-8 std::string, which compares with plain literals and prints readably
// when a check fails.
std::string str(const QString& s) { return s.toStdString(); }

// The tape's selection after a search; when nothing matched, start and length are simply what was
// selected then.
struct Found {
    int start, length;
    bool endSearch;  // the "not found" box came up
};

// F3 with the given answer in the input box.
Found find(Calc& calc, const QString& answer) {
    auto& boxes = calc.platform.boxes;
    const auto before = boxes.shown.size();
    // The fake input box takes its answers from this queue, so finding it empty below proves that
    // F3 really asked.
    boxes.inputs.push_back(answer);
    calc->injectKey(vk::F3, 0);
    EXPECT_TRUE(boxes.inputs.empty());
    bool endSearch = false;
    // Looks only at boxes added by this search, so an earlier "not found" box is not counted
    // again. The text is the Portuguese one, so with an English calculator the flag stays false.
    for (auto i = before; i < boxes.shown.size(); ++i)
        endSearch = endSearch || boxes.shown[i].text == QStringLiteral("Fim da Procura");
    return {calc->txtFita.SelStart(), calc->txtFita.SelLength(), endSearch};
}

TEST(Find, RepeatedSearchesWalkTheMatchesAndStopAtTheLast) {
    Calc calc;
    calc->txtFita.SetText(calc->headerLine() + Calc::lines({" LUNCH ", "  12,00 +", " LUNCH "}));
    const int first = int(calc->txtFita.Text().indexOf(QStringLiteral("LUNCH")));
    const int second = int(calc->txtFita.Text().lastIndexOf(QStringLiteral("LUNCH")));

    // The input box offers the last search text and names the search.
    Found f = find(calc, QStringLiteral("  lunch "));
    // Refers into the vector of shown boxes, which the next search makes longer and may move, so
    // it is read before that.
    const auto& input = calc.platform.boxes.shown.front();
    EXPECT_EQ(str(input.title), " Localizar na Lista (fita)");
    EXPECT_EQ(str(input.text), "Digite o texto ou número a ser localizado na lista dos cálculos (fita)");
    // The spaces around the answer are dropped, so the match is the 5 characters of the word
    // alone.
    EXPECT_EQ(str(calc->TextoProcura), "lunch");
    EXPECT_EQ(calc->ActiveControl(), &calc->txtFita);
    EXPECT_EQ(f.start, first);
    EXPECT_EQ(f.length, 5);
    EXPECT_FALSE(f.endSearch);

    // The answer equals the remembered text, so the search goes on from the first match instead of
    // starting over.
    f = find(calc, QStringLiteral("lunch"));
    EXPECT_EQ(f.start, second);
    EXPECT_FALSE(f.endSearch);

    // No wrap: the end is reported, the last match stays selected, also on
    // a second try.
    for (int i = 0; i < 2; ++i) {
        f = find(calc, QStringLiteral("lunch"));
        EXPECT_TRUE(f.endSearch);
        EXPECT_EQ(f.start, second);
        EXPECT_EQ(f.length, 5);
    }
    const auto& end = calc.platform.boxes.shown.back();
    EXPECT_EQ(end.icon, MsgIcon::Information);
    EXPECT_EQ(str(end.title), " Localizar na Lista (fita)");

    // Another text starts at the top again.
    f = find(calc, QStringLiteral("12,0"));
    // The amount stands before the second LUNCH, which was still selected, so finding it shows
    // that the search did not go on from there.
    EXPECT_EQ(f.start, int(calc->txtFita.Text().indexOf(QStringLiteral("12,00"))));

    // Leaving the tape forgets the search: the same text is a new search.
    calc->SetFocus(calc->txtEntrada);
    EXPECT_TRUE(calc->TextoProcura.isEmpty());
    f = find(calc, QStringLiteral("lunch"));
    EXPECT_EQ(f.start, first);
}

TEST(Find, EdgesOfTheSearch) {
    struct Case {
        const char* name;
        QString tape;  // whole tape
        QString answer;
        int start;  // -1: "End Search"
    };
    const QString header = QStringLiteral(" 21/12/2024 =========\r\n");
    // Filled to at least 40000 characters so that the only match lies beyond 32767, the largest
    // signed 16-bit position.
    QString huge = header;
    while (huge.size() < 40000) huge += QStringLiteral("              1,00 +\r\n");
    huge += QStringLiteral(" FAR AWAY \r\n");
    // Upper-casing "ß" gives "SS": a copy turned to upper case would put
    // every later match one place off.
    const QString sharp = header + QStringLiteral(" Straße \r\n Total \r\n");
    // Positions count from 0: the header has "21/12" at 1 and "1/12" at 2, the first place
    // searched. It is 23 characters long with its CR LF, so after the leading space ALMOÇO starts
    // at 24.
    const Case cases[] = {
        {"no match", header + QStringLiteral(" Lunch \r\n"), QStringLiteral("taxi"), -1},
        {"match at position 0 is not searched", header, QStringLiteral(" 21"), -1},
        {"the first two characters are skipped", header, QStringLiteral("21/12"), -1},
        {"from the third character on", header, QStringLiteral("1/12"), 2},
        {"text longer than the tape", QStringLiteral(" 1"), QStringLiteral("a longer text than the tape"), -1},
        {"past 32767 characters", huge, QStringLiteral("far away"), int(huge.indexOf(QStringLiteral("FAR")))},
        {"lengths kept by case folding", sharp, QStringLiteral("total"), int(sharp.indexOf(QStringLiteral("Total")))},
        {"case-insensitive on accents", header + QStringLiteral(" ALMOÇO \r\n"), QStringLiteral("almoço"), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new calculator for each case, so no remembered search text makes a case continue from
        // the one before.
        Calc calc;
        calc->txtFita.SetText(c.tape);
        calc->txtFita.SetSelStart(0);
        const Found f = find(calc, c.answer);
        EXPECT_EQ(f.endSearch, c.start < 0);
        if (c.start >= 0) {
            EXPECT_EQ(f.start, c.start);
            EXPECT_EQ(f.length, int(c.answer.size()));
            // Both sides are upper-cased because the selection keeps the tape's case, such as "FAR
            // AWAY" for "far away".
            EXPECT_EQ(str(calc->txtFita.SelText().toUpper()), str(c.answer.toUpper()));
        }
    }
}

TEST(Find, AnEmptyAnswerOrCancelDoesNothing) {
    for (const QString& answer : {QString(), QStringLiteral("   ")}) {
        Calc calc;
        calc.type("5+");
        const QString tape = calc->txtFita.Text();
        const Found f = find(calc, answer);
        EXPECT_FALSE(f.endSearch);
        EXPECT_EQ(calc.platform.boxes.shown.size(), 1u);  // the input box alone
        EXPECT_EQ(str(calc->txtFita.Text()), str(tape));
        EXPECT_TRUE(calc->TextoProcura.isEmpty());
    }
}

TEST(Find, EnglishTexts) {
    Calc calc({"en_US"});
    const Found f = find(calc, QStringLiteral("nowhere"));
    // Stops the test if a box is missing, since the lines below index both: the input box is
    // recorded first, then the message.
    ASSERT_TRUE(calc.platform.boxes.shown.size() == 2);
    EXPECT_EQ(str(calc.platform.boxes.shown[0].text),
              "Type the text or number to search in the list of the calculations (ribbon)");
    EXPECT_EQ(str(calc.platform.boxes.shown[1].text), "End Search");
    EXPECT_EQ(str(calc.platform.boxes.shown[1].title), " Search in the list (ribbon)");
    EXPECT_EQ(f.length, 0);
}

TEST(Print, SmallAndBigFontPrintTheWholeTapeAfterTwoLineBreaks) {
    struct Case {
        QString keys;
        double size;
    };
    // Calc::type turns control codes into Ctrl+letter: \x10 is 16, so Ctrl+P prints at size 10,
    // and \x07 is 7, so Ctrl+G prints at size 14.
    for (const Case& c : {Case{QStringLiteral("\x10"), 10}, Case{QStringLiteral("\x07"), 14}}) {
        Calc calc;
        calc.type("12+7=");
        calc.type(c.keys);
        const auto& printer = calc.platform.printer;
        EXPECT_EQ(str(printer.fontName), "courier new");
        EXPECT_EQ(printer.fontSize, c.size);
        // The fake printer joins what it is sent, so this holds however many pieces the tape is
        // printed in.
        EXPECT_EQ(str(printer.printed), str(QStringLiteral("\r\n\r\n") + calc->txtFita.Text()));
        EXPECT_EQ(printer.documents, 1);
        EXPECT_TRUE(calc.platform.boxes.shown.empty());
    }
}

TEST(Print, AFailingPrinterShowsThePrinterErrorAndChangesNothing) {
    for (const char* locale : {"pt_BR", "en_US"}) {
        Calc calc({locale});
        calc.type("12+");
        const QString tape = calc->txtFita.Text();
        calc.platform.printer.failing = true;
        calc->mnuImprimir[0].Click();
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        const auto& box = calc.platform.boxes.shown[0];
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        if (QString::fromLatin1(locale) == QStringLiteral("pt_BR")) {
            EXPECT_EQ(str(box.text), "A impressora não está respondendo ou não está instalada.");
            EXPECT_EQ(str(box.title), " Erro ao Imprimir");
        } else {
            EXPECT_EQ(str(box.text), "The printer is not answering or it is not installed.");
            EXPECT_EQ(str(box.title), " Printer Error");
        }
        EXPECT_EQ(str(calc->txtFita.Text()), str(tape));
        // The fake counts a document only when ending it succeeds, so 0 means that none was
        // completed.
        EXPECT_EQ(calc.platform.printer.documents, 0);
    }
}

}  // namespace
