// The pet and its shots, against the recording stand-in for the battle controller: the
// equipped pet read at start-up, the walk and the firing timer in controllable time, the
// shot's picture, and what the shot does by the tag it meets.
#include "playfield/pet_script.h"

#include "data/level_curve.h"
#include "data/pet_catalog.h"
#include "data/save_files.h"
#include "tests/playfield/ball_field.h"

namespace {

using PetTest = BallFieldTest;

// Equips the pets of these ids (with some experience) in the pet file.
void equip(std::vector<int32_t> ids, int32_t exp = 40) {
  // Starting from the default list keeps the pets not named here at their defaults. The ids serve
  // as indexes into that list, so they must lie inside it.
  std::vector<PetOwn> pets = PetCatalog::defaultPets();
  for (int32_t id : ids) {
    pets[static_cast<std::size_t>(id)].isOwn = true;
    pets[static_cast<std::size_t>(id)].isEquip = true;
    pets[static_cast<std::size_t>(id)].currentExp = exp;
  }
  // This has to happen before a PetField is built, because the pet script reads the file once at
  // its start-up.
  SaveSystem::SavePet(pets);
}

// A ball field with a pet added, ready to walk and fire. Call equip first: a field built without
// an equipped pet has its pet object switched off.
struct PetField : BallField {
  playfield::PetScript* pet = nullptr;
  vel::GameObject* petObject = nullptr;
  std::array<vel::SpriteRef, 6> looks{};

  PetField() {
    {
      // The edges, the speed, the shot template and the pictures are all filled in before the
      // batch closes and the first step runs, so start-up finds them set.
      vel::Scene::Batch batch(scene);
      petObject = &scene.createObject("pet");
      petObject->transform().setPosition({0, -3.95f, 0});
      petObject->addComponent<vel::SpriteRenderer>();
      pet = &petObject->addComponent<playfield::PetScript>();
      pet->leftScreenEdge = -2.2f;
      pet->rightScreenEdge = 2.2f;
      // Distance per frame, not per second: each walking frame moves the pet by 0.01.
      pet->speed = 0.01f;
      pet->attackPet = vel::findTemplate(playfield::ContentPaths::kPetShot);
      pet->attackFalcon = vel::sprites().find(BattleSpritePaths::kAttackFalcon);
      for (int32_t id = 0; id < 6; ++id)
        looks[static_cast<std::size_t>(id)] = pet->petLooks[static_cast<std::size_t>(id)] =
            vel::sprites().find(BattleSpritePaths::petLook(id));
      // Shots climb into this strip and end there.
      wall("wallUpper", {0, 4.55f}, {5.4f, 0.3f}, true);
    }
    engine.step();
    paddle->isControlable = true;
    // Drops what start-up recorded, so the tests count only calls made during play.
    battle->calls.clear();
  }
  float x() const { return petObject->transform().position().x; }
  vel::GameObject& shot(int32_t attack) {
    // Made straight from the template at the origin, so a test can choose the attack without
    // waiting for the pet to fire.
    auto& o = scene.instantiate(vel::findTemplate(playfield::ContentPaths::kPetShot), {0, 0, 0});
    o.getComponent<playfield::PetAttackScript>()->attack = attack;
    return o;
  }
  void meet(vel::GameObject& shot, vel::GameObject& other) {
    // Delivers the contact by calling the handler, without physics, so the other object's position
    // does not matter. It must carry a collider, since the pointer is dereferenced here.
    shot.getComponent<playfield::PetAttackScript>()->onTriggerEnter(*other.getComponent<vel::Collider>());
  }
};

// With several pets equipped the later one in the file wins, so 1 and 4 give pet 4. With none the
// object is inactive and ten seconds of frames, at 50 a second, fire nothing.
TEST_F(PetTest, TheLastEquippedPetIsReadAtStartUpAndWithoutOneNothingShows) {
  struct Case {
    std::vector<int32_t> equipped;
    int32_t id;  // -1: none
  };
  const Case cases[] = {{{}, -1}, {{3}, 3}, {{1, 4}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    equip(c.equipped);
    PetField t;
    if (c.id < 0) {
      EXPECT_FALSE(t.pet->hasPet());
      EXPECT_FALSE(t.petObject->activeSelf());
      t.frames(50 * 10);
      EXPECT_EQ(t.count("playMonsterAttack()"), 0);
      continue;
    }
    const PetOwn base = PetCatalog::defaultPets()[static_cast<std::size_t>(c.id)];
    // 40 is the experience that equip writes by default, so both numbers must stay the same for
    // the level to match.
    const int32_t level = SaveSystem::getPetLevel(40);
    EXPECT_TRUE(t.petObject->activeSelf());
    EXPECT_EQ(t.pet->petID, c.id);
    EXPECT_EQ(t.pet->level, level);
    // The attack goes through the stat formula, while the speed below is the catalogue value
    // unchanged, because it serves as the seconds between shots.
    EXPECT_EQ(t.pet->atk, SaveSystem::getPetRealStat("atk", base.baseAtk));
    EXPECT_EQ(t.pet->spd, base.baseSpd);
    EXPECT_EQ(t.petObject->getComponent<vel::SpriteRenderer>()->sprite, t.looks[static_cast<std::size_t>(c.id)]);
  }
}

TEST_F(PetTest, ItFiresEveryBaseSpeedSecondsOfControllableTime) {
  for (int32_t id : {2, 5}) {  // "Frost Turtle" 5 s, "Kaizer" 2 s
    SCOPED_TRACE(id);
    equip({id});
    PetField t;
    const int32_t spd = t.pet->spd;
    std::vector<int> fired;
    // Ten seconds are 500 frames. The ten extra leave room for the last shot to come late: pet 5
    // fires five times and its fifth shot may be five frames off.
    for (int frame = 1; frame <= 50 * 10 + 10; ++frame) {
      t.frames(1);
      // Comparing the total with the shots noted so far records the frame in which each new call
      // appears.
      if (t.count("playMonsterAttack()") > static_cast<int>(fired.size())) fired.push_back(frame);
    }
    ASSERT_EQ(fired.size(), static_cast<std::size_t>(10 / spd));
    // The float timer's error adds up from shot to shot, so the allowance grows by one frame each
    // time. Pet 2 is expected at 250 within 1 and at 500 within 2.
    for (std::size_t i = 0; i < fired.size(); ++i)
      EXPECT_NEAR(fired[i], static_cast<int>(i + 1) * 50 * spd, static_cast<int>(i + 1)) << "shot " << i;
  }
}

// The timer must go on from where it stopped, neither restarting nor catching up. Pet 2 needs 250
// controllable frames: 100 run before the stop and 155 after it, which allows 5 for drift.
TEST_F(PetTest, TenSecondsNotControllableFreezeTheWalkAndTheTimer) {
  equip({2});
  PetField t;
  t.frames(100);
  const float x = t.x(), timer = t.pet->countWalk;
  t.paddle->isControlable = false;
  // Twice the pet's firing interval, so a timer still running would have fired by now.
  t.frames(500);
  EXPECT_EQ(t.x(), x);
  EXPECT_EQ(t.pet->countWalk, timer);
  EXPECT_EQ(t.count("playMonsterAttack()"), 0);
  t.paddle->isControlable = true;
  t.frames(155);  // 2 + 3 s of controllable time, and a frame's drift
  EXPECT_EQ(t.count("playMonsterAttack()"), 1);
}

// Control stays on here, so the end of the battle alone must stop the pet. In these five seconds
// pet 5 would otherwise fire twice.
TEST_F(PetTest, OnceTheBattleIsOverItRests) {
  equip({5});
  PetField t;
  t.battle->state.gameOver = true;
  const float x = t.x();
  t.frames(50 * 5);
  EXPECT_EQ(t.x(), x);
  EXPECT_EQ(t.count("playMonsterAttack()"), 0);
}

// The edge is checked before the move, so the pet may pass it by up to one step. From -2.195 it is
// still inside -2.2 and walks to -2.205. The next frame only changes the direction, and the one
// after walks back.
TEST_F(PetTest, ItWalksBetweenTheEdgesAndStandsStillTheFrameItTurns) {
  equip({0});
  PetField t;
  t.petObject->transform().setPosition({-2.195f, -3.95f, 0});
  t.frames(1);
  EXPECT_NEAR(t.x(), -2.205f, 1e-5f);  // past the edge now
  EXPECT_EQ(t.pet->direction, "left");
  t.frames(1);
  EXPECT_EQ(t.pet->direction, "right");
  EXPECT_NEAR(t.x(), -2.205f, 1e-5f);  // the turning frame
  t.frames(1);
  EXPECT_NEAR(t.x(), -2.195f, 1e-5f);
  EXPECT_EQ(t.petObject->transform().position().y, -3.95f);
}

TEST_F(PetTest, OnlyPetOneChangesItsShotsPictureAndEveryShotCarriesTheAttack) {
  for (int32_t id : {0, 1, 3}) {
    SCOPED_TRACE(id);
    equip({id});
    PetField t;
    // Fires directly, so exactly one shot and one sound are expected and the timer plays no part.
    t.pet->petAttackFire();
    auto shots = t.named("attackPet");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->getComponent<playfield::PetAttackScript>()->attack, t.pet->atk);
    // Told by the sprite itself: pet 1 replaces the template's picture with the falcon one, the
    // others leave it.
    const bool falcon = shots[0]->getComponentInChildren<vel::SpriteRenderer>(true)->sprite == t.pet->attackFalcon;
    EXPECT_EQ(falcon, id == 1);
    EXPECT_EQ(t.count("playMonsterAttack()"), 1);
  }
}

TEST_F(PetTest, TheShotClimbsAndEndsAtTheUpperWall) {
  equip({0});
  PetField t;
  vel::GameObject& s = t.shot(3);
  const float y = s.transform().position().y;
  t.frames(1);
  EXPECT_NEAR(s.transform().position().y - y, 0.1f, 1e-5f);
  // At 0.1 a frame the strip, whose lower side is at 4.4, is reached after about 44 frames, so 100
  // are plenty.
  t.frames(100);
  // The shot is looked up by name again, since the reference taken above belongs to an object that
  // should be gone.
  EXPECT_TRUE(t.named("attackPet").empty()) << "gone at the upper strip";
}

// A brick loses the shot's attack from its hits and breaks when none are left: 3 against 4 leaves
// 1, 4 against 4 destroys it. The shot goes after either, and after the two upper tags, but passes
// through anything tagged otherwise.
TEST_F(PetTest, WhatTheShotDoesByTheTagItMeets) {
  struct Case {
    const char* what;
    const char* tag;
    int32_t attack, hits;  // hits: of a brick
    std::vector<int> draws;
    std::vector<std::string> calls;
    bool shotGone;
  };
  const Case cases[] = {
      {"upper strip", "wallUpper", 3, 0, {}, {}, true},
      {"upper wall", "wallMainUpper", 3, 0, {}, {}, true},
      {"another tag", "paddle", 3, 0, {}, {}, false},
      {"a brick one below", "brick", 3, 4, {}, {"playBounceBrick()"}, true},
      {"a brick equal", "brick", 4, 4, {99, 99}, {"UpdateNumberOfBricks()", "playDestroyBrick()"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    equip({0});
    PetField t;
    vel::GameObject& s = t.shot(c.attack);
    vel::GameObject* other = nullptr;
    playfield::BrickScript* brick = nullptr;
    if (std::string(c.tag) == "brick") {
      brick = &t.brick("stone", c.hits, {0, 1});
      other = &brick->gameObject();
    } else {
      other = &t.wall(c.tag, {0, 2}, {1, 0.2f}, true);
    }
    t.frames(1);
    // Scripted only after the set-up frame, so that the draws counted below are those of the
    // contact alone. Just the breaking brick takes any, and it takes two.
    t.draws = vel::ScriptedDraws(c.draws);
    t.battle->calls.clear();
    t.meet(s, *other);
    std::vector<std::string> calls;
    // The colour lookups are left out by prefix, so the lists compare only the counting and the
    // sounds.
    for (const auto& call : t.battle->calls)
      if (!call.starts_with("getBrickExplodeColor")) calls.push_back(call);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(s.isDestroyed(), c.shotGone);
    EXPECT_EQ(t.draws.unused(), 0u);
    if (brick && c.attack < c.hits) {
      EXPECT_EQ(brick->hitsToBreak, c.hits - c.attack);
    }
    if (brick && c.attack >= c.hits) {
      EXPECT_TRUE(brick->destroyed());
    }
    if (brick) {
      EXPECT_EQ(t.damageNumbers().size(), 1u);
    }
  }
}

// The killer skill and the fire ability are both present but must stay silent for a pet's shot: a
// monster of 20 loses just the attack of 6 and keeps 14.
TEST_F(PetTest, AShotOnAMonsterHurtsItWithoutKillerOrFireAndAChestPaysWithBothSounds) {
  equip({0});
  for (const char* tag : {"monster", "monsterRare"}) {
    SCOPED_TRACE(tag);
    SkillData killer;
    killer.skillATK2 = 5;
    PetField t;
    // Set after construction because PetField takes no skills. The shot has to consult them, if at
    // all, at the moment of the hit.
    t.battle->skills = killer;
    t.battle->state.ability1 = "fire";
    auto& m = t.monster(20, {0, 1}, tag);
    t.frames(1);
    vel::GameObject& s = t.shot(6);
    t.battle->calls.clear();
    t.meet(s, m.gameObject());
    EXPECT_EQ(m.hp, 14);
    EXPECT_TRUE(s.isDestroyed());
    EXPECT_EQ(t.battle->calls.front(), "playBounceMonster()");
    EXPECT_EQ(t.count("respawnSkillIcon(atk2)"), 0);
    EXPECT_EQ(t.count("playBurn()"), 0);
  }
  PetField t;
  auto& chest = t.brick("chestGold", 2, {0, 1});
  t.frames(1);
  // A chest is given no scripted draws, unlike the breaking brick above, which uses up two.
  t.draws = vel::ScriptedDraws({});
  vel::GameObject& s = t.shot(5);
  t.battle->calls.clear();
  t.meet(s, chest.gameObject());
  EXPECT_EQ(t.count("getDropItemfromChest(chestGold)"), 1);
  EXPECT_EQ(t.count("playDestroyBrick()"), 1);
  EXPECT_EQ(t.count("playGetItemSoul()"), 1);
  EXPECT_EQ(t.named("chestDisplay").size(), 1u);
}

}  // namespace
