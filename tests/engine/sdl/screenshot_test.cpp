// Screenshots without a display: a small fixed scene painted by the software
// renderer matches the committed picture, and a failed save keeps what was there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/screenshot.h"

namespace {

namespace fs = std::filesystem;
using vel::Colour;

// Draws one hand-built scene by two routes and checks the pixels. FixedScene fills an engine's
// scene in its constructor, and no test steps the engine, so what is drawn is the state as
// constructed. The first test goes through the disk: saveScreenshot writes a PNG, and loadPng and
// compareImages set it against kReference. The second stays in memory with buildFrame and
// renderFrame and reads single pixels. The third makes the save fail, once through the write fault
// hook and once through a missing directory.
const fs::path kReference = fs::path(VELLICOR_TEST_DATA) / "fixed_scene.png";

vel::Sprite standIn(std::string shape, vel::Rgb colour, std::string label) {
  return vel::Sprite{"test/" + shape, shape, "", colour, std::move(label)};
}

// The scene: a camera over five stand-in sprites, a panel with a title, a button
// with its label, and a paragraph that wraps.
struct FixedScene {
  vel::Engine engine;
  // Members rather than locals of the constructor, because each SpriteRenderer is given the
  // address of its sprite and reads it when a test draws.
  vel::Sprite ball = standIn("ball", {220, 60, 60}, "Ball");
  vel::Sprite shield = standIn("shield", {60, 160, 220}, "Shield");
  vel::Sprite soul = standIn("soul", {160, 80, 200}, "Soul");
  vel::Sprite body = standIn("body", {80, 170, 90}, "Hero");
  vel::Sprite brick = standIn("brick", {230, 200, 60}, "Brick");

  FixedScene() {
    vel::Scene& s = engine.scene();
    auto& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    // The in-memory test reads this exact colour back at the picture's edge, so change both
    // together.
    cam.addComponent<vel::Camera>().background = Colour::bytes(30, 40, 60);

    // Objects are named by the sprite's label, so the two bricks are both called "Brick". The
    // sprite is taken by reference because its address is stored.
    auto sprite = [&](vel::Sprite& sp, vel::Vec3 at, vel::Vec2 size, float rot = 0, bool flip = false) {
      auto& o = s.createObject(sp.label);
      o.transform().setPosition(at);
      o.transform().setRotation(rot);
      auto& r = o.addComponent<vel::SpriteRenderer>();
      r.sprite = &sp;
      r.size = size;
      r.flipX = flip;
    };
    sprite(brick, {-1.5f, 3, 0}, {1.4f, 0.6f});
    // The turned brick here and the flipped shield below bring rotation and flipX into the
    // compared picture.
    sprite(brick, {0.2f, 3, 0}, {1.4f, 0.6f}, 15);
    sprite(ball, {-1.2f, 0.5f, 0}, {0.8f, 0.8f});
    sprite(soul, {1.2f, 0.5f, 0}, {0.8f, 1});
    sprite(body, {0, -2.2f, 0}, {1, 1.4f});
    sprite(shield, {0, -3.4f, 0}, {1.6f, 0.8f}, 0, true);

    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<vel::Canvas>();
    // Both anchors are the same point, so sizeDelta is the element's whole size and not a margin
    // added to a stretched one. The pivot is left at its default.
    auto element = [&](const char* name, vel::GameObject& parent, vel::Vec2 anchor, vel::Vec2 pos, vel::Vec2 size) -> vel::GameObject& {
      auto& o = s.createObject(name, &parent);
      auto& rt = o.addComponent<vel::RectTransform>();
      rt.anchorMin = rt.anchorMax = anchor;
      rt.anchoredPosition = pos;
      rt.sizeDelta = size;
      return o;
    };
    auto& header = element("header", canvas, {0.5f, 1}, {0, -50}, {500, 80});
    header.addComponent<vel::Image>().colour = Colour::bytes(20, 20, 30, 200);
    auto& title = element("title", header, {0.5f, 0.5f}, {0, 0}, {480, 60});
    auto& tt = title.addComponent<vel::Text>();
    tt.text = "Bouncing Grass 37/60";
    tt.fontSize = 30;
    tt.colour = Colour::white();
    tt.alignment = vel::TextAnchor::MiddleCenter;

    // Centred at x 270 and 220 wide, it starts at x 160 in the 540 wide picture. The pixel test
    // samples x 170, just inside that edge and away from the label in the middle.
    auto& button = element("button", canvas, {0.5f, 0}, {0, 90}, {220, 70});
    button.addComponent<vel::Image>().colour = Colour::bytes(250, 190, 40);
    auto& label = element("label", button, {0.5f, 0.5f}, {0, 0}, {220, 70});
    auto& lt = label.addComponent<vel::Text>();
    lt.text = "OK";
    lt.fontSize = 28;
    lt.alignment = vel::TextAnchor::MiddleCenter;

    auto& para = element("para", canvas, {0, 0.5f}, {140, -140}, {240, 120});
    auto& pt = para.addComponent<vel::Text>();
    pt.text = "You can get various item reward by enter code from various event!";
    pt.fontSize = 18;
    pt.colour = Colour::bytes(230, 230, 230);
    pt.alignment = vel::TextAnchor::UpperLeft;
  }
};

TEST(Screenshot, AFixedSceneLooksLikeTheCommittedPicture) {
  FixedScene scene;
  const fs::path out = fs::path(testing::TempDir()) / ("vellicor_fixed_scene_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(vel::saveScreenshot(scene.engine.scene(), out).ok());
  // Only the exact value "1" rewrites the reference. The test then reports itself skipped, since
  // comparing the new picture with itself would prove nothing.
  if (const char* update = std::getenv("VELLICOR_UPDATE_REFERENCE"); update && std::string(update) == "1") {
    // Without overwrite_existing, copy_file reports an error when the reference is already there.
    fs::copy_file(out, kReference, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "reference picture written to " << kReference;
  }
  auto shot = vel::loadPng(out);
  ASSERT_TRUE(shot.ok()) << shot.error().message;
  auto ref = vel::loadPng(kReference);
  ASSERT_TRUE(ref.ok()) << ref.error().message;
  const auto d = vel::compareImages(shot->get(), ref->get());
  // Fatal, because the difference measures below mean something only for pictures of equal size.
  ASSERT_TRUE(d.sameSize);
  // Font rasterisers of other versions may shade glyph edges a little differently.
  EXPECT_LT(d.meanAbs, 1.5);
  // A mean alone could hide a small region that is badly wrong, as the rest of the picture dilutes
  // it, so the far-off share has its own limit.
  EXPECT_LT(d.farFraction, 0.003);
  fs::remove(out);
}

TEST(Screenshot, ThePictureShowsTheSceneAtItsPlaces) {
  FixedScene scene;
  auto fonts = vel::Fonts::open();
  ASSERT_TRUE(fonts.ok()) << fonts.error().message;
  auto surf = vel::renderFrame(vel::buildFrame(scene.engine.scene(), **fonts), **fonts);
  ASSERT_TRUE(surf.ok());
  auto pixel = [&](int x, int y) {
    // Rows are stepped by pitch, the surface's row length in bytes, which may be more than width
    // times 4. The first three bytes of a pixel are read as red, green and blue; x and y are not
    // range checked.
    const auto* p = static_cast<const Uint8*>((*surf)->pixels) + y * (*surf)->pitch + x * 4;
    return vel::Rgb{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(5, 480), (vel::Rgb{30, 40, 60}));        // the camera's background
  EXPECT_EQ(pixel(270 - 100, 960 - 95), (vel::Rgb{250, 190, 40}));  // the button, y down in pixels
  // The ball stands at world (-1.2, 0.5). At 96 pixels a unit from the centre (270, 480) that is
  // about (155, 432). It is 0.8 units or about 77 pixels high, so 22 pixels lower is still inside
  // it.
  const vel::Rgb ballCentre = pixel(155, 432 + 22);  // below its label
  EXPECT_GT(ballCentre.r, 150);  // red ball
  EXPECT_LT(ballCentre.g, 120);
}

TEST(Screenshot, AFailedSaveKeepsTheOldFile) {
  FixedScene scene;
  // Of this process alone: CTest may run this test twice at once (alone and with its program).
  const fs::path dir = fs::path(testing::TempDir()) / ("vellicor_shots_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "shot.png";
  // The old content has to be written before the hook is set, as the hook would fail this write
  // too.
  ASSERT_TRUE(vel::writeFileAtomic(file, "old").ok());
  // Failing at the rename lets the steps before it run, so the new picture is lost only at the
  // point where it would replace the old file.
  vel::setWriteFaultHook([](const fs::path&, vel::WriteStep step) { return step == vel::WriteStep::Rename; });
  const vel::Status st = vel::saveScreenshot(scene.engine.scene(), file);
  // The hook outlives this scope, so it is cleared before any check. Left set, it would also fail
  // later writes and blur the cause of the missing-directory failure below.
  vel::setWriteFaultHook(nullptr);
  EXPECT_FALSE(st.ok());
  auto kept = vel::readWholeFile(file);
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept->bytes, "old");
  // With the hook gone, this save fails because its directory does not exist, and the next line
  // checks that saving did not create it.
  EXPECT_FALSE(vel::saveScreenshot(scene.engine.scene(), dir / "missing" / "shot.png").ok());
  EXPECT_FALSE(fs::exists(dir / "missing"));
  fs::remove_all(dir);
}

}  // namespace
