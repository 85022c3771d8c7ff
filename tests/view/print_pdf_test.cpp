// Printing the tape for real: the Qt printer writes a PDF, which pdftotext
// reads back.
#include "engine/frm_calcula.h"
#include "platform/qt/services/qt_printer.h"
#include "support/fakes.h"
#include "view/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

// The column after a line's last character.
int endColumn(const QString& line) {
    int n = int(line.size());
    while (n > 0 && line[n - 1] == QLatin1Char(' ')) --n;
    return n;
}

// The main window on the fake platform, printing through the Qt printer and
// the print module of this build (or the module places given).
struct Printing {
    explicit Printing(const char* localeName, QStringList modulePlaces = {QStringLiteral(VQ_PRINT_MODULE)})
        : printer(std::move(modulePlaces)), services{fakes.clipboard, fakes.boxes,     printer,
                                                     fakes.settings,  fakes.files,     fakes.processes,
                                                     fakes.keyboard,  fakes.screen,    fakes.clock,
                                                     fakes.windows,   fakes.userFiles, VersionRecord{9, 0, 143}},
          locale(LocaleText::named(QString::fromLatin1(localeName))), form(services, locale) {
        form.load();
        fakes.windows.show(form);
    }
    test::FakePlatform fakes;
    QtPrinter printer;
    Services services;
    LocaleText locale;
    frmCalcula form;
};

TEST(PrintPdf, EveryTapeLineOnTwoPagesInOneColumn) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: scripts/setup test installs poppler-utils";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("tape.pdf"));

    Printing p("pt_BR");
    p.printer.setOutputFile(pdf);
    // Enough lines for a second page in the big font.
    QString tape = p.form.txtFita.Text();
    for (int i = 1; i <= 90; ++i)
        tape += QStringLiteral("%1 +\r\n").arg(p.form.format(i * 1001.25, QStringLiteral("#,##0.00")), 19);
    tape += QStringLiteral(" Almoço e café \r\n");
    tape += QStringLiteral(" 090                 \r\n");
    tape += QStringLiteral("       4.145.175,00 T\r\n");
    tape += QStringLiteral(" ====================\r\n");
    p.form.txtFita.SetText(tape);
    p.form.mnuImprimir_Click(1);
    EXPECT_TRUE(p.fakes.boxes.shown.empty());

    const QStringList pages = test::pdfPages(pdf);
    ASSERT_GE(pages.size(), 2);
    QStringList printed;
    for (const QString& page : pages)
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) printed << line;

    QStringList expected;
    for (const QString& line : tape.split(QStringLiteral("\r\n")))
        if (!line.trimmed().isEmpty()) expected << line;
    ASSERT_EQ(printed.size(), expected.size());
    // The lines keep their order and, in a fixed-pitch face, their columns:
    // each one ends in the column its own width puts it.
    int offset = -1;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(str(expected[i]));
        EXPECT_EQ(str(printed[i].trimmed()), str(expected[i].trimmed()));
        const int shift = endColumn(printed[i]) - endColumn(expected[i]);
        if (offset < 0) offset = shift;
        EXPECT_EQ(shift, offset);
    }
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The print asks for "courier new": the PDF carries the metric-compatible
// Courier fontconfig gives for that name, not the window's nearest face.
TEST(PrintPdf, TheFaceIsTheOneFontconfigGivesForCourierNew) {
    const QString family = run(QStringLiteral("fc-match"),
                               {QStringLiteral("-f"), QStringLiteral("%{family[0]}"), QStringLiteral("courier new")});
    ASSERT_TRUE(family == QLatin1String("Nimbus Mono PS") || family == QLatin1String("Liberation Mono"))
        << "fontconfig gives '" << str(family) << "' for courier new: scripts/setup run installs fonts-urw-base35";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("tape.pdf"));
    Printing p("pt_BR");
    p.printer.setOutputFile(pdf);
    p.form.mnuImprimir_Click(0);
    ASSERT_TRUE(p.fakes.boxes.shown.empty());

    // pdffonts: two heading lines, then one line per font, its name first
    // ("ABCDEF+NimbusMonoPS-Regular", a subset's tag before the "+").
    QStringList fonts;
    for (const QString& line : run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n')).mid(2))
        if (!line.trimmed().isEmpty()) fonts << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    ASSERT_EQ(fonts.size(), 1) << str(fonts.join(QLatin1Char(',')));
    EXPECT_TRUE(fonts[0].startsWith(QString(family).remove(QLatin1Char(' ')))) << str(fonts[0]);
}

TEST(PrintPdf, AJobThatCannotBeWrittenIsReported) {
    Printing p("en_US");
    p.printer.setOutputFile(QStringLiteral("/nonexistent-folder/tape.pdf"));
    p.form.mnuImprimir_Click(0);
    ASSERT_EQ(p.fakes.boxes.shown.size(), 1u);
    EXPECT_EQ(str(p.fakes.boxes.shown[0].text), "The printer is not answering or it is not installed.");
    EXPECT_EQ(p.fakes.boxes.shown[0].icon, MsgIcon::Critical);
}

// Without a module that loads, a print is a print with no printer: the
// printer error, nothing written, no crash. A place that fails is passed
// over for the next one.
TEST(PrintPdf, WithoutAModuleThatLoadsThePrinterIsMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString module = QStringLiteral(VQ_PRINT_MODULE);
    const QString notALibrary = dir.filePath(QStringLiteral("velmora-quintrel-print.so"));
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library\n");
    }
    // A library that loads but has no printer to give.
    Dl_info core{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &core), 0);
    const QString noFactory = QFile::decodeName(core.dli_fname);
    ASSERT_TRUE(QDir::isAbsolutePath(noFactory)) << core.dli_fname;
    // The real module named from the working folder: a relative place could
    // be steered by where the program is started, so it is never tried.
    const QString relative = QDir::current().relativeFilePath(module);
    ASSERT_TRUE(QFile::exists(relative));

    const struct {
        const char* what;
        QStringList places;
        bool prints;
    } cases[] = {
        {"no place", {}, false},
        {"missing", {dir.filePath(QStringLiteral("missing.so"))}, false},
        {"not a library", {notALibrary}, false},
        {"no factory", {noFactory}, false},
        {"relative", {relative}, false},
        {"after the failing ones", {dir.filePath(QStringLiteral("missing.so")), notALibrary, noFactory, module}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.what)));
        Printing p("en_US", c.places);
        p.printer.setOutputFile(pdf);
        p.form.mnuImprimir_Click(0);
        EXPECT_EQ(QFile::exists(pdf), c.prints);
        if (c.prints) {
            EXPECT_TRUE(p.fakes.boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(p.fakes.boxes.shown.size(), 1u);
        EXPECT_EQ(str(p.fakes.boxes.shown[0].text), "The printer is not answering or it is not installed.");
        EXPECT_EQ(str(p.fakes.boxes.shown[0].title), " Printer Error");
        EXPECT_EQ(p.fakes.boxes.shown[0].icon, MsgIcon::Critical);
    }
}

}  // namespace
