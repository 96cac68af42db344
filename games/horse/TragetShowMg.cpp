#include "games/horse/TragetShowMg.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace HorseRacing {
namespace {
constexpr float kSeamOverlap = 2;  // canvas units a straight piece reaches into the next one
}  // namespace

void TragetShowMg::Show(ZoneRange range) {
  range_ = range;
  whole_ = false;
}

void TragetShowMg::ShowAll() {
  range_ = {0, runway.count() - 1};
  whole_ = true;
}

void TragetShowMg::OnDraw(eng::DrawList& list) {
  const int segments = whole_ ? runway.count() : runway.Wrap(range_.last - range_.first);
  // A slow pulse between two golds draws the eye to the zone. The band stays opaque, so the
  // pieces it is made of can overlap where a straight meets an arc without a visible seam.
  const float pulse = 0.5f + 0.5f * std::sin(float(eng::Engine::Get().time().time()) * 6.f);
  const eng::Color gold = dp::Palette::Gold;
  DrawBand(list, range_.first, segments, 0, width, eng::Color::Lerp(gold, eng::Color::White(), 0.12f * pulse));
  const float rim = 12;
  const eng::Color edge = eng::Color::Lerp(gold, eng::Color::White(), 0.7f + 0.3f * pulse);
  DrawBand(list, range_.first, segments, width / 2 - rim / 2, rim, edge);
  DrawBand(list, range_.first, segments, -(width / 2 - rim / 2), rim, edge);
  if (whole_) return;
  DrawEnd(list, range_.first);
  DrawEnd(list, range_.last);
}

void TragetShowMg::DrawBand(eng::DrawList& list, int first, int segments, float inset, float thickness,
                            eng::Color c) const {
  int runStart = first;
  for (int k = 0; k < segments; ++k) {
    const int i = first + k;
    const bool lastOne = k + 1 == segments;
    const Runway::Piece piece = runway.SegmentPiece(i);
    if (lastOne || runway.SegmentPiece(i + 1) != piece) {
      DrawRun(list, piece, runStart, i + 1, inset, thickness, c);
      runStart = i + 1;
    }
  }
}

void TragetShowMg::DrawRun(eng::DrawList& list, Runway::Piece piece, int from, int to, float inset, float thickness,
                           eng::Color c) const {
  if (piece == Runway::Piece::Straight) {
    // Reaching a little past both ends closes the anti-aliased gap to the next piece.
    const eng::Vec2 a = runway.Point(from) + runway.Inward(from) * inset;
    const eng::Vec2 b = runway.Point(to) + runway.Inward(to) * inset;
    const eng::Vec2 overlap = (b - a).Normalized() * kSeamOverlap;
    list.Line(a - overlap, b + overlap, thickness, c, false);
    return;
  }
  // Both arcs are run clockwise, so the angle falls from the first point to the last.
  const float a = runway.ArcAngle(from), b = runway.ArcAngle(to);
  list.Arc(runway.ArcCentre(piece), runway.circleR() - inset, thickness, std::min(a, b), std::max(a, b), c);
}

void TragetShowMg::DrawEnd(eng::DrawList& list, int index) const {
  const eng::Vec2 p = runway.Point(index), across = runway.Inward(index) * (width / 2 + 6);
  list.Line(p - across, p + across, 16, dp::Palette::Ink, true);
}

}  // namespace HorseRacing
