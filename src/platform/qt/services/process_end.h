#pragma once
// The way out once the event loop is done. Everything the user relies on
// has happened by then (the tape and the settings are written as they
// change); what the objects' destructors still do is mostly handing memory
// back, which the kernel does at once and for free.

namespace vq {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VQ_LEAK_CHECKED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VQ_LEAK_CHECKED_BUILD 1
#endif
#endif

// A sanitizer's leak check runs at exit, over what the teardown freed.
#ifdef VQ_LEAK_CHECKED_BUILD
inline constexpr bool kLeakCheckedBuild = true;
#else
inline constexpr bool kLeakCheckedBuild = false;
#endif

// Ends the process with `status` right away, unless the full teardown still
// has work that matters: the clipboard's text handed to a clipboard manager,
// a session manager told the program left on purpose, or a leak checker
// (sanitizer, valgrind, anything preloaded) waiting for everything to be
// freed. Returns when the teardown should run.
void endAtOnceUnlessNeeded(int status);

}  // namespace vq
