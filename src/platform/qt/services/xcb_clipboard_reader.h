#pragma once
// Reads another program's clipboard text on a thread and an X connection of
// its own, so that an owner that never answers, or answers with a huge
// transfer, holds up only this thread and never the window's event loop.
// Asks for UTF8_STRING, then STRING; gives up on an owner that has not
// answered within the timeout, and on an incremental (INCR) transfer, which
// owners use only for texts far beyond what the program takes.
#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vq {

class XcbClipboardReader {
public:
    // Called on the reader's thread with the request's number and the text,
    // nullopt when there was none to be had.
    using Done = std::function<void(std::uint64_t request, std::optional<QString> text)>;

    // nullptr when no X display can be opened.
    static std::unique_ptr<XcbClipboardReader> open(Done done, int timeoutMs = 1000);
    ~XcbClipboardReader();

    // Reads the clipboard once more; a read under way finishes first, and
    // only the latest request is answered after it.
    void request(std::uint64_t number);

private:
    struct Connection;
    XcbClipboardReader(std::unique_ptr<Connection> connection, Done done, int timeoutMs);
    void run();
    std::optional<QString> readOnce();

    std::unique_ptr<Connection> x_;
    Done done_;
    int timeoutMs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t wanted_ = 0;
    std::uint64_t served_ = 0;
    bool stopping_ = false;
    unsigned serial_ = 0;
    std::thread thread_;
};

}  // namespace vq
