#pragma once
// Our battle content: the scene geometry, the field templates (effects, pickups, shots,
// volleys, the pet shot, chests and seasonal bricks, monsters, bosses) and the 505 brick
// layouts, kept as text files in assets/battle/ (written by tools/standin_content, format
// in content_text.h, one kind a line, see content_reader.cpp for every kind's fields).
//
// The game loads them once, on first use (battleContent()), and registers a template per
// path: the layouts under the level tables' paths, everything else under our own paths
// (content_paths.h). A damaged file is a broken build: a vel::FatalError naming the file
// and line, before any battle starts.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "playfield/content_records.h"

namespace playfield {

struct BattleContent {
  SceneGeometry geometry;
  std::vector<EffectRecord> effects;
  std::vector<PickupRecord> pickups;
  std::vector<PetShotRecord> petShots;
  std::vector<ShotRecord> shots;
  std::vector<VolleyRecord> volleys;
  std::vector<BrickRecord> brickKinds;      // the look of each brick id (path empty, position 0)
  std::vector<BrickKit> brickKits;
  std::vector<BrickRecord> fieldBricks;     // chests, gift box, eggs, seasonal objects
  std::vector<MonsterKit> monsterKits;
  std::vector<MonsterRecord> monsters;      // monster, rare and seasonal templates
  std::vector<BossRecord> bosses;
  std::vector<LayoutRecord> layouts;

  const EffectRecord* findEffect(std::string_view path) const;
  const PickupRecord* findPickup(std::string_view path) const;
  const PetShotRecord* findPetShot(std::string_view path) const;
  const ShotRecord* findShot(std::string_view path) const;
  const VolleyRecord* findVolley(std::string_view path) const;
  const BrickRecord* findBrickKind(std::string_view brickID) const;
  const BrickRecord* findFieldBrick(std::string_view path) const;
  const MonsterRecord* findMonster(std::string_view path) const;
  const BossRecord* findBoss(std::string_view path) const;
  const LayoutRecord* findLayout(std::string_view path) const;
  // Whether a template is registered for this path by the content.
  bool hasTemplate(std::string_view path) const;
  // Every template path of the content, in file order.
  std::vector<std::string> templatePaths() const;
  bool operator==(const BattleContent&) const = default;
};

// One content file: its name inside assets/battle/ and its text.
struct ContentFile {
  std::string name;
  std::string text;
};

// The content files, in the order they are read (a file may use what earlier ones define).
const std::vector<std::string>& contentFileNames();

// Reads the files (in contentFileNames() order). The first fault (a malformed line, an
// unknown kind or field, a bad number, a duplicate path, a reference to something not
// defined) is the error, "file:line: what".
vel::Result<BattleContent> parseContent(const std::vector<ContentFile>& files);
vel::Result<BattleContent> loadContent(const std::filesystem::path& dir);
// The files' text for the records (what the generator writes).
std::vector<ContentFile> writeContent(const BattleContent& content);

// Registers a template per path of the content (replacing what was registered there).
void registerContent(std::shared_ptr<const BattleContent> content);

// Loads the content files of dir and registers their templates; throws vel::FatalError
// naming the file and line when they cannot be read, and then registers nothing.
std::shared_ptr<const BattleContent> loadAndRegisterContent(const std::filesystem::path& dir);

// The game's content, loaded from vel::assetDir()/battle and registered on first use.
// Throws vel::FatalError naming the file and line when it cannot be read.
const BattleContent& battleContent();

}  // namespace playfield
