// The material pick and the fusion: the soul boxes' listing, the pick with its timed
// routine, the confirmation, and what OK writes or refuses to write.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "tests/shop/info_fixture.h"

namespace infotest {
namespace {

class FusionTest : public InfoTest {
 public:
  // The panel's state table: pet selection (m = 0) or picking material m (1..4). In pet
  // selection the fusion button shows for a pet not owned (the preview sets it).
  void expectState(int m, bool fusionButton = true) {
    SCOPED_TRACE("state " + std::to_string(m));
    const bool picking = m > 0;
    EXPECT_EQ(onScreen("areaSelectPet"), !picking);
    EXPECT_EQ(onScreen("areaSelectMaterial"), picking);
    EXPECT_EQ(scaledOn("buttonSelectMaterial"), !picking && fusionButton);
    EXPECT_EQ(onScreen("buttonSelectPet"), picking);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(scaledOn(cover(k)), picking && k >= m) << k;
    const C& c = controller();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.selectedIdOwn[static_cast<std::size_t>(k - 1)] != 0, k < m) << k;
    EXPECT_FALSE(onScreen("popupPetConfirmation"));
  }
  // The owned-list positions the boxes hold, up to the last filled one.
  std::vector<int32_t> boxes() {
    std::vector<int32_t> out(controller().boxMaterialID.begin(), controller().boxMaterialID.end());
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
  }
  std::string bytes(const char* name) { return readBytes(file(name)); }
};

TEST_F(FusionTest, ThePickRunsThroughTheFourMaterialsBackAndOK) {
  setGems(500);
  setPets([](std::vector<PetOwn>& p) { p[1].isOwn = p[1].isEquip = true; });  // fused before
  // Positions: 2 a Hound soul, 3..6 Falcon's four, 7 a second copy of material 1.
  setOwned({{kHound1}, {kFalcon1}, {kFalcon2}, {kFalcon3}, {kFalcon4}, {kFalcon1}});
  openPets();
  expectState(0);
  tap("buttonSelectMaterial");
  expectState(1);
  EXPECT_EQ(boxes(), (std::vector<int32_t>{3, 7}));
  clearSounds();
  const std::vector<int32_t> lists[] = {{4}, {5}, {6}};
  for (int m = 1; m <= 4; ++m) {
    tap(box(1));
    EXPECT_EQ(controller().selectedIdOwn[static_cast<std::size_t>(m - 1)], boxes()[0]);
    EXPECT_EQ(component<vel::Animator>("soulBox1").getInteger("material"), m);
    EXPECT_EQ(plays("setMaterial"), m);
    runFor(0.6);
    EXPECT_EQ(component<vel::Animator>("soulBox1").getInteger("material"), 0);
    EXPECT_TRUE(scaledOn(cover(m))) << "the next listing comes 0.8 s after the pick";
    runFor(0.25);
    if (m < 4) {
      expectState(m + 1);
      EXPECT_EQ(boxes(), lists[m - 1]);
    }
  }
  EXPECT_TRUE(onScreen("popupPetConfirmation"));
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(scaledOn(cover(k)));
  EXPECT_FALSE(reaches("buttonSelectPet")) << "the backdrop takes every tap";

  tap("buttonConfirmBack");
  expectState(1);
  EXPECT_EQ(boxes(), (std::vector<int32_t>{3, 7}));
  pickFour();
  ASSERT_TRUE(onScreen("popupPetConfirmation"));
  const std::vector<ItemOwn> before = SaveSystem::LoadItemOwn().itemOwn;
  tap("buttonConfirmOK");

  const std::vector<PetOwn> pets = SaveSystem::LoadPetOwn().petOwn;
  EXPECT_TRUE(pets[0].isOwn);
  EXPECT_TRUE(pets[0].isEquip);
  EXPECT_TRUE(pets[1].isOwn && pets[1].isEquip);
  for (std::size_t n = 2; n < pets.size(); ++n) EXPECT_FALSE(pets[n].isOwn || pets[n].isEquip) << n;
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(plays("fuseSuccess"), 1);
  EXPECT_EQ(textOf("TextGem"), "0");
  // The four picked souls are gone; the rest keep their order, renumbered.
  const std::vector<ItemOwn> after = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(after.size(), before.size() - 4);
  const std::size_t kept[] = {0, 1, 2, 7};
  for (std::size_t i = 0; i < after.size(); ++i) {
    ItemOwn expected = before[kept[i]];
    expected.id = static_cast<int32_t>(i);
    EXPECT_EQ(after[i], expected) << i;
  }
  // Back on the pet slots, the pet shown as owned and equipped, the lowest mark on.
  expectState(0, false);
  EXPECT_TRUE(onScreen("buttonEquip"));
  EXPECT_EQ(spriteOf("buttonEquip"), infoSprite("buttonDisabled"));
  EXPECT_FALSE(scaledOn("buttonSelectMaterial"));
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(scaledOn(flag(n)), n == 1) << n;
  // A second tap where OK was reaches nothing that pays.
  tap("buttonConfirmOK");
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), after.size());
}

TEST_F(FusionTest, TheListingShowsTheFirstEightUnequippedSoulsOfTheMaterial) {
  std::vector<Owned> owned = withStarters({{kFalcon1, true}});  // an equipped copy, at 2
  for (int i = 0; i < 9; ++i) owned.push_back({kFalcon1, false, i == 1 ? 3 : 0});
  setOwnedExactly(owned);
  // A "ball" entry carrying a soul's id, at 12: not a soul, not listed.
  std::vector<ItemOwn> list = SaveSystem::LoadItemOwn().itemOwn;
  list.push_back(list[3]);
  list.back().id = 12;
  list.back().type = "ball";
  for (int32_t other : {kFalcon2, kFalcon3, kFalcon4}) {  // the rest of the fusion, at 13..15
    list.push_back(ownedItemFrom(*ItemCatalog::find(other), static_cast<int32_t>(list.size())));
  }
  SaveSystem::SaveItem(list);
  setGems(500);
  openPets();
  tap("buttonSelectMaterial");
  EXPECT_EQ(boxes(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
  const Item& soul = *ItemCatalog::find(kFalcon1);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(spriteOf(box(n)), icon(kFalcon1));
    EXPECT_EQ(spriteOf("soulMaterialGrade" + std::to_string(n)), infoSprite(InfoPetRules::gradeFrameField(soul.grade)));
    EXPECT_EQ(textOf("textSoulPlusStat" + std::to_string(n)), n == 2 ? "+3" : "");
  }
}

TEST_F(FusionTest, WithoutCandidatesTheBoxesStayBlankAndTakeNoPick) {
  // Only the pick itself opens on a covered pet: none of material 1 is held.
  setOwned({{kFalcon2}, {kFalcon3}});
  C& c = openPets();
  c.openSelectMaterial();
  clearSounds();
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(spriteOf(box(n)), infoSprite("blank"));
    EXPECT_EQ(spriteOf("soulMaterialGrade" + std::to_string(n)), infoSprite("boxBlank"));
    EXPECT_EQ(textOf("textSoulPlusStat" + std::to_string(n)), "");
    tap(box(n));
  }
  runFor(1.0);
  EXPECT_EQ(c.selectedIdOwn, (InfoPetRules::Picks{}));
  EXPECT_EQ(plays("setMaterial"), 0);
  expectState(1);
  tap("buttonSelectPet");
  expectState(0);
}

TEST_F(FusionTest, ADoubleTapFillsTwoSlotsAndOKThenRefuses) {
  setGems(500);
  setOwned({{kFalcon1}, {kFalcon2}, {kFalcon3}, {kFalcon4}});
  C& c = openPets();
  tap("buttonSelectMaterial");
  tap(box(1));
  tap(box(1));  // within 0.8 s: the same soul once more
  EXPECT_EQ(c.selectedIdOwn, (InfoPetRules::Picks{2, 2, 0, 0}));
  runFor(0.9);
  EXPECT_FALSE(scaledOn(cover(1)));
  EXPECT_FALSE(scaledOn(cover(2)));
  EXPECT_EQ(boxes(), (std::vector<int32_t>{4}));  // the second routine listed material 3
  tap(box(1));
  runFor(0.85);
  tap(box(1));
  runFor(0.85);
  ASSERT_TRUE(onScreen("popupPetConfirmation"));
  const std::string pet = bytes("pet.wps"), player = bytes("player.wps"), items = bytes("item.wps");
  vel::LogCapture log;
  tap("buttonConfirmOK");
  EXPECT_EQ(bytes("pet.wps"), pet);
  EXPECT_EQ(bytes("player.wps"), player);
  EXPECT_EQ(bytes("item.wps"), items);
  EXPECT_TRUE(log.contains("refused"));
  expectState(0);
}

TEST_F(FusionTest, ARoutineThatOutlivesTheReturnStillOpensTheConfirmation) {
  setGems(500);
  setFalconSouls();
  openPets();
  tap("buttonSelectMaterial");
  for (int m = 1; m <= 3; ++m) {
    tap(box(1));
    runFor(0.85);
  }
  tap(box(1));
  tap("buttonSelectPet");
  expectState(0);
  runFor(0.85);
  EXPECT_TRUE(onScreen("popupPetConfirmation"));
  // The return emptied the picks: OK takes nothing.
  const std::string pet = bytes("pet.wps"), player = bytes("player.wps");
  tap("buttonConfirmOK");
  EXPECT_EQ(bytes("pet.wps"), pet);
  EXPECT_EQ(bytes("player.wps"), player);
  EXPECT_FALSE(onScreen("popupPetConfirmation"));
}

TEST_F(FusionTest, OKRefusesWhatChangedSinceThePreview) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool covered;  // the redrawn cover shows why
  };
  const Case cases[] = {
      {"gems spent", [] { setGems(499); }, true},
      {"a soul sold", [] { setOwned({{kFalcon1}, {kFalcon2}, {kFalcon3}}); }, true},
      {"a soul equipped",
       [] {
         std::vector<ItemOwn> list = SaveSystem::LoadItemOwn().itemOwn;
         list[5].isEquip = true;
         SaveSystem::SaveItem(list);
       },
       true},
      {"the pet owned", [] { setPets([](std::vector<PetOwn>& p) { p[0].isOwn = true; }); }, false},
      {"no entry for the pet", [] { setPets([](std::vector<PetOwn>& p) { p.clear(); }); }, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    setGems(500);
    setFalconSouls();
    openPets();
    tap("buttonSelectMaterial");
    pickFour();
    ASSERT_TRUE(onScreen("popupPetConfirmation"));
    k.change();
    const std::string pet = bytes("pet.wps"), player = bytes("player.wps"), items = bytes("item.wps");
    vel::LogCapture log;
    tap("buttonConfirmOK");
    EXPECT_EQ(bytes("pet.wps"), pet);
    EXPECT_EQ(bytes("player.wps"), player);
    EXPECT_EQ(bytes("item.wps"), items);
    EXPECT_TRUE(log.contains("refused"));
    EXPECT_FALSE(onScreen("popupPetConfirmation"));
    EXPECT_TRUE(onScreen("areaSelectPet"));
    EXPECT_EQ(scaledOn("coverNotEligible"), k.covered);
  }
}

TEST_F(InfoTest, FromTheWorldMapAPlayerFusesSlimeFalconAndGoesBack) {
  setGems(500);
  setFalconSouls();
  setPrefText(PrefKey::previousScreen, "stage");
  setPrefInt(PrefKey::tutorialSeq, 5);
  load("WorldScene");
  runTo(0.5);
  tap("buttonInfo");
  step();
  ASSERT_TRUE(onInfo());
  tap("buttonPetInfo");
  tap("buttonSelectMaterial");
  pickFour();
  tap("buttonConfirmOK");
  EXPECT_EQ(textOf("TextGem"), "0");
  EXPECT_TRUE(onScreen(flag(1)));
  EXPECT_TRUE(SaveSystem::LoadPetOwn().petOwn[0].isOwn);
  pressBack();
  step();
  EXPECT_EQ(scene().name(), "WorldScene");
  EXPECT_EQ(prefText(PrefKey::previousScreen), "info");
}

}  // namespace
}  // namespace infotest
