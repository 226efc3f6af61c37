// A monster's death: what it asks of the battle and in which order, the gems and shards
// it pays, the burst, and how each id's death ends (removed, a boss's end, disabled).
#include <algorithm>

#include "data/save_files.h"
#include "engine/physics/collider.h"
#include "tests/playfield/monster_fixture.h"

namespace {

using Cause = playfield::BossParts::DeathCause;

// A death is brought about by one kill() call, then judged by the exact text of the calls the
// battle recorded, arguments included.
class MonsterDeath : public MonsterTest {
 protected:
  // Kills the monster by a ball hit, or by the first tick of a burn a harmless hit lights.
  void kill(MonsterScript& m, Cause cause) {
    if (cause == Cause::Hit) {
      m.MonsterDamage(99999 - 1, "ball");
      return;
    }
    // Fire stays set on the battle after this, so a later hit case either clears it or relies on a
    // killing hit still counting as a hit. With 1 hp left the first tick kills, and it falls
    // inside the call below: the gem test counts the death without running a frame.
    battle->state.ability1 = "fire";
    m.hp = 1;
    m.MonsterDamage(0, "ball");
  }
  long count(std::string_view call) const { return std::count(battle->calls.begin(), battle->calls.end(), call); }
};

TEST_F(MonsterDeath, AsksTheBattleInOrderThenGoesHalfASecondLater) {
  playfield::MonsterRecord r = record("slimeBig");
  // A roll of 100 against a chance of 100 still drops the soul, as playGetItemSoul() in the
  // expected list shows: the bound itself counts.
  r.dropChance = 100;
  MonsterScript& m = place(r);
  draws = vel::ScriptedDraws({100});
  m.MonsterDamage(150, "ball");
  EXPECT_EQ(battle->calls, (std::vector<std::string>{"playDestroyMonster()", "UpdateNumberOfBricks()",
                                                     "playGetItemSoul()", "updateGetItemID(17)", "UpdateExp(11)",
                                                     "UpdateGold(7)", "UpdateGem(5)"}));
  const vel::ObjectRef ref(&m.gameObject());
  // 0.48 s is 24 frames at 50 a second, so the monster is still there; the single frame after it
  // is the 25th, half a second after the death.
  seconds(0.48);
  EXPECT_TRUE(ref) << "the ball still bounces off it";
  frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(MonsterDeath, TheBurstTakesTheIdsColoursOrKeepsItsOwn) {
  struct Case {
    const char* id;
    vel::Colour first, second;
  } cases[] = {
      {"bat", vel::Colour::bytes(68, 51, 85), vel::Colour::bytes(102, 96, 145)},
      {"mandrakeBig", vel::Colour::bytes(196, 204, 187), vel::Colour::bytes(109, 104, 97)},
      {"gaiaBody", vel::Colour::white(), vel::Colour::black()},  // the template's own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    draws = vel::ScriptedDraws({100});
    // Placed away from place()'s default spot of (0.5, 1), so the burst's position has to come
    // from the monster.
    MonsterScript& m = place(record(c.id), {1, 1});
    m.MonsterDamage(500, "pet");
    const auto bursts = named("deathBurst");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->transform().position(), (vel::Vec3{1, 1, 0}));
    const auto* p = bursts[0]->getComponent<vel::ParticleBurst>();
    EXPECT_EQ(p->startColourA, c.first);
    EXPECT_EQ(p->startColourB, c.second);
    seconds(1.5);
    EXPECT_TRUE(named("deathBurst").empty());
  }
}

TEST_F(MonsterDeath, GemsByIdAndCause) {
  struct Case {
    const char* id;
    Cause cause;
    bool gems;
  } cases[] = {
      {"ghostBig", Cause::Burn, true}, {"ghostBig", Cause::Hit, false}, {"skullBig", Cause::Burn, true},
      {"skullBig", Cause::Hit, false}, {"walrus", Cause::Hit, true},    {"slimeMetal", Cause::Burn, true},
      {"crabBig", Cause::Hit, true},   {"wormBig", Cause::Hit, false},  {"wolf", Cause::Burn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.cause == Cause::Hit ? " hit" : " burnt"));
    battle->calls.clear();
    draws = vel::ScriptedDraws({100});
    kill(place(record(c.id)), c.cause);
    EXPECT_EQ(count("playDestroyMonster()"), 1);
    EXPECT_EQ(count("UpdateGem(5)"), c.gems ? 1 : 0);
    EXPECT_EQ(battle->calls.back(), c.gems ? "UpdateGem(5)" : "UpdateGold(7)");
  }
}

// The stored counts add up over the loop: the pumpkin leaves 5 and 0, the tiger 5 and 5, and the
// wolf, which pays none, must leave both unchanged. They are loaded with no frame run, so the
// death itself has to store them.
TEST_F(MonsterDeath, SeasonalMonstersStoreTheirShardsAtOnce) {
  struct Case {
    const char* id;
    int32_t halloween, chinese;
  } cases[] = {{"halloweenpumpkin", 5, 0}, {"chineseTiger", 5, 5}, {"wolf", 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    draws = vel::ScriptedDraws({100});
    const int32_t before = battle->state.totalShard;
    place(record(c.id)).MonsterDamage(500, "ball");
    const ConsumeData stored = SaveSystem::LoadConsume();
    EXPECT_EQ(stored.item2, c.halloween);
    EXPECT_EQ(stored.item3, c.chinese);
    EXPECT_EQ(battle->state.totalShard - before, std::string_view(c.id) == "wolf" ? 0 : 5);
  }
}

// Five outcomes are told apart. The boss ends: request at once, part and core gone at frame 25.
// The request comes at once but just the part goes (nessieBody). Just the part goes, with no
// request (golemArm, or a burnt terrorBody). The boss flees: request at frame 50, nothing removed.
// On stage 20 a dungeon boss goes instead of fleeing, with request, part and core all at frame 25.
TEST_F(MonsterDeath, EndingsByIdCauseAndStage) {
  struct Case {
    const char* id;
    Cause cause;
    int32_t stage;
    std::vector<std::string> family;  // the boss's parts
    bool dungeon;
    // Frames after the death (50 a second) until the request arrives, the part goes and
    // the core goes; -1: never within 1.2 seconds.
    int requestAt;
    int partGoesAt;
    int coreGoesAt;
    bool flees;
  } cases[] = {
      {"golemBody", Cause::Hit, 5, {"golemBody", "golemArm"}, false, 0, 25, 25, false},
      {"yetiHand", Cause::Burn, 15, {"yetiHead", "yetiHand"}, false, 0, 25, 25, false},
      {"terrorBody", Cause::Hit, 10, {"terrorHead", "terrorBody"}, false, 0, 25, 25, false},
      {"terrorBody", Cause::Burn, 10, {"terrorHead", "terrorBody"}, false, -1, 25, -1, false},
      {"nessieBody", Cause::Burn, 20, {"nessieBody", "nessieTail"}, false, 0, 25, -1, false},
      {"golemArm", Cause::Hit, 5, {"golemBody", "golemArm"}, false, -1, 25, -1, false},
      {"gaiaBody", Cause::Hit, 10, {"gaiaHead", "gaiaBody"}, true, 50, -1, -1, true},
      {"gaiaBody", Cause::Burn, 10, {"gaiaHead", "gaiaBody"}, true, -1, 25, -1, false},
      {"leviHead", Cause::Burn, 19, {"leviHead", "leviBody"}, true, 50, -1, -1, true},
      // The last stage: the request comes in the frame the core goes, and still arrives.
      {"blazeHead", Cause::Hit, 20, {"blazeHead", "blazeBody"}, true, 25, 25, 25, false},
      {"boltBody", Cause::Burn, 20, {"boltHead", "boltBody"}, true, 25, 25, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.cause == Cause::Hit ? " hit" : " burnt") + " on stage " +
                 std::to_string(c.stage));
    battle->calls.clear();
    battle->state.gameStage = c.stage;
    // A burn case leaves fire set, and the hit cases after it must start without it.
    battle->state.ability1.clear();
    draws = vel::ScriptedDraws({100});
    vel::GameObject& core = placeBoss(c.family, c.dungeon);
    MonsterScript& m = part(core, c.id);
    const vel::ObjectRef partRef(&m.gameObject()), coreRef(&core);
    kill(m, c.cause);
    EXPECT_EQ(animatorOf(core).getBool("isFlee"), c.flees);
    int requested = -1, partGone = -1, coreGone = -1;
    // Frame 0 is looked at before the engine steps, so 0 means the request came within the kill
    // itself and 25 means after 25 steps. The loop stops early once the core is gone.
    for (int frame = 0; frame <= 60 && coreGone < 0; ++frame) {
      if (requested < 0 && count("gameOverBossDefeat()") > 0) requested = frame;
      if (partGone < 0 && !partRef) partGone = frame;
      if (coreGone < 0 && !coreRef) coreGone = frame;
      frames(1);
    }
    EXPECT_LE(count("gameOverBossDefeat()"), 1);
    EXPECT_EQ(requested, c.requestAt);
    EXPECT_EQ(partGone, c.partGoesAt);
    EXPECT_EQ(coreGone, c.coreGoesAt);
    // A boss that fled or lost one part is still in the scene; the frame after this lets its
    // removal finish before the next case places another.
    if (vel::GameObject* left = coreRef.get()) scene.destroy(*left);
    frames(1);
  }
}

TEST_F(MonsterDeath, ABeatenWingOrClawIsSwitchedOffAndStays) {
  battle->state.gameStage = 10;
  battle->state.ability1 = "fire";
  for (const char* id : {"blazeWing", "leviClaw"}) {
    SCOPED_TRACE(id);
    draws = vel::ScriptedDraws({100});
    vel::GameObject& core = placeBoss({"blazeHead", id}, true);
    MonsterScript& m = part(core, id);
    // 20 hp outlast the hit for 5, so the burn is alight on a part still in play before the 50
    // beat it.
    m.hp = 20;
    m.MonsterDamage(5, "ball");  // lights a burn
    // Drops the calls made while the burn was lit, so the later count of zero playBurn() speaks of
    // the time after the defeat alone.
    battle->calls.clear();
    m.MonsterDamage(50, "ball");
    EXPECT_TRUE(m.isDisable);
    EXPECT_TRUE(animatorOf(core).getBool("isDisabled"));
    EXPECT_FALSE(m.gameObject().getComponent<vel::PolygonCollider>()->enabled()) << "the balls pass it";
    EXPECT_EQ(count("gameOverBossDefeat()"), 0);
    const int32_t left = m.hp;
    m.MonsterDamage(50, "ball");
    seconds(4);
    EXPECT_EQ(m.hp, left) << "no more damage and no more burn ticks";
    EXPECT_EQ(count("playBurn()"), 0);
    EXPECT_EQ(count("playDestroyMonster()"), 1);
    EXPECT_FALSE(m.gameObject().isDestroyed()) << "it stays on the field";
    EXPECT_FALSE(animatorOf(core).getBool("isHit")) << "its hit animation ran out";
    scene.destroy(core);
    frames(1);
  }
}

// The mode is read with no frame run, so it has to be set while placeBoss() builds and starts the
// boss; that is why the stage is set before it. Stages 5 and 10 share mode 1.
TEST_F(MonsterDeath, TheYetisModeFollowsTheStage) {
  const std::pair<int32_t, int> cases[] = {{15, 2}, {20, 3}, {5, 1}, {10, 1}};
  for (auto [stage, mode] : cases) {
    battle->state.gameStage = stage;
    vel::GameObject& core = placeBoss({"yetiHead", "yetiBody"}, false);
    EXPECT_EQ(animatorOf(core).getInteger("mode"), mode) << "stage " << stage;
    scene.destroy(core);
    frames(1);
  }
}

}  // namespace
