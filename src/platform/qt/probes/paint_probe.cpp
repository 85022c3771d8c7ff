/*
 * Logs when the application's top-level windows paint. A timer keeps requesting updates of the
 * visible ones, and an event filter on the whole application turns the resulting paint events into
 * timestamps in an append-only file.
 */
#include "platform/qt/probes/paint_probe.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace vq {
namespace {

class PaintProbe : public QObject {
public:
    explicit PaintProbe(const QString& path) : file_(path) {
        file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->update();
        });
        timer_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // Paints within the same millisecond share one line: at 1000, 1000 and 1020, only 1000
            // and 1020 are written.
            if (now != last_) file_.write(QByteArray::number(now) + '\n');
            last_ = now;
        }
        return false;
    }

private:
    QFile file_;
    QTimer timer_;
    qint64 last_ = 0;
};

}  // namespace

void installPaintProbeFromEnvironment() {
    const QString path = qEnvironmentVariable("VQ_PAINT_LOG");
    if (path.isEmpty() || !qApp) return;
    auto* probe = new PaintProbe(path);
    // The application owns the probe, so qApp must exist before this runs.
    probe->setParent(qApp);
    qApp->installEventFilter(probe);
}

}  // namespace vq
