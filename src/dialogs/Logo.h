#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The game's emblem: a black anchor on a transparent background, drawn in a
// square of the given side. The About dialog shows it at 105 px; the window
// and application icon is made from the same drawing at several sizes.
QImage AnchorLogo(int side = 105);
// The same drawing onto any paint device, such as the scalable icon's SVG.
void PaintAnchorLogo(QPainter& painter, int side);
QIcon AnchorIcon();
