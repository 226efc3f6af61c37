// Save-file serialiser: decode plus a typed walk of the graph (what loading a
// record costs), from bytes in memory and from a file (open, read, decode, close),
// for the 20-integer skill record and a 100-element item list; and the cost of
// just opening and reading the same file, for comparison.
//
// The game's own loads: SaveSystem::LoadItemOwn of a 300-item list and
// SaveSystem::LoadSkill, each from its file in a data directory, beside a bare
// open + read + close of the same file (the ratio of the two is the figure).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/save_files.h"
#include "engine/base/files.h"
#include "engine/nrbf/builder.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/view.h"
#include "engine/nrbf/writer.h"

namespace {

using namespace vel::nrbf;
using vel::Result;

// Makes twenty integer members, skillHP1 to skillSPD5, each holding its own level number, so the
// record's members add up to 4 x (1+2+3+4+5) = 60.
std::string skillBytes() {
  RecordBuilder skill("SkillData");
  for (const char* stat : {"HP", "ATK", "DEF", "SPD"}) {
    for (int i = 1; i <= 5; ++i) skill.int32(std::string("skill") + stat + std::to_string(i), i);
  }
  return writeNrbf(skill.build());
}

// The member names and kinds here must match the lookups in `walkItems`, which asks for all
// fifteen by name. Names repeat after 40 items and types after three, so the list holds many equal
// strings.
std::string itemBytes() {
  std::vector<RecordBuilder> items;
  const char* types[] = {"shield", "ball", "soul"};
  for (int i = 0; i < 100; ++i) {
    RecordBuilder it("ItemOwn");
    it.int32("id", i).int32("itemId", i % 135).string("type", types[i % 3]).string("name", "Item " + std::to_string(i % 40))
        .string("desc", "Made of something.").string("grade", std::to_string(1 + i % 5)).int32("hpup", i).int32("atkup", 1)
        .int32("defup", 2).int32("spdup", 3).int32("price", 1000).string("costType", "gold")
        .string("effect", "Set Slime\nHP +10\nATK +2").boolean("isEquip", i < 4).int32("plusStat", i % 10);
    items.push_back(std::move(it));
  }
  return writeNrbf(RecordBuilder("ItemData").list("itemOwn", "ItemOwn", items).build());
}

// Takes the member names from the decoded record itself, so it follows any change to `skillBytes`
// as long as each member stays an int32. Returning the sum gives the caller something that depends
// on every value read.
std::int64_t walkSkill(const Graph& g) {
  ClassView v = ClassView::root(g).value();
  std::int64_t sum = 0;
  for (const std::string& m : v.record().info->memberNames) sum += v.int32(m).value();
  return sum;
}

// Strings count by their length and the flag as 0 or 1. Item 0 gives 1006 from its integers, 58
// from its strings and 1 for being worn, 1065 in all.
std::int64_t walkItems(const Graph& g) {
  ClassView v = ClassView::root(g).value();
  std::int64_t sum = 0;
  // Named so that the vector outlives the loop; ranging over a reference into a temporary would
  // dangle before C++23.
  Result<std::vector<ClassView>> items = v.list("itemOwn");
  for (const ClassView& it : items.value()) {
    for (const char* m : {"id", "itemId", "hpup", "atkup", "defup", "spdup", "price", "plusStat"}) sum += it.int32(m).value();
    for (const char* m : {"type", "name", "desc", "grade", "costType", "effect"}) sum += static_cast<std::int64_t>(it.string(m).value()->size());
    sum += it.boolean("isEquip").value();
  }
  return sum;
}

// The graph lives inside the loop body, so each pass also pays for destroying it. The bytes are
// built by the caller, before timing starts.
template <std::int64_t (*Walk)(const Graph&)>
void decodeFromMemory(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    ReadResult r = readNrbf(bytes);
    benchmark::DoNotOptimize(Walk(r.value()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The process id keeps two simultaneous runs apart. The caller removes the file once its loop is
// over.
std::filesystem::path benchFile(const char* name, const std::string& bytes) {
  auto p = std::filesystem::temp_directory_path() / ("bench_nrbf_" + std::to_string(::getpid()) + "_" + name);
  if (!vel::writeFileAtomic(p, bytes)) std::abort();
  return p;
}

// `file` is declared before `r`, so the bytes outlive the graph decoded from them; releasing both
// is part of each timed pass.
template <std::int64_t (*Walk)(const Graph&)>
void decodeFromFile(benchmark::State& state, const std::string& bytes, const char* name) {
  auto path = benchFile(name, bytes);
  for (auto _ : state) {
    auto file = vel::readWholeFile(path);
    ReadResult r = readNrbf(file->bytes);
    benchmark::DoNotOptimize(Walk(r.value()));
  }
  std::filesystem::remove(path);
}

// Same file and same read call as `decodeFromFile`, so subtracting this time leaves the cost of
// decoding and walking.
void readFileOnly(benchmark::State& state, const std::string& bytes, const char* name) {
  auto path = benchFile(name, bytes);
  for (auto _ : state) {
    auto file = vel::readWholeFile(path);
    benchmark::DoNotOptimize(file->bytes.data());
  }
  std::filesystem::remove(path);
}

void BM_SkillDecodeFromMemory(benchmark::State& s) { decodeFromMemory<walkSkill>(s, skillBytes()); }
void BM_SkillDecodeFromFile(benchmark::State& s) { decodeFromFile<walkSkill>(s, skillBytes(), "skill.wps"); }
void BM_SkillReadFileOnly(benchmark::State& s) { readFileOnly(s, skillBytes(), "skill.wps"); }
void BM_ItemList100DecodeFromMemory(benchmark::State& s) { decodeFromMemory<walkItems>(s, itemBytes()); }
void BM_ItemList100DecodeFromFile(benchmark::State& s) { decodeFromFile<walkItems>(s, itemBytes(), "item.wps"); }
void BM_ItemList100ReadFileOnly(benchmark::State& s) { readFileOnly(s, itemBytes(), "item.wps"); }
// The graph is decoded once before the loop, so only the writing is timed.
void BM_ItemList100Write(benchmark::State& s) {
  Graph g = readNrbf(itemBytes()).value();
  for (auto _ : s) benchmark::DoNotOptimize(writeNrbf(g));
}

// A data directory holding a 300-item list and a skill record, written by the
// game's own save path; removed at exit.
class SaveDir {
 public:
  SaveDir() : dir_(std::filesystem::temp_directory_path() / ("bench_saves_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    // Has to come before the saves below, so that they land in the directory `file` points into.
    vel::setDataDir(dir_);
    std::vector<ItemOwn> items;
    const std::vector<Item>& catalog = ItemCatalog::items();
    for (int32_t i = 0; i < 300; ++i) {
      // The catalogue is reused from the start when it is shorter than the list, while `i` stays
      // unique: with 100 entries, i = 205 would take entry 5 again. The catalogue must not be
      // empty, or the remainder divides by zero.
      ItemOwn it = ownedItemFrom(catalog[static_cast<std::size_t>(i) % catalog.size()], i);
      it.isEquip = i < 4;
      it.plusStat = i % 10;
      items.push_back(std::move(it));
    }
    SaveSystem::SaveItem(items);
    SaveSystem::SaveSkill(1, 2, 3, 4, 0, 5, 1, 0, 2, 0, 3, 3, 0, 1, 0, 5, 0, 2, 0, 1);
  }
  ~SaveDir() { std::filesystem::remove_all(dir_); }
  std::filesystem::path file(const char* name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

// Built on the first call, so a run filtered to other benchmarks writes no saves. Benchmarks call
// it ahead of their loop to keep that work out of the timing.
const SaveDir& saveDir() {
  static SaveDir d;
  return d;
}

// What any load must pay at least: open, read to the end, close.
void bareRead(benchmark::State& state, const std::filesystem::path& path) {
  // 128 KiB, static to stay off the stack. A larger file takes several reads, and even a small one
  // takes two, since the loop ends on the read that returns nothing.
  static char buffer[1 << 17];
  std::size_t total = 0;
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) total += static_cast<std::size_t>(n);
    ::close(fd);
    benchmark::DoNotOptimize(buffer[0]);
  }
  // `total` already spans all iterations, so it isn't multiplied by their count as in
  // `decodeFromMemory`.
  state.SetBytesProcessed(static_cast<std::int64_t>(total));
}

void BM_LoadItemOwn300FromFile(benchmark::State& s) {
  saveDir();
  std::size_t n = 0;
  for (auto _ : s) n += SaveSystem::LoadItemOwn().itemOwn.size();
  // Checks that the loads returned the full list: 50 iterations must add up to 15,000 items. A
  // short or empty load would otherwise pass for a fast one.
  if (n != 300 * static_cast<std::size_t>(s.iterations())) std::abort();
}
void BM_ItemList300BareRead(benchmark::State& s) { bareRead(s, saveDir().file("item.wps")); }
void BM_LoadSkillFromFile(benchmark::State& s) {
  saveDir();
  std::int64_t sum = 0;
  for (auto _ : s) sum += SaveSystem::LoadSkill().skillSPD1;
  benchmark::DoNotOptimize(sum);
}
void BM_SkillBareRead(benchmark::State& s) { bareRead(s, saveDir().file("skill.wps")); }

// Benchmarks run in the order registered, which puts each game load right before the bare read it
// is compared with.
BENCHMARK(BM_LoadItemOwn300FromFile);
BENCHMARK(BM_ItemList300BareRead);
BENCHMARK(BM_LoadSkillFromFile);
BENCHMARK(BM_SkillBareRead);
BENCHMARK(BM_SkillDecodeFromMemory);
BENCHMARK(BM_SkillDecodeFromFile);
BENCHMARK(BM_SkillReadFileOnly);
BENCHMARK(BM_ItemList100DecodeFromMemory);
BENCHMARK(BM_ItemList100DecodeFromFile);
BENCHMARK(BM_ItemList100ReadFileOnly);
BENCHMARK(BM_ItemList100Write);

}  // namespace
