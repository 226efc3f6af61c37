/*
 * Turns the scene into one flat list whose order is the paint order. buildFrame first lets
 * addWorld gather sprites, particle bursts and trails, convert them to screen units through the
 * camera and sort them. Then addUi appends images and texts in the order walkUi visits them,
 * unsorted, so the interface lies over the world.
 */
#include "engine/render/frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/input_field.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/ui_events.h"
#include "engine/render/ui_walk.h"

namespace vel {

namespace {

// A burst or trail is sorted as one unit: its dots stay together in items, so nothing else is
// drawn between them.
struct WorldItem {
  int order;
  float z;
  std::size_t seq;
  std::vector<DrawItem> items;
};

void addWorld(const Scene& scene, const Camera& cam, std::vector<DrawItem>& out) {
  std::vector<WorldItem> world;
  const float ppu = cam.pixelsPerUnit();
  for (auto* r : scene.findObjectsOfType<SpriteRenderer>()) {
    if (!r->enabled() || !r->sprite) continue;
    const Transform& t = r->transform();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    DrawItem d;
    d.kind = DrawItem::Kind::Sprite;
    d.centre = cam.worldToScreenPoint(p).xy();
    d.size = {std::abs(r->size.x * s.x) * ppu, std::abs(r->size.y * s.y) * ppu};
    d.rotation = t.rotation();
    d.colour = r->colour;
    d.sprite = r->sprite;
    // A negative scale mirrors the picture, but the size above drops the sign, so it goes into the
    // flip. A flipped sprite on a mirrored axis comes out unflipped.
    d.flipX = r->flipX != (s.x < 0);
    d.flipY = r->flipY != (s.y < 0);
    d.source = r;
    // seq is the count so far and runs on through all three loops, so on a full tie sprites come
    // before bursts and bursts before trails.
    world.push_back({r->sortingOrder, p.z, world.size(), {d}});
  }
  for (auto* b : scene.findObjectsOfType<ParticleBurst>()) {
    if (!b->enabled()) continue;
    WorldItem w{b->sortingOrder, b->transform().position().z, world.size(), {}};
    for (auto& p : b->particles()) {
      DrawItem d;
      d.kind = DrawItem::Kind::Dot;
      d.centre = cam.worldToScreenPoint(Vec3(p.position)).xy();
      // Fades linearly with age: 0.5 s into a lifetime of 2 s leaves 0.75 of the alpha. A lifetime
      // of zero or less means no fade and avoids the division.
      const float fade = b->lifetime > 0 ? 1 - p.age / b->lifetime : 1;
      d.size = Vec2{b->size, b->size} * ppu;
      d.colour = p.colour.withAlpha(p.colour.a * fade);
      d.source = b;
      w.items.push_back(d);
    }
    world.push_back(std::move(w));
  }
  for (auto* tr : scene.findObjectsOfType<Trail>()) {
    if (!tr->enabled()) continue;
    WorldItem w{tr->sortingOrder, tr->transform().position().z, world.size(), {}};
    for (auto& p : tr->points()) {
      const float life = tr->time > 0 ? 1 - p.age / tr->time : 1;
      DrawItem d;
      d.kind = DrawItem::Kind::Dot;
      d.centre = cam.worldToScreenPoint(Vec3(p.position)).xy();
      // The dots shrink towards 0.3 of the width, not to nothing: at life 0.5 the factor is 0.65.
      d.size = Vec2{tr->width, tr->width} * (ppu * (0.3f + 0.7f * life));
      d.colour = tr->colour.withAlpha(tr->colour.a * life);
      d.source = tr;
      w.items.push_back(d);
    }
    world.push_back(std::move(w));
  }
  // Higher sorting order on top; among equals the farther one (larger z) first.
  std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.seq < b.seq;
  });
  for (auto& w : world)
    for (auto& d : w.items) out.push_back(std::move(d));
}

// White leaves the image's colour unchanged when multiplied, so it stands for no button or an
// inactive one.
Colour tintOf(const GameObject& o) {
  auto* b = o.getComponent<Button>();
  return b && b->isActiveAndEnabled() ? b->tint() : Colour::white();
}

void addUi(const Scene& scene, const FontMetrics& metrics, std::vector<DrawItem>& out) {
  // Only looks the service up, so a frame can be built without an event system; no text then gets
  // a caret.
  const auto* events = scene.engine().findService<UiEvents>();
  const InputField* focused = events ? events->focused() : nullptr;
  walkUi(scene, [&](const UiVisit& v) {
    const Rect r = v.placement.canvasRect();
    if (auto* img = v.object.getComponent<Image>(); img && img->enabled()) {
      DrawItem d;
      d.kind = img->sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Box;
      d.centre = r.centre();
      d.size = {r.width, r.height};
      d.colour = img->colour * tintOf(v.object);
      d.sprite = img->sprite;
      d.clip = v.clip;
      d.source = img;
      if (!r.empty() && d.colour.a > 0) out.push_back(std::move(d));
    }
    if (auto* txt = v.object.getComponent<Text>(); txt && txt->enabled() && !r.empty()) {
      std::string content = txt->text;
      // The caret goes into the copy, so the component's own text never holds it, yet it is laid
      // out like a typed character.
      if (focused && focused->textComponent == txt) content += "|";
      // The text's size scales with its element.
      const float scale = std::abs(v.placement.space.scale.y);
      TextStyle style{txt->fontSize * scale, txt->alignment, txt->wrap, txt->clipLines, txt->tabWidth * scale};
      TextBlock block = layoutText(content, r, style, metrics);
      for (auto& line : block.lines) {
        for (auto& run : line.runs) {
          DrawItem d;
          d.kind = DrawItem::Kind::Text;
          // y runs upwards, so the middle of the line lies half a line height below its top.
          d.centre = {run.x + run.width / 2, line.top - block.lineHeight / 2};
          d.size = {run.width, block.lineHeight};
          d.colour = txt->colour;
          d.text = std::move(run.text);
          d.fontSize = style.size;
          d.clip = v.clip;
          d.source = txt;
          out.push_back(std::move(d));
        }
      }
    }
  });
}

}  // namespace

Frame buildFrame(const Scene& scene, const FontMetrics& metrics) {
  Frame f;
  // Without a main camera the background stays black and only the interface is listed.
  if (const Camera* cam = Camera::mainOf(scene)) {
    f.background = cam->background;
    addWorld(scene, *cam, f.items);
  }
  addUi(scene, metrics, f.items);
  return f;
}

}  // namespace vel
