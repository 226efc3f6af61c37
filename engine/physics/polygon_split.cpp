/*
 * Turns an outline into counter-clockwise convex pieces small enough for Box2D. The outline is
 * first rid of redundant points, then checked for area, turned counter-clockwise and checked for
 * crossing edges. The convexity and ear tests rely on that order, because they read a positive
 * cross product as a left turn. A convex outline is cut into fans, a concave one into triangles by
 * ear clipping.
 */
#include "engine/physics/polygon_split.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1. Widening to double before subtracting keeps the sign tests from
// losing float digits.
double cross(Vec2 o, Vec2 a, Vec2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Shoelace sum: positive for counter-clockwise order, negative for clockwise.
double signedArea(const std::vector<Vec2>& p) {
  double a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % n];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return a * 0.5;
}

// Drops repeated points and points on the line through their neighbours.
std::vector<Vec2> simplify(std::vector<Vec2> p) {
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const std::size_t n = p.size();
      const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
      const bool repeated = cur.x == next.x && cur.y == next.y;
      // Collinear relative to the lengths of the two edges (a taxicab measure will do).
      auto span = [](Vec2 a, Vec2 b) {
        return std::abs(static_cast<double>(b.x) - a.x) + std::abs(static_cast<double>(b.y) - a.y);
      };
      // With two edges of length 10 along one axis, a cross product up to 1e-7 counts as straight.
      const double scale = std::max(1e-12, span(prev, cur) * span(cur, next));
      if (repeated || std::abs(cross(prev, cur, next)) <= 1e-9 * scale) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // The neighbours of the erased point now have new neighbours themselves, so the scan
        // starts over.
        break;
      }
    }
  }
  return p;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  // A proper crossing: each segment has its ends strictly on opposite sides of the other. Mere
  // touching is left to the collinear tests below and counts as crossing too.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSegment = [](Vec2 p, Vec2 q, Vec2 r, double c) {  // r on pq, given collinear
    return c == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return onSegment(c, d, a, d1) || onSegment(c, d, b, d2) || onSegment(a, b, c, d3) || onSegment(a, b, d, d4);
}

bool isSimple(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
      if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  return true;
}

// Needs counter-clockwise input. A star that winds round twice also turns left at each corner, so
// isSimple has to run first.
bool isConvex(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
  return true;
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

std::vector<std::vector<Vec2>> earClip(const std::vector<Vec2>& p) {
  std::vector<std::size_t> idx(p.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::vector<std::vector<Vec2>> out;
  std::size_t guard = 0;
  while (idx.size() > 3 && guard++ < p.size() * p.size()) {
    const std::size_t n = idx.size();
    bool clipped = false;
    for (std::size_t k = 0; k < n; ++k) {
      const Vec2 a = p[idx[(k + n - 1) % n]], b = p[idx[k]], c = p[idx[(k + 1) % n]];
      if (cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      // A vertex inside the triangle or on its edge would be cut off by the new edge from a to c,
      // so this corner is no ear yet.
      for (std::size_t m = 0; m < n && empty; ++m) {
        if (m == k || m == (k + 1) % n || m == (k + n - 1) % n) continue;
        const Vec2 q = p[idx[m]];
        if ((q.x == a.x && q.y == a.y) || (q.x == c.x && q.y == c.y)) continue;
        if (inTriangle(q, a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(k));
      clipped = true;
      break;
    }
    // No corner could be clipped. The triangles found so far are dropped, and splitConvex reports
    // the empty result as an error.
    if (!clipped) return {};
  }
  if (idx.size() == 3) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
  return out;
}

}  // namespace

Result<std::vector<std::vector<Vec2>>> splitConvex(const std::vector<Vec2>& points) {
  for (Vec2 v : points)
    if (!isFinite(v)) return Error{"polygon has a non-finite point"};
  std::vector<Vec2> p = simplify(points);
  if (p.size() < 3) return Error{"polygon needs at least three points that are not on one line"};
  const double area = signedArea(p);
  // A bow tie with equal lobes, such as (0,0), (1,1), (1,0), (0,1), sums to 0 and ends here,
  // before the crossing test.
  if (!(std::abs(area) > 1e-12)) return Error{"polygon has no area"};
  if (area < 0) std::reverse(p.begin(), p.end());
  if (!isSimple(p)) return Error{"polygon edges cross each other"};

  std::vector<std::vector<Vec2>> pieces;
  if (isConvex(p)) {
    // Fans from the first point, each sharing its last edge with the next one.
    const std::size_t n = p.size();
    for (std::size_t s = 1; s + 1 < n;) {
      // With 10 points, the first piece takes points 0 and 1..7, the second 0 and 7..9.
      const std::size_t e = std::min(n - 1, s + kMaxPieceVertices - 2);
      std::vector<Vec2> piece{p[0]};
      for (std::size_t k = s; k <= e; ++k) piece.push_back(p[k]);
      pieces.push_back(std::move(piece));
      s = e;
    }
    return pieces;
  }
  pieces = earClip(p);
  if (pieces.empty()) return Error{"polygon could not be split into convex pieces"};
  return pieces;
}

}  // namespace vel
