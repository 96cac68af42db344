/*
 * Checks that drawing a picture through a PictureCache gives the same result as calling its
 * function directly, and that meshes are reused, remade and dropped when expected. Pictures made
 * here count their own calls, and the cache counts its tessellations, so a test can tell a copied
 * mesh from a fresh drawing. A frame follows a fixed order: reset the list, attach the cache, push
 * transforms, draw the picture, then call EndFrame on the cache. Lists are compared by their
 * triangles' total ink and centre, by vertices where the order must match, and by where their text
 * boxes land.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"

namespace eng {
namespace {

// A picture with a bit of everything a drawing uses: fills, curves, a stroke and text.
void Badge(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  // Sizes follow the box, so the badge keeps its proportions: for a height of 100 the corner
  // radius is 20, the circle's radius 30 and the stroke 5 wide. Multiplying by the tint in each
  // call lets a tint or fade reach the fills, the stroke and the text alike.
  d.RoundRect(min, size, size.y * 0.2f, Color(0.2f, 0.3f, 0.9f) * tint);
  d.Circle(min + size * 0.5f, size.y * 0.3f, Color(1, 1, 1, 0.8f) * tint);
  d.Line(min + size * 0.1f, min + size * 0.9f, size.y * 0.05f, Color(1, 0.8f, 0) * tint);
  TextStyle style;
  style.color = Color(0, 0, 0) * tint;
  d.Text("7", min, size, style);
}

// The counter is captured by reference, so it must outlive the picture. Two calls return separate
// objects that draw the same badge, which lets a test show that the cache tells pictures apart by
// object and not by what they draw.
std::shared_ptr<const PictureDraw> Counting(int& calls) {
  return std::make_shared<const PictureDraw>([&calls](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    ++calls;
    Badge(d, min, size, tint);
  });
}

/// A node's transform as the scene makes them: moved, turned, scaled, mirrored.
Affine Placed(float rotationDeg, Vec2 scale) { return Affine::Trs({400, 900}, rotationDeg, scale); }

// Draws the picture once with the cache and once without, under the same transform and fade.
struct Pair {
  DrawList cached, direct;
};
// Both lists get identical state, and the cache is attached to one of them, so a difference
// between them can come only from the cached path.
void DrawBoth(Pair& p, PictureCache& cache, const std::shared_ptr<const PictureDraw>& picture, const Affine& m,
              Vec2 min, Vec2 size, Color tint, float groupAlpha = 1, float unitsPerPixel = 1.5f) {
  p.cached.Reset(unitsPerPixel);
  p.cached.SetPictureCache(&cache);
  p.direct.Reset(unitsPerPixel);
  for (DrawList* l : {&p.cached, &p.direct}) {
    l->PushTransform(m);
    l->PushAlpha(groupAlpha);
    l->DrawPicture(picture, min, size, tint);
  }
}

// The absolute value makes the area independent of winding, which a mirroring transform reverses.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5f * std::fabs(Vec2::Cross(b - a, c - a)); }

/// The ink of a list's triangles (alpha integrated over their area), and where it lies.
struct Ink {
  float amount = 0;
  Vec2 centre;
};
// Weighs a triangle by its area times the mean alpha of its corners, then averages the centroids
// by that weight. Corners (0,0), (2,0), (0,2) with alphas 1, 1 and 0.4 have area 2 and weight 1.6.
// The sum does not depend on the order of the triangles, so it also works for mirrored pictures.
Ink InkOf(const DrawList& list) {
  Ink ink;
  const auto& v = list.vertices();
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    float w = TriangleArea(v[i].pos, v[i + 1].pos, v[i + 2].pos) * (v[i].color.a + v[i + 1].color.a + v[i + 2].color.a) / 3;
    ink.amount += w;
    ink.centre += (v[i].pos + v[i + 1].pos + v[i + 2].pos) * (w / 3);
  }
  // Without ink there is no weight to divide by, so the centre is left as it is.
  if (ink.amount > 0) ink.centre = ink.centre * (1 / ink.amount);
  return ink;
}

/// The same triangles; in the same order too unless the transform mirrors (an outline is
/// then walked the other way round).
void ExpectSameDrawing(const DrawList& cached, const DrawList& direct, bool sameOrder) {
  // The counts must match before the loop below may index both lists with one counter.
  ASSERT_EQ(cached.vertices().size(), direct.vertices().size());
  const Ink a = InkOf(cached), b = InkOf(direct);
  EXPECT_NEAR(a.amount, b.amount, 1e-3f * b.amount);
  EXPECT_NEAR(a.centre.x, b.centre.x, 0.01f);
  EXPECT_NEAR(a.centre.y, b.centre.y, 0.01f);
  for (size_t i = 0; sameOrder && i < direct.vertices().size(); ++i) {
    const Vertex &a = cached.vertices()[i], &b = direct.vertices()[i];
    ASSERT_NEAR(a.pos.x, b.pos.x, 0.01f) << "vertex " << i;
    ASSERT_NEAR(a.pos.y, b.pos.y, 0.01f) << "vertex " << i;
    ASSERT_NEAR(a.color.a, b.color.a, 1e-5f) << "vertex " << i;
    ASSERT_NEAR(a.color.r, b.color.r, 1e-5f) << "vertex " << i;
  }
  ASSERT_EQ(cached.commands().size(), direct.commands().size());
  for (size_t i = 0; i < direct.commands().size(); ++i) {
    const auto &a = cached.commands()[i], &b = direct.commands()[i];
    ASSERT_EQ(a.kind, b.kind);
    if (a.kind != DrawList::Kind::Text) continue;
    // A fade may sit in the style's colour or in the command's alpha, so the product is compared:
    // 0.5 x 0.6 and 1 x 0.3 both show as 0.3.
    EXPECT_NEAR(a.style.color.a * a.alpha, b.style.color.a * b.alpha, 1e-5f);
    // The two lists may split a position differently between box and transform, so the corners are
    // compared after the transform is applied.
    Vec2 pa = a.transform.Apply(a.boxMin), pb = b.transform.Apply(b.boxMin);
    EXPECT_NEAR(pa.x, pb.x, 0.01f);
    EXPECT_NEAR(pa.y, pb.y, 0.01f);
    EXPECT_NEAR(a.transform.Apply(a.boxMin + a.boxSize).x, b.transform.Apply(b.boxMin + b.boxSize).x, 0.01f);
  }
}

TEST(PictureCache, ACachedPictureDrawsWhatTheDirectOneDoes) {
  struct Case {
    const char* name;
    Affine m;
    Color tint;
    float groupAlpha;
    bool mirrored = false;
  };
  // One negative scale factor reverses the winding and a half turn does not undo that, so the
  // mirrored case sets the flag that skips the vertex by vertex comparison.
  const Case cases[] = {
      {"plain", Placed(0, {1, 1}), Color::White(), 1},
      {"turned and scaled", Placed(37, {1.7f, 1.7f}), Color::White(), 1},
      {"mirrored for blue's half", Placed(180, {-1, 1}), Color(1, 0.5f, 0.5f), 1, true},
      {"squashed by a flip", Placed(0, {0.4f, 1}), Color::White(), 1},
      {"faded by its tint and its group", Placed(12, {1, 1}), Color(1, 1, 1, 0.5f), 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new cache and counter for each case keep the expected totals at one tessellation and four
    // calls.
    PictureCache cache;
    int calls = 0;
    auto picture = Counting(calls);
    Pair p;
    for (int frame = 0; frame < 3; ++frame) {
      DrawBoth(p, cache, picture, c.m, {-120, -50}, {240, 100}, c.tint, c.groupAlpha);
      ExpectSameDrawing(p.cached, p.direct, !c.mirrored);
      cache.EndFrame();
    }
    EXPECT_EQ(cache.tessellations(), 1u) << "tessellated once, copied after";
    EXPECT_EQ(calls, 1 + 3) << "the direct list draws every time, the cached one once";
  }
}

TEST(PictureCache, TessellatesAgainOnlyWhenThePictureOrItsPixelSizeChanges) {
  PictureCache cache;
  int calls = 0;
  auto picture = Counting(calls);
  DrawList list;
  // Returns the cache's running total, not the count for this draw. An expected value equal to the
  // one before therefore means a reused mesh, and one higher means a new one.
  auto draw = [&](const std::shared_ptr<const PictureDraw>& pic, Vec2 min, float scale, float unitsPerPixel,
                  Color tint = Color::White()) {
    list.Reset(unitsPerPixel);
    list.SetPictureCache(&cache);
    list.PushTransform(Placed(0, {scale, scale}));
    list.DrawPicture(pic, min, {200, 200}, tint);
    cache.EndFrame();
    return cache.tessellations();
  };
  EXPECT_EQ(draw(picture, {0, 0}, 1, 1), 1u);
  EXPECT_EQ(draw(picture, {300, -40}, 1, 1), 1u) << "moving it is a copy";
  EXPECT_EQ(draw(picture, {0, 0}, 1.02f, 1), 1u) << "within a step of its pixel size";
  EXPECT_EQ(draw(picture, {0, 0}, 1, 1, Color(1, 1, 1, 0.3f)), 1u) << "fading is a copy";
  EXPECT_EQ(draw(picture, {0, 0}, 1, 1, Color(1, 0, 0)), 2u) << "another tint is another mesh";
  EXPECT_EQ(draw(picture, {0, 0}, 1, 0.5f), 3u) << "a bigger window re-tessellates";
  // This draw and the one before both make the picture 400 pixels wide, 200 x 2 / 1 here and 200 /
  // 0.5 there, yet each is expected to tessellate.
  EXPECT_EQ(draw(picture, {0, 0}, 2, 1), 4u) << "so does a much bigger scale";

  auto changed = Counting(calls);  // what Image::SetPicture makes
  EXPECT_EQ(draw(changed, {0, 0}, 1, 1), 5u) << "a changed picture is redrawn";
  const size_t withOld = cache.entries();
  // This was the last owner outside the cache, and the meshes go at the next EndFrame. The other
  // picture is still held and was drawn at one size, so one entry remains.
  picture.reset();
  cache.EndFrame();
  EXPECT_LT(cache.entries(), withOld) << "the meshes of a picture nobody holds are dropped";
  EXPECT_EQ(cache.entries(), 1u);
}

TEST(PictureCache, AScaleTweenMakesAHandfulOfMeshesAndTheCacheKeepsToItsCap) {
  PictureCache cache;
  int calls = 0;
  auto picture = Counting(calls);
  DrawList list;
  // The picture grows from 150 to 300 pixels, one doubling, over 61 frames. Eight steps to a
  // doubling have nine marks counting both ends, hence the limit below.
  for (int frame = 0; frame <= 60; ++frame) {  // a pop-in from half size to full, a frame each
    list.Reset(1);
    list.SetPictureCache(&cache);
    list.PushTransform(Placed(0, Vec2{1, 1} * (0.5f + 0.5f * float(frame) / 60)));
    list.DrawPicture(picture, {0, 0}, {300, 300}, Color::White());
    cache.EndFrame();
  }
  EXPECT_LE(cache.tessellations(), 9u) << "an octave in eighths";

  // Many pictures on screen and a cap that holds only some of them: the cap wins, and the
  // ones drawn last stay.
  cache.SetCapacity(cache.bytes() * 3);
  // Forty separate objects need forty meshes although they draw the same badge, which is what
  // pushes the cache over its cap.
  std::vector<std::shared_ptr<const PictureDraw>> many;
  for (int i = 0; i < 40; ++i) many.push_back(Counting(calls));
  list.Reset(1);
  list.SetPictureCache(&cache);
  for (auto& pic : many) list.DrawPicture(pic, {0, 0}, {300, 300}, Color::White());
  cache.EndFrame();
  EXPECT_LE(cache.bytes(), cache.capacity());
  EXPECT_GT(cache.entries(), 0u);
  const size_t before = cache.tessellations();
  list.Reset(1);
  list.DrawPicture(many.back(), {0, 0}, {300, 300}, Color::White());
  EXPECT_EQ(cache.tessellations(), before) << "the most recent picture is still cached";
}

TEST(PictureCache, DrawsDirectlyWhatAMeshCannotHold) {
  PictureCache cache;
  int calls = 0;
  auto clipped = std::make_shared<const PictureDraw>([&calls](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    ++calls;
    d.PushClip(min, size * 0.5f);
    d.Circle(min + size * 0.5f, size.x * 0.5f, tint);
    d.PopClip();
  });
  DrawList list;
  for (int frame = 0; frame < 3; ++frame) {
    list.Reset(1);
    list.SetPictureCache(&cache);
    list.PushTransform(Placed(30, {1, 1}));
    list.DrawPicture(clipped, {0, 0}, {100, 100}, Color::White());
    list.DrawPicture(clipped, {0, 0}, {0.5f, 0.5f}, Color::White());  // under two pixels
    list.DrawPicture(clipped, {0, 0}, {100, 100}, Color::Clear());    // invisible
    list.DrawPicture(nullptr, {0, 0}, {100, 100}, Color::White());
    cache.EndFrame();
    EXPECT_EQ(list.commands().front().kind, DrawList::Kind::Clip) << "its clip is kept";
  }
  EXPECT_EQ(cache.tessellations(), 1u) << "a picture with clips is found out once";
  // Seven calls: one failed attempt to make a mesh, then in each of three frames one direct
  // drawing at full size and one at half a pixel. The invisible draw does not call the function.
  EXPECT_EQ(calls, 1 + 3 * 2) << "and then drawn directly, as is one too small to cache";
}

}  // namespace
}  // namespace eng
