#pragma once

#include <QString>

#include "view/Canvas.h"

// One word centred on a board image with a white outline of
// floor(boardHeight * 0.01) pixels, in the canvas's current font.
void DrawEndBanner(TCanvas& image, const QString& text, int boardHeight);

// Banner font size in points for boards of `boardHeight` pixels.
int BannerFontSize(int boardHeight);
