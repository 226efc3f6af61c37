// Screen points to the world and back through an orthographic camera (how a touch
// becomes a paddle position), and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace {

using vel::Vec3;

struct ScreenCase {
  Vec3 cameraAt;
  float size;
  Vec3 screen;  // z: distance in front of the camera
  Vec3 world;
};

// A 540 x 960 screen with orthographic size 5 spans 5.625 x 10 world units.
const ScreenCase kCases[] = {
    {{0, 0, -10}, 5, {270, 480, 5}, {0, 0, -5}},
    {{0, 0, -10}, 5, {540, 960, 0}, {2.8125f, 5, -10}},
    {{0, 0, -10}, 5, {0, 0, 10}, {-2.8125f, -5, 0}},
    {{0, 0, -10}, 5, {135, 720, 5}, {-1.40625f, 2.5f, -5}},
    {{0.2f, -0.5f, -5}, 5, {270, 480, 5}, {0.2f, -0.5f, 0}},  // a shaken camera
    {{0, 0, -10}, 10, {540, 480, 5}, {5.625f, 0, -5}},
};

TEST(Camera, ScreenToWorldAtADepthAndBack) {
  vel::Engine e;
  auto& o = e.scene().createObject("cam");
  auto& cam = o.addComponent<vel::Camera>();
  for (const auto& c : kCases) {
    o.transform().setPosition(c.cameraAt);
    cam.orthographicSize = c.size;
    const Vec3 w = cam.screenToWorldPoint(c.screen);
    SCOPED_TRACE(c.screen.x);
    EXPECT_NEAR(w.x, c.world.x, 1e-5);
    EXPECT_NEAR(w.y, c.world.y, 1e-5);
    EXPECT_NEAR(w.z, c.world.z, 1e-5);
    const Vec3 back = cam.worldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    EXPECT_NEAR(back.z, c.screen.z, 1e-5);
  }
}

TEST(Camera, TheMainCameraIsTheTaggedOneElseTheFirst) {
  vel::Engine e;
  EXPECT_EQ(vel::Camera::main(), nullptr);
  auto& first = e.scene().createObject("first").addComponent<vel::Camera>();
  EXPECT_EQ(vel::Camera::main(), &first);
  auto& tagged = e.scene().createObject("tagged");
  tagged.setTag("MainCamera");
  auto& main = tagged.addComponent<vel::Camera>();
  EXPECT_EQ(vel::Camera::main(), &main);
  tagged.setActive(false);
  EXPECT_EQ(vel::Camera::main(), &first);
}

}  // namespace
