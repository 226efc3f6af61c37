// The monsters in the real battle scene: their volleys while play runs, their shots'
// end at the bottom strip, a kill's rewards and removal, a boss's end, and a rare kill's
// books. A kill comes as the ball delivers it, through MonsterDamage.
#include <set>

#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "playfield/battle_content.h"
#include "playfield/content_paths.h"
#include "playfield/monster_script.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

using playfield::MonsterScript;

// Loads real stages and follows their monsters frame by frame, at 0.02 s a frame. Kills go through
// MonsterDamage with the monster's full hit points, after which the tests read the earnings, watch
// the body through an ObjectRef and wait for the win where a boss is concerned. Higher levels are
// reached by playing through nextLevel, which needs a level in play and leaves the next one in
// play.
class BattleMonsters : public BattleSceneTest {
 protected:
  std::vector<MonsterScript*> monsters() { return scene().findObjectsOfType<MonsterScript>(); }
  MonsterScript& monster(std::string_view id) {
    for (MonsterScript* m : monsters())
      if (m->monsterID == id) return *m;
    // Throwing names the missing part in the test's output, and callers can use the reference
    // without a check.
    throw std::runtime_error("no monster " + std::string(id));
  }
  // Plays the level through to the next one as the level-clear test would.
  void nextLevel() {
    clearLevel();
    beginLevelChange();
    seconds(3.1);
    startPlay();
  }
};

// A volley is recognised from outside, by shots whose ids were not there a frame earlier, and the
// frames of the volleys are then compared with the shooter's spd.
TEST_F(BattleMonsters, MonstersFireEveryTwiceTheirSpdOfPlayAndNeverWhileTheCardsAreOpen) {
  vel::LogCapture log;
  load({.location = "grassland", .stage = 2});
  seconds(1.5);
  ASSERT_TRUE(shown("popupSelectAbility"));
  seconds(5);
  EXPECT_EQ(scene().countWithTag("monsterAttack"), 0) << "nothing fires while the cards are open";

  // One monster left, to tell its volleys apart.
  ASSERT_FALSE(monsters().empty());
  MonsterScript* shooter = monsters().front();
  // The list is a copy made before the loop, so destroying monsters does not disturb the walk
  // through it.
  for (MonsterScript* m : monsters())
    if (m != shooter) scene().destroy(m->gameObject());
  frames(1);
  startPlay();
  std::set<std::uint64_t> seen;
  std::vector<int> volleyFrames;
  float lowest = 0;
  for (int f = 1; f <= 1000; ++f) {
    frames(1);
    bool fresh = false;
    for (vel::GameObject* shot : scene().findGameObjectsWithTag("monsterAttack")) {
      // The insert stands on the left of the || so that it runs for every shot. The other way
      // round, the second shot of a volley would go unrecorded and look like a new volley a frame
      // later.
      fresh = seen.insert(shot->id()).second || fresh;
      lowest = std::min(lowest, shot->transform().position().y);
    }
    if (fresh) volleyFrames.push_back(f);
    // The remaining 400 frames give the last shots time to reach the bottom, which the count of
    // zero below depends on.
    if (f == 600) gm().gameEnable = false;  // the next level's change: no volleys, shots fall on
  }
  // Twice spd in seconds, times 50 frames a second: a spd of 1.5 would give 150 frames. The cast
  // drops fractions, and the checks allow one frame either way.
  const int period = static_cast<int>(2 * shooter->spd * 50);
  ASSERT_GE(volleyFrames.size(), 2u);
  EXPECT_NEAR(volleyFrames[0], period, 1);
  for (std::size_t i = 1; i < volleyFrames.size(); ++i) EXPECT_NEAR(volleyFrames[i] - volleyFrames[i - 1], period, 1);
  EXPECT_LE(volleyFrames.back(), 600);
  // The least number of volleys 600 frames must hold if each comes a frame late: for a period of
  // 150, 600 / 151 gives 3.
  EXPECT_GE(volleyFrames.size(), static_cast<std::size_t>(600 / (period + 1)));
  EXPECT_EQ(scene().countWithTag("monsterAttack"), 0) << "every shot ended at the bottom";
  EXPECT_GT(lowest, playfield::battleContent().geometry.bottom.bottom()) << "none fell past the bottom strip";
  EXPECT_FALSE(log.contains("left the field"));
}

TEST_F(BattleMonsters, AMonsterKilledByTheBallPaysAndGoesHalfASecondLater) {
  load({.location = "forest", .stage = 2});
  seconds(3.1);
  startPlay();
  ASSERT_FALSE(monsters().empty());
  MonsterScript& m = *monsters().front();
  // Turns false once the object is gone. The reference m must not be used after that, so its exp
  // and gold are compared while the body still stands.
  const vel::ObjectRef body(&m.gameObject());
  const int32_t exp = gm().earnedExp, gold = gm().earnedGold;
  m.MonsterDamage(m.hp, "ball");
  EXPECT_EQ(gm().earnedExp, exp + m.exp);
  EXPECT_EQ(gm().earnedGold, gold + m.gold);
  // 24 frames; the next one completes the half second and takes the body away.
  seconds(0.48);
  EXPECT_TRUE(body);
  frames(1);
  EXPECT_FALSE(body);
}

TEST_F(BattleMonsters, AWorldBossEndsWithItsEndPartAndItsCoreGoesHalfASecondLater) {
  load({.location = "grassland", .stage = 5});
  seconds(3.1);
  startPlay();
  // Two level changes lead from level 1 to level 3, the boss level of stage 5.
  nextLevel();
  nextLevel();
  ASSERT_EQ(gm().gameMission, "monster");
  vel::GameObject* core = scene().findWithTag("monsterCore");
  ASSERT_NE(core, nullptr);
  const vel::ObjectRef boss(core);
  MonsterScript& arm = monster("golemArm");
  arm.MonsterDamage(arm.hp, "ball");
  // Longer than the second a world boss's end waits, so a win started by the arm would have shown
  // by now.
  seconds(1.5);
  EXPECT_FALSE(gm().won()) << "an arm is no end part";
  MonsterScript& body = monster("golemBody");
  body.MonsterDamage(body.hp, "ball");
  EXPECT_FALSE(gm().paddlescript->isControlable) << "the boss's end holds the paddle at once";
  seconds(0.48);
  EXPECT_TRUE(boss);
  frames(1);
  EXPECT_FALSE(boss);
  seconds(2);
  EXPECT_TRUE(gm().won());
  EXPECT_EQ(prefInt(PrefKey::dailyTotalWin), 1) << "won once";
}

TEST_F(BattleMonsters, OnTheLastDungeonStageTheBossEndArrivesAsTheCoreGoes) {
  GameManager& gm = load({.location = "blaze"});
  gm.gameStage = 20;  // as the run's stage changes leave it
  // The steps of a stage change done by hand: the flag first, then the old stage removed, the next
  // one built and finally presented. Play is switched on afterwards without a card choice.
  gm.processLoadLevel = true;
  gm.destroyStageLevel();
  gm.LoadLevelDungeonNextStage();
  gm.LoadLevelNew();
  frames(1);
  gm.gameEnable = true;
  vel::GameObject* core = scene().findWithTag("monsterCore");
  ASSERT_NE(core, nullptr);
  const vel::ObjectRef boss(core);
  MonsterScript& head = monster("blazeHead");
  head.MonsterDamage(head.hp, "ball");
  seconds(0.48);
  EXPECT_TRUE(boss);
  frames(1);
  EXPECT_FALSE(boss);
  // The end arrived with the core, half a second after the kill: the win follows a second later.
  seconds(0.96);
  EXPECT_FALSE(gm.won());
  frames(2);
  EXPECT_TRUE(gm.won());
}

TEST_F(BattleMonsters, ARareMonsterKilledOnLevelThreeCountsForTheQuests) {
  load({.location = "grassland", .stage = 3});
  seconds(3.1);
  startPlay();
  nextLevel();
  nextLevel();
  ASSERT_EQ(gm().currentLevelIndex, 2);
  // Where the rare-monster placement puts it.
  vel::GameObject* marker = scene().findWithTag("rareMonPos");
  ASSERT_NE(marker, nullptr);
  // Made from its template at the marker, so the case does not depend on the stage having placed a
  // rare monster itself.
  auto& rare = scene().instantiate(vel::findTemplate(playfield::ContentPaths::rareMonster("slimeBig")),
                                   marker->transform().position(), marker->transform().rotation());
  EXPECT_EQ(rare.tag(), "monsterRare");
  frames(1);
  MonsterScript& big = *rare.getComponent<MonsterScript>();
  const int32_t gems = gm().earnedGem;
  big.MonsterDamage(big.hp, "ball");
  // One kill is entered in two places, the weekly counter and the saved quest record, and brings
  // five gems as well.
  EXPECT_EQ(prefInt(PrefKey::weeklyTotalRare), 1);
  EXPECT_EQ(SaveSystem::LoadQuest().other[0], 1);
  EXPECT_EQ(gm().earnedGem, gems + 5);
}

}  // namespace
