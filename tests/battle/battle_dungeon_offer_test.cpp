// A weekday-dungeon run in the real battle: the offer opening 3.5 s after start-up with
// the run's equipment and four drawn items, taking items into the run's slots and the
// soul choice, the stats that follow (no-change takes, the skip heal, a completed set),
// the one re-roll a run with its video, and what each stage's plan opens.
#include "battle/item_box.h"
#include "data/armor_sets.h"
#include "data/item_catalog.h"
#include "services/ad_simulation.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

using sdk::AdMode;

// Each test scripts the draws, opens an offer and answers it by its buttons, then reads the result
// from the GameManager's fields. The order of a run matters: firstOffer loads the battle and must
// come first, and offerAt then carries on with the same equipment and hit points.
class BattleDungeonOffer : public BattleSceneTest {
 protected:
  // A dungeon run whose first offer (stage 1) opens with these four items.
  GameManager& firstOffer(std::array<int, 4> items, const BattleSetup& setup = {.location = "blaze"}) {
    loadWithoutStarting(setup);
    // The modes are set between the loading and the first frame, so the battle starts with no
    // network able to give a video.
    sdk::adSimulation().setModes({AdMode::None, AdMode::None, AdMode::None});
    frames(1);
    // The manager keeps only a pointer to this local object, so the game's own draws must be put
    // back before the function returns.
    vel::ScriptedDraws draws({items.begin(), items.end()});
    gm().draws = &draws;
    // Just past the opening: the first test finds the offer still closed at 3.46 s and open 0.06 s
    // later.
    seconds(3.52);
    gm().draws = &vel::gameDraws();
    EXPECT_TRUE(shown("loadLevelRandomEquip"));
    return gm();
  }
  // The offer before a later stage, opened the way the stage's plan opens it.
  void offerAt(int32_t stage, std::array<int, 4> items) {
    vel::ScriptedDraws draws({items.begin(), items.end()});
    GameManager& g = gm();
    g.gameEnable = false;  // as the level clear leaves it
    g.draws = &draws;
    // The stage and the draws have to be in place before the progress panel is hidden, because
    // that call reads the stage's plan and draws the four items at once.
    g.gameStage = stage;
    g.hideStartLoadProgressDungeonPanel();
    g.draws = &vel::gameDraws();
    // A failed ASSERT leaves only this helper, not the test that called it. It needs a void
    // function, which is why firstOffer, returning a reference, uses EXPECT.
    ASSERT_TRUE(shown("loadLevelRandomEquip"));
  }
  // The order is ball, shield, first soul, second soul. A run starts as {4, 0, -9, -9}, where -9
  // marks an empty soul slot.
  HeroStats::DungeonEquipment worn() {
    const GameManager& g = gm();
    return {g.dungeonEquipBall, g.dungeonEquipShield, g.dungeonEquipSoul1, g.dungeonEquipSoul2};
  }
  // Reading also stops the sound, so the next call reports only a click made since this one. Call
  // it once before a tap to drop an earlier click.
  bool clicked() {
    const bool played = gm().audioButtonClick->isPlaying();
    gm().audioButtonClick->stop();
    return played;
  }
  // Play goes on after the offer.
  void expectPlay() {
    EXPECT_FALSE(shown("loadLevelRandomEquip"));
    EXPECT_FALSE(shown("popupSelectRandomSoul"));
    EXPECT_TRUE(gm().gameEnable);
    EXPECT_FALSE(gm().isEnterbattle);
  }
};

TEST_F(BattleDungeonOffer, TheRunsFirstOfferOpensAfterTheProgressWithTheStartingEquipmentAndFourDrawnItems) {
  loadWithoutStarting({.location = "gaia"});
  frames(1);
  GameManager& g = gm();
  vel::ScriptedDraws draws({8, 4, 0, 36});
  g.draws = &draws;
  // Together with the 0.06 s below, this brackets the change from the progress panel to the offer.
  seconds(3.46);
  EXPECT_TRUE(shown("popupDungeonProgress"));
  EXPECT_FALSE(shown("loadLevelRandomEquip"));
  seconds(0.06);
  g.draws = &vel::gameDraws();
  EXPECT_FALSE(shown("popupDungeonProgress"));
  ASSERT_TRUE(shown("loadLevelRandomEquip"));
  EXPECT_EQ(g.phase(), BattlePhase::Choosing);
  EXPECT_FALSE(g.gameEnable);

  // The first picture is the ball and the second the shield; the two soul slots after them are
  // still empty and show a dash and blank pictures.
  EXPECT_EQ(g.equipedItemImage[0]->sprite, g.itemMasterData->getItemSprite(4, "icon"));
  EXPECT_EQ(g.equipedItemImage[1]->sprite, g.itemMasterData->getItemSprite(0, "icon"));
  EXPECT_EQ(text("equipedStat1"), ItemBox::statText(*ItemCatalog::find(4)));
  for (const char* n : {"3", "4"}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(text(std::string("equipedStat") + n), "-");
    EXPECT_EQ(object(std::string("equipedItemImage") + n).getComponent<vel::Image>()->sprite, g.picture("blank"));
    EXPECT_EQ(object(std::string("equipedItemGrade") + n).getComponent<vel::Image>()->sprite, g.picture("boxBlankColor"));
  }
  // The scripted values come back as item ids in the same order. Items 4 and 0 are already worn,
  // so wearing an item does not keep it out of the offer.
  const int items[] = {8, 4, 0, 36};
  EXPECT_EQ((std::array<int32_t, 4>{g.randItem1, g.randItem2, g.randItem3, g.randItem4}),
            (std::array<int32_t, 4>{8, 4, 0, 36}));
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    const Item& item = *ItemCatalog::find(items[i]);
    EXPECT_EQ(g.randomItemImage[i]->sprite, g.itemMasterData->getItemSprite(items[i], "icon"));
    EXPECT_EQ(g.randomItemGrade[i]->sprite, g.picture(*ItemBox::gradeFrame(item.grade)));
    EXPECT_EQ(g.randomStat[i]->text, ItemBox::statText(item));
    EXPECT_EQ(g.randomSet[i]->text, item.effect);
    if (i < 3) {
      EXPECT_EQ(g.randomItemType[i]->sprite, g.picture(*ItemBox::typeIcon(item.type)));
    }
  }
}

TEST_F(BattleDungeonOffer, SoulsFillSoulOneThenSoulTwoThenTheChoiceReplacesThePickedOne) {
  // The item to take stands at a different position in each offer of this test, so buttons 1, 2
  // and 3 are each tied to their own item.
  GameManager& g = firstOffer({8, 0, 0, 0});
  tap("buttonSelectRandom1");
  EXPECT_EQ(worn(), (HeroStats::DungeonEquipment{4, 0, 8, -9}));
  expectPlay();
  offerAt(4, {0, 9, 0, 0});
  tap("buttonSelectRandom2");
  EXPECT_EQ(worn(), (HeroStats::DungeonEquipment{4, 0, 8, 9}));
  expectPlay();

  // Both soul slots are full now (8 and 9), so taking soul 10 cannot finish without asking which
  // one to give up.
  offerAt(6, {0, 0, 10, 0});
  clicked();
  tap("buttonSelectRandom3");
  EXPECT_TRUE(clicked());
  EXPECT_TRUE(shown("popupSelectRandomSoul"));
  EXPECT_TRUE(shown("loadLevelRandomEquip")) << "the offer stays behind the choice";
  EXPECT_EQ(g.selectedRandomSoul, 10);
  EXPECT_EQ(text("randomEqSoulStat1"), ItemBox::statText(*ItemCatalog::find(8)));
  EXPECT_EQ(text("randomEqSoulStat2"), ItemBox::statText(*ItemCatalog::find(9)));
  // The handlers are called directly instead of tapped, so they themselves have to refuse while
  // the choice is open, whatever covers the buttons.
  g.ButtonSelectRandom1();  // the offer's buttons wait for the choice
  g.ButtonRandomDungeonItemSkip();
  EXPECT_EQ(worn(), (HeroStats::DungeonEquipment{4, 0, 8, 9}));
  EXPECT_FALSE(g.gameEnable);
  // Only the picked slot changes: 9 gives way to 10, and 8 stays in the first.
  tap("buttonSelectRandomSoul2");
  EXPECT_EQ(worn(), (HeroStats::DungeonEquipment{4, 0, 8, 10}));
  expectPlay();
  g.ButtonSelectRandomSoul1();  // the choice is closed
  EXPECT_EQ(worn(), (HeroStats::DungeonEquipment{4, 0, 8, 10}));
}

TEST_F(BattleDungeonOffer, TakingTheBallCarriedChangesNothingAndSkippingHealsATenth) {
  // The hit points of the starting shield and ball are taken off the saved base, so the hero
  // enters the run with a maximum of exactly 40 and the tenth is a round 4.
  const int32_t base = ItemCatalog::find(0)->hpup + ItemCatalog::find(4)->hpup;
  SaveSystem::SavePlayer(0, 40 - base, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false);
  GameManager& g = firstOffer({0, 0, 0, 0});
  tap("buttonSelectRandom1");  // the shield worn
  ASSERT_EQ(g.maxhp, 40);
  ASSERT_EQ(g.hp, 40);

  // Below the maximum, so that a heal given by mistake would show in the comparison.
  g.hp = 30;
  offerAt(4, {4, 4, 4, 4});
  const auto stats = [&g] { return std::array<int32_t, 5>{g.maxhp, g.hp, g.atk, g.def, g.spd}; };
  const auto before = stats();
  tap("buttonSelectRandom2");
  EXPECT_EQ(stats(), before);
  EXPECT_FALSE(g.skipRandom);
  expectPlay();

  offerAt(6, {4, 4, 4, 4});
  // A tenth of the maximum 40 is 4, so 30 becomes 34; a tenth of the current hit points would have
  // given 33.
  tap("buttonRandomDungeonItemSkip");
  EXPECT_EQ(g.hp, 34);
  EXPECT_TRUE(g.skipRandom);
  EXPECT_EQ(worn(), (HeroStats::DungeonEquipment{4, 0, -9, -9}));
  expectPlay();
}

TEST_F(BattleDungeonOffer, CompletingASetInTheRunGivesItsBonusAndBody) {
  // The table takes the shield before the ball (34, 36), while worn() lists the ball first, hence
  // {36, 34, 51, 52} below.
  const ArmorSetTable::ArmorSet* set = ArmorSetTable::worn(34, 36, 51, 52);
  ASSERT_NE(set, nullptr);
  GameManager& g = firstOffer({34, 0, 0, 0});
  tap("buttonSelectRandom1");
  offerAt(4, {0, 36, 0, 0});
  tap("buttonSelectRandom2");
  offerAt(6, {51, 0, 0, 0});
  tap("buttonSelectRandom1");
  // Measured with three of the four pieces on, so the last take can add only the hit points of
  // item 52 and the set's bonus.
  const int32_t withoutSet = g.maxhp;
  offerAt(9, {0, 0, 0, 52});
  tap("buttonSelectRandom4");
  EXPECT_EQ(worn(), (HeroStats::DungeonEquipment{36, 34, 51, 52}));
  EXPECT_EQ(g.animatorChar->getInteger("armorSet"), set->number);
  EXPECT_EQ(g.maxhp, withoutSet + ItemCatalog::find(52)->hpup + set->hp);
  expectPlay();
}

TEST_F(BattleDungeonOffer, TheReRollWithTheNoAdsFlagDrawsFourNewItemsOnceARun) {
  // The last but one argument is the no-ads flag. With it the re-roll is granted although
  // firstOffer leaves every network without a video.
  SaveSystem::SavePlayer(0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, true, false);
  GameManager& g = firstOffer({8, 9, 10, 0});
  // Created after the offer has opened, so the list holds only what the re-roll and later steps
  // send.
  vel::AnalyticsRecorder events(engine());
  vel::ScriptedDraws draws({1, 2, 3, 5});
  g.draws = &draws;
  tap("buttonRerandomItem");
  g.draws = &vel::gameDraws();
  EXPECT_EQ((std::array<int32_t, 4>{g.randItem1, g.randItem2, g.randItem3, g.randItem4}),
            (std::array<int32_t, 4>{1, 2, 3, 5}));
  EXPECT_TRUE(g.isRandomItem);
  EXPECT_EQ(g.buttonRerandomItem->sprite, g.buttonDisabled);
  EXPECT_TRUE(shown("loadLevelRandomEquip"));
  EXPECT_EQ(sent(events, "adsClick"), std::vector<std::string>{"adsClick type=\"randomItem\" isFree=true"});

  tap("buttonSelectRandom1");
  // The stage changes but the run does not, so the spent re-roll must stay spent while the offer
  // itself gets fresh items.
  offerAt(4, {8, 9, 10, 0});
  EXPECT_EQ(g.buttonRerandomItem->sprite, g.buttonDisabled) << "greyed in a later offer";
  clicked();
  tap("buttonRerandomItem");
  EXPECT_TRUE(clicked()) << "only the click";
  // Calls the grant itself, past the button's check. The items must stay those of this offer, and
  // no second adsClick may be sent.
  g.ExecuteRerandomItem();  // a stray grant
  EXPECT_EQ(g.randItem1, 8);
  EXPECT_EQ(sent(events, "adsClick").size(), 1u);
}

TEST_F(BattleDungeonOffer, WithNoVideoTheReRollOpensTheAdsNotReadyPopupAndStaysAvailable) {
  GameManager& g = firstOffer({8, 9, 10, 0});
  tap("buttonRerandomItem");
  EXPECT_TRUE(shown("popupWaitAds"));
  EXPECT_EQ(g.popup, "ads");
  tap("buttonAdsNotReadyOK");
  EXPECT_FALSE(shown("popupWaitAds"));
  EXPECT_EQ(g.popup, "no");
  // A re-roll that found no video costs nothing: the items are the same and the run's one re-roll
  // is not marked as used.
  EXPECT_EQ(g.randItem1, 8);
  EXPECT_FALSE(g.isRandomItem);
  EXPECT_NE(g.buttonRerandomItem->sprite, g.buttonDisabled);
  EXPECT_TRUE(shown("loadLevelRandomEquip"));
}

TEST_F(BattleDungeonOffer, EachStagesPlanOpensTheOfferTheCardsOrPlay) {
  struct Case {
    int32_t stage;
    bool offer, cards;
  };
  // Stage 2 deals cards, 19 opens an offer, and 3 and 20 go straight to play.
  const Case cases[] = {{2, false, true}, {3, false, false}, {19, true, false}, {20, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    GameManager& g = firstOffer({0, 0, 0, 0}, {.location = "leviathan"});
    // Closes the first offer, so that an offer seen after the stage's plan has run can only come
    // from that plan.
    tap("buttonRandomDungeonItemSkip");
    g.gameEnable = false;
    g.gameStage = c.stage;
    LowestDraws draws;
    g.draws = &draws;
    g.hideStartLoadProgressDungeonPanel();
    g.draws = &vel::gameDraws();
    EXPECT_EQ(shown("loadLevelRandomEquip"), c.offer);
    EXPECT_EQ(shown("popupSelectAbility"), c.cards);
    // The draws count how often cards were dealt, so a stage without cards must not deal any
    // unseen.
    EXPECT_EQ(draws.dealings(), c.cards ? 1 : 0);
    EXPECT_EQ(g.gameEnable, !c.offer && !c.cards);
  }
}

}  // namespace
