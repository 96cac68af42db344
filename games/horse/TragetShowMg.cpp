#include "games/horse/TragetShowMg.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace HorseRacing {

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
  // A slow pulse draws the eye to the zone without hiding the horses under it.
  const float pulse = 0.5f + 0.5f * std::sin(float(eng::Engine::Get().time().time()) * 6.f);
  const eng::Color gold = dp::Palette::Gold;
  DrawBand(list, range_.first, segments, 0, width, gold.WithAlpha(0.72f + 0.2f * pulse));
  const float rim = 12;
  const eng::Color edge(1, 1, 1, 0.75f + 0.25f * pulse);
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
    list.Line(runway.Point(from) + runway.Inward(from) * inset, runway.Point(to) + runway.Inward(to) * inset,
              thickness, c, false);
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
