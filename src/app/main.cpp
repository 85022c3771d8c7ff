// The composition root: the Qt services, the main window's model and its view.
#include "app/version.h"
#include "engine/frm_calcula.h"
#include "platform/locale/locale_text.h"
#include "platform/qt/probes/paint_probe.h"
#include "platform/qt/services/process_end.h"
#include "platform/qt/services/qt_keyboard.h"
#include "platform/qt/services/qt_printer.h"
#include "platform/qt/services/qt_services.h"
#include "platform/qt/services/qt_translations.h"
#include "platform/qt/services/qt_user_files.h"
#include "platform/qt/services/qt_window_system.h"
#include "platform/qt/services/session_end.h"
#include "platform/qt/services/start_ahead.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <malloc.h>

int main(int argc, char* argv[]) {
    // Window placement and staying on top need X11; an XWayland display is
    // preferred to Wayland unless the user chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // A paint over shared memory first waits for the X server to be done
    // with the one before: a round trip at every key. The few rectangles a
    // key changes cost less sent over the socket (and over ssh there is no
    // shared memory anyway). Set before any thread starts, and left set:
    // taken back later it would race the threads that read the environment
    // as the window is built. A Qt program the calculator starts draws the
    // same without shared memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    vq::StartAhead ahead;

    // The desktop entry, the icon and the window's class share one id, so a
    // dock groups the window with its launcher.
    QCoreApplication::setApplicationName(QStringLiteral(VQ_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(VQ_APP_ID));
    QApplication app(argc, argv);
    const vq::WindowAhead windowAhead(ahead);
    const QLocale system = QLocale::system();
    vq::installQtTranslations(system);

    vq::QtWindowSystem windows;
    vq::QtClipboard clipboard;
    vq::QtMessageBoxes boxes(vq::kAppTitle, windows);
    vq::QtPrinter printer;
    vq::QtSettingsStore settings;
    vq::QtFiles files;
    vq::QtProcesses processes;
    vq::QtKeyboardState keyboard;
    vq::QtScreen screen;
    vq::SystemClock clock;
    vq::QtUserFiles userFiles(windows);
    vq::Services services{clipboard, boxes,  printer, settings, files,     processes,
                          keyboard,  screen, clock,   windows,  userFiles, vq::kVersion};
    const vq::LocaleText locale(system);

    vq::frmCalcula form(services, locale);
    ahead.wait();  // the window's fonts come from the configuration read ahead
    windows.show(form);
    vq::installPaintProbeFromEnvironment();
    // What start-up allocated and freed (font and image temporaries, the
    // tape file as it was read) goes back to the system once the window is
    // up, instead of staying resident.
    QTimer::singleShot(500, [] { malloc_trim(0); });
    // A logout or a kill saves the day's tape as a close does, and waits on
    // no box: a tape too full to total further is not offered for clearing.
    vq::onSessionEnd([&form, &boxes] {
        boxes.setUnattended(true);
        form.endSession();
        boxes.setUnattended(false);
    });
    const int status = app.exec();
    vq::endAtOnceUnlessNeeded(status);
    return status;
}
