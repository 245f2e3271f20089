#pragma once

#include <array>

// A box of pixels x1..x2-1 by y1..y2-1.
struct TPixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  bool Contains(const TPixelBox& other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
  }
};

// The boxes drawn into a surface since it was last wiped, so that a wipe
// touches only those. A drag frame draws a dozen small boxes; past the last
// slot they merge into one bounding box, which can only make a wipe larger.
class TDirtyRegion {
 public:
  static constexpr int kSlots = 32;

  void Add(const TPixelBox& box);
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  // Whether one of the boxes covers the whole width x height surface.
  bool Covers(int width, int height) const;

  const TPixelBox* begin() const { return boxes_.data(); }
  const TPixelBox* end() const { return boxes_.data() + count_; }

 private:
  std::array<TPixelBox, kSlots> boxes_{};
  int count_ = 0;
};
