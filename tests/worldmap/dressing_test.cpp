// The map dressed at its start: the weekday dungeon, the month's event button and
// decoration, the tutorial overlays and the cloud over the locked map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/render/rect_transform.h"
#include "tests/worldmap/world_fixture.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// The tests pass the length of these lists to shownOf() as a number, 6 here and 4 for the events,
// so a new entry needs those calls changed too.
const char* const kDungeons[] = {"dungeonBlaze", "dungeonBolt", "dungeonGaia", "dungeonLevi", "dungeonMetal",
                                 "dungeonWeekend"};
const char* const kEvents[] = {"selectEventHalloween", "selectEventChristmas", "selectEventChineseYear",
                               "selectEventEaster"};

// Fixture that reads the dressed map back: which buttons show, which sprites the tagged objects
// carry and how high an object stands. Nothing here changes the map.
class Dressing : public WorldTest {
 public:
  // The buttons of a list that show.
  std::vector<std::string> shownOf(const char* const* names, int count) {
    std::vector<std::string> out;
    // Looks at each button's own active flag and keeps the order of the list, so the result can be
    // compared with an expected list directly.
    for (int i = 0; i < count; ++i)
      if (object(names[i]).activeSelf()) out.emplace_back(names[i]);
    return out;
  }
  // Every object with the tag must carry an Image, as it is dereferenced without a check.
  std::vector<vel::SpriteRef> tagged(std::string_view tag) {
    std::vector<vel::SpriteRef> out;
    for (vel::GameObject* o : scene().findGameObjectsWithTag(tag)) out.push_back(o->getComponent<vel::Image>()->sprite);
    return out;
  }
  float heightOf(std::string_view name) { return component<vel::RectTransform>(name).canvasPosition().y; }
};

using Strings = std::vector<std::string>;

TEST_F(Dressing, TheDungeonOfTheDayShowsFromTutorialStepFive) {
  // Indexed by weekday with Sunday as 0. For example day 3 is 13 March 2024, a Wednesday, and
  // gives "dungeonGaia".
  const char* expected[] = {"dungeonWeekend", "dungeonBlaze", "dungeonBolt", "dungeonGaia",
                            "dungeonLevi",    "dungeonMetal", "dungeonWeekend"};
  for (int day = 0; day < 7; ++day) {  // Sunday 10 March 2024 to Saturday 16
    for (const int step : {3, 4, 5}) {
      SCOPED_TRACE("weekday " + std::to_string(day) + " step " + std::to_string(step));
      reset();
      setNow(vel::DateTime::fromParts(2024, 3, 10 + day, 9, 30, 0));
      arrive("stage", step);
      // Comparing the whole list also proves that no second dungeon shows beside the expected one.
      EXPECT_EQ(shownOf(kDungeons, 6), step >= 5 ? Strings{expected[day]} : Strings{});
    }
  }
}

TEST_F(Dressing, TheMonthsEventButtonShowsFromStepFourAndItsDecorationAtEveryStep) {
  struct Case {
    int month;
    const char* button;  // "" none
    // A pointer to the map's sprite field, because the sprite itself is only known once a map has
    // been built for the row.
    vel::SpriteRef C::*decoration;
  };
  const Case cases[] = {{1, "selectEventChristmas", &C::objectChristmas},
                        {2, "selectEventChineseYear", &C::objectCNY},
                        {3, "", &C::blank},
                        {10, "selectEventHalloween", &C::objectHalloween},
                        {12, "selectEventChristmas", &C::objectChristmas}};
  for (const Case& k : cases) {
    for (const int step : {0, 3, 4, 5}) {
      SCOPED_TRACE("month " + std::to_string(k.month) + " step " + std::to_string(step));
      reset();
      setNow(vel::DateTime::fromParts(2024, k.month, 20, 12, 0, 0));
      C& c = arrive("stage", step);
      EXPECT_EQ(shownOf(kEvents, 4), step >= 4 && *k.button ? Strings{k.button} : Strings{});
      const std::vector<vel::SpriteRef> objects = tagged("eventObject");
      // The loops over tagged objects would pass without checking anything if the list were empty.
      ASSERT_FALSE(objects.empty());
      for (vel::SpriteRef s : objects) EXPECT_EQ(s, c.*(k.decoration));
      // In a month with an event the shadows keep the sprite of "decorationShadow"; in March they
      // must all be blank.
      const vel::SpriteRef shadow = *k.button ? spriteOf("decorationShadow") : c.blank;
      for (vel::SpriteRef s : tagged("eventShadow")) EXPECT_EQ(s, shadow) << "shadows blanked only without an event";
      if (*k.button) {
        // If "decorationShadow" had itself been blanked, the comparison above would pass by
        // mistake.
        EXPECT_NE(shadow, c.blank);
      }
    }
  }
}

// One overlay at most belongs to a step. Step -2 behaves like 0 and 1, and at step 4 no overlay
// exists and the map's parts are back.
TEST_F(Dressing, TheTutorialOverlaysHideTheMapsPartsUntilStepFour) {
  struct Case {
    int step;
    const char* overlay;  // "" none
  };
  const Case cases[] = {{-2, "popupTutorialCoverBottomUpper"},
                        {0, "popupTutorialCoverBottomUpper"},
                        {1, "popupTutorialCoverBottomUpper"},
                        {2, "popupTutorialShop"},
                        {3, "popupTutorialStatus"},
                        {4, ""}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.step);
    reset();
    setNow(vel::DateTime::fromParts(2024, 3, 11, 9, 0, 0));  // a Monday: Blaze's day
    C& c = arrive("stage", k.step);
    // Checks all three overlays in each row, so a leftover from another step fails as well as a
    // missing one.
    for (const char* overlay : {"popupTutorialCoverBottomUpper", "popupTutorialShop", "popupTutorialStatus"})
      EXPECT_EQ(find(overlay) != nullptr, std::string(overlay) == k.overlay) << overlay;
    const bool hidden = *k.overlay != '\0';
    for (const char* part : {"buttonSetting", "sectionTitleLocation", "sectionStarReward"})
      EXPECT_EQ(object(part).activeSelf(), !hidden) << part;
    const bool first = k.step <= 1;
    EXPECT_EQ(c.popupTutorial->activeSelf(), first);
    EXPECT_EQ(textOf("texTutorSelectStage1"), first ? "Tap here when you're ready.." : "");
    EXPECT_FALSE(c.popupTutorialShop == nullptr) << "the field keeps the template; instances are not kept";
    if (first) {
      EXPECT_FALSE(reaches("newStage1_2")) << "the overlay covers the map";
      EXPECT_FALSE(reaches("buttonShop"));
      runTo(0.3);
      tap("newStage1_1");
      EXPECT_TRUE(confirmationShown()) << "but leaves stage 1 to tap";
    }
  }
}

// The cloud stands at the height of the flag where the locked part begins. One star on stage 20 of
// location 1 moves it from "forestFlag" to "riverFlag"; with location 6 cleared it is hidden and
// has no height to compare.
TEST_F(Dressing, TheCloudStartsWhereTheLockedMapBegins) {
  struct Case {
    const char* what;
    int location;  // whose stage 20 has a star; 0 none
    const char* flag;  // "" hidden
  };
  const Case cases[] = {{"nothing cleared", 0, "forestFlag"},
                        {"grassland 20", 1, "riverFlag"},
                        {"snow 20", 5, "caveFlag"},
                        {"graveyard 20", 6, ""}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset();
    if (k.location) setStars(k.location, 20, 1);
    C& c = arrive();
    EXPECT_EQ(c.cloudCover->activeSelf(), *k.flag != '\0');
    if (*k.flag) {
      EXPECT_FLOAT_EQ(heightOf("cloudCover"), heightOf(k.flag));
    }
  }
}

// A clock on the stroke of midnight at a month's end: every other reading is already
// the next day.
class MidnightClock : public vel::Clock {
 public:
  vel::DateTime now() const override {
    // The flag flips before it is read, so the first reading is 31 January and the second 1
    // February. Code that asks twice gets two different dates.
    tick_ = !tick_;
    return tick_ ? vel::DateTime::fromParts(2024, 1, 31, 23, 59, 59) : vel::DateTime::fromParts(2024, 2, 1, 0, 0, 0);
  }

 private:
  // Mutable because now() is const but has to remember which side of midnight it gave last.
  mutable bool tick_ = false;
};

// Either date is accepted, as it depends on how many readings came before. What must not happen is
// a mixture, such as January's event button beside Thursday's dungeon.
TEST_F(Dressing, TheWholeDressingReadsOneDateAtMidnightOnAMonthsEnd) {
  vel::setClock(std::make_shared<MidnightClock>());
  C& c = arrive("stage", 5);
  const bool january = shownOf(kEvents, 4) == Strings{"selectEventChristmas"};
  if (!january) {
    EXPECT_EQ(shownOf(kEvents, 4), Strings{"selectEventChineseYear"});
  }
  for (vel::SpriteRef s : tagged("eventObject")) EXPECT_EQ(s, january ? c.objectChristmas : c.objectCNY);
  // 31 January 2024 is a Wednesday, hence Gaia; 1 February is a Thursday, hence Levi.
  EXPECT_EQ(shownOf(kDungeons, 6), Strings{january ? "dungeonGaia" : "dungeonLevi"}) << "Wednesday, or Thursday";
}

TEST_F(Dressing, ADecorationWithoutAPictureIsSkipped) {
  setNow(vel::DateTime::fromParts(2024, 10, 5, 12, 0, 0));
  // Loads the scene directly instead of through arrive(), so that the bare object can be added
  // before the step that follows.
  engine->loadSceneNow(kWorldScene);
  scene().createObject("bareDecoration").setTag("eventObject");
  step();
  // The bare object is in this list too, so each Image is tested for null; tagged() would
  // dereference it. The objects that do have one must still get the October sprite.
  for (vel::GameObject* o : scene().findGameObjectsWithTag("eventObject"))
    if (auto* image = o->getComponent<vel::Image>()) {
      EXPECT_EQ(image->sprite, map().objectHalloween);
    }
}

}  // namespace
