#pragma once
// The design's measures on this display: fonts by their design names and
// twips to pixels.

#include "platform/controls/controls.h"

#include <QFont>

namespace vq {

// Whether the window system reports where a window is: Wayland gives a
// client no global positions (Qt reports meaningless ones there).
bool platformReportsPositions(QStringView platformName);

// Twips to one logical pixel: 15 at 96 dpi. Asked once, of the primary screen.
double screenTwipsPerPixel();

// The design's font, or the nearest installed family by style: typewriter
// names stay fixed-pitch. Resolved once per distinct design font.
const QFont& designFont(const FontSpec& wanted);

}  // namespace vq
