#pragma once
// The end of the process from outside: a logout, or SIGTERM, SIGHUP or
// SIGINT. The program then saves what a close saves.

#include <functional>

namespace vq {

// `save` runs on the event loop's thread, never inside the signal handler;
// after a signal the event loop then quits.
void onSessionEnd(std::function<void()> save);

}  // namespace vq
