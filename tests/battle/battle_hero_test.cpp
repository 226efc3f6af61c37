// The hero in the real battle: the stats and pictures of what he wears after start-up,
// then hits, heals, the "Revive" rescue, the camera shake and the loss, each reached
// through the actors' link as the playfield's actors reach it.
#include <algorithm>

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/item_sprite_paths.h"
#include "engine/core/analytics.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

// Base hp 40, atk 6, def 3, spd 2 wearing the slime set, "More Attack" 2 and "Double
// Damage" 2 (the stats' worked example), with "Revive" at `revive`.
void saveSlimeHero(int32_t revive) {
  SaveSystem::SavePlayer(0, 40, 6, 3, 2, 0, 0, 100, 0, 20, 60, false, false);
  std::vector<ItemOwn> owned;
  for (int32_t id : {18, 20, 8, 17}) {
    owned.push_back(ownedItemFrom(*ItemCatalog::find(id), static_cast<int32_t>(owned.size())));
    owned.back().isEquip = true;
  }
  SaveSystem::SaveItem(owned);
  SaveSystem::saveRecord(SkillData{.skillHP4 = revive, .skillATK1 = 2, .skillATK4 = 2});
}

vel::SpriteRef itemPicture(int32_t id, std::string_view category) {
  return vel::sprites().find(*ItemSpritePaths::itemSpritePath(id, category));
}

class BattleHero : public BattleSceneTest {
 protected:
  // The damage boxes on the field, oldest first.
  std::vector<vel::GameObject*> boxes() {
    std::vector<vel::GameObject*> out;
    for (const auto& o : scene().objects())
      if (!o->isDestroyed() && o->name() == "damageBox") out.push_back(o.get());
    return out;
  }
  // Where the newest box stands, seen from the hero's body.
  vel::Vec3 newestBoxOffset() {
    return boxes().back()->transform().position() - gm().mainChar->transform().position();
  }
  vel::SpriteRef newestBoxPicture() { return boxes().back()->getComponent<vel::SpriteRenderer>()->sprite; }
  vel::SpriteRef number(int n) { return gm().ds->hitSpriteDamage[static_cast<std::size_t>(n - 1)]; }
};

TEST_F(BattleHero, AfterStartUpTheHeroFightsWithTheStatsAndWearsThePicturesOfTheSlimeSet) {
  saveSlimeHero(0);
  GameManager& gm = load({.location = "forest", .stage = 3});
  EXPECT_EQ(gm.maxhp, 77);
  EXPECT_EQ(gm.hp, 77);
  EXPECT_EQ(gm.atk, 23);
  EXPECT_EQ(gm.damage, 23);
  EXPECT_EQ(gm.def, 7);
  EXPECT_EQ(gm.spd, 4);
  EXPECT_EQ(gm.level, 1);
  EXPECT_EQ(text("hpText"), "77");
  EXPECT_EQ(text("levelText"), "Level 1");
  EXPECT_EQ(gm.equipedShield->sprite, itemPicture(18, "upper"));
  EXPECT_EQ(gm.showEquipedShield->sprite, itemPicture(18, "icon"));
  EXPECT_EQ(gm.equipedBall->sprite, itemPicture(20, "upper"));
  EXPECT_EQ(gm.equipedBallShadow->sprite, itemPicture(20, "upper"));
  EXPECT_EQ(gm.showEquipedBall->sprite, itemPicture(20, "icon"));
  EXPECT_EQ(gm.animatorChar->getInteger("armorSet"), 2);
  const vel::SpriteRef slimeBody = vel::sprites().find(ItemSpritePaths::setArmorSpritePath("slime"));
  EXPECT_EQ(gm.equipedArmor->sprite, slimeBody);
  EXPECT_EQ(gm.panelEquipedArmorLvup->sprite, slimeBody);
  EXPECT_TRUE(boxes().empty()) << "full hit points show no number";
}

TEST_F(BattleHero, AHeroWithoutTwoSoulsKeepsTheBodyTheSceneGaveHim) {
  GameManager& gm = load({});  // a new player: the wooden shield and ball, no soul
  EXPECT_EQ(gm.animatorChar->getInteger("armorSet"), 1);
  EXPECT_EQ(gm.equipedArmor->sprite, vel::sprites().find(ItemSpritePaths::setArmorSpritePath("base")));
  EXPECT_EQ(gm.equipedShield->sprite, itemPicture(0, "upper"));
  EXPECT_EQ(gm.equipedBall->sprite, itemPicture(4, "upper"));
}

TEST_F(BattleHero, HitsHealsTheReviveRescueAndTheLossAsTheActorsReportThem) {
  saveSlimeHero(1);
  GameManager& gm = load({.location = "forest", .stage = 3});
  vel::AnalyticsRecorder events(engine());
  startPlay();
  link().UpdateLives(4);
  EXPECT_EQ(text("hpText"), "77") << "a heal never passes the maximum";
  EXPECT_TRUE(gm.audioGetHeart->isPlaying());
  EXPECT_EQ(newestBoxPicture(), number(4));

  struct Step {
    int32_t change;
    int32_t hpAfter;
    int shownNumber;
    vel::Vec3 offset;  // of its box from the hero's body
    bool heal;
  };
  const Step steps[] = {
      {-9, 68, 9, {-0.1f, -0.1f, 0}, false},
      {-30, 38, 30, {-0.2f, -0.2f, 0}, false},
      // "Revive" saves the hero with half his hit points, shown as a heal; the damage
      // numbers' cycle does not move.
      {-40, 39, 39, {0.2f, 0.2f, 0}, true},
      {-5, 34, 5, {-0.3f, -0.3f, 0}, false},
      {-6, 28, 6, {-0.1f, -0.1f, 0}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    link().UpdateLives(step.change);
    EXPECT_EQ(gm.hp, step.hpAfter);
    EXPECT_EQ(text("hpText"), std::to_string(step.hpAfter));
    EXPECT_EQ(newestBoxPicture(), number(step.shownNumber));
    const vel::Vec3 d = newestBoxOffset();
    EXPECT_NEAR(d.x, step.offset.x, 1e-4);
    EXPECT_NEAR(d.y, step.offset.y, 1e-4);
    const vel::Colour tint = boxes().back()->getComponent<vel::SpriteRenderer>()->colour;
    EXPECT_EQ(tint == vel::Colour::bytes(0, 255, 145, 255), step.heal);
  }
  EXPECT_FALSE(gm.skillRevive);
  const vel::GameObject* icon = scene().find("skillIcon");
  ASSERT_NE(icon, nullptr) << "the rescue's icon";
  EXPECT_EQ(icon->getComponent<vel::SpriteRenderer>()->sprite, gm.skillIconSprites[3]) << "skillIconHP4";
  EXPECT_NEAR(icon->transform().position().x, gm.skillPos->transform().position().x - 0.1f, 1e-4);
  seconds(0.5);
  EXPECT_TRUE(boxes().empty()) << "each number lasts half a second";

  EXPECT_TRUE(sent(events, "battle").empty());
  link().UpdateLives(-50);  // "Revive" is spent: this one loses
  EXPECT_EQ(gm.hp, 0);
  EXPECT_EQ(text("hpText"), "0");
  EXPECT_FALSE(gm.gameEnable);
  EXPECT_TRUE(shown("gameOverPanel"));
  EXPECT_TRUE(shown("losePanel"));
  EXPECT_FALSE(shown("winPanel"));
  EXPECT_TRUE(gm.audioBattleLOSE->isPlaying());
  link().UpdateLives(-3);
  link().UpdateLives(10);
  EXPECT_EQ(gm.hp, 0) << "after the loss every change is ignored";
  // The payout before it raised the character level.
  EXPECT_EQ(sent(events, "battle"), (std::vector<std::string>{"battle condition=\"lose\" location=\"forest\" stage=3 "
                                                               "level=1 star=0 charLv=" +
                                                               std::to_string(gm.level)}));
  EXPECT_GT(gm.level, 1);
}

TEST_F(BattleHero, WhilePlayIsStoppedOnlyAChangeFlaggedAsAHealCounts) {
  GameManager& gm = load({});
  ASSERT_FALSE(gm.gameEnable);
  link().UpdateLives(-5);
  EXPECT_EQ(gm.hp, 22);
  EXPECT_TRUE(boxes().empty());
  gm.hp = 10;
  gm.isHeal = true;
  link().UpdateLives(5);
  EXPECT_EQ(gm.hp, 15);
  EXPECT_FALSE(gm.isHeal) << "the flag is spent";
  link().UpdateLives(5);
  EXPECT_EQ(gm.hp, 15);
}

TEST_F(BattleHero, AnInvincibleHeroTakesNoDamageAndShowsNone) {
  GameManager& gm = load({});
  startPlay();
  gm.isInvincible = true;
  link().UpdateLives(-3);
  EXPECT_EQ(gm.hp, 22);
  EXPECT_TRUE(boxes().empty());
  link().UpdateLives(3);
  EXPECT_EQ(newestBoxPicture(), number(3)) << "a heal still shows";
}

TEST_F(BattleHero, ADungeonRunWearsItsOwnEquipmentAndASkippedOfferHealsATenth) {
  saveSlimeHero(0);
  GameManager& gm = load({.location = "gaia"});
  // The run's first offer: the slime set (the owned list counts for nothing here).
  gm.dungeonEquipShield = 18;
  gm.dungeonEquipBall = 20;
  gm.dungeonEquipSoul1 = 17;
  gm.dungeonEquipSoul2 = 8;
  gm.setCurrentdata();
  EXPECT_EQ(gm.maxhp, 77);
  EXPECT_EQ(gm.hp, 77);
  EXPECT_EQ(gm.animatorChar->getInteger("armorSet"), 2);
  // Stage 4, hurt; the player skips the offer: a tenth of 77, rounded up, comes back.
  gm.gameStage = 4;
  gm.hp = 50;
  gm.skipRandom = true;
  gm.setCurrentdata();
  EXPECT_EQ(gm.hp, 58);
  EXPECT_EQ(text("hpText"), "58");
  EXPECT_EQ(newestBoxPicture(), number(8)) << "the heal floats up while play is stopped";
  // The Big Slime Soul (HP 10) swapped for a Bat Soul (HP 2) loses the set's 15 and 8
  // more: both the maximum and the current hit points fall by 23.
  gm.skipRandom = false;
  gm.dungeonEquipSoul1 = 10;
  gm.setCurrentdata();
  EXPECT_EQ(gm.maxhp, 54);
  EXPECT_EQ(gm.hp, 35);
  EXPECT_EQ(gm.animatorChar->getInteger("armorSet"), 1) << "two souls of no set: the base body";
}

TEST_F(BattleHero, TwoOverlappingShakesLeaveTheCameraWhereItStood) {
  load({});
  startPlay();
  vel::GameObject& camera = object("Main Camera");
  const vel::Vec3 home = camera.transform().position();
  link().cameraShaked();
  frames(3);
  EXPECT_FLOAT_EQ(camera.transform().position().z, -5) << "shaking";
  link().cameraShaked();
  seconds(0.3);
  EXPECT_EQ(camera.transform().position(), home);
}

}  // namespace
