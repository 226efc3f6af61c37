// The battle's tracks and effect volumes by the player's settings and the level, and the
// menu music it silences.
#include <algorithm>

#include "engine/render/audio.h"
#include "services/music_script.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

// Checks which battle track sounds by listing the sources that are playing, after the level has
// been presented and startMusic called. The settings cases read the audio recording too, because a
// track that started and stopped again would leave no trace in the sources.
class BattleMusic : public BattleSceneTest {
 protected:
  // Joins the names with a plus sign, so two tracks at once can never pass for the expected one;
  // silence gives an empty string.
  std::string playing() {
    std::string out;
    for (const GameManager::SourceField& track : GameManager::battleTracks())
      if ((gm().*track.field)->isPlaying()) out += (out.empty() ? "" : "+") + std::string(track.name);
    return out;
  }
};

TEST_F(BattleMusic, TheLevelChoosesItsTrack) {
  struct Case {
    const char* location;
    int32_t stage;
    int32_t level;  // the level presented
    const char* mission;
    const char* track;
  };
  // The boss track belongs to the boss level and not to the whole stage: forest 20-2 still has the
  // normal one. A dungeon such as blaze meets its boss on level 1.
  const Case cases[] = {
      {"grassland", 5, 3, "monster", "musicQuestBoss"}, {"cave", 15, 3, "monster", "musicQuestBoss"},
      {"forest", 20, 2, "brick", "musicQuestNormal"},   {"desert", 7, 3, "brick", "musicQuestNormal"},
      {"blaze", 5, 1, "monster", "musicQuestBoss"},     {"bolt", 9, 1, "brick", "musicQuestDungeon"},
      {"volcano", 10, 3, "monster", "musicQuestBoss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage) + "-" + std::to_string(c.level));
    GameManager& gm = load({.location = c.location, .stage = c.stage});
    // The load has already started a track for the stage's first level, which would otherwise go
    // on beside the new one.
    gm.stopMusic();
    gm.gameStage = c.stage;  // where the battle has got to
    gm.gameLevel = c.level;
    // Has to run before startMusic, as it settles whether the level's mission is bricks or a
    // monster.
    gm.LoadLevelNew();
    gm.startMusic();
    EXPECT_EQ(gm.gameMission, c.mission);
    EXPECT_EQ(playing(), c.track);
  }
}

// The track is chosen afresh from the stage reached, so a revive on 9 must not carry on with the
// boss track of the round before.
TEST_F(BattleMusic, ARevivedDungeonRestartsTheBossTrackOnStageTenAndTheDungeonTrackOnNine) {
  GameManager& gm = load({.location = "leviathan"});
  EXPECT_EQ(playing(), "musicQuestDungeon");
  for (auto [stage, track] : {std::pair{10, "musicQuestBoss"}, std::pair{9, "musicQuestDungeon"}}) {
    gm.gameStage = stage;
    gm.stopMusic();  // the loss stops the music
    gm.slowVolumeMusic();
    gm.normalVolumeMusic();  // what the revive does
    gm.startMusic();
    EXPECT_EQ(playing(), track) << "stage " << stage;
    // The full volume is back after the lowering; the source is checked in both rounds, whichever
    // track plays.
    EXPECT_EQ(gm.musicQuestBoss->volume(), 0.8f);
  }
}

TEST_F(BattleMusic, WithMusicOffNoTrackEverStartsAndWithSoundOffEveryEffectIsSilent) {
  GameManager& gm = load({.location = "grassland", .stage = 20, .musicEnable = 0, .soundEnable = 0});
  gm.gameLevel = 3;
  gm.LoadLevelNew();
  gm.startMusic();
  seconds(3);
  EXPECT_EQ(playing(), "");
  // Goes through everything recorded, not just what sounds now.
  for (const auto& record : engine().service<vel::Audio>().recording()->records())
    for (const GameManager::SourceField& track : GameManager::battleTracks())
      EXPECT_FALSE(record.kind == vel::RecordingAudio::Record::Kind::Play && record.clip == track.name);
  for (const GameManager::SourceField& effect : GameManager::effectSources())
    EXPECT_EQ((gm.*effect.field)->volume(), 0.0f) << effect.name;
  gm.playBounceBrick();
  EXPECT_TRUE(gm.audioBounceBrick->isPlaying()) << "it plays, silently";
}

TEST_F(BattleMusic, TheMenuMusicStopsAtWakeUpAndABattleWithoutItStartsAllTheSame) {
  // As after the world map: the menu's music player came along and is playing.
  loadWithoutStarting({.persistentServices = true});
  ASSERT_NE(MusicScript::instance(), nullptr);
  MusicScript::instance()->PlayMusic();
  ASSERT_TRUE(MusicScript::instance()->_audioSource->isPlaying());
  auto& audio = *engine().service<vel::Audio>().recording();
  // Drops what came before, so the single stop counted below belongs to the reload.
  audio.clear();
  engine().loadSceneNow(BattleScene::kName);  // the battle again, the player kept
  EXPECT_FALSE(MusicScript::instance()->_audioSource->isPlaying()) << "stopped at wake-up";
  EXPECT_EQ(std::count_if(audio.records().begin(), audio.records().end(),
                          [](const auto& r) { return r.kind == vel::RecordingAudio::Record::Kind::Stop; }),
            1);
  frames(1);
  EXPECT_EQ(gm().popup, "no");

  // Loaded without the persistent services, so there is no menu player to stop and the wake-up has
  // to cope with that.
  load({});
  EXPECT_EQ(scene().findWithTag("BGM"), nullptr);
  EXPECT_EQ(gm().popup, "no");
}

}  // namespace
