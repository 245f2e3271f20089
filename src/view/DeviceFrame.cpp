#include "view/DeviceFrame.h"

#include <QtGlobal>
#include <algorithm>

namespace {

// Floor division for any signs: a ship dragged left of a board has negative
// logical coordinates in that board's frame.
long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

// The centre of logical pixel l lies at (l + 1/2) * deviceSpan / logicalSpan
// device pixels from the origin; the line's first pixel is
// floor(centre - (pen - 1) / 2). Worked in whole numbers (both sides doubled),
// so that no ratio rounds a line onto the neighbouring pixel.
int TDeviceAxis::Run(int l, int pen) const {
  const long long span = std::max(logicalSpan, 1);
  const long long twice = (2LL * (static_cast<long long>(l) - logicalOrigin) + 1) * deviceSpan -
                          static_cast<long long>(pen - 1) * span;
  const long long run = deviceOrigin + FloorDiv(twice, 2 * span);
  return static_cast<int>(std::clamp<long long>(run, -(1LL << 30), 1LL << 30));
}

bool TDeviceFrame::IsIdentity() const {
  auto same = [](const TDeviceAxis& a) {
    return a.logicalOrigin == a.deviceOrigin && a.logicalSpan == a.deviceSpan;
  };
  return pen == 1 && same(x) && same(y);
}

TDeviceFrame TDeviceFrame::Local() const {
  TDeviceFrame local = *this;
  local.x.logicalOrigin = local.x.deviceOrigin = 0;
  local.y.logicalOrigin = local.y.deviceOrigin = 0;
  return local;
}

int RoundLikeQt(double value) { return qRound(value); }

int PenWidth(double ratio) { return std::max(1, RoundLikeQt(ratio)); }

TDeviceFrame BoardFrame(int left, int top, int side, double ratio) {
  auto axis = [&](int origin) {
    TDeviceAxis a;
    a.logicalOrigin = origin;
    a.deviceOrigin = RoundLikeQt(origin * ratio);
    a.logicalSpan = std::max(side, 1);
    a.deviceSpan = side > 0 ? RoundLikeQt((origin + side) * ratio) - a.deviceOrigin : 0;
    return a;
  };
  return {axis(left), axis(top), PenWidth(ratio), ratio};
}
