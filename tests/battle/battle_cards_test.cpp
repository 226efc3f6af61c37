// The ability cards in the real battle: when a dealing may be flipped, what the player
// sees through the reveal, the flip, the chosen card and the one redraw, what each card
// does once taken, and the redraw's video when none is ready.
#include "data/localization_data.h"
#include "services/ad_simulation.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

using sdk::AdMode;

// Draws that deal kind `k` (0 "atkUP" .. 5 "laser") face down at position 1; the blank
// when k is 6.
std::vector<int> kindFirst(int k) {
  if (k == 6) return {0, 0, 0, 3, 0, 0, 0};
  return {k, 0, 0, 0, 0, 0, 0};
}

class BattleCards : public BattleSceneTest {
 protected:
  // Frames from now until the current dealing may be flipped (at most ten seconds).
  int framesUntilSelectable() {
    int n = 0;
    while (!gm().canSelectCard() && n < 500) {
      frames(1);
      ++n;
    }
    return n;
  }
  // A world battle whose level 1 cards may be flipped now; the player's no-ads flag as given.
  GameManager& selectable(bool freeAds = false) {
    if (freeAds) SaveSystem::SavePlayer(0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, true, false);
    GameManager& gm = load({.location = "forest", .stage = 2});
    framesUntilSelectable();
    return gm;
  }
  // Deals with these draws and takes the card at position 1 the way the player does.
  void takeFirstCard(const std::vector<int>& script) {
    vel::ScriptedDraws draws(script);
    gm().draws = &draws;
    gm().setAnimationAbility();
    gm().draws = &vel::gameDraws();  // a dungeon's offer draws meanwhile
    framesUntilSelectable();
    gm().CardSupportSelect1();
    seconds(1);
    gm().CardSupportSelectOK();
  }
  // A world battle before its first frame, its three ad networks in these modes; all
  // three wrappers, or only the scene's own.
  void startWithAds(const std::array<AdMode, 3>& modes, bool allWrappers) {
    loadWithoutStarting({.persistentServices = allWrappers});
    sdk::adSimulation().setModes(modes);
  }
  // Starts it, flips card 2 once the cards may be flipped and asks for the redraw.
  GameManager& flipCard2AndAskForTheRedraw() {
    frames(1);
    framesUntilSelectable();
    tap("randomCard2");
    seconds(1);
    tap("buttonRedraw");
    return gm();
  }
  float chosenCardScale() { return gm().PopupChoosenCard->transform().localScale().x; }
  vel::SpriteRef face(int position) { return gm().randomCard[static_cast<std::size_t>(position - 1)]->sprite; }
  bool backShown(int position) {
    const vel::GameObject& back = gm().cardBackAnimator[static_cast<std::size_t>(position - 1)]->gameObject();
    return back.activeInHierarchy() && back.getComponent<vel::Image>()->enabled();
  }
};

TEST_F(BattleCards, ADealingMayBeFlippedAfterItsRevealWhoseFirstWaitDependsOnTheLevel) {
  struct Case {
    const char* what;
    BattleSetup setup;
    int32_t gameLevel;
    bool rareMonster;
    int expectedFrames;
  };
  const Case cases[] = {
      {"world level 1", {.location = "grassland", .stage = 4}, 1, false, 222},
      {"world level 2", {.location = "grassland", .stage = 4}, 2, false, 222},
      {"a level with a rare monster", {.location = "grassland", .stage = 4}, 3, true, 322},
      {"tutorial level 3", {.tutorialSeq = 0}, 3, false, 147},
      {"a dungeon stage", {.location = "blaze"}, 1, false, 147},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager& gm = load(c.setup);
    gm.gameLevel = c.gameLevel;
    gm.isRareMonster = c.rareMonster;
    gm.setAnimationAbility();
    EXPECT_EQ(framesUntilSelectable(), c.expectedFrames);
  }
  // The start of a world battle deals level 1 in its first frame.
  load({.location = "snow", .stage = 9});
  EXPECT_EQ(framesUntilSelectable(), 222) << "4.44 s";
}

TEST_F(BattleCards, TheRevealShowsTheThreeKindsThenHidesTheShuffledCardsFaceDown) {
  GameManager& gm = load({.location = "forest", .stage = 2});
  vel::ScriptedDraws draws({5, 0, 3, 0, 0, 0, 0});  // laser, atkUP, goldUP; then shuffled in that order
  gm.draws = &draws;
  gm.setAnimationAbility();
  EXPECT_EQ(draws.ranges(), (std::vector<std::pair<int, int>>{{0, 6}, {0, 5}, {0, 4}, {0, 5}, {0, 4}, {0, 3}, {0, 2}}));
  const std::vector<std::string> preview = {"abilityCardLaser", "abilityCardATKUP", "abilityCardNO",
                                            "abilityCardGOLDUP", "abilityCardNO"};
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(face(p), gm.picture(preview[static_cast<std::size_t>(p - 1)])) << p;
    EXPECT_FALSE(backShown(p)) << "face up in the preview";
  }
  EXPECT_EQ(gm.selected(), (std::array<std::string_view, 5>{"laser", "atkUP", "goldUP", "no", "no"}));
  seconds(3);  // the first wait of a world stage's level 1
  EXPECT_FALSE(gm.animatorPaddleChar->getBool("isEnter")) << "the hero has settled";
  EXPECT_TRUE(gm.audioCardFlip->isPlaying());
  EXPECT_EQ(face(1), gm.picture("abilityCardLaser")) << "still the preview";
  EXPECT_FALSE(backShown(1));
  seconds(0.5);
  EXPECT_TRUE(gm.audioCardShuffle->isPlaying());
  EXPECT_EQ(face(3), gm.picture("abilityCardGOLDUP"));
  frames(1);  // the backs' looks follow in the next frame
  for (int p = 1; p <= 5; ++p) EXPECT_TRUE(backShown(p)) << "face down after the shuffle: " << p;
  seconds(0.9);
  EXPECT_FALSE(gm.canSelectCard());
  seconds(0.02);
  EXPECT_TRUE(gm.canSelectCard());
  EXPECT_FALSE(shown("tutorial5Card")) << "the hint is for the first battles only";
}

TEST_F(BattleCards, AFlipShowsTheCardAndTheChosenCardPopupASecondLater) {
  GameManager& gm = selectable();
  tap("randomCard2");
  EXPECT_EQ(gm.firstTakeCard(), 2);
  EXPECT_EQ(gm.openedCard(), gm.selected()[1]);
  EXPECT_TRUE(gm.cardFrontAnimator[1]->getBool("isSelected"));
  EXPECT_TRUE(gm.cardBackAnimator[1]->getBool("isSelected"));
  EXPECT_FALSE(backShown(2)) << "flipped face up";
  EXPECT_TRUE(backShown(1));
  EXPECT_TRUE(gm.audioCardFlip->isPlaying());
  seconds(0.98);
  EXPECT_EQ(chosenCardScale(), 0);
  seconds(0.02);
  EXPECT_EQ(chosenCardScale(), 1);
  EXPECT_EQ(gm.ChoosenCardView->sprite, gm.getImageAbility(gm.openedCard()));
  EXPECT_EQ(text("selectedCardAbility"), LocalizationData::getText(AbilityCards::chosenTextKey(gm.openedCard())));
  EXPECT_TRUE(gm.popupCardChoosenAnimator->getBool("isSelected"));
  EXPECT_EQ(gm.phase(), BattlePhase::Choosing);
}

TEST_F(BattleCards, TapsThatFlipNothingOnlyClick) {
  GameManager& gm = load({.location = "forest", .stage = 2});
  seconds(2);  // the card popup is open, the reveal still runs
  gm.audioButtonClick->stop();
  tap("randomCard4");
  EXPECT_EQ(gm.firstTakeCard(), 0);
  EXPECT_TRUE(gm.audioButtonClick->isPlaying());
  framesUntilSelectable();
  tap("randomCard4");
  ASSERT_EQ(gm.firstTakeCard(), 4);
  for (const char* card : {"randomCard4", "randomCard1"}) {  // the flipped one, then another
    gm.audioButtonClick->stop();
    tap(card);
    EXPECT_EQ(gm.firstTakeCard(), 4) << card;
    EXPECT_TRUE(gm.audioButtonClick->isPlaying()) << card;
  }
}

TEST_F(BattleCards, TheRedrawLetsOneOtherCardBeFlippedOncePerDealing) {
  GameManager& gm = selectable(true);
  vel::AnalyticsRecorder events(engine());
  gm.ButtonRedrawCard();
  EXPECT_TRUE(gm.reDraw()) << "no card flipped yet: only the click";
  tap("randomCard3");
  seconds(1);
  tap("buttonRedraw");
  EXPECT_FALSE(gm.reDraw());
  EXPECT_TRUE(gm.canSelectCard());
  EXPECT_EQ(chosenCardScale(), 0);
  EXPECT_EQ(gm.buttonRedraw->sprite, gm.buttonDisabled);
  EXPECT_EQ(sent(events, "adsClick"), std::vector<std::string>{"adsClick type=\"redrawCard\" isFree=true"});
  tap("randomCard3");
  EXPECT_TRUE(gm.canSelectCard()) << "the card face up already cannot be flipped again";
  tap("randomCard5");
  EXPECT_EQ(gm.firstTakeCard(), 5);
  EXPECT_EQ(gm.openedCard(), gm.selected()[4]);
  EXPECT_FALSE(backShown(3)) << "the first card stays face up";
  seconds(1);
  EXPECT_EQ(chosenCardScale(), 1);
  tap("buttonRedraw");
  gm.ExecuteRedrawCard();  // a stray second grant
  EXPECT_FALSE(gm.canSelectCard()) << "a second redraw is refused";
  EXPECT_EQ(sent(events, "adsClick").size(), 1u);
  EXPECT_EQ(gm.firstTakeCard(), 5);
}

TEST_F(BattleCards, OkTakesTheFlippedCardOnceAndStartsPlay) {
  GameManager& gm = selectable(true);
  gm.CardSupportSelectOK();  // nothing flipped yet
  EXPECT_FALSE(gm.gameEnable);
  EXPECT_TRUE(shown("popupSelectAbility"));
  tap("randomCard1");
  seconds(1);
  const std::string card(gm.openedCard());
  tap("buttonChoosenCardOK");
  EXPECT_EQ(gm.ability1, card);
  EXPECT_EQ(gm.selectedAbility1->sprite, gm.getImageAbility(card));
  EXPECT_TRUE(gm.gameEnable);
  EXPECT_FALSE(gm.isEnterbattle);
  EXPECT_FALSE(shown("popupSelectAbility"));
  EXPECT_EQ(chosenCardScale(), 0);
  EXPECT_EQ(gm.phase(), BattlePhase::Playing);
  seconds(0.3);
  EXPECT_TRUE(gm.paddlescript->isControlable);
  // Whatever the card was, a second OK and a late grant change nothing more.
  const int32_t damage = gm.damage, exp = gm.abilityExp, gold = gm.abilityGold, hp = gm.hp;
  vel::AnalyticsRecorder events(engine());
  gm.CardSupportSelectOK();
  gm.ExecuteRedrawCard();
  EXPECT_EQ(gm.damage, damage);
  EXPECT_EQ(gm.abilityExp, exp);
  EXPECT_EQ(gm.abilityGold, gold);
  EXPECT_EQ(gm.hp, hp);
  EXPECT_FALSE(gm.canSelectCard());
  EXPECT_TRUE(sent(events, "adsClick").empty());
}

TEST_F(BattleCards, EachCardDoesItsOwnThingInTheSlotOfItsLevel) {
  struct Case {
    const char* location;
    int levelIndex;
    int kind;
    int32_t damage;  // after it, from 1
    int32_t abilityExp, abilityGold;
    int slot;  // 0..2
  };
  const Case cases[] = {
      {"forest", 0, 0, 3, 0, 0, 0},  // "atkUP": the stage's damage unit, 2
      {"gaia", 0, 0, 6, 0, 0, 0},    // 5 in a dungeon
      {"forest", 1, 2, 1, 0, 0, 1},  // "fire": nothing but the slot
      {"forest", 2, 5, 1, 0, 0, 2},  // "laser"
      {"forest", 1, 3, 1, 1, 0, 1},  // "expUP"
      {"forest", 2, 4, 1, 0, 1, 2},  // "goldUP"
      {"bolt", 2, 3, 1, 1, 0, 0},    // a dungeon's every card goes to the first slot
      {"forest", 0, 6, 1, 0, 0, 0},  // the blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.location) + " kind " + std::to_string(c.kind));
    GameManager& gm = load({.location = c.location, .stage = 2});
    gm.damage = 1;
    gm.currentLevelIndex = c.levelIndex;
    takeFirstCard(kindFirst(c.kind));
    EXPECT_EQ(gm.damage, c.damage);
    EXPECT_EQ(gm.abilityExp, c.abilityExp);
    EXPECT_EQ(gm.abilityGold, c.abilityGold);
    const std::string* slots[] = {&gm.ability1, &gm.ability2, &gm.ability3};
    const std::string_view card = c.kind == 6 ? "no" : AbilityCards::kKinds[static_cast<std::size_t>(c.kind)];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*slots[i], i == c.slot ? card : "") << i;
    vel::Image* images[] = {gm.selectedAbility1, gm.selectedAbility2, gm.selectedAbility3};
    EXPECT_EQ(images[c.slot]->sprite, gm.getImageAbility(card));
    EXPECT_TRUE(gm.gameEnable) << "every card starts play, the blank too";
    EXPECT_FALSE(gm.isEnterbattle);
  }
}

TEST_F(BattleCards, HealCardsHealATenthOfTheMaximumAndTheThirdInARowTwice) {
  SaveSystem::SavePlayer(0, 93, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false);  // 95 with the shield
  struct Case {
    const char* earlier;  // the cards of levels 1 and 2 when level 3's is a heal
    std::vector<int32_t> heals;
  };
  for (const Case& c : {Case{"heal", {10, 10, 20}}, Case{"fire", {10, 10, 10}}}) {
    SCOPED_TRACE(c.earlier);
    GameManager& gm = load({.location = "river", .stage = 5});
    ASSERT_EQ(gm.maxhp, 95);
    for (int level = 0; level < 3; ++level) {
      gm.currentLevelIndex = level;
      gm.gameEnable = false;  // as between levels: the heal counts all the same
      gm.hp = 50;
      const bool heal = level == 2 || std::string(c.earlier) == "heal";
      takeFirstCard(kindFirst(heal ? 1 : 2));
      EXPECT_EQ(gm.hp, heal ? 50 + c.heals[static_cast<std::size_t>(level)] : 50) << level;
      EXPECT_FALSE(gm.isHeal);
    }
    EXPECT_EQ(text("hpText"), std::to_string(gm.hp));
  }
}

TEST_F(BattleCards, TheHintShowsInTheFirstBattleOnceTheCardsMayBeFlippedAndGoesAtTheFlip) {
  GameManager& gm = load({.tutorialSeq = 1});
  gm.cancelInvoke("hideStartTutorial");  // the dialogue would lie over the cards
  gm.gameLevel = 3;
  gm.setAnimationAbility();
  framesUntilSelectable();
  gm.ShowAbilityCardNew();
  EXPECT_FALSE(shown("tutorial5Card"));
  seconds(0.5);
  EXPECT_TRUE(shown("tutorial5Card"));
  EXPECT_EQ(text("textTutorialSelectCard"), LocalizationData::getText("tutor_s16"));
  tap("randomCard1");
  EXPECT_FALSE(shown("tutorial5Card"));
}

TEST_F(BattleCards, WithNoVideoReadyTheRedrawOpensTheAdsNotReadyPopupAndStaysAvailable) {
  struct Case {
    const char* what;
    bool persistentServices;  // all three wrappers, or only the scene's own
    bool closeByBackKey;
  };
  for (const Case& c : {Case{"three wrappers, OK", true, false}, Case{"one wrapper, the back key", false, true}}) {
    SCOPED_TRACE(c.what);
    startWithAds({AdMode::None, AdMode::None, AdMode::None}, c.persistentServices);
    vel::AnalyticsRecorder events(engine());
    GameManager& gm = flipCard2AndAskForTheRedraw();
    EXPECT_TRUE(shown("popupWaitAds"));
    EXPECT_EQ(gm.popup, "ads");
    if (c.closeByBackKey)
      pressBack();
    else
      tap("buttonAdsNotReadyOK");
    EXPECT_FALSE(shown("popupWaitAds"));
    EXPECT_EQ(gm.popup, "no");
    EXPECT_TRUE(gm.reDraw());
    EXPECT_EQ(gm.firstTakeCard(), 2);
    EXPECT_TRUE(sent(events, "adsClick").empty());
  }
}

TEST_F(BattleCards, AWatchedVideoGrantsTheRedrawWhenTheNetworkReportsTheReward) {
  startWithAds({AdMode::None, AdMode::Watch, AdMode::None}, false);
  vel::AnalyticsRecorder events(engine());
  GameManager& gm = flipCard2AndAskForTheRedraw();
  EXPECT_TRUE(gm.reDraw()) << "the video plays first";
  EXPECT_FALSE(shown("popupWaitAds"));
  seconds(1.5);
  EXPECT_FALSE(gm.reDraw());
  EXPECT_TRUE(gm.canSelectCard());
  EXPECT_EQ(sent(events, "adsClick"), std::vector<std::string>{"adsClick type=\"redrawCard\" isFree=false"});
}

}  // namespace
