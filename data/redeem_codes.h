#pragma once
// Redeem codes: the tables of codes a screen accepts, kept as data files in the asset
// folder, and the check of a typed code against a table and the codes already
// redeemed (CodeData in "/code.wps"). The title and the world map's settings popup
// each have their own table; both record their item codes in CodeData.code1, and a
// table's once-per-group rule only looks at its own codes.
//
// A table file has one code a line, four tab-separated columns:
//
//   group <TAB> code <TAB> reward <TAB> value
//   Blaze	KEH01QYE58	item	36
//   -	QUIKVOTH35	gems	200
//
// group: letters and digits, or "-" for a code of no group (gem codes); code: 10
// capital letters and digits, unique in the file; reward: "item" (value: a catalogue
// id) or "gems" (value: how many, above 0). Every item row has a group and every group
// has four codes. Blank lines and lines starting with "#" are skipped.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "engine/base/result.h"

namespace RedeemCodes {

inline constexpr std::string_view kTitleFile = "redeem_codes_title.tsv";
inline constexpr std::string_view kSettingsFile = "redeem_codes_settings.tsv";  // the world map's settings popup
inline constexpr std::size_t kCodeLength = 10;
inline constexpr std::size_t kCodesPerGroup = 4;
// What a CodeData entry holds while it is free.
inline constexpr std::string_view kFreeEntry = "0";

enum class Reward { Item, Gems };

struct Code {
  std::string group;  // "" for a code of no group
  std::string code;   // 10 capital letters and digits
  Reward reward;
  int32_t value;      // the catalogue id (Item) or the number of gems (Gems)
  int line;           // where it stands in its file (1-based)
};

class Table {
 public:
  // Every row checked; the first broken one is an error naming the file and the line.
  static vel::Result<Table> parse(std::string_view text, std::string_view fileName);
  // A missing or unreadable file is an error too.
  static vel::Result<Table> load(const std::filesystem::path& file);

  const std::vector<Code>& codes() const { return codes_; }
  // The row of exactly this code, or null.
  const Code* find(std::string_view code) const;

  // The row that typed text redeems, given the codes recorded so far (CodeData entries,
  // "0" for a free one), or null when it is refused: not a code of this table, already
  // recorded, or of a group of which another code of this table is recorded. The text
  // is taken as codeFromTyped says; recorded entries are compared upper-cased.
  const Code* redeemable(std::string_view typed, std::span<const std::string> recorded) const;

 private:
  std::vector<Code> codes_;
};

// Where a table file of the game lives: the asset folder.
std::filesystem::path tableFile(std::string_view name);

// Typed text as a code: upper-cased by ASCII rules (whatever the locale), and nothing
// when the result is not 10 capital letters and digits. Blanks are not trimmed.
std::optional<std::string> codeFromTyped(std::string_view typed);

// Puts a code into the first free entry; false, leaving the entries as they were,
// when none is free.
bool recordCode(std::vector<std::string>& entries, std::string_view code);

// Records a code in one of the lists of "/code.wps" (CodeData::code1 ...) the same way
// and saves the record; false, writing nothing, when that list has no free entry.
bool saveRecordedCode(std::vector<std::string> CodeData::*list, std::string_view code);

}  // namespace RedeemCodes
