#pragma once
// A probe for the end-to-end tests, off unless VQ_PAINT_LOG names a file: every
// paint of a window of the program appends its time (milliseconds since the
// epoch, one line a paint) to that file, and the windows are asked to repaint
// every 20 ms, so the gaps between lines show how long the event loop was
// held up.
namespace vq {

// Installs the probe when VQ_PAINT_LOG is set; does nothing otherwise.
void installPaintProbeFromEnvironment();

}  // namespace vq
