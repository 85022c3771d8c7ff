// The composition root: the Qt services, the main window's model and its view.
#include "engine/frm_calcula.h"
#include "platform/locale/locale_text.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_keyboard.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QWindow>

namespace {

// Start-up is measured up to the first frame on the screen: the quit is
// posted once the window's first expose has been handled.
class QuitWhenExposed : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fired_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                fired_ = true;
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool fired_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    // Window placement and staying on top need X11; an XWayland display is
    // preferred to Wayland unless the user chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // The desktop entry, the icon and the window's class share one id, so a
    // dock groups the window with its launcher.
    QCoreApplication::setApplicationName(QStringLiteral(VQ_APP_ID));
    QGuiApplication::setDesktopFileName(QStringLiteral(VQ_APP_ID));
    QApplication app(argc, argv);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    const QLocale system = QLocale::system();
    vq::installQtTranslations(system);

    vq::QtClipboard clipboard;
    vq::QtMessageBoxes boxes(vq::kAppTitle);
    vq::QtPrinter printer;
    vq::QtSettingsStore settings;
    vq::QtFiles files;
    vq::QtProcesses processes;
    vq::QtKeyboardState keyboard;
    vq::QtScreen screen;
    vq::SystemClock clock;
    vq::QtWindowSystem windows;
    vq::Services services{clipboard, boxes,  printer, settings, files,
                          processes, keyboard, screen, clock,   windows,
                          vq::VersionRecord{VQ_VERSION_MAJOR, VQ_VERSION_MINOR, VQ_VERSION_PATCH}};
    const vq::LocaleText locale(system);

    vq::frmCalcula form(services, locale);
    form.Form_Load();

    vq::FormView view(form);
    boxes.setParentWidget(&view);
    windows.setMainWindow(&view);
    const vq::ModalHooks modal{[&view] { view.beginModal(); }, [&view] { view.endModal(); }};
    boxes.hooks = modal;
    windows.hooks = modal;
    view.addTimer(form.Timer1);
    view.resized = [&form] { form.Form_Resize(); };
    view.activated = [&form] { form.Form_Activate(); };
    view.closeRequested = [&form] { form.UnloadMe(); };

    QuitWhenExposed quitWhenExposed;
    if (qEnvironmentVariable("VQ_QUIT_WHEN_SHOWN") == QLatin1String("1")) {
        view.winId();  // the native window exists before show, so the filter sees its first expose
        view.windowHandle()->installEventFilter(&quitWhenExposed);
    }

    view.showForm();
    return app.exec();
}
