#include "platform/qt/services/start_ahead.h"

#include "platform/qt/views/window_icon.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <string>

namespace vq {

namespace {

// The plugin the application object is about to load, when it is sure to be
// the one from Qt's own folder: on X11, with no plugin folder of the user's
// or beside the program taking precedence.
std::string platformPluginAhead() {
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsSet("QT_PLUGIN_PATH")) return {};
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (program.isEmpty() || QFileInfo::exists(QFileInfo(program).path() + QStringLiteral("/platforms"))) return {};
    return (QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so"))
        .toLocal8Bit()
        .toStdString();
}

}  // namespace

StartAhead::StartAhead()
    : configuredSeen_(configured_.get_future().share()), thread_([this, plugin = platformPluginAhead()] {
          // Loaded once per process: Qt's own load finds it done. Never
          // closed, as Qt never unloads a platform plugin.
          if (!plugin.empty()) dlopen(plugin.c_str(), RTLD_LAZY);
          FcInit();
          configured_.set_value();
      }) {}

StartAhead::~StartAhead() { thread_.join(); }

void StartAhead::wait() const { configuredSeen_.wait(); }

namespace {

// The bridge exists on the desktop platforms only; under the offscreen
// platform of the tests nothing would use the connection.
bool bridgeWillConnect() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

WindowAhead::WindowAhead(const StartAhead& start)
    : fonts_([&start] {
          start.wait();
          QFontDatabase::families();
      }),
      thread_([connect = bridgeWillConnect()] {
          // Made once per process, the connection is the bridge's too.
          if (connect) QDBusConnection::sessionBus();
          readWindowIconAhead();
      }) {}

WindowAhead::~WindowAhead() {
    fonts_.join();
    thread_.join();
}

}  // namespace vq
