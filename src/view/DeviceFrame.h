#pragma once

#include <cstdint>

// How a picture drawn in logical pixels lands on device pixels when the
// window's device pixel ratio r is not 1. The game computes every position in
// logical pixels; a frame turns them into device pixels by one rule, so that
// all grid lines come out equally wide and the fills meet them exactly.
//
// A frame belongs to one board: its `side` logical pixels, placed at
// (`left`, `top`) in the window, cover the device pixels that Qt gives that
// widget, from round(left * r) to round((left + side) * r) in x (and the same
// in y), which need not be round(side * r) wide. A one-pixel line along
// logical column L covers `pen` = max(1, round(r)) device columns from
// ColumnX(L): the run of `pen` pixels centred on L's centre, rounded down.
// This puts the first column's line at the device picture's first pixel and
// the last column's line on its last `pen` pixels. At r = 1 every mapping is
// the identity.
struct TDeviceAxis {
  int logicalOrigin = 0;  // this logical coordinate...
  int deviceOrigin = 0;   // ...lands on this device coordinate
  int logicalSpan = 1;    // the board's side in logical pixels
  int deviceSpan = 1;     // the device pixels it covers

  // The first of the `pen` device pixels of a line along logical pixel `l`.
  int Run(int l, int pen) const;
};

struct TDeviceFrame {
  TDeviceAxis x, y;
  int pen = 1;
  double ratio = 1.0;  // the window's device pixel ratio, for sizes such as fonts

  bool IsIdentity() const;
  int ColumnX(int l) const { return x.Run(l, pen); }
  int RowY(int l) const { return y.Run(l, pen); }
  // The same frame seen from the board's own bitmap, whose top-left is (0, 0).
  TDeviceFrame Local() const;
};

// Rounding as Qt rounds a widget's rectangle to device pixels (qRound).
int RoundLikeQt(double value);

// One-pixel lines at ratio r are this many device pixels wide.
int PenWidth(double ratio);

// The frame of a board of `side` logical pixels at (left, top) in a window of
// device pixel ratio `ratio`.
TDeviceFrame BoardFrame(int left, int top, int side, double ratio);

// The identity frame: logical pixels are device pixels.
inline TDeviceFrame IdentityFrame() { return {}; }
