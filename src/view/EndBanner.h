#pragma once

#include <QString>

#include "view/Canvas.h"

// The end of a battle reads "YOU" "WIN" or "YOU" "LOSE", a word on each board.
enum class TBannerWord { You, Win, Lose };
// The word in the player's language.
QString BannerText(TBannerWord word);

// One word centred on a board image with a white outline of
// floor(boardHeight * 0.01) pixels, in the canvas's current font.
void DrawEndBanner(TCanvas& image, const QString& text, int boardHeight);

// Banner font size in points for boards of `boardHeight` pixels.
int BannerFontSize(int boardHeight);
