/*
 * Keeps a transparent layer, the canvas that draws on it and the list of drawn boxes in step, so
 * that wiping clears those boxes and then empties the list.
 */
#include "view/WindowCanvas.h"

#include "view/PixelWriter.h"

TWindowCanvas::TWindowCanvas() : canvas_(&layer_) { canvas_.SetDrawnRegion(&drawn_); }

void TWindowCanvas::SetSize(int width, int height, double ratio) {
  layer_ = ratio == 1.0 ? MakeOverlayImage(width, height) : MakeOverlayImage(width, height, ratio);
  canvas_.SetImage(&layer_);
  canvas_.SetDeviceFrame(IdentityFrame(), width, height);
  // The old boxes describe the replaced image; the new one starts transparent.
  drawn_.Clear();
}

void TWindowCanvas::Wipe() {
  if (layer_.isNull()) {
    drawn_.Clear();
    return;
  }
  if (drawn_.Covers(layer_.width(), layer_.height())) {
    layer_.fill(Qt::transparent);
  } else if (!drawn_.Empty()) {
    // This writer gets no region, so clearing adds nothing to the list being walked.
    TPixelWriter out(&layer_);
    for (const TPixelBox& d : drawn_) out.FillBox(d.left, d.top, d.right, d.bottom, 0u);
  }
  drawn_.Clear();
}

void TWindowCanvas::WipeBox(int x1, int y1, int x2, int y2) {
  TPixelWriter out(&layer_);
  // The list of drawn boxes stays as it was, so Blank() can still be false afterwards.
  out.FillBox(x1, y1, x2, y2, 0u);
}
