// The pet preview: what a slot tap shows, the equip button, the equipped marks, slots
// without a pet, and the eligibility cover over the fusion button.
#include <gtest/gtest.h>

#include <string>

#include "data/level_curve.h"
#include "engine/base/log.h"
#include "tests/shop/info_fixture.h"

namespace infotest {
namespace {

// Checks the pet panel by seeding saves, opening the panel, tapping slots, and comparing the
// texts, sprites and scales with expected values. What is on screen is a drawing of the save made
// when the panel opens or a slot is tapped, so a seed has to come before one of those two events.
// Tables that seed each row differently call reset() first, so that no row inherits another's
// pets, gems or souls. Experience totals come from petExpForLevel, while the eligibility cases
// vary gems and souls to switch the cover over the fusion button.
int32_t petExpForLevel(int level) {
  int32_t exp = 0;
  // Level L begins once steps 1 to L-1 are paid: level 1 gives 0, and level 3 gives petStepCost(1)
  // + petStepCost(2).
  for (int i = 1; i < level; ++i) exp += petStepCost(i);
  return exp;
}

// No slot is tapped here, so these values also pin that opening the panel selects pet 1 and draws
// it. The 7 in "0/7" is the cost of the step from level 1 to 2.
TEST_F(InfoTest, SlimeFalconNotYetOwnedReadsAsTheExample) {
  C& c = openPets();
  EXPECT_EQ(c.petIDSelected, 1);
  EXPECT_FLOAT_EQ(scaleOf(slot(1)), 1.1f);
  EXPECT_EQ(textOf("petName"), "Slime Falcon (Lv.1)");
  EXPECT_EQ(textOf("petInfoLvExp"), "Next Exp: 0/7");
  EXPECT_EQ(textOf("petInfoHPatk"), "HP\t: 15\nATK\t: 2");
  EXPECT_EQ(textOf("petInfoDEFSPD"), "DEF\t: 2\nSPD\t: Fast");
  EXPECT_EQ(textOf("petCost"), "Fusion Cost: \t500");
  EXPECT_EQ(textOf("popupPetCost"), "Cost: \t500");
  EXPECT_EQ(textOf("popupPetName"), "Slime Falcon (Very Rare)");
  EXPECT_EQ(spriteOf("selectedPet"), infoSprite("petFalcon"));
  EXPECT_EQ(spriteOf("selectedPetGrade"), infoSprite("auraGradeRed"));
  EXPECT_EQ(spriteOf("popupSelectedPet"), infoSprite("petFalcon"));
  EXPECT_EQ(spriteOf("popupSelectedPetGrade"), infoSprite("auraGradeRed"));
  const int32_t souls[] = {kFalcon1, kFalcon2, kFalcon3, kFalcon4};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const Item& item = *ItemCatalog::find(souls[k - 1]);
    EXPECT_EQ(textOf("material" + std::to_string(k) + "Name"), item.name);
    EXPECT_EQ(spriteOf("selectedMaterial" + std::to_string(k)), icon(item.id));
    EXPECT_EQ(spriteOf("selectedMaterialGrade" + std::to_string(k)),
              infoSprite(InfoPetRules::gradeFrameField(item.grade)));
    // Materials count from 1 on screen but from 0 in idMaterial, hence k - 1.
    EXPECT_EQ(c.idMaterial[static_cast<std::size_t>(k - 1)], item.id);
  }
}

// The rows share one opening without a reset, so each tap must replace everything the previous pet
// left behind, in the panel and in the confirmation popup alike.
TEST_F(InfoTest, EachPetShowsItsCostPictureAuraAndGradeLabel) {
  struct Case {
    int pet;
    const char *picture, *aura, *cost, *popupName;
  };
  const Case cases[] = {{2, "petHound", "auraGradeRed", "Fusion Cost: \t500", "Skull Hound (Very Rare)"},
                        {4, "petTalos", "auraGradeYellow", "Fusion Cost: \t1000", "Talos (Super Rare)"},
                        {5, "petQuelzacoatl", "auraGradeYellow", "Fusion Cost: \t1000", "Quelzalcoatl (Super Rare)"},
                        {6, "petKaizer", "auraGradePurple", "Fusion Cost: \t2000", "Kaizer (Ultra Rare)"}};
  openPets();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pet);
    tap(slot(k.pet));
    EXPECT_EQ(controller().petIDSelected, k.pet);
    EXPECT_EQ(spriteOf("selectedPet"), infoSprite(k.picture));
    EXPECT_EQ(spriteOf("selectedPetGrade"), infoSprite(k.aura));
    EXPECT_EQ(textOf("petCost"), k.cost);
    EXPECT_EQ(textOf("popupPetName"), k.popupName);
    // Checking all eight slots proves that the slot chosen before shrinks back to 1.0, not just
    // that the new one grows.
    for (int n = 1; n <= 8; ++n) EXPECT_FLOAT_EQ(scaleOf(slot(n)), n == k.pet ? 1.1f : 1.0f) << n;
  }
}

TEST_F(InfoTest, LevelAndExperienceFollowThePetCurve) {
  struct Case {
    int32_t exp;
    int level;
    std::string expLine;
  };
  const int32_t at24 = petExpForLevel(24);
  // Three points past the start of level 24 reads as 3 out of that level's step. From level 25 on
  // the line shows dashes, yet the level itself keeps counting, as the row at 40 with 11 spare
  // points shows.
  const Case cases[] = {
      {at24 + 3, 24, "Next Exp: 3/" + std::to_string(petStepCost(24))},
      {petExpForLevel(25), 25, "Next Exp: -/-"},
      {petExpForLevel(40) + 11, 40, "Next Exp: -/-"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    reset();
    setPets([&](std::vector<PetOwn>& p) { p[0].currentExp = k.exp; });
    openPets();
    EXPECT_EQ(textOf("petName"), "Slime Falcon (Lv." + std::to_string(k.level) + ")");
    EXPECT_EQ(textOf("petInfoLvExp"), k.expLine);
    // At level 24, up is 23, which gives HP 15 + 69 = 84 and ATK and DEF 2 + 23 = 25.
    const int up = k.level - 1;  // HP 15 grows by 15/5, ATK and DEF 2 by 2/2 per level
    EXPECT_EQ(textOf("petInfoHPatk"), "HP\t: " + std::to_string(15 + 3 * up) + "\nATK\t: " + std::to_string(2 + up));
    EXPECT_EQ(textOf("petInfoDEFSPD"), "DEF\t: " + std::to_string(2 + up) + "\nSPD\t: Fast");
  }
}

TEST_F(InfoTest, SpeedWords) {
  // Only 2, 3 and 4 have words of their own; 1, 5 and 6, on either side of them, all read "Slow".
  const std::pair<int32_t, const char*> cases[] = {{1, "Slow"}, {2, "Very Fast"}, {3, "Fast"},
                                                   {4, "Normal"}, {5, "Slow"},     {6, "Slow"}};
  for (const auto& [speed, word] : cases) {
    SCOPED_TRACE(speed);
    reset();
    setPets([&](std::vector<PetOwn>& p) { p[0].baseSpd = speed; });
    openPets();
    EXPECT_EQ(textOf("petInfoDEFSPD"), std::string("DEF\t: 2\nSPD\t: ") + word);
  }
}

// Ownership alone decides which of the two buttons shows; being equipped changes only the look of
// the equip button. The row for a pet not owned has a null look because its equip button is hidden
// and its sprite goes unchecked.
TEST_F(InfoTest, TheButtonsFollowOwnership) {
  struct Case {
    bool owned, equipped;
    bool equipShown, fusionShown;
    const char* equipLook;
  };
  const Case cases[] = {{false, false, false, true, nullptr},
                        {true, false, true, false, "buttonEnabled"},
                        {true, true, true, false, "buttonDisabled"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.owned) + std::to_string(k.equipped));
    reset();
    setPets([&](std::vector<PetOwn>& p) {
      p[2].isOwn = k.owned;
      p[2].isEquip = k.equipped;
    });
    openPets();
    tap(slot(3));
    EXPECT_EQ(onScreen("buttonEquip"), k.equipShown);
    EXPECT_EQ(onScreen("buttonSelectMaterial"), k.fusionShown);
    EXPECT_FALSE(onScreen("buttonSelectPet"));
    if (k.equipLook) {
      EXPECT_EQ(spriteOf("buttonEquip"), infoSprite(k.equipLook));
    }
    if (k.equipShown) {  // it shows a state and does nothing
      tap("buttonEquip");
      // Read from the save again, so a tap that wrote the flag would be caught even if the picture
      // stayed the same.
      EXPECT_EQ(SaveSystem::LoadPetOwn().petOwn[2].isEquip, k.equipped);
    }
  }
}

// Pets 2 and 5 are both equipped in the save. Tapping slot 5 must still leave mark 2 as the only
// one lit among the first six, since the mark follows the lowest equipped pet and not the
// selection.
TEST_F(InfoTest, OnlyTheLowestEquippedPetIsMarkedAndMarksSevenAndEightStayAsTheyAre) {
  setPets([](std::vector<PetOwn>& p) {
    p[1].isOwn = p[1].isEquip = true;
    p[4].isOwn = p[4].isEquip = true;
  });
  open();
  // Mark 7 is switched on before the panel is opened and mark 8 is left alone. Code that cleared
  // or set all eight marks would then fail on one of the two.
  InfoView::show(&object(flag(7)), true);  // whatever the scene does with them
  tap("buttonPetInfo");
  tap(slot(5));
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(scaledOn(flag(n)), n == 2) << n;
  EXPECT_TRUE(scaledOn(flag(7)));
  EXPECT_FALSE(scaledOn(flag(8)));
}

TEST_F(InfoTest, ASecondTapOnTheSameSlotRedraws) {
  C& c = openPets();
  tap(slot(2));
  // The save changes while slot 2 is already selected. A handler that returned early for an
  // unchanged selection would keep showing the old level.
  setPets([](std::vector<PetOwn>& p) { p[1].currentExp = petExpForLevel(3); });
  tap(slot(2));
  EXPECT_EQ(c.petIDSelected, 2);
  EXPECT_EQ(textOf("petName"), "Skull Hound (Lv.3)");
}

TEST_F(InfoTest, SlotsWithoutAPetOnlyHighlight) {
  // Three entries remain, for pets 1 to 3, so slots 5 and 6 have nothing to show.
  setPets([](std::vector<PetOwn>& p) { p.resize(3); });
  C& c = openPets();
  tap(slot(2));
  const std::string name = textOf("petName"), cost = textOf("petCost"), exp = textOf("petInfoLvExp");
  const bool coverShown = scaledOn("coverNotEligible");
  vel::LogCapture log;
  for (int n : {7, 8, 5, 6, 5}) {
    SCOPED_TRACE(n);
    tap(slot(n));
    for (int other = 1; other <= 8; ++other) EXPECT_FLOAT_EQ(scaleOf(slot(other)), other == n ? 1.1f : 1.0f);
    // The highlight and the selection part ways here: the tapped slot grows, while petIDSelected
    // and the whole preview stay with pet 2.
    EXPECT_EQ(c.petIDSelected, 2);
    EXPECT_EQ(textOf("petName"), name);
    EXPECT_EQ(textOf("petCost"), cost);
    EXPECT_EQ(textOf("petInfoLvExp"), exp);
    EXPECT_EQ(scaledOn("coverNotEligible"), coverShown);
    EXPECT_EQ(spriteOf("selectedPet"), infoSprite("petHound"));
  }
  int logged = 0;
  // Each comparison adds 0 or 1, so the sum is the number of matching lines. Five taps, slot 5
  // among them twice, may leave just one.
  for (const std::string& line : log.lines()) logged += line.find("holds no pet") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

class EligibilityTest : public InfoTest {};

// The cover lifts only when the gems reach the cost and each of the four materials has its own
// unequipped copy. With a cost of 500, 499 gems keep it on. Two copies of material 1 do not stand
// in for a missing material 2, although four souls are held.
TEST_F(EligibilityTest, TheCoverNeedsGemsAndAnUnequippedCopyOfEachSoul) {
  struct Case {
    const char* name;
    int32_t gems;
    std::vector<Owned> souls;
    bool covered;
  };
  const Case cases[] = {
      {"cost, four unequipped", 500, {{kFalcon1}, {kFalcon2}, {kFalcon3}, {kFalcon4}}, false},
      {"cost - 1", 499, {{kFalcon1}, {kFalcon2}, {kFalcon3}, {kFalcon4}}, true},
      {"one only as an equipped copy", 500, {{kFalcon1}, {kFalcon2}, {kFalcon3}, {kFalcon4, true}}, true},
      {"two of material 1, none of 2", 500, {{kFalcon1}, {kFalcon1}, {kFalcon3}, {kFalcon4}}, true},
      {"none", 500, {}, true},
      {"more gems, in any order", 9000, {{kFalcon4}, {kHound1}, {kFalcon3}, {kFalcon2}, {kFalcon1}}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    setGems(k.gems);
    // The starters go in first and the row's souls after them, so even the row named "none" has a
    // non-empty list.
    std::vector<Owned> owned = withStarters({});
    owned.insert(owned.end(), k.souls.begin(), k.souls.end());
    setOwnedExactly(owned);
    openPets();
    EXPECT_EQ(scaledOn("coverNotEligible"), k.covered);
    EXPECT_EQ(reaches("buttonSelectMaterial"), !k.covered);
    // Tapped in covered rows too: the button stays on screen under the cover, and what stops the
    // pick from opening is that the tap never reaches it.
    tap("buttonSelectMaterial");
    EXPECT_EQ(onScreen("areaSelectMaterial"), !k.covered) << "the cover takes the button's taps";
  }
}

// An owned pet hides the fusion button, but the cover is still worked out. Gems and souls are
// seeded with the panel open, so the second tap on slot 1 is what redraws it.
TEST_F(EligibilityTest, TheCoverIsComputedForAnOwnedPetToo) {
  setPets([](std::vector<PetOwn>& p) { p[0].isOwn = true; });
  openPets();
  EXPECT_TRUE(scaledOn("coverNotEligible"));
  setGems(500);
  setFalconSouls();
  tap(slot(1));
  EXPECT_FALSE(scaledOn("coverNotEligible"));
  EXPECT_FALSE(onScreen("buttonSelectMaterial"));
}

}  // namespace
}  // namespace infotest
