#pragma once

#include <QString>

#include "view/Canvas.h"

// Sets the canvas's font to `points`, or to the largest smaller size at which
// `text` is at most `room` pixels wide, so that a translation longer than the
// words the board was designed for still stays on it. Returns the size set.
int FitFontSize(TCanvas& canvas, const QString& text, int points, int room);
