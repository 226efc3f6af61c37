// What the battle's code looks up in its scene: every object its builder binds into
// the controller and the actors (with the components they are used through), the tags
// the actors and the level engine search for, and the templates the controller places.
#include "battle/battle_scene.h"

#include <string>

#include "battle/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/bool_visual.h"
#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "engine/render/curtain_visual.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/camera_script.h"
#include "playfield/content_paths.h"
#include "playfield/level_tables.h"
#include "playfield/rare_monster_table.h"
#include "services/ad_unity_engine.h"

namespace BattleScene {

// Lists by name what the battle scene has to contain, and returns the list by value. Each object()
// entry gives a name and, as template arguments, the components expected on it; an entry without
// arguments asks for the name alone. tag() and templatePath() add the tags and the templates. The
// names are plain strings that must match those the scene's builders use, so renaming an object
// means changing both places. Labels, sounds, terrain and rare monsters come from shared tables
// instead, and follow those tables without an edit here.
vel::SceneManifest manifest() {
  vel::SceneManifest m;
  m.object<GameManager>("GameManager")
      .object<playfield::GameLevelEngine>("GameLevelEngine")
      .object<ItemMasterData>("ItemMasterData")
      .object<AdUnityEngine>("AdUnityEngine")
      .object<DamageSprite>("DamageSprite")
      .object<vel::Camera, CameraScript>("Main Camera")
      .object<vel::Canvas>("Canvas");

  // The playfield: frame, paddle and hero, balls, decorations, terrain.
  for (const char* wall :
       {"wallMainLeft", "wallMainRight", "wallMainUpper", "wallUpper", "bottom", "leftShield", "rightShield"})
    m.object<vel::BoxCollider>(wall).tag(wall);
  // The paddle is listed by its script and no tag; the tag "paddle" stands beside the shield on
  // the next line, so a search by that tag and one by that name are different things.
  m.object<playfield::PaddleScript>("paddle").object("ballRest");
  m.object<vel::RigidBody, vel::BoxCollider, vel::SpriteRenderer>("shield").tag("paddle");
  m.object<vel::SpriteRenderer>("indicator").object<vel::SpriteRenderer>("laserIndicator");
  m.object<vel::Animator>("animatorPaddleChar").object<vel::SpriteRenderer>("charShadow");
  m.object<vel::SpriteRenderer, vel::Animator>("mainChar").object("skillPos");
  m.object<playfield::BallScript, vel::RigidBody, vel::CircleCollider, vel::SpriteRenderer>("ball").tag("ball");
  m.object<vel::Trail>("trail").object<vel::SpriteRenderer>("ballBlink");
  // Unlike the ball, its shadow is listed without a collider and without a tag.
  m.object<playfield::BallShadowScript, vel::RigidBody, vel::SpriteRenderer>("ballShadow").object<vel::Trail>("trailShadow");
  m.object<vel::SpriteRenderer, vel::Animator>("houses").object<vel::SpriteRenderer>("bubble");
  // Each slot's name serves as its tag too. The table holds string views, hence the explicit
  // std::string copies.
  for (std::string_view slot : playfield::LevelTables::kTerrainSlots)
    m.object<vel::SpriteRenderer>(std::string(slot)).tag(std::string(slot));
  for (std::string_view env : playfield::LevelTables::kEnvironmentObjects) m.object(std::string(env));
  // The tag has no space, while the object listed above is named "Main Camera" with one; the two
  // strings are not interchangeable.
  m.tag("MainCamera");

  // The canvas.
  for (const char* text : {"stageLevelText", "goldText", "textPopUpProgressDungeonName", "hpText", "levelText"})
    m.object<vel::Text>(text);
  // These are not all on the playfield: panelEquipedArmorLvup is the hero's body inside the
  // level-up popup, made by buildLevelUp().
  for (const char* image : {"selectedAbility1", "selectedAbility2", "selectedAbility3", "showEquipedShield",
                            "showEquipedBall", "panelEquipedArmorLvup"})
    m.object<vel::Image>(image);
  // The Image is listed along with the Button because the controller holds the revive, double
  // reward and free retry buttons by their Image, to change the picture.
  for (const char* button : {"buttonRevive", "buttonDoubleReward", "buttonFreeRetryNext", "buttonThrow"})
    m.object<vel::Image, vel::Button>(button);
  m.object("transitionLevelPanel").object<vel::Animator>("animatorTransitionLevel");
  // The rows of panels() in the interface builder, except transitionLevelPanel, which is listed
  // just above, plus winPanel and losePanel, which buildResults() makes inside gameOverPanel. The
  // controller holds them as plain objects, so no component is named. A new popup needs an entry
  // in both lists.
  for (const char* panel : {"popupSelectAbility", "PopupChoosenCard", "popupTutorial", "popupRareMonster",
                            "popupDungeonProgress", "loadLevelRandomEquip", "popupSelectRandomSoul", "gameOverPanel",
                            "winPanel", "losePanel", "popupLvUp", "popupEnergyNotEnough", "popupWaitAds",
                            "popupBacktoMenu"})
    m.object(panel);
  m.object<vel::Animator>("dungeonProgressMoveAnimator").object<vel::Image>("imageRareMonster");

  // The cards and the chosen card.
  for (int i = 1; i <= 5; ++i) {
    // Names count from 1, so the cards are randomCard1 to randomCard5, each with a front and a
    // back animator of the same number.
    const std::string n = std::to_string(i);
    m.object<vel::Image, vel::Button>("randomCard" + n)
        .object<vel::Animator>("cardFrontAnimator" + n)
        .object<vel::Animator, vel::Image, vel::BoolVisual>("cardBackAnimator" + n);
  }
  m.object("tutorial5Card").object<vel::Animator>("popupCardChoosenAnimator").object<vel::Image>("ChoosenCardView");
  m.object<vel::Text>("selectedCardAbility").object<vel::Image, vel::Button>("buttonRedraw");
  m.object<vel::Button>("buttonChoosenCardOK").object<vel::Button>("buttonAdsNotReadyOK");

  // The results.
  for (const char* text : {"EarnedBattleResultExpText", "EarnedBattleResultGoldText", "EarnedBattleResultGemText",
                           "levelUpCurrentText", "levelUpNewText", "totalGetShard"})
    m.object<vel::Text>(text);
  // Twelve images in all, itemGetBox1 to itemGetType4; buildFoundItems() numbers them from the
  // size of the controller's array, so the 4 here has to agree with it.
  for (int i = 1; i <= 4; ++i)
    for (const char* image : {"itemGetBox", "itemGetEquip", "itemGetType"})
      m.object<vel::Image>(image + std::to_string(i));
  // buildWinPanel() puts all three components on the star itself, and the controller keeps the
  // Animator.
  for (int i = 1; i <= 3; ++i) m.object<vel::Animator, vel::Image, vel::BoolVisual>("starCompletion" + std::to_string(i));
  m.object<vel::Image, vel::Button>("buttonNextStage").object<vel::Image>("imageBGShard").object<vel::Image>("imageShard");
  m.object<vel::Animator, vel::CurtainVisual>("loadingWindowAnimator");
  // The same table that labelField() searches when a builder binds a label. A row added to it is
  // therefore expected in the scene at once, as a Text of exactly that name.
  for (const GameManager::TextField& label : GameManager::wakeUpLabels()) m.object<vel::Text>(std::string(label.name));

  // The results' actions, the pause and the exit.
  for (const char* button : {"buttonWinHome", "buttonLoseHome", "buttonRetry", "buttonLevelUpOK", "buttonNotEnoughOK",
                             "buttonExitOK", "buttonExitBack", "buttonPause"})
    m.object<vel::Image, vel::Button>(button);

  // The dungeon's equipment offer and the soul choice.
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    for (const char* image : {"equipedItemImage", "equipedItemGrade", "randomItemImage", "randomItemGrade"})
      m.object<vel::Image>(image + n);
    for (const char* text : {"equipedStat", "randomStat", "randomSet"}) m.object<vel::Text>(text + n);
    // The fourth offered item has no type picture, matching the i < 3 check in buildOffer().
    // Raising one limit without the other would list an object that is not built, or build one
    // that is not listed.
    if (i <= 3) m.object<vel::Image>("randomItemType" + n);
    m.object<vel::Image, vel::Button>("buttonSelectRandom" + n);
  }
  m.object<vel::Image, vel::Button>("buttonRerandomItem").object<vel::Image, vel::Button>("buttonRandomDungeonItemSkip");
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    m.object<vel::Image>("randomEqSoulImage" + n).object<vel::Image>("randomEqSoulGrade" + n);
    // The button under each worn soul shares its number with the picture, grade and stats above
    // it.
    m.object<vel::Text>("randomEqSoulStat" + n).object<vel::Image, vel::Button>("buttonSelectRandomSoul" + n);
  }

  // The tutorial's dialogue.
  m.object<vel::Image, vel::Button>("buttonDialog").object<vel::Text>("dialogName").object<vel::Text>("dialogDesc");
  for (const char* picture : {"tutorial1Object", "tutorial2Ball", "tutorial3Monster", "tutorial4Drop"})
    m.object<vel::Image>(picture);
  // No Image is asked for, because this object only holds the hand's picture and the swipe text as
  // children; the picture is on tutorialSlideHandImage.
  m.object("tutorialSlideHand");

  // Sound.
  for (const GameManager::SourceField& track : GameManager::battleTracks())
    m.object<vel::AudioSource>(std::string(track.name));
  // Like the tracks above, the effects come from the controller's own table, each expected as an
  // object of that name with an AudioSource.
  for (const GameManager::SourceField& effect : GameManager::effectSources())
    m.object<vel::AudioSource>(std::string(effect.name));

  // Templates the controller places, and the ball's drops.
  for (std::string_view path : {playfield::ContentPaths::kDamageBox, playfield::ContentPaths::kSkillIcon,
                                playfield::ContentPaths::kHalloweenObj, playfield::ContentPaths::kChineseObj,
                                playfield::ContentPaths::kHalloweenMonster, playfield::ContentPaths::kChineseMonster,
                                playfield::LevelTables::kFallbackLayout, playfield::ContentPaths::kBrickExplosion,
                                playfield::ContentPaths::kDropLife, playfield::ContentPaths::kDropEventGold,
                                playfield::ContentPaths::kDropEventGem, playfield::ContentPaths::kDropEventItem,
                                playfield::ContentPaths::kCoinEffect, playfield::ContentPaths::kChestDisplay,
                                playfield::ContentPaths::kSmoke, playfield::ContentPaths::kChestNormal,
                                playfield::ContentPaths::kChestSilver, playfield::ContentPaths::kChestGold})
    m.templatePath(std::string(path));
  // One template for each row of the table, its path made from the monster's ID, so a monster
  // added there needs its template at the path rareMonster() gives.
  for (const auto& row : playfield::RareMonsterTable::rows())
    m.templatePath(playfield::ContentPaths::rareMonster(row.monsterID));
  return m;
}

}  // namespace BattleScene
