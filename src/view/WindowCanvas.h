#pragma once

#include <QImage>

#include "view/Canvas.h"
#include "view/DirtyRegion.h"

// The main window's own canvas: a transparent layer drawn above both boards.
// What is drawn on it stays until it is wiped; the layer remembers where it
// was drawn on, so that a wipe clears only those boxes and not the window.
class TWindowCanvas {
 public:
  TWindowCanvas();
  TWindowCanvas(const TWindowCanvas&) = delete;
  TWindowCanvas& operator=(const TWindowCanvas&) = delete;

  // A fresh, fully transparent layer of width x height logical pixels, made
  // of device pixels at `ratio` (see MakeOverlayImage).
  void SetSize(int width, int height, double ratio = 1.0);
  const QImage& Layer() const { return layer_; }
  // Nothing has been drawn since the layer was made or last wiped whole: it
  // is fully transparent.
  bool Blank() const { return drawn_.Empty(); }
  TCanvas& Canvas() { return canvas_; }

  // Everything drawn since the last wipe is gone.
  void Wipe();
  // Makes the layer's pixels x1..x2-1 by y1..y2-1 transparent (an area of
  // the window that was repainted from below), in device pixels.
  void WipeBox(int x1, int y1, int x2, int y2);

 private:
  QImage layer_;
  TDirtyRegion drawn_;
  TCanvas canvas_;
};
