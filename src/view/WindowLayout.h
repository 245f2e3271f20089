#pragma once

#include <functional>

struct TRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Everything the resize handler sets, as numbers.
struct TWindowLayout {
  bool wide = false;
  int side = 0;  // S
  TRect userBoard;
  TRect opponentBoard;
  int scoreNameFont = 0;  // points
  int scoreNameTop = 0;
  int scoreNameLeft = 0;
  int scoreFont = 0;
  int scoreTop = 0;
  int scoreLeft = 0;
  int buttonFont = 0;
  TRect gameButton;
  float cellSize = 0.0f;  // S * 0.1 in single precision
};

// The layout for a client area of cw x ch. The label lefts need the labels'
// widths at their new font size, which only the window can measure.
using TLabelWidth = std::function<int(int fontPoints)>;
TWindowLayout ComputeWindowLayout(int cw, int ch, const TLabelWidth& scoreNameWidth,
                                  const TLabelWidth& scoreWidth);
