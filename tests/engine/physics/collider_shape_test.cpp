// Collider geometry: world bounds under offset, scale and rotation; polygons split into
// convex pieces, concave ones kept concave, unusable ones refused.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/polygon_split.h"
#include "playfield_kit.h"

namespace {

using vel::Vec2;

// One row of the bounds table. The scale and rotation belong to the object, while the offset is
// given in the collider's own units and so is scaled with it; min and max are in world space.
struct BoundsCase {
  const char* name;
  int kind;  // 0 circle, 1 box, 2 polygon
  Vec2 at;
  float rotation;
  vel::Vec3 scale;
  Vec2 offset;
  Vec2 min, max;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class ColliderBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(ColliderBounds, CoverTheShapeAsItsObjectStands) {
  const BoundsCase c = GetParam();
  vel::Engine e;
  auto& o = kit::object(e.scene(), "o", c.at);
  o.transform().setRotation(c.rotation);
  o.transform().setLocalScale(c.scale);
  vel::Collider* col;
  if (c.kind == 0) {
    auto& circle = o.addComponent<vel::CircleCollider>();
    circle.setRadius(0.5f);
    col = &circle;
  } else if (c.kind == 1) {
    auto& box = o.addComponent<vel::BoxCollider>();
    box.setSize({2, 1});
    col = &box;
  } else {
    auto& poly = o.addComponent<vel::PolygonCollider>();
    poly.setPoints({{0, 0}, {1, 0}, {0, 1}});
    col = &poly;
  }
  col->setOffset(c.offset);
  // No step runs between setting the transform and this call, so the bounds must follow the
  // transform at once and not wait for the simulation.
  const vel::Bounds b = col->bounds();
  EXPECT_NEAR(b.min.x, c.min.x, 1e-5f);
  EXPECT_NEAR(b.min.y, c.min.y, 1e-5f);
  EXPECT_NEAR(b.max.x, c.max.x, 1e-5f);
  EXPECT_NEAR(b.max.y, c.max.y, 1e-5f);
}

// In the first row the centre is x 2 + 1 * 2 = 4, y 3, and the radius is 0.5 * max(2, 1) = 1,
// giving 3..5 by 2..4. In box_scaled_offset the 2 by 1 box grows to 4 by 3 and its offset to 2,
// giving x 0..4 and y -1.5..1.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBounds,
    ::testing::Values(
        BoundsCase{"circle_offset_scaled_by_larger_axis", 0, {2, 3}, 0, {2, 1, 1}, {1, 0}, {3, 2}, {5, 4}},
        BoundsCase{"circle_negative_scale", 0, {0, 0}, 0, {-1, 1, 1}, {1, 0}, {-1.5f, -0.5f}, {-0.5f, 0.5f}},
        BoundsCase{"box", 1, {1, 1}, 0, {1, 1, 1}, {0, 0}, {0, 0.5f}, {2, 1.5f}},
        BoundsCase{"box_turned_quarter", 1, {0, 0}, 90, {1, 1, 1}, {0, 0}, {-0.5f, -1}, {0.5f, 1}},
        BoundsCase{"box_scaled_offset", 1, {0, 0}, 0, {2, 3, 1}, {1, 0}, {0, -1.5f}, {4, 1.5f}},
        BoundsCase{"polygon_mirrored", 2, {1, 1}, 0, {-1, 1, 1}, {0, 0}, {0, 1}, {1, 2}},
        BoundsCase{"polygon_turned_half", 2, {0, 0}, 180, {1, 1, 1}, {0, 0}, {-1, -1}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Signed area by the shoelace sum: positive for counter-clockwise points, negative for clockwise
// ones. The unit square adds 0 + 1 + 1 + 0 = 2, halved to 1. The products are taken in double to
// keep rounding well under the tolerance of the sum check.
double area(const std::vector<Vec2>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return a / 2;
}

// Takes the cross product of each pair of neighbouring edges and wants a left turn at every
// corner. Zero fails too, so repeated or collinear points left in a piece are caught. An empty
// list passes, which is why the caller checks the size separately.
bool convexCcw(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
  }
  return true;
}

// Corners run counter-clockwise from (r, 0), so area() of the result is positive.
std::vector<Vec2> regular(int n, float r) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    const float a = 2 * vel::kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

struct SplitCase {
  const char* name;
  std::vector<Vec2> points;
  double area;          // of the polygon; its pieces must add up to it
  std::size_t pieces;   // 0: any number
};

TEST(PolygonSplit, PiecesAreConvexCounterClockwiseAndCoverThePolygon) {
  const std::vector<Vec2> decagon = regular(10, 1);
  // The clockwise square still expects an area of +1, so its piece has to come out with the
  // winding reversed. The decagon is convex but has more than the 8 corners a piece may hold; one
  // cut shares two corners between the halves, for example 8 + 4 = 12. The L is 4 - 1 = 3, the U
  // is 6 - 1 = 5.
  const SplitCase cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"square_clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
      {"square_repeated_and_collinear_points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"decagon", decagon, area(decagon), 2},
      {"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 0},
      {"u_shape", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5, 0},
  };
  for (const SplitCase& c : cases) {
    auto pieces = vel::splitConvex(c.points);
    // Has to be an ASSERT, since the result is dereferenced right below.
    ASSERT_TRUE(pieces.ok()) << c.name << ": " << pieces.error().message;
    // The concave shapes can be cut in more than one valid way, so their piece count is left open.
    if (c.pieces) {
      EXPECT_EQ(pieces->size(), c.pieces) << c.name;
    }
    double sum = 0;
    for (const auto& piece : *pieces) {
      EXPECT_GE(piece.size(), 3u) << c.name;
      EXPECT_LE(piece.size(), 8u) << c.name;
      EXPECT_TRUE(convexCcw(piece)) << c.name;
      sum += area(piece);
    }
    // A gap lowers the sum, and an overlap or a piece reaching outside raises it.
    EXPECT_NEAR(sum, c.area, 1e-5) << c.name;
  }
}

TEST(PolygonSplit, UnusablePolygonsAreErrors) {
  // In the bow tie the edges (0,0)-(1,1) and (1,0)-(0,1) cross at (0.5, 0.5), and its two halves
  // cancel to a signed area of 0.
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {"two_points", {{0, 0}, {1, 0}}},
      {"on_one_line", {{0, 0}, {1, 1}, {2, 2}}},
      {"bow_tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
      {"not_finite", {{0, 0}, {1, 0}, {NAN, 1}}},
      {"empty", {}},
  };
  for (const auto& [name, points] : cases) EXPECT_FALSE(vel::splitConvex(points).ok()) << name;
}

TEST(PolygonCollider, AConcaveShapeCatchesABallInItsNotch) {
  vel::Engine e;
  vel::Scene& s = e.scene();
  // A cup: its inner floor is at y = 1, its rims reach y = 2.
  auto& cup = kit::object(s, "cup", {0, 0}).addComponent<vel::PolygonCollider>();
  // The notch lies between x 1 and 2, and the ball falls down its middle at x 1.5. If the cup were
  // filled up to its convex hull, the ball would turn back above y = 2.
  cup.setPoints({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  cup.setBounciness(1);
  cup.setFriction(0);
  auto& ball = kit::ball(s, "ball", {1.5f, 3}, {0, -6});
  // Starts above the ball's first height of 3, so the first frame replaces it.
  float lowest = 10;
  for (int f = 0; f < 40; ++f) {
    e.step();
    lowest = std::min(lowest, kit::at(ball.gameObject()).y);
  }
  EXPECT_LT(lowest, 1.2f);   // went down into the notch, past the rims
  EXPECT_GT(lowest, 1.05f);  // and bounced off its floor
  EXPECT_GT(ball.velocity().y, 0.0f);
}

TEST(PolygonCollider, AnUnusableShapeIsLoggedAndCollidesWithNothing) {
  vel::Engine e;
  vel::Scene& s = e.scene();
  auto& poly = kit::object(s, "flat", {0, 0}).addComponent<vel::PolygonCollider>();
  poly.setPoints({{-1, 0}, {0, 0}, {1, 0}});
  // The message is expected from setPoints itself, before any step, and is read before anything
  // else can log.
  EXPECT_NE(vel::lastLogLine().find("polygon collider has no shape"), std::string::npos);
  auto& ball = kit::ball(s, "ball", {0, 1}, {0, -5});
  e.run(30);
  // Compared exactly: even a slight touch while falling through the line would change the
  // velocity.
  EXPECT_EQ(ball.velocity(), Vec2(0, -5));
  EXPECT_EQ(poly.bounds().min, Vec2(0, 0));  // no shape: a point at the object
}

// The getters are read after all the refused calls, so the expected numbers are the values a new
// collider starts with.
TEST(ColliderSettings, BadValuesAreRefusedAndTheOldOnesKept) {
  vel::Engine e;
  auto& o = kit::object(e.scene(), "o", {0, 0});
  auto& circle = o.addComponent<vel::CircleCollider>();
  circle.setRadius(-1);
  circle.setRadius(NAN);
  circle.setFriction(-0.5f);
  circle.setBounciness(INFINITY);
  circle.setBounceThreshold(-1);
  EXPECT_FLOAT_EQ(circle.radius(), 0.5f);
  EXPECT_FLOAT_EQ(circle.friction(), 0.4f);
  EXPECT_FLOAT_EQ(circle.bounciness(), 0.0f);
  EXPECT_FLOAT_EQ(circle.bounceThreshold(), 1.0f);
  auto& box = o.addComponent<vel::BoxCollider>();
  // One bad side is enough to refuse the whole size.
  box.setSize({0, 1});
  EXPECT_EQ(box.size(), Vec2(1, 1));
}

}  // namespace
