// Animator parameters and the stand-in looks that follow them.
#include "engine/render/animator.h"
#include "engine/render/bool_visual.h"
#include "engine/render/curtain_visual.h"
#include "engine/render/page_visual.h"
#include "tests/engine/render/ui_fixture.h"

namespace {

TEST(Animator, ParametersReadBackAndDefaultToNothing) {
  vel::Engine e;
  auto& a = e.scene().createObject("anim").addComponent<vel::Animator>();
  EXPECT_FALSE(a.getBool("isOpen"));
  EXPECT_EQ(a.getInteger("tolevel"), 0);
  a.setBool("isOpen", true);
  a.setInteger("tolevel", 7);
  a.setInteger("setNumber", -2);
  EXPECT_TRUE(a.getBool("isOpen"));
  EXPECT_FALSE(a.getBool("isopen"));  // names are exact
  EXPECT_EQ(a.getInteger("tolevel"), 7);
  EXPECT_EQ(a.getInteger("setNumber"), -2);
  a.setTrigger("hit");
  EXPECT_TRUE(a.isTriggerSet("hit"));
  // Consuming answers whether the trigger was set and clears it in the same call, so the second
  // call reads false.
  EXPECT_TRUE(a.consumeTrigger("hit"));
  EXPECT_FALSE(a.consumeTrigger("hit"));
  a.setTrigger("hit");
  a.resetTrigger("hit");
  EXPECT_FALSE(a.isTriggerSet("hit"));
}

// The button and the curtain both fill the 540 x 960 screen, so `clicks` counts the taps that get
// past the curtain. Members are built in the order they are declared: the curtain has to come
// after the button to lie on top of it, and before the components added to it.
struct CurtainFixture : uitest::UiFixture {
  int clicks = 0;
  vel::Button& under = button("under", canvas, 0, 0, 540, 960, &clicks);
  vel::GameObject& curtain = panel("curtain", canvas, 0, 0, 540, 960);
  vel::Animator& anim = curtain.addComponent<vel::Animator>();
  vel::CurtainVisual& look = curtain.addComponent<vel::CurtainVisual>();
};

TEST_F(CurtainFixture, OpensOnIsOpenAndThenLetsTapsThrough) {
  engine.step();
  EXPECT_EQ(look.openness(), 0);
  tap({270, 480});
  EXPECT_EQ(clicks, 0);  // closed: it covers the screen
  anim.setBool("isOpen", true);
  // Ten frames must end partway through the opening; the 50 after them must finish it. The exact
  // comparison with 1 wants the value to arrive there and not just come near.
  engine.run(10);
  EXPECT_GT(look.openness(), 0);
  EXPECT_LT(look.openness(), 1);
  engine.run(50);
  EXPECT_EQ(look.openness(), 1);
  EXPECT_EQ(curtain.getComponent<vel::Image>()->colour.a, 0);
  tap({270, 480});
  EXPECT_EQ(clicks, 1);
}

TEST_F(CurtainFixture, ClosesOnIsCloseOrWhenIsOpenIsCleared) {
  anim.setBool("isOpen", true);
  engine.run(60);
  ASSERT_EQ(look.openness(), 1);
  // Both bools are set now, and "isClose" wins. They act as lasting states and not as one-time
  // events, which is why clearing "isClose" below opens the curtain again.
  anim.setBool("isClose", true);
  engine.run(60);
  EXPECT_EQ(look.openness(), 0);
  anim.setBool("isClose", false);
  engine.run(60);
  EXPECT_EQ(look.openness(), 1);  // "isOpen" still set
  anim.setBool("isOpen", false);
  engine.run(60);
  EXPECT_EQ(look.openness(), 0);
}

TEST_F(CurtainFixture, OneThatBlocksNoTapsLetsThemThroughClosed) {
  look.startsOpen = true;
  look.blocksTaps = false;
  engine.step();
  anim.setBool("isClose", true);
  engine.run(60);
  ASSERT_EQ(look.openness(), 0);
  // The closed curtain is fully opaque here, so the tap gets through because of `blocksTaps` and
  // not because the picture has faded.
  EXPECT_EQ(curtain.getComponent<vel::Image>()->colour.a, 1);
  tap({270, 480});
  EXPECT_EQ(clicks, 1);
}

TEST(BoolVisual, ThePictureIsDrawnWhileItsBoolHasTheWantedValue) {
  vel::Engine e;
  auto& o = e.scene().createObject("star");
  auto& image = o.addComponent<vel::Image>();
  auto& anim = o.addComponent<vel::Animator>();
  auto& look = o.addComponent<vel::BoolVisual>();
  e.step();
  EXPECT_FALSE(image.enabled()) << "a bool never set reads false";
  anim.setBool("isShow", true);
  e.step();
  EXPECT_TRUE(image.enabled());
  look.parameter = "isSelected";
  look.shownWhen = false;  // a card's back, gone once the card is flipped
  // Applies the new parameter at once, without a frame. "isSelected" was never set and reads
  // false, which equals `shownWhen`, so the picture stays.
  look.apply();
  EXPECT_TRUE(image.enabled());
  anim.setBool("isSelected", true);
  e.step();
  EXPECT_FALSE(image.enabled());
}

}  // namespace

namespace {

TEST(PageVisual, KeepsActiveOnlyThePageTheIntNames) {
  vel::Engine e;
  auto& holder = e.scene().createObject("pages");
  auto& anim = holder.addComponent<vel::Animator>();
  anim.setInteger("setNumber", 2);
  auto& look = holder.addComponent<vel::PageVisual>();
  look.parameter = "setNumber";
  vel::GameObject* pages[3];
  for (int n = 2; n <= 4; ++n) {
    // The pages are numbered 2 to 4 and the array counts from 0, so page n sits at n - 2. The
    // visual gets the number along with the object and does not depend on the position in the
    // list.
    pages[n - 2] = &e.scene().createObject("page" + std::to_string(n), &holder);
    look.pages.push_back({n, pages[n - 2]});
  }
  e.step();
  EXPECT_EQ(look.shownNumber(), 2);
  EXPECT_TRUE(pages[0]->activeSelf());
  EXPECT_FALSE(pages[1]->activeSelf());
  EXPECT_FALSE(pages[2]->activeSelf());
  anim.setInteger("setNumber", 4);
  e.step();
  EXPECT_FALSE(pages[0]->activeSelf());
  EXPECT_TRUE(pages[2]->activeSelf());
  anim.setInteger("setNumber", 9);  // no page of that number: none shows
  e.step();
  for (vel::GameObject* p : pages) EXPECT_FALSE(p->activeSelf());
}

}  // namespace
