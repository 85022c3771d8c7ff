#include "platform/qt/views/window_icon.h"

#include "platform/qt/probes/first_expose.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include <condition_variable>
#include <mutex>
#include <utility>

namespace vq {

namespace {

QList<QImage> readImages() {
    QList<QImage> images;
    // Named as PNG and not left to be recognised, each file goes straight
    // to Qt's own PNG reader: a file QIcon has to recognise is offered to
    // every image-format plugin first, which loads them all. Set after the
    // first frame, they cost the start no time; up to 128 only, as 256 would
    // be most of the start's peak memory over the bare window's, and the
    // installed theme has it for whoever wants it.
    for (int size : {16, 32, 48, 64, 128}) {
        const QString file = QStringLiteral(":/icons/%1.png").arg(size);
        if (!QFile::exists(file)) continue;  // a program built without the icons: the benchmarks
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        // In the pixmaps' own format, a pixmap takes the image over as it
        // is: no conversion and no copy on the window's thread. Converted in
        // place, the image is never held twice.
        if (!image.isNull()) images.append(std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return images;
}

// The images, read ahead on another thread, or at the icon's turn when they
// were not; each read serves one icon.
struct Images {
    enum class State { Unread, Reading, Read };
    std::mutex mutex;
    std::condition_variable read;
    State state = State::Unread;
    QList<QImage> images;

    void readAhead() {
        {
            const std::lock_guard lock(mutex);
            if (state != State::Unread) return;
            state = State::Reading;
        }
        QList<QImage> decoded = readImages();
        {
            const std::lock_guard lock(mutex);
            images = std::move(decoded);
            state = State::Read;
        }
        read.notify_all();
    }
    QList<QImage> take() {
        std::unique_lock lock(mutex);
        read.wait(lock, [this] { return state != State::Reading; });
        if (state == State::Unread) {
            lock.unlock();
            return readImages();
        }
        state = State::Unread;
        return std::exchange(images, {});
    }
};

Images& images() {
    static Images shared;
    return shared;
}

void setWindowIcon() {
    QIcon icon;
    QList<QImage> taken = images().take();
    for (QImage& image : taken) icon.addPixmap(QPixmap::fromImage(std::move(image)));
    QApplication::setWindowIcon(icon);
}

}  // namespace

void readWindowIconAhead() { images().readAhead(); }

void setWindowIconAfterFirstFrame(QWidget& window) { afterFirstFrame(window, setWindowIcon); }

}  // namespace vq
