// The earlier-tapes window on real widgets, and the tape saved for real:
// Qt's save dialog, the files written, the PDF read back by pdftotext.
#include "archive/frm_fitas.h"
#include "platform/qt/services/qt_services.h"
#include "platform/qt/services/qt_user_files.h"
#include "shell/tape_record.h"
#include "view/pdf_text.h"
#include "view/shown_calculator.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <cstdlib>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

// Only the tape text varies. The date stays 20/12/2024 even in the record stored as
// 2024-12-19.fita, so the two days differ by file name and tape alone.
QByteArray keptFile(const QString& tape) {
    return TapeRecord{QStringLiteral("20/12/2024"), tape,
                      QStringLiteral("0"),          QStringLiteral("+"),
                      QStringLiteral("0"),          QStringLiteral("0,00"),
                      QStringLiteral("000")}
        .encode();
}

TEST(EarlierTapesView, CtrlOListsTheDaysAndTheArrowsShowEachTape) {
    test::ShownCalculator calc("pt_BR", test::Wait::Active, [](test::ShownCalculator& c) {
        c.fakes.files.files.insert(QStringLiteral("tapes/2024-12-20.fita"),
                                   keptFile(QStringLiteral(" 20/12/2024 =========\r\n              20,00 T\r\n")));
        c.fakes.files.files.insert(QStringLiteral("tapes/2024-12-19.fita"),
                                   keptFile(QStringLiteral(" 19/12/2024 =========\r\n               3,00 +\r\n")));
    });
    ASSERT_TRUE(calc.active);
    bool ran = false;
    int rows = 0;
    QString first, second, firstRow;
    // Queued before the key is sent, because the key call does not come back until the window has
    // closed. The timer fires in the event loop that runs meanwhile, so this lambda has to do all
    // the checks and close the window itself.
    QTimer::singleShot(0, [&] {
        auto* window = static_cast<FormView*>(calc.windows.activeWindow());
        // Returning here leaves ran false, which the assertion after the key call reports.
        if (!window || window == calc.view) return;
        ran = true;
        auto& w = static_cast<frmFitas&>(window->form());
        // A failure is recorded without leaving the lambda: an ASSERT would return at once, with
        // the window still open and the key call still waiting on it.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            ADD_FAILURE() << "the window never became active";
        auto* list = qobject_cast<QListWidget*>(window->widgetFor(w.lstDias));
        auto* tape = qobject_cast<QPlainTextEdit*>(window->widgetFor(w.txtFita));
        if (!list || !tape) {
            ADD_FAILURE() << "no list or no tape widget";
        } else {
            rows = list->count();
            firstRow = list->item(0)->text();
            first = tape->toPlainText();
            // Row 0 is the 20th, so Down moves to the 19th. Nothing waits before the next read, so
            // the tape box must already hold the new text when the key returns.
            test::keyAtFocus(window, Qt::Key_Down);
            EXPECT_EQ(list->currentRow(), 1);
            second = tape->toPlainText();
        }
        test::keyAtFocus(window, Qt::Key_Escape);
        // If Escape did not work, the window is closed by hand so that the test fails rather than
        // hangs.
        if (w.loaded()) {
            ADD_FAILURE() << "Escape left the window open";
            calc.windows.close(w);
        }
    });
    calc.key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(ran) << "Ctrl+O opened no window";
    EXPECT_EQ(rows, 2);
    // The tape of the 20th has two lines, its date heading and "20,00 T", which give "2 linhas"
    // and the total 20,00.
    EXPECT_EQ(str(firstRow), "sexta-feira, 20 de dezembro de 2024  \u2014  2 linhas  \u2014  total 20,00");
    EXPECT_TRUE(first.contains(QStringLiteral("20,00 T")));
    EXPECT_TRUE(second.contains(QStringLiteral("3,00 +")));
    EXPECT_EQ(calc.windows.activeWindow(), calc.view);
}

// Qt's own dialog, not the desktop's: the folder given, the types offered,
// and the type chosen comes back with the name typed.
TEST(UserFilesView, TheSaveDialogGivesThePathAndTheTypeChosen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtWindowSystem windows;
    QtUserFiles files(windows);
    const QStringList types{QStringLiteral("Texto (*.txt)"), QStringLiteral("CSV para planilhas (*.csv)"),
                            QStringLiteral("PDF (*.pdf)")};
    bool seen = false;
    // askSaveAs blocks while its dialog is up, so the dialog is driven from a timer queued
    // beforehand.
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                              3000);
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_EQ(dialog->nameFilters(), types);
        dialog->selectNameFilter(types[1]);
        // Qt emits filterSelected when a user picks a type, not when selectNameFilter is called,
        // so the signal is sent by hand. The suggested name must follow it, from
        // fita-2024-12-21.txt to .csv.
        Q_EMIT dialog->filterSelected(types[1]);
        auto* name = dialog->findChild<QLineEdit*>();
        EXPECT_TRUE(name && name->text() == QStringLiteral("fita-2024-12-21.csv"));
        // accept is protected in QFileDialog, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto choice =
        files.askSaveAs(QStringLiteral(" Salvar Fita Como"), dir.path(), QStringLiteral("fita-2024-12-21.txt"), types);
    ASSERT_TRUE(seen) << "no file dialog came up";
    ASSERT_TRUE(choice.has_value());
    // The type is an index into the list passed in: 0 is text, 1 is CSV, 2 is PDF.
    EXPECT_EQ(choice->type, 1);
    EXPECT_EQ(choice->path, dir.filePath(QStringLiteral("fita-2024-12-21.csv")));
    EXPECT_FALSE(windows.modalUp());
}

TEST(UserFilesView, ThePdfHasEveryLineInThePrintersFontOnPages) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: scripts/setup test installs poppler-utils";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtWindowSystem windows;
    QtUserFiles files(windows);
    QString tape = QStringLiteral("\r\n\r\n 21/12/2024 =========\r\n");
    // Each number is padded to 16 columns, as on a tape. The search below leaves the padding out,
    // so it does not depend on how the spaces are read back.
    for (int i = 1; i <= 120; ++i) tape += QStringLiteral("%1,00 +\r\n").arg(i, 16);
    const QString pdf = dir.filePath(QStringLiteral("fita.pdf"));
    ASSERT_TRUE(files.writePdf(pdf, tape, QStringLiteral("courier new"), 10));
    const QStringList pages = test::pdfPages(pdf);
    ASSERT_GE(pages.size(), 2);  // 120 lines do not fit one page
    const QString all = pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("21/12/2024 =========")));
    for (int i : {1, 60, 120}) EXPECT_TRUE(all.contains(QStringLiteral("%1,00 +").arg(i))) << i;
    // The folder no/folder was never made, so the PDF cannot be created and the call must return
    // false.
    EXPECT_FALSE(
        files.writePdf(dir.filePath(QStringLiteral("no/folder/fita.pdf")), tape, QStringLiteral("courier new"), 10));
}

const QByteArray kGood = "the file that was there\n";

// In a child: writes of 8 KB under a 1 KB size limit fail, and the file they
// would have replaced is still the good one (exit 0); 3 or 4 when a write
// claimed success, 5 when the good file changed.
[[noreturn]] void writePastTheLimit(const QString& path) {
    // By default SIGXFSZ kills a process that writes past its size limit. Ignored, it lets the
    // write fail with an error, which is the path under test.
    std::signal(SIGXFSZ, SIG_IGN);
    QtWindowSystem windows;
    QtUserFiles files(windows);
    rlimit limit{};
    // Lowering the hard limit too cannot be undone by an ordinary process, one reason this runs in
    // a child. Exit code 2 means the limit could not be set.
    limit.rlim_cur = limit.rlim_max = 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(2);
    if (files.write(path, QByteArray(8192, 'x'))) std::exit(3);
    QString tape;
    // Two thousand lines fill many pages, so the PDF goes well past 1024 bytes.
    for (int i = 0; i < 2000; ++i) tape += QStringLiteral("           1.234,56 +\r\n");
    if (files.writePdf(path, tape, QStringLiteral("courier new"), 10)) std::exit(4);
    QFile f(path);
    std::exit(f.open(QIODevice::ReadOnly) && f.readAll() == kGood ? 0 : 5);
}

TEST(UserFilesViewDeathTest, AFailedWriteSaysSoAndLeavesTheFileItWouldReplace) {
    // In this style the child starts the test program afresh instead of continuing from a bare
    // fork, which would carry over only the calling thread. It runs this test again from the top,
    // so it has its own folder and its own good file, written before the limit is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fita.csv"));
    {
        // The block destroys these objects before writePastTheLimit makes its own pair in the same
        // process.
        QtWindowSystem windows;
        QtUserFiles files(windows);
        ASSERT_TRUE(files.write(path, kGood));
    }
    EXPECT_EXIT(writePastTheLimit(path), ::testing::ExitedWithCode(0), "");
}

}  // namespace
