#pragma once
#include "engine/scene/Component.h"
#include "games/horse/HorseTuning.h"
#include "games/horse/Runway.h"
#include "games/horse/TargetZone.h"

namespace eng {
struct Color;
}

namespace HorseRacing {

/// Draws the target zone over the track, in the track's own space (the node sits on the
/// track's centre): arcs where the zone lies on an end arc, bars along the straights, and a
/// white line across the track at each end.
class TragetShowMg : public eng::Component {
 public:
  Runway runway{kTuning.runwayCircleR, kTuning.runwayRectL, kTuning.circlePointNum};
  float width = kTuning.trackWidth;

  /// Highlights the stretch from point first to point last in running order.
  void Show(ZoneRange range);
  /// Highlights the whole lap (before the first zone is chosen).
  void ShowAll();

  void OnDraw(eng::DrawList& list) override;

 private:
  /// A band along `segments` stretches from point `first`, `inset` towards the infield.
  void DrawBand(eng::DrawList& list, int first, int segments, float inset, float thickness, eng::Color c) const;
  void DrawRun(eng::DrawList& list, Runway::Piece piece, int from, int to, float inset, float thickness,
               eng::Color c) const;
  void DrawEnd(eng::DrawList& list, int index) const;

  ZoneRange range_;
  bool whole_ = true;
};

}  // namespace HorseRacing
