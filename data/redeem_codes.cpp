/*
 * Reads the table of redeemable codes from tab-separated text, decides whether a typed code can
 * still be claimed, and records claimed codes in CodeData. load passes the file's bytes to parse,
 * which refuses the whole table at the first fault, so a parsed Table has unique codes and
 * complete groups. redeemable only looks, and saveRecordedCode writes without checking for
 * repeats, so redeemable has to be asked first.
 */
#include "data/redeem_codes.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "data/item_catalog.h"
#include "data/save_files.h"
#include "engine/base/event_log.h"
#include "engine/base/files.h"
#include "engine/render/sprite_registry.h"

namespace RedeemCodes {
namespace {

constexpr std::string_view kNoGroup = "-";

// Plain ASCII ranges do not depend on the locale, and a char with a negative value simply fails to
// match.
bool capitalOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool letterOrDigit(char c) { return capitalOrDigit(c) || (c >= 'a' && c <= 'z'); }

bool codeForm(std::string_view s) { return s.size() == kCodeLength && std::all_of(s.begin(), s.end(), capitalOrDigit); }

std::string upperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A whole number written with digits only (no sign, no blanks) that fits.
std::optional<int32_t> wholeNumber(std::string_view s) {
  // The digit test comes first because from_chars would accept a minus sign. Too large a number,
  // such as 2147483648, fails below, and "007" gives 7.
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int32_t out = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return out;
}

// Gives one column more than there are tabs and keeps empty ones, so a doubled tab changes the
// count. The views point into line and must not outlive its text.
std::vector<std::string_view> columns(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (auto at = line.find('\t'); at != std::string_view::npos; at = line.find('\t', start)) {
    out.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  out.push_back(line.substr(start));
  return out;
}

}  // namespace

vel::Result<Table> Table::parse(std::string_view text, std::string_view fileName) {
  auto fail = [&](int line, const std::string& why) {
    return vel::Error{std::string(fileName) + " line " + std::to_string(line) + ": " + why};
  };
  Table out;
  struct GroupSeen {
    int firstLine;
    std::size_t count;
  };
  std::map<std::string, GroupSeen, std::less<>> groups;
  int lineNo = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    ++lineNo;
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // May step one past the end of the text, which ends the loop, so a final newline adds no extra
    // line.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    const auto cols = columns(line);
    if (cols.size() != 4) return fail(lineNo, "expected 4 tab-separated columns: group, code, reward, value");
    const std::string_view group = cols[0], code = cols[1], reward = cols[2], value = cols[3];
    if (group != kNoGroup && (group.empty() || !std::all_of(group.begin(), group.end(), letterOrDigit)))
      return fail(lineNo, "a group is letters and digits, or \"-\" for none");
    if (!codeForm(code)) return fail(lineNo, "a code is 10 capital letters and digits");
    // Searches the rows accepted so far, whose stored line numbers let the message point to the
    // first use.
    if (const Code* first = out.find(code))
      return fail(lineNo, "code " + std::string(code) + " again (first on line " + std::to_string(first->line) + ")");
    const auto number = wholeNumber(value);
    // From here on an empty group means no group; the "-" stays behind in the text.
    Code row{group == kNoGroup ? std::string() : std::string(group), std::string(code), Reward::Item, 0, lineNo};
    if (reward == "item") {
      if (!number || !ItemCatalog::find(*number)) return fail(lineNo, "no catalogue item with id \"" + std::string(value) + "\"");
      if (row.group.empty()) return fail(lineNo, "an item code needs a group");
    } else if (reward == "gems") {
      if (!number || *number <= 0) return fail(lineNo, "gems must be a whole number above 0");
      row.reward = Reward::Gems;
    } else {
      return fail(lineNo, "the reward is \"item\" or \"gems\"");
    }
    // Both reward branches have already returned if number is empty, so it can be read here.
    row.value = *number;
    if (!row.group.empty()) {
      // Only a group's first row inserts, so firstLine stays at that row while the count grows.
      auto [it, added] = groups.try_emplace(row.group, GroupSeen{lineNo, 0});
      ++it->second.count;
    }
    out.codes_.push_back(std::move(row));
  }
  if (out.codes_.empty()) return vel::Error{std::string(fileName) + ": holds no codes"};
  // Group sizes can be judged only after the last row, since the rows of a group may lie apart.
  for (const auto& [name, seen] : groups)
    if (seen.count != kCodesPerGroup)
      return fail(seen.firstLine, "group " + name + " has " + std::to_string(seen.count) + " codes, not " +
                                      std::to_string(kCodesPerGroup));
  return out;
}

vel::Result<Table> Table::load(const std::filesystem::path& file) {
  auto read = vel::readWholeFile(file, 1u << 20);
  if (!read) return read.error();
  // A file that is not there comes back as a successful read with exists false, so it needs its
  // own test.
  if (!read->exists) return vel::Error{file.string() + ": missing"};
  return parse(read->bytes, file.string());
}

const Code* Table::find(std::string_view code) const {
  auto it = std::find_if(codes_.begin(), codes_.end(), [&](const Code& c) { return c.code == code; });
  return it == codes_.end() ? nullptr : &*it;
}

// Gives nullptr for a malformed, unknown or already used code, and for one whose group has a used
// code: if A and B share a group, a recorded A blocks B.
const Code* Table::redeemable(std::string_view typed, std::span<const std::string> recorded) const {
  const auto code = codeFromTyped(typed);
  const Code* row = code ? find(*code) : nullptr;
  if (!row) return nullptr;
  for (const std::string& entry : recorded) {
    if (entry == kFreeEntry) continue;
    const std::string used = upperAscii(entry);
    if (used == row->code) return nullptr;
    // A code without a group is blocked only by itself. A recorded code that the table does not
    // hold blocks no group.
    const Code* other = row->group.empty() ? nullptr : find(used);
    if (other && other->group == row->group) return nullptr;
  }
  return row;
}

std::filesystem::path tableFile(std::string_view name) { return vel::assetDir() / name; }

// Lower case is accepted, but nothing is trimmed: ten characters and a trailing space make eleven
// and fail.
std::optional<std::string> codeFromTyped(std::string_view typed) {
  if (typed.size() != kCodeLength) return std::nullopt;
  std::string code = upperAscii(typed);
  if (!codeForm(code)) return std::nullopt;
  return code;
}

// Takes the first free slot. A full list is left as it was and gives false.
bool recordCode(std::vector<std::string>& entries, std::string_view code) {
  auto free = std::find(entries.begin(), entries.end(), kFreeEntry);
  if (free == entries.end()) return false;
  *free = std::string(code);
  return true;
}

// Loads the whole record, changes the chosen list and saves it all, so the other lists keep their
// contents. When the list is full, nothing is saved or logged.
bool saveRecordedCode(std::vector<std::string> CodeData::*list, std::string_view code) {
  CodeData data = SaveSystem::LoadCodeReward();
  if (!recordCode(data.*list, code)) return false;
  SaveSystem::saveRecord(data);
  // A code is claimed once in a player's life: the run's checks hold it to that.
  if (vel::eventLogActive()) vel::logEvent("claim", {"code " + std::string(code)});
  return true;
}

}  // namespace RedeemCodes
