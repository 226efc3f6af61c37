/*
 * Checks the SaveSystem loads and saves on real files in a temporary data directory. allFiles()
 * describes each save file by closures that hide its record type, so one loop can put all ten
 * through the same test: first load, save, damage, failed write. Faults are injected through a
 * process-wide write hook, and a fixed clock makes the first-run date predictable. The first-run
 * tests follow the order of settings first, player file second. The last test feeds stored
 * platform streams through the same load operations.
 */
#include "data/save_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/pref_keys.h"
#include "data/record_streams.h"
#include "data/save_defaults.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "engine/nrbf/builder.h"
#include "engine/nrbf/writer.h"
#include "temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using Kind = SaveFileError::Kind;

// Gives the bytes of a valid stream for a record without going through SaveSystem or the disk.
template <class R>
std::string encode(const R& r) {
  return vel::nrbf::writeNrbf(recordToGraph(r));
}

// A fresh data directory, an empty preference store and a clock that stands still.
class SaveFilesTest : public ::testing::Test {
 protected:
  // Directory, store, clock and hook are all process-wide, so each one is set to a known state
  // before the test body runs.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("vellicor-save-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    vel::setDataDir(dir_);
    vel::prefs().deleteAll();
    // Seven days after this moment is 4 March, because February 2024 has 29 days: 26 + 7 = 33, and
    // 33 - 29 = 4. The nextR checks rely on it.
    vel::setClock(std::make_shared<vel::FakeClock>(vel::DateTime::fromParts(2024, 2, 26, 23, 30, 5)));
    vel::setWriteFaultHook(nullptr);
  }
  void TearDown() override {
    // Comes first so that a fault left armed by a test that stopped early does not reach the rest
    // of the teardown.
    vel::setWriteFaultHook(nullptr);
    vel::setClock(nullptr);
    vel::prefs().close();
    fs::remove_all(dir_);
  }

  // Drops the leading slash: joining a path that starts with one would replace dir_ instead of
  // extending it. The name must not be empty.
  fs::path file(std::string_view name) const { return dir_ / name.substr(1); }
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
};

// The first item of the starter inventory.
ItemOwn woodenShield() {
  // Members not named here, such as id and itemId, keep the record's own defaults.
  return ItemOwn{.type = "shield",
                 .name = "Wooden Shield",
                 .desc = "Basic Shield made by wood.",
                 .grade = "1",
                 .hpup = 2,
                 .defup = 1,
                 .price = 1000,
                 .costType = "gold",
                 .effect = "-",
                 .isEquip = true};
}

// One save file, with what the table tests need of it.
struct FileCase {
  // Has the leading slash, as SaveSystem and SaveFileError give the name.
  std::string name;
  // Drops the record, for tests that care only about the file written or the error thrown.
  std::function<void()> load;
  std::function<bool()> loadIsDefault;
  std::function<void()> saveChanged;  // through the file's own save operation
  std::function<bool()> loadIsChanged;
  // Left empty by fileCase and filled in by allFiles once the whole table exists.
  std::string otherRecordBytes;  // a valid stream of another record class
};

// Turns typed functions into closures with no record type in their signatures. Callers name R
// explicitly, because it cannot be deduced from a lambda passed where a std::function is expected.
template <class R>
FileCase fileCase(std::string name, R (*load)(), R (*makeDefault)(), R changed,
                  std::function<void(const R&)> save) {
  FileCase c;
  c.name = std::move(name);
  c.load = [load] { (void)load(); };
  c.loadIsDefault = [load, makeDefault] { return load() == makeDefault(); };
  // Captures by value, so the case stays usable after the local records of allFiles are gone.
  c.saveChanged = [save, changed] { save(changed); };
  c.loadIsChanged = [load, changed] { return load() == changed; };
  return c;
}

// The order matters: the first test compares it with SaveSystem::saveFiles(), and the other-record
// bytes are handed out by position. A changed record must differ from its file's default, or the
// save tests would prove nothing.
std::vector<FileCase> allFiles() {
  std::vector<FileCase> cases;

  cases.push_back(fileCase<PlayerData>(
      "/player.wps", SaveSystem::LoadPlayer, SaveDefaults::newPlayer,
      PlayerData{.exp = 51,
                 .hp = 22,
                 .atk = 3,
                 .def = 4,
                 .spd = 5,
                 .totalPoint = 3,
                 .remainingPoint = -2,
                 .gold = -5,
                 .gem = 7,
                 .energy = 19,
                 .maxSlot = 61,
                 .isFreeAds = true},
      [](const PlayerData& p) {
        // The arguments are positional. Neighbouring values in the record above differ, for
        // instance 3, 4 and 5 for atk, def and spd, so two swapped neighbours show up when the
        // file is loaded again. The negative values show that a save does not clamp.
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, p.gem, p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
      }));

  // Saved in the order given, ids not renumbered.
  ItemData items{.itemOwn = {ItemOwn{.id = 5,
                                     .itemId = 40,
                                     .type = "soul",
                                     .name = "Slime Soul",
                                     .desc = "Soul.",
                                     .grade = "2",
                                     .hpup = 4,
                                     .price = 1000,
                                     .costType = "gem",
                                     .effect = "HP+15",
                                     .plusStat = 3},
                             woodenShield()}};
  // The soul with id 5 comes before the shield, so sorting or renumbering by position would make
  // the loaded list unequal.
  cases.push_back(fileCase<ItemData>("/item.wps", SaveSystem::LoadItemOwn, SaveDefaults::starterItems,
                                     items, [](const ItemData& r) { SaveSystem::SaveItem(r.itemOwn); }));

  // Starts from the defaults and changes only the fifth of the six pets, so the other five must
  // come back unchanged as well.
  PetData pets = SaveDefaults::pets();
  pets.petOwn[4].isOwn = pets.petOwn[4].isEquip = true;
  pets.petOwn[4].currentExp = 494;
  cases.push_back(fileCase<PetData>("/pet.wps", SaveSystem::LoadPetOwn, SaveDefaults::pets, pets,
                                    [](const PetData& r) { SaveSystem::SavePet(r.petOwn); }));

  cases.push_back(fileCase<SkillData>(
      "/skill.wps", SaveSystem::LoadSkill, SaveDefaults::skills,
      SkillData{.skillHP1 = 1, .skillHP3 = 2, .skillATK2 = 3, .skillATK5 = 1, .skillDEF4 = 4, .skillSPD5 = 9},
      [](const SkillData& s) {
        // Twenty values in a fixed order: HP, ATK, DEF, SPD, five of each. The record sets a few
        // different values in each group, so a group passed in the wrong place is noticed.
        SaveSystem::SaveSkill(s.skillHP1, s.skillHP2, s.skillHP3, s.skillHP4, s.skillHP5, s.skillATK1,
                              s.skillATK2, s.skillATK3, s.skillATK4, s.skillATK5, s.skillDEF1,
                              s.skillDEF2, s.skillDEF3, s.skillDEF4, s.skillDEF5, s.skillSPD1,
                              s.skillSPD2, s.skillSPD3, s.skillSPD4, s.skillSPD5);
      }));

  // Touches the first slot of the first array, the last slot of stage7 and a slot in the last
  // event array, so both ends of the argument list are covered.
  StageData stages = SaveDefaults::stages();
  stages.stage1[0] = 3;
  stages.stage7[19] = 2;
  stages.stageEvent5[4] = 1;
  cases.push_back(fileCase<StageData>(
      "/stage.wps", SaveSystem::LoadStage, SaveDefaults::stages, stages, [](const StageData& s) {
        SaveSystem::SaveStage(s.stage1, s.stage2, s.stage3, s.stage4, s.stage5, s.stage6, s.stage7,
                              s.stage8, s.stage9, s.stage10, s.stage11, s.stage12, s.stage13,
                              s.stage14, s.stage15, s.stage16, s.stage17, s.stage18, s.stage19,
                              s.stage20, s.stageEvent1, s.stageEvent2, s.stageEvent3,
                              s.stageEvent4, s.stageEvent5);
      }));

  QuestData quests = SaveDefaults::quests();
  // Index 59 is the last of the 60 progress entries; losing the tail of the array would show.
  quests.progress[59] = 1;
  quests.other[13] = 40;
  cases.push_back(fileCase<QuestData>("/quest.wps", SaveSystem::LoadQuest, SaveDefaults::quests, quests,
                                      [](const QuestData& q) { SaveSystem::SaveQuest(q.progress, q.other); }));

  QuestEventData boards = SaveDefaults::prizeBoards();
  // Only two of the five boards change, so mixing up the arrays in the call makes the comparison
  // fail.
  boards.event1[9] = 1;
  boards.event2[0] = 1;
  cases.push_back(fileCase<QuestEventData>(
      "/questEvent.wps", SaveSystem::LoadQuestEvent, SaveDefaults::prizeBoards, boards,
      [](const QuestEventData& e) {
        SaveSystem::SaveEventQuest(e.event1, e.event2, e.event3, e.event4, e.event5);
      }));

  cases.push_back(fileCase<RewardData>(
      "/reward.wps", SaveSystem::LoadReward, SaveDefaults::loginCalendar,
      RewardData{.getLogin1 = 2, .getLogin2 = 2, .getLogin3 = 1}, [](const RewardData& r) {
        SaveSystem::SaveReward(r.getLogin1, r.getLogin2, r.getLogin3, r.getLogin4, r.getLogin5,
                               r.getLogin6, r.getLogin7);
      }));

  CodeData codes = SaveDefaults::codes();
  codes.code1[0] = "WELCOME";
  // The default filler is the text 0, so this checks that an empty string is kept and not turned
  // back into the filler.
  codes.code5[19] = "";
  cases.push_back(fileCase<CodeData>(
      "/code.wps", SaveSystem::LoadCodeReward, SaveDefaults::codes, codes, [](const CodeData& c) {
        SaveSystem::SaveCodeReward(c.code1, c.code2, c.code3, c.code4, c.code5);
      }));

  cases.push_back(fileCase<ConsumeData>(
      "/consume.wps", SaveSystem::LoadConsume, SaveDefaults::consumables,
      ConsumeData{.item1 = 1, .item2 = -2, .item3 = 3, .item9 = 2147483647}, [](const ConsumeData& c) {
        // item9 is set to the largest 32-bit signed value and item2 to a negative one; both must
        // come back exactly.
        SaveSystem::SaveConsumeItem(c.item1, c.item2, c.item3, c.item4, c.item5, c.item6, c.item7,
                                    c.item8, c.item9);
      }));

  // Each file's "other record" is the next file's default.
  std::vector<std::string> defaults = {
      encode(SaveDefaults::newPlayer()), encode(SaveDefaults::starterItems()),
      encode(SaveDefaults::pets()),      encode(SaveDefaults::skills()),
      encode(SaveDefaults::stages()),    encode(SaveDefaults::quests()),
      encode(SaveDefaults::prizeBoards()), encode(SaveDefaults::loginCalendar()),
      encode(SaveDefaults::codes()),     encode(SaveDefaults::consumables())};
  // Needs defaults in the same order as cases. The player case (0) gets the item stream, and the
  // consume case (9) wraps round to index 0 and gets the player stream, so no case receives its
  // own class.
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].otherRecordBytes = defaults[(i + 1) % defaults.size()];
  return cases;
}

TEST_F(SaveFilesTest, TheTableNamesTheTenFilesInLoadOrder) {
  std::vector<FileCase> cases = allFiles();
  auto files = SaveSystem::saveFiles();
  // Stops on a different size, because the loop indexes both lists with the same i.
  ASSERT_EQ(files.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(files[i].name, cases[i].name);
}

TEST_F(SaveFilesTest, FirstLoadWritesTheDefaultAndLaterLoadsReadIt) {
  for (const FileCase& c : allFiles()) {
    SCOPED_TRACE(c.name);
    // Shows that the file comes from the load below. It also means that loading one file does not
    // create those later in the table.
    ASSERT_FALSE(fs::exists(file(c.name)));
    EXPECT_TRUE(c.loadIsDefault());
    ASSERT_TRUE(fs::exists(file(c.name)));
    std::string written = readBytes(file(c.name));
    EXPECT_TRUE(c.loadIsDefault());
    EXPECT_EQ(readBytes(file(c.name)), written);  // a load never rewrites an existing file
  }
  // Only the ten files, no temporary left behind.
  EXPECT_EQ(entries().size(), 10u);
}

TEST_F(SaveFilesTest, SaveWritesExactlyWhatItIsGiven) {
  for (const FileCase& c : allFiles()) {
    SCOPED_TRACE(c.name);
    // No load comes before this in the fresh folder, so a save must also work when its file does
    // not exist yet.
    c.saveChanged();
    EXPECT_TRUE(c.loadIsChanged());
  }
}

// The loaded record is a separate copy: it holds 600 gold after the change, while a new load still
// reads the 100 on disk.
TEST_F(SaveFilesTest, ChangingALoadedRecordWithoutSavingChangesNothing) {
  PlayerData p = SaveSystem::LoadPlayer();
  std::string before = readBytes(file("/player.wps"));
  p.gold += 500;
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, 100);
  EXPECT_EQ(readBytes(file("/player.wps")), before);
}

// Runs every kind of damage against every file. The load must throw; it may neither return a
// record nor replace the bad file with a default.
TEST_F(SaveFilesTest, DamagedFilesGiveOneTypedErrorAndStayUntouched) {
  // A stage stream serves as the base for the truncated case of every file. For the other nine it
  // is also the wrong class, yet Damaged is expected, so a broken stream is reported ahead of a
  // wrong class.
  std::string valid = encode(SaveDefaults::stages());
  struct Damage {
    const char* what;
    std::function<std::string(const FileCase&)> bytes;
    Kind kind;
  };
  const Damage damages[] = {
      {"empty file", [](const FileCase&) { return std::string(); }, Kind::Damaged},
      {"garbage", [](const FileCase&) { return std::string("not a save file at all\n"); }, Kind::Damaged},
      {"truncated stream", [&](const FileCase&) { return valid.substr(0, valid.size() / 2); }, Kind::Damaged},
      {"trailing bytes", [&](const FileCase& c) { return c.otherRecordBytes + "x"; }, Kind::Damaged},
      {"another record", [](const FileCase& c) { return c.otherRecordBytes; }, Kind::WrongRecord},
  };
  for (const FileCase& c : allFiles()) {
    for (const Damage& d : damages) {
      SCOPED_TRACE(c.name + ": " + d.what);
      // The trailing-bytes case joins two problems, another record's stream and an extra x, and
      // again Damaged wins. Only the complete, unaltered stream of another class gives
      // WrongRecord.
      std::string bytes = d.bytes(c);
      writeBytes(file(c.name), bytes);
      try {
        c.load();
        // Reached only when the load did not throw; without it a wrongly accepted file would pass
        // unnoticed.
        ADD_FAILURE() << "the load returned a record";
      } catch (const SaveFileError& e) {
        EXPECT_EQ(e.kind(), d.kind);
        EXPECT_EQ(e.file(), c.name);
        EXPECT_EQ(e.path(), file(c.name));
        EXPECT_NE(std::string(e.what()).find(file(c.name).string()), std::string::npos) << e.what();
      }
      // The player's bytes must survive the error, since a default written over them would lose
      // what could still be recovered.
      EXPECT_EQ(readBytes(file(c.name)), bytes);
    }
  }
}

TEST_F(SaveFilesTest, AnUnreadableFileIsAnErrorNotAFreshStart) {
  // A folder where the file should be: it exists but cannot be read as a file.
  fs::create_directories(file("/skill.wps"));
  try {
    SaveSystem::LoadSkill();
    ADD_FAILURE() << "the load returned a record";
  } catch (const SaveFileError& e) {
    EXPECT_EQ(e.kind(), Kind::Unreadable);
    EXPECT_EQ(e.file(), "/skill.wps");
  }
  EXPECT_TRUE(fs::is_directory(file("/skill.wps")));
}

// Each step fails in turn before the new file has taken the old one's place, so the old bytes must
// still be there. DirSync is not in the list: by then the rename is done and the new content is in
// place.
TEST_F(SaveFilesTest, AFailedSaveLeavesTheOldFileLoadable) {
  const vel::WriteStep steps[] = {vel::WriteStep::Open, vel::WriteStep::Write, vel::WriteStep::Fsync,
                                  vel::WriteStep::Rename};
  for (const FileCase& c : allFiles()) {
    c.load();  // the default is on disk
    for (vel::WriteStep step : steps) {
      SCOPED_TRACE(c.name + " step " + std::to_string(static_cast<int>(step)));
      std::string before = readBytes(file(c.name));
      // Returning true makes the write fail at that step; the other steps go on normally.
      vel::setWriteFaultHook([step](const fs::path&, vel::WriteStep s) { return s == step; });
      // The inner try checks the details and throws again, so that EXPECT_THROW still sees the
      // exception and fails if there was none.
      EXPECT_THROW(
          {
            try {
              c.saveChanged();
            } catch (const SaveFileError& e) {
              EXPECT_EQ(e.kind(), Kind::WriteFailed);
              EXPECT_EQ(e.file(), c.name);
              EXPECT_EQ(e.path(), file(c.name));
              throw;
            }
          },
          SaveFileError);
      // Disarmed before the checks below, so that they run without injected faults.
      vel::setWriteFaultHook(nullptr);
      EXPECT_EQ(readBytes(file(c.name)), before);
      EXPECT_TRUE(c.loadIsDefault());
    }
  }
  // Forty failed saves must leave no temporary file beside the ten save files.
  EXPECT_EQ(entries().size(), 10u);
}

// A first load has to write its default. If that fails, the caller gets an error and not an
// unsaved record, and no file appears under the final name.
TEST_F(SaveFilesTest, AFailedWriteOfADefaultIsAnError) {
  vel::setWriteFaultHook([](const fs::path&, vel::WriteStep s) { return s == vel::WriteStep::Rename; });
  for (const FileCase& c : allFiles()) {
    SCOPED_TRACE(c.name);
    try {
      c.load();
      ADD_FAILURE() << "the load returned a record";
    } catch (const SaveFileError& e) {
      EXPECT_EQ(e.kind(), Kind::WriteFailed);
    }
    EXPECT_FALSE(fs::exists(file(c.name)));
  }
  // Without its player file the first run is not done: the next load runs it again.
  vel::setWriteFaultHook(nullptr);
  // The failed player load may already have set the keys. Clearing them means the value checked
  // below can only come from the second attempt.
  vel::prefs().deleteAll();
  SaveSystem::LoadPlayer();
  EXPECT_EQ(vel::prefs().getInt("music_enable"), 1);
}

// ---- first run ----

TEST_F(SaveFilesTest, FirstRunSetsTheFourKeysOnce) {
  const char* keys[] = {"music_enable", "sound_enable", "playstoreSigned", "nextR"};
  // Other files' first loads are no first run.
  SaveSystem::LoadItemOwn();
  SaveSystem::LoadConsume();
  // Both loads above created their files, yet no key exists: only the player file's first load
  // counts as the first run.
  for (const char* k : keys) EXPECT_FALSE(vel::prefs().hasKey(k)) << k;

  EXPECT_EQ(SaveSystem::LoadPlayer(), SaveDefaults::newPlayer());
  EXPECT_EQ(vel::prefs().getInt("music_enable"), 1);
  EXPECT_EQ(vel::prefs().getInt("sound_enable"), 1);
  EXPECT_EQ(vel::prefs().getInt("playstoreSigned"), 1);
  EXPECT_EQ(vel::prefs().getString("nextR"), "03/04/2024 23:30:05");  // seven days on, leap year

  // Clears the keys but keeps the player file. The next load does not set them again, so it is the
  // missing player file that marks a first run, not the missing keys.
  vel::prefs().deleteAll();
  SaveSystem::LoadPlayer();
  for (const char* k : keys) EXPECT_FALSE(vel::prefs().hasKey(k)) << k;
}

// A first run that fails part way (as a crash would stop it) and the start after it,
// with the preference store kept in the data directory as the game keeps it.
TEST_F(SaveFilesTest, AFirstRunStoppedAtAnyWriteGivesTheNextStartItsCompleteSettings) {
  // One interrupted first run: the file and the step at which its write fails, and whether
  // player.wps exists afterwards.
  struct Case {
    const char* what;
    std::string failingFile;  // the write that fails
    vel::WriteStep step;
    bool playerWritten;      // whether the player file is in place after the failure
  };
  // Listed in the order the writes happen. In the last case the load throws although the player
  // file is already in place, so the next start is no first run and will not set the keys. They
  // are complete only because the settings were saved before the player file.
  const Case cases[] = {
      {"the settings cannot be saved", "preferences.txt", vel::WriteStep::Open, false},
      {"the settings are saved, the player file is not", "player.wps", vel::WriteStep::Open, false},
      {"the player file is not put in place", "player.wps", vel::WriteStep::Rename, false},
      {"the player file is in place, its folder not synced", "player.wps", vel::WriteStep::DirSync, true},
  };
  const fs::path prefsFile = dir_ / "preferences.txt";
  // Closing and reopening drops what the store held in memory, so that each start sees only what
  // reached the disk.
  auto start = [&] {  // a new process: the store as the file holds it
    vel::prefs().close();
    const vel::Status st = vel::prefs().open(prefsFile);
    ASSERT_TRUE(st.ok()) << st.error().message;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files go, so that each case begins as a true first run.
    fs::remove(file("/player.wps"));
    fs::remove(prefsFile);
    start();
    // Matches file name and step together, so the other file's writes and the earlier steps of the
    // same file still succeed.
    vel::setWriteFaultHook([&c](const fs::path& p, vel::WriteStep s) {
      return p.filename() == c.failingFile && s == c.step;
    });
    EXPECT_THROW(SaveSystem::LoadPlayer(), SaveFileError);
    vel::setWriteFaultHook(nullptr);
    EXPECT_EQ(fs::exists(file("/player.wps")), c.playerWritten);

    start();
    EXPECT_EQ(SaveSystem::LoadPlayer(), SaveDefaults::newPlayer());
    // Keys set during the second start are written out here, because the reopening that follows
    // reads them from the file.
    ASSERT_TRUE(vel::prefs().save().ok());
    start();
    EXPECT_EQ(vel::prefs().getInt("music_enable"), 1);
    EXPECT_EQ(vel::prefs().getInt("sound_enable"), 1);
    EXPECT_EQ(vel::prefs().getInt("playstoreSigned"), 1);
    EXPECT_EQ(vel::prefs().getString("nextR"), "03/04/2024 23:30:05");
  }
}

TEST_F(SaveFilesTest, AFirstRunWhoseSettingsCannotBeSavedWritesNoPlayerFile) {
  vel::prefs().close();
  const vel::Status st = vel::prefs().open(dir_ / "preferences.txt");
  ASSERT_TRUE(st.ok()) << st.error().message;
  // Fails every step for the preference file and leaves player.wps writable, so a missing player
  // file can only come from the order of the two writes.
  vel::setWriteFaultHook([](const fs::path& p, vel::WriteStep) { return p.filename() == "preferences.txt"; });
  try {
    SaveSystem::LoadPlayer();
    ADD_FAILURE() << "the load returned a record";
  } catch (const SaveFileError& e) {
    EXPECT_EQ(e.kind(), Kind::WriteFailed);
    // The error is filed under the player save, the one being loaded, while its text also names
    // the preference file that could not be written.
    EXPECT_EQ(e.file(), "/player.wps");
    EXPECT_NE(std::string(e.what()).find("the new player's settings could not be saved first: "), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find((dir_ / "preferences.txt").string()), std::string::npos) << e.what();
  }
  // Nothing at all remains: no settings, no player file and no temporary, so the next start is
  // again a complete first run.
  EXPECT_EQ(entries(), std::vector<std::string>{});
}

// ---- edge cases ----

TEST_F(SaveFilesTest, StarterInventoryIsTheTwoEquippedWoodenItems) {
  // On an empty folder this load goes through the default, so the list compared below is what a
  // new player receives.
  std::vector<ItemOwn> items = SaveSystem::LoadItemOwn().itemOwn;
  std::vector<ItemOwn> expect = {woodenShield(),
                                 ItemOwn{.id = 1,
                                         .itemId = 4,
                                         .type = "ball",
                                         .name = "Wooden Ball",
                                         .desc = "Ball made by wood.",
                                         .grade = "1",
                                         .atkup = 1,
                                         .price = 1000,
                                         .costType = "gold",
                                         .effect = "-",
                                         .isEquip = true}};
  EXPECT_EQ(items, expect);
}

TEST_F(SaveFilesTest, DefaultsOfTheOtherFiles) {
  PetData pets = SaveSystem::LoadPetOwn();
  ASSERT_EQ(pets.petOwn.size(), 6u);
  for (std::size_t i = 0; i < pets.petOwn.size(); ++i) {
    // Each pet's id equals its position, from 0 to 5.
    EXPECT_EQ(pets.petOwn[i].id, static_cast<int32_t>(i));
    EXPECT_FALSE(pets.petOwn[i].isOwn);
    EXPECT_FALSE(pets.petOwn[i].isEquip);
  }
  CodeData codes = SaveSystem::LoadCodeReward();
  // Pointers let one loop visit the five arrays without copying them.
  for (const auto* a : {&codes.code1, &codes.code2, &codes.code3, &codes.code4, &codes.code5}) {
    EXPECT_EQ(*a, std::vector<std::string>(20, "0"));
  }
  // The first day is set to 1 at the start, and the other days keep the record's defaults.
  EXPECT_EQ(SaveSystem::LoadReward(), RewardData{.getLogin1 = 1});
  QuestData q = SaveSystem::LoadQuest();
  EXPECT_EQ(q.progress, std::vector<int32_t>(60, 0));
  EXPECT_EQ(q.other, std::vector<int32_t>(20, 0));
  StageData s = SaveSystem::LoadStage();
  EXPECT_EQ(s.stageEvent5, std::vector<int32_t>(20, 0));
}

// An existing file with no items differs from a missing file: the starter items must not come back
// once the list has been saved empty.
TEST_F(SaveFilesTest, AnEmptyOwnedListStaysEmpty) {
  SaveSystem::SaveItem({});
  EXPECT_TRUE(SaveSystem::LoadItemOwn().itemOwn.empty());
}

TEST_F(SaveFilesTest, ShortArraysOnDiskArePaddedWhenRead) {
  vel::nrbf::RecordBuilder b("QuestData");
  // One array is too short and one too long: progress has 2 of 60 entries and is padded with
  // zeros, while other has 22, more than its usual 20, and is kept whole.
  b.int32Array("progress", {1, 1}).int32Array("other", std::vector<int32_t>(22, 3));
  writeBytes(file("/quest.wps"), vel::nrbf::writeNrbf(b.build()));
  std::string before = readBytes(file("/quest.wps"));
  QuestData q = SaveSystem::LoadQuest();
  ASSERT_EQ(q.progress.size(), 60u);
  EXPECT_EQ(q.progress[1], 1);
  EXPECT_EQ(q.progress[2], 0);
  EXPECT_EQ(q.other, std::vector<int32_t>(22, 3));
  EXPECT_EQ(readBytes(file("/quest.wps")), before);  // reading pads the record, not the file
}

// ---- the platform serialiser's own streams ----

class PlatformStreams : public SaveFilesTest {
 protected:
  // Copies a stored stream into the data directory under the name the load expects. Overwriting is
  // needed because several item fixtures take the place of /item.wps one after another.
  void useFixture(const char* fixture, std::string_view as) {
    fs::path src = fs::path(VELLICOR_SOURCE_DIR) / "tests/engine/nrbf/data" / fixture;
    ASSERT_TRUE(fs::exists(src)) << src;
    fs::copy_file(src, file(as), fs::copy_options::overwrite_existing);
  }
};

TEST_F(PlatformStreams, LoadIntoTheRecords) {
  useFixture("player.wps", "/player.wps");
  EXPECT_EQ(SaveSystem::LoadPlayer(), (PlayerData{.exp = 1234,
                                                  .hp = 20,
                                                  .atk = 3,
                                                  .def = 1,
                                                  .spd = 2,
                                                  .totalPoint = 5,
                                                  .remainingPoint = 1,
                                                  .gold = 100,
                                                  .gem = -7,
                                                  .energy = 20,
                                                  .maxSlot = 60,
                                                  .isFreeAds = true}));
  EXPECT_FALSE(vel::prefs().hasKey("music_enable"));  // not a first run

  useFixture("item.wps", "/item.wps");
  std::vector<ItemOwn> items = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(items.size(), 3u);  // capacity 4: the null past _size is no item
  EXPECT_EQ(items[0].type, "shield");
  EXPECT_EQ(items[0].costType, items[1].costType);  // one shared string object
  EXPECT_EQ(items[1].costType, "gold");
  EXPECT_EQ(items[1].desc, "");  // a null string
  // The name ends in a two-byte and a three-byte UTF-8 sequence, so string lengths must be counted
  // in bytes for the text to arrive whole.
  EXPECT_EQ(items[2].name, "Slime Soul \xc3\xa9\xe6\xbc\xa2");
  EXPECT_EQ(items[2].effect, "Set Slime\nHP +10\nATK +2");
  EXPECT_EQ(items[2].plusStat, 3);

  useFixture("item_spare.wps", "/item.wps");
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 2u);
  useFixture("item_emptied.wps", "/item.wps");
  // A stream whose list was emptied gives no items, and an existing file does not bring the
  // starter items back.
  EXPECT_TRUE(SaveSystem::LoadItemOwn().itemOwn.empty());
  useFixture("item_same_element.wps", "/item.wps");
  items = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(items.size(), 2u);
  // Both slots refer to the same object in the stream, so the loaded items are equal at first.
  EXPECT_EQ(items[0], items[1]);
  items[0].name = "changed";  // two independent records
  EXPECT_EQ(items[1].name, "Twin");

  useFixture("pet.wps", "/pet.wps");
  PetData pets = SaveSystem::LoadPetOwn();
  ASSERT_EQ(pets.petOwn.size(), 6u);
  EXPECT_TRUE(pets.petOwn[2].isEquip);
  EXPECT_EQ(pets.petOwn[2].currentExp, 77);
  // The last material of the last pet, so a shift anywhere earlier in the list would show here.
  EXPECT_EQ(pets.petOwn[5].material4, 83);

  useFixture("skill.wps", "/skill.wps");
  EXPECT_EQ(SaveSystem::LoadSkill(),
            (SkillData{.skillHP1 = 1, .skillATK2 = 2, .skillDEF3 = 3, .skillSPD4 = 4, .skillSPD5 = 5}));

  useFixture("stage.wps", "/stage.wps");
  StageData stages = SaveSystem::LoadStage();
  EXPECT_EQ(stages.stage1[0], 3);
  EXPECT_EQ(stages.stage1[19], 1);
  EXPECT_EQ(stages.stage2, stages.stage1);  // one shared array, read into two
  EXPECT_EQ(stages.stageEvent5[4], 3);

  useFixture("quest.wps", "/quest.wps");
  QuestData quest = SaveSystem::LoadQuest();
  EXPECT_EQ(quest.progress[59], 1);
  // Checks the end of the first array and the start of the second, where a wrong length would be
  // noticed.
  EXPECT_EQ(quest.other[0], 12345);

  useFixture("questEvent.wps", "/questEvent.wps");
  EXPECT_EQ(SaveSystem::LoadQuestEvent().event1[9], 1);

  useFixture("reward.wps", "/reward.wps");
  EXPECT_EQ(SaveSystem::LoadReward(), (RewardData{.getLogin1 = 2, .getLogin2 = 1}));

  useFixture("code.wps", "/code.wps");
  CodeData codes = SaveSystem::LoadCodeReward();
  EXPECT_EQ(codes.code1[0], "WELCOME");
  EXPECT_EQ(codes.code1[1], "0");
  // A null slot becomes an empty string, while the slots after it keep their positions: index 6 is
  // the filler 0 again.
  EXPECT_EQ(codes.code2[3], "");  // null slots
  EXPECT_EQ(codes.code2[6], "0");
  EXPECT_EQ(codes.code5, codes.code4);

  useFixture("consume.wps", "/consume.wps");
  // Items not named must equal the record's defaults, and item9 carries the largest 32-bit signed
  // value through the platform's own encoding.
  EXPECT_EQ(SaveSystem::LoadConsume(), (ConsumeData{.item1 = 3, .item2 = 250, .item9 = 2147483647}));
}

}  // namespace
