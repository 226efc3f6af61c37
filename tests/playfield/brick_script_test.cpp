// A brick's own rules: the HP bar of the tree and the basket, its damage numbers, burning
// with a "fire" card and the kill by fire, and the gift boxes at the event positions.
#include "playfield/brick_script.h"

#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/hp_bar.h"
#include "tests/playfield/ball_field.h"

namespace {

using Brick = BallFieldTest;
using playfield::BrickScript;

// Nine pictures of their own for the nine HP-bar fields.
struct HpBarPictures {
  // dress() hands out the addresses of these elements, so this object must stay alive and in place
  // for as long as the dressed state's pictures are read.
  vel::Sprite sprites[9];
  HpBarPictures() {
    // Full to nearly empty, and there is no picture for 90. The index ties a name to the field at
    // the same place in dress(), so both lists must keep one order.
    const char* names[] = {"hpBar100", "hpBar80", "hpBar70", "hpBar60", "hpBar50",
                           "hpBar40",  "hpBar30", "hpBar20", "hpBar10"};
    for (int i = 0; i < 9; ++i) sprites[i].path = names[i];
  }
  void dress(playfield::BattleState& s) const {
    // Pointers to members let one loop fill nine separately named fields. If two entries changed
    // places, those fields would hold each other's picture and the tests would compare wrong
    // names.
    vel::SpriteRef playfield::BattleState::*fields[] = {
        &playfield::BattleState::hpBar100, &playfield::BattleState::hpBar80, &playfield::BattleState::hpBar70,
        &playfield::BattleState::hpBar60,  &playfield::BattleState::hpBar50, &playfield::BattleState::hpBar40,
        &playfield::BattleState::hpBar30,  &playfield::BattleState::hpBar20, &playfield::BattleState::hpBar10};
    for (int i = 0; i < 9; ++i) s.*fields[i] = &sprites[i];
  }
};

// An object without a renderer or without a sprite gives an empty string, so a missing picture
// shows up as a failed comparison and not as a null access.
std::string pictureOf(const vel::GameObject& o) {
  const auto* r = o.getComponent<vel::SpriteRenderer>();
  return r && r->sprite ? r->sprite->path : "";
}

TEST_F(Brick, TheHpBarPictureIsTheFirstRowThePercentLeftIsStrictlyAbove) {
  HpBarPictures pictures;
  playfield::BattleState s;
  pictures.dress(s);
  struct Case {
    int32_t left, full;
    const char* picture;
  };
  // The pairs sit on both sides of a limit. 81 of 100 is above 80 and gives hpBar100, while
  // exactly 80 falls through to the next row, above 70, and gives hpBar80. In the same way 11 is
  // above 10 and gives hpBar20, but 10 gives hpBar10, the row that also takes 1.
  const Case cases[] = {{9, 10, "hpBar100"},  {8, 10, "hpBar80"},   {1, 10, "hpBar10"},   {81, 100, "hpBar100"},
                        {80, 100, "hpBar80"}, {71, 100, "hpBar80"}, {70, 100, "hpBar70"}, {51, 100, "hpBar60"},
                        {50, 100, "hpBar50"}, {11, 100, "hpBar20"}, {10, 100, "hpBar10"}, {1, 100, "hpBar10"}};
  for (const Case& c : cases)
    EXPECT_EQ(playfield::HpBar::picture(s, playfield::HpBar::percent(c.left, c.full))->path, c.picture) << c.left << " of " << c.full;
}

TEST_F(Brick, ATreeShowsItsHpBarAfterAHitAndHidesItTwoSecondsLater) {
  BallField t;
  HpBarPictures pictures;
  pictures.dress(t.battle->state);
  BrickScript& tree = t.brick("christmastree", 10, {0, 1});
  // The brick has to start before it is hit: the bar's hidden state and maxHitsToBreak, the full
  // value behind the percentages, are read after this frame.
  t.frames(1);
  // The bar is found by its place as first child. That holds here because no flame has been
  // attached to the tree.
  vel::GameObject& bar = *tree.gameObject().children().front();
  EXPECT_FALSE(bar.activeSelf());
  EXPECT_EQ(pictureOf(bar), "hpBar100");
  EXPECT_EQ(tree.maxHitsToBreak, 10);
  tree.BreakBrick(1);
  EXPECT_TRUE(bar.activeSelf());
  EXPECT_EQ(pictureOf(bar), "hpBar100") << "90 percent";
  tree.BreakBrick(1);
  EXPECT_EQ(pictureOf(bar), "hpBar80") << "80 percent is not above 80";
  // A frame is 0.02 s, so two seconds are 100 frames. The bar must still show after 99 and be gone
  // after one more.
  t.frames(99);
  EXPECT_TRUE(bar.activeSelf());
  t.frames(1);
  EXPECT_FALSE(bar.activeSelf()) << "two seconds after the last hit";
  // 8 hits are left from the two single ones, and 8 - 7 = 1 of 10 is 10 percent, which is not
  // above 10 and so takes the last picture.
  tree.BreakBrick(7);
  EXPECT_EQ(pictureOf(bar), "hpBar10");
  EXPECT_EQ(tree.hitsToBreak, 1);
}

TEST_F(Brick, AHitPlaysItsBurstAndAnimationAndAnOrdinaryBrickHasNoBar) {
  BallField t;
  BrickScript& stone = t.brick("stone", 5, {0, 1});
  t.frames(1);
  stone.BreakBrick(2);
  EXPECT_EQ(stone.hitsToBreak, 3);
  EXPECT_TRUE(stone.gameObject().children().empty());
  EXPECT_EQ(t.named("hitExplosion").size(), 1u);
  auto* animator = stone.gameObject().getComponent<vel::Animator>();
  EXPECT_TRUE(animator->getBool("isHit"));
  // 10 frames of 0.02 s make the 0.2 s after which isHit drops. The burst outlives it: the 15
  // frames further down bring the total to 25, or 0.5 s.
  t.frames(10);
  EXPECT_FALSE(animator->getBool("isHit")) << "0.2 s later";
  EXPECT_EQ(t.named("hitExplosion").size(), 1u);
  t.frames(15);
  EXPECT_TRUE(t.named("hitExplosion").empty()) << "0.5 s later";
}

TEST_F(Brick, OnceTheBarIsGoneAFlameKeepsItsOwnLookAtLaterHits) {
  BallField t;
  HpBarPictures pictures;
  pictures.dress(t.battle->state);
  t.battle->state.ability1 = "fire";
  BrickScript& tree = t.brick("easterBasket", 20, {0, 1});
  t.frames(1);
  // With no flame yet, this call takes away the bar, which was the first child. The frame after it
  // lets the removal take effect, so the flame made by setCondition() moves up to first place.
  tree.destroyBurnEffect();
  t.frames(1);
  tree.setCondition();  // a flame is the first child now
  vel::GameObject& flame = *tree.gameObject().children().front();
  const std::string flameLook = pictureOf(flame);
  // Without this check the comparison below could pass on two empty strings and prove nothing.
  ASSERT_FALSE(flameLook.empty());
  // 19 of 20 is 95 percent, which would pick hpBar100. If the hit still treated the first child as
  // the bar, the flame would change to that picture.
  tree.BreakBrick(1);
  EXPECT_EQ(pictureOf(flame), flameLook);
  EXPECT_TRUE(flame.activeSelf());
}

TEST_F(Brick, DamageNumbersStepDownLeftByATenthToThreeTenthsAndStartAgain) {
  BallField t;
  BrickScript& stone = t.brick("stone", 50, {1, 1});
  t.frames(1);
  // offsets holds the shift used for a number and next holds posDamage afterwards. The third
  // number is drawn 0.3 down and left of the brick at (1, 1), so at (0.7, 0.7), and posDamage then
  // returns to 0.1 for the fourth.
  const float offsets[] = {0.1f, 0.2f, 0.3f, 0.1f};
  const float next[] = {0.2f, 0.3f, 0.1f, 0.2f};
  for (int i = 0; i < 4; ++i) {
    stone.showDamageBoxBrick(7 + i);
    vel::GameObject* box = t.named("damageBox").back();
    EXPECT_NEAR(box->transform().position().x, 1 - offsets[i], 1e-5f) << i;
    EXPECT_NEAR(box->transform().position().y, 1 - offsets[i], 1e-5f) << i;
    EXPECT_NEAR(stone.posDamage, next[i], 1e-6f);
  }
  EXPECT_EQ(t.damageNumbers(), (std::vector<int>{7, 8, 9, 10}));
}

// The frames at which a burning brick lost hit points, from the moment `start` runs.
std::vector<int> ticks(BallField& t, BrickScript& brick, int frames, const std::function<void(int)>& at = {}) {
  // A frame is recorded when the hit points differ from those of the frame before, so two losses
  // in one frame count once and a tick of zero damage is not seen. The callback runs after the
  // frame has been stepped, which places its action between frame f and frame f + 1.
  std::vector<int> out;
  int32_t before = brick.hitsToBreak;
  for (int f = 1; f <= frames; ++f) {
    t.frames(1);
    if (at) at(f);
    // Stop before comparing hit points once the brick has been destroyed; the frames found so far
    // are still returned.
    if (brick.destroyed()) break;
    if (brick.hitsToBreak != before) out.push_back(f);
    before = brick.hitsToBreak;
  }
  return out;
}

// A stone of 50 hits, started, hit while `card` is held in the second slot.
BrickScript& hitWith(BallField& t, const char* card) {
  // The card must be in its slot before setCondition() looks for it. The brick gets its starting
  // frame first, so the frames counted by a caller begin at the hit itself.
  t.battle->state.ability2 = card;
  BrickScript& stone = t.brick("stone", 50, {0, 1});
  t.frames(1);
  stone.setCondition();
  return stone;
}

TEST_F(Brick, AFreshBurnTicksAtOneFourSevenAndTenSecondsThenItsFlamesGo) {
  BallField t;
  BrickScript& stone = hitWith(t, "fire");
  EXPECT_EQ(stone.gameObject().children().size(), 1u) << "a flame";
  EXPECT_EQ(t.count("playBurn()"), 1);
  // Frame 50 is 1 s, and the others follow at intervals of 150 frames, or 3 s. Running to 700 also
  // shows that no fifth tick comes at 650.
  EXPECT_EQ(ticks(t, stone, 700), (std::vector<int>{50, 200, 350, 500}));
  EXPECT_EQ(stone.hitsToBreak, 50 - 4 * 2);
  EXPECT_EQ(stone.burnTime, 0);
  t.frames(1);
  EXPECT_TRUE(stone.gameObject().children().empty());
  // One burn sound from the hit that lit the stone and one from each of the four ticks.
  EXPECT_EQ(t.count("playBurn()"), 5);
  EXPECT_EQ(t.damageNumbers().size(), 0u) << "the numbers are gone by now";
}

TEST_F(Brick, ASecondHitRenewsATickedBurnButStartsASecondRoutineBeforeTheFirstTick) {
  struct Case {
    const char* what;
    int hitAgainAt;  // frame
    std::vector<int> ticks;
  };
  // In the first case the wait that began at 50 ends at 200 without a loss, and the tick follows
  // one second later, at 250. In the second, the routines tick at 50 and 200 and at 75 and 225,
  // which uses up the shared four. The first wakes at 350, waits another second and ticks from 400
  // on.
  const Case cases[] = {
      // 2 s after the first tick: burnTime back to 0, no second routine, four ticks from the renewal.
      {"renewed", 150, {50, 250, 400, 550, 700}},
      // Within the first second: two routines sharing burnTime; the second ends the first
      // cycle at its fourth tick, and the first, finding it at 0, starts a burn of four more.
      {"twice in the first second", 25, {50, 75, 200, 225, 400, 550, 700, 850}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BallField t;
    BrickScript& stone = hitWith(t, "fire");
    // 1000 frames reach 150 past the latest expected tick, 850, so an extra tick at the usual
    // spacing would be caught.
    EXPECT_EQ(ticks(t, stone, 1000, [&](int f) {
                if (f == c.hitAgainAt) stone.setCondition();
              }),
              c.ticks);
  }
}

TEST_F(Brick, FireDamageIsTheStageDamageTimesTheFireCardsAtTheTick) {
  struct Case {
    int32_t stageDamage;
    int cards;
    int32_t perTick;
  };
  for (const Case& c : {Case{2, 1, 2}, Case{2, 2, 4}, Case{5, 1, 5}, Case{2, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.stageDamage) + " x " + std::to_string(c.cards));
    BallField t;
    t.battle->state.stageDamage = c.stageDamage;
    BrickScript& stone = hitWith(t, "fire");
    // hitWith() has lit the stone with one fire card already. Changing the slots now, before the
    // first tick, separates the cards that started the burn from those that set its damage: 2 x 2
    // cards takes 4, and with the card swapped for "heal" the tick takes 0.
    t.battle->state.ability2 = c.cards >= 1 ? "fire" : "heal";  // the cards read at the tick
    t.battle->state.ability3 = c.cards >= 2 ? "fire" : "";
    // Exactly the first tick, which falls on frame 50.
    t.frames(50);
    EXPECT_EQ(stone.hitsToBreak, 50 - c.perTick);
  }
}

TEST_F(Brick, WithoutAFireCardAHitSetsNothingBurning) {
  BallField t;
  BrickScript& stone = hitWith(t, "laser");
  EXPECT_TRUE(stone.gameObject().children().empty());
  EXPECT_TRUE(t.battle->calls.empty());
  // 100 frames go well past frame 50, where a burn's first tick would have fallen.
  EXPECT_TRUE(ticks(t, stone, 100).empty());
}

TEST_F(Brick, AKillByFirePaysByTheBurningVariantAndAsksForOneLevelClearTest) {
  struct Case {
    const char* id;
    std::vector<int> draws;
    std::vector<std::string> calls;  // after the tick's own burn sound
  };
  const Case cases[] = {
      {"stone", {50, 99},
       {"playDestroyBrick()", "playBurn()", "UpdateGold(4)", "getBrickExplodeColor(stone)", "UpdateNumberOfBricks()"}},
      {"chestGold", {},
       {"playDestroyBrick()", "playGetItemSoul()", "playBurn()", "getDropItemfromChest(chestGold)",
        "getBrickExplodeColor(chestGold)", "UpdateNumberOfBricks()"}},
      // A tree and an event box pay as ordinary bricks; no regeneration is rolled.
      {"christmastree", {99, 99},
       {"playDestroyBrick()", "playBurn()", "getBrickExplodeColor(christmastree)", "UpdateNumberOfBricks()"}},
      {"easterEgg1", {99, 99},
       {"playDestroyBrick()", "playBurn()", "getBrickExplodeColor(easterEgg1)", "UpdateNumberOfBricks()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SkillData skills;
    skills.skillHP3 = 4;
    BallField t(skills);
    t.battle->state.ability1 = "fire";
    BrickScript& brick = t.brick(c.id, 2, {0, 1});
    vel::ScriptedDraws draws(c.draws);
    // The script is attached before the brick burns, so the rolls made at the kill come from this
    // list. It must outlive the brick's use of it.
    brick.draws = &draws;
    // The kill destroys the brick, so its fate is asked of this reference, which turns false, and
    // not of `brick` itself.
    const vel::ObjectRef alive(&brick.gameObject());
    t.frames(1);
    brick.setCondition();
    // One frame short of the first tick. Clearing the calls here drops the sound of catching fire,
    // so what remains is what the killing frame did, in order.
    t.frames(49);
    ASSERT_TRUE(alive);
    t.battle->calls.clear();
    t.frames(1);
    EXPECT_FALSE(alive);
    std::vector<std::string> expected{"playBurn()"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(t.battle->calls, expected);
    // The kill must have used up its listed draws: two for the stone, the tree and the egg, none
    // for the chest.
    EXPECT_EQ(draws.unused(), 0u);
    EXPECT_EQ(t.named("brickExplosion").size(), 1u);
  }
}

TEST_F(Brick, ABrickTheBallBreaksWhileItsBurnWaitsGetsNoTickAndPaysOnce) {
  BallField t;
  t.battle->state.ability1 = "fire";
  BrickScript& stone = t.brick("stone", 3, {0, 1});
  t.frames(1);
  stone.setCondition();
  // 20 of the 50 frames before the first tick, so the burn is still waiting when the ball breaks
  // the stone.
  t.frames(20);
  t.draws = vel::ScriptedDraws({99, 99});
  ASSERT_TRUE(t.ball->destroyAndDropBrick(stone));
  // The ball's own payment is cleared away. The 200 frames that follow cover the times of the
  // first two ticks, 50 and 200, so a burn that outlived its brick would leave a call here.
  t.battle->calls.clear();
  t.frames(200);
  EXPECT_TRUE(t.battle->calls.empty());
}

TEST_F(Brick, GiftBoxesGoRoundTheEventPositionsInOrder) {
  struct Case {
    const char* id;
    int markers;
    std::vector<std::pair<std::string, int>> boxes;  // template and marker of each drop
  };
  // The basket's egg goes with the position, not with the number of the drop: even markers get the
  // first egg, odd ones the second, so the sixth drop at marker 0 is again the first egg. With
  // three positions the order fits a counter from 0 to 4 taken modulo 3: 0, 1, 2, 0, 1, and then 0
  // as the counter starts again.
  const Case cases[] = {
      {"christmastree", 5,
       {{"christmasbox", 0}, {"christmasbox", 1}, {"christmasbox", 2}, {"christmasbox", 3}, {"christmasbox", 4},
        {"christmasbox", 0}}},
      {"easterBasket", 5,
       {{"BrickEventEasterEgg1", 0}, {"BrickEventEasterEgg2", 1}, {"BrickEventEasterEgg1", 2},
        {"BrickEventEasterEgg2", 3}, {"BrickEventEasterEgg1", 4}, {"BrickEventEasterEgg1", 0}}},
      // A layout with fewer positions goes round the ones it has.
      {"christmastree", 3,
       {{"christmasbox", 0}, {"christmasbox", 1}, {"christmasbox", 2}, {"christmasbox", 0}, {"christmasbox", 1},
        {"christmasbox", 0}}},
      {"stone", 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.markers) + " positions");
    BallField t;
    std::vector<vel::Vec3> positions;
    for (int i = 0; i < c.markers; ++i) {
      auto& marker = t.scene.createObject("eventObjectPos");
      marker.setTag("eventObjectPos");
      // The markers stand one unit apart, so a box's position names one marker. The value kept is
      // read back from the transform, which allows the exact comparison below.
      marker.transform().setPosition({-2.0f + static_cast<float>(i), 2.5f, 0});
      positions.push_back(marker.transform().position());
    }
    BrickScript& brick = t.brick(c.id, 30, {0, 1});
    std::vector<std::pair<std::string, int>> dropped;
    for (int drop = 0; drop < 6; ++drop) {
      // New objects are appended, and no frame is stepped between the drops, so everything from
      // this index on belongs to the current drop.
      const std::size_t before = t.scene.objectCount();
      brick.dropGiftBox();
      for (std::size_t i = before; i < t.scene.objectCount(); ++i) {
        const vel::GameObject& o = *t.scene.objects()[i];
        // Skips child objects and anything else the drop creates that is not a brick.
        if (o.parent() || !o.compareTag("brick")) continue;
        // Stays -1 when the box lies on none of the markers, which then fails the final
        // comparison.
        int at = -1;
        for (int m = 0; m < c.markers; ++m)
          if (o.transform().position() == positions[static_cast<std::size_t>(m)]) at = m;
        dropped.emplace_back(o.name(), at);
      }
    }
    EXPECT_EQ(dropped, c.boxes);
  }
}

TEST_F(Brick, WithoutEventPositionsNoGiftBoxDropsAndTheContentFaultIsLogged) {
  BallField t;
  BrickScript& tree = t.brick("christmastree", 20, {0, 1});
  // Capturing has to begin before the drop, or the message would be missed.
  vel::LogCapture log;
  tree.dropGiftBox();
  EXPECT_TRUE(t.named("christmasbox").empty());
  EXPECT_TRUE(log.contains("no eventObjectPos"));
}

}  // namespace
