/*
 * Steps the font down point by point, stopping at 1 even if too wide.
 */
#include "view/TextFit.h"

int FitFontSize(TCanvas& canvas, const QString& text, int points, int room) {
  int size = points;
  canvas.SetFontSize(size);
  while (size > 1 && canvas.TextWidth(text) > room) canvas.SetFontSize(--size);
  return size;
}
