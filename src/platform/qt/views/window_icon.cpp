#include "platform/qt/views/window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vq {

namespace {

void setWindowIcon() {
    QIcon icon;
    // Named as PNG and not left to be recognised, each file goes straight
    // to Qt's own PNG reader: a file QIcon has to recognise is offered to
    // every image-format plugin first, which loads them all. All six sizes,
    // 256 for task switchers on large screens: set after the first frame, they
    // cost the start nothing.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1.png").arg(size);
        if (!QFile::exists(file)) continue;  // a program built without the icons: the view tests
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

class AfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                // Queued: handling this expose paints the first frame.
                QTimer::singleShot(0, qApp, setWindowIcon);
                deleteLater();
                watched->removeEventFilter(this);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void setWindowIconAfterFirstFrame(QWidget& window) {
    window.winId();  // the native window exists before show, so the filter sees its first expose
    window.windowHandle()->installEventFilter(new AfterFirstFrame(&window));
}

}  // namespace vq
