/*
 * Keeps a short list of changed pixel boxes that may overstate the area but never drops any.
 */
#include "view/DirtyRegion.h"

#include <algorithm>

void TDirtyRegion::Add(const TPixelBox& box) {
  if (box.Empty()) return;
  for (const TPixelBox& d : *this) {
    if (d.Contains(box)) return;
  }
  if (count_ == kSlots) {
    TPixelBox all = boxes_[0];
    for (const TPixelBox& d : boxes_) {
      all = {std::min(all.left, d.left), std::min(all.top, d.top), std::max(all.right, d.right),
             std::max(all.bottom, d.bottom)};
    }
    // The new box goes in behind this merged one, not into it.
    boxes_[0] = all;
    count_ = 1;
  }
  boxes_[static_cast<std::size_t>(count_++)] = box;
}

// One box must span everything: two halves side by side give false.
bool TDirtyRegion::Covers(int width, int height) const {
  const TPixelBox whole{0, 0, width, height};
  return std::any_of(begin(), end(), [&](const TPixelBox& d) { return d.Contains(whole); });
}
