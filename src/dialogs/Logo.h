#pragma once

#include <QIcon>
#include <QImage>

// The game's emblem: a black anchor on a transparent background, drawn in a
// square of the given side. The About dialog shows it at 105 px; the window
// and application icon is made from the same drawing at several sizes.
QImage AnchorLogo(int side = 105);
QIcon AnchorIcon();
