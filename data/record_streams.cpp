#include "data/record_streams.h"

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/nrbf/builder.h"
#include "engine/nrbf/view.h"

using vel::Error;
using vel::Result;
using vel::nrbf::ClassView;
using vel::nrbf::Graph;
using vel::nrbf::RecordBuilder;

namespace {

// Lengths the screens index the arrays with; shorter arrays are padded on reading.
constexpr std::size_t kStageLength = 20;
constexpr std::size_t kProgressLength = 60;
constexpr std::size_t kOtherLength = 20;
constexpr std::size_t kPrizeBoardLength = 10;
constexpr std::size_t kCodeLength = 20;
constexpr const char* kFreeCode = "0";

template <class R>
struct IntArray {
  std::vector<int32_t> R::*ptr;
  std::size_t padTo;
};

template <class R>
struct TextArray {
  std::vector<std::string> R::*ptr;
  std::size_t padTo;
  const char* pad;
};

template <class R>
using FieldPtr = std::variant<int32_t R::*, bool R::*, std::string R::*, IntArray<R>, TextArray<R>>;

template <class R>
struct Field {
  const char* name;
  FieldPtr<R> ptr;
};

#define F(R, f) Field<R>{#f, &R::f}
#define FA(R, f, n) Field<R>{#f, IntArray<R>{&R::f, n}}
#define FT(R, f, n, pad) Field<R>{#f, TextArray<R>{&R::f, n, pad}}

const Field<PlayerData> kPlayerFields[] = {
    F(PlayerData, exp),        F(PlayerData, hp),        F(PlayerData, atk),
    F(PlayerData, def),        F(PlayerData, spd),       F(PlayerData, totalPoint),
    F(PlayerData, remainingPoint), F(PlayerData, gold),  F(PlayerData, gem),
    F(PlayerData, energy),     F(PlayerData, maxSlot),   F(PlayerData, isFreeAds),
    F(PlayerData, isFreeEnergy),
};

const Field<ItemOwn> kItemOwnFields[] = {
    F(ItemOwn, id),     F(ItemOwn, itemId), F(ItemOwn, type),     F(ItemOwn, name),
    F(ItemOwn, desc),   F(ItemOwn, grade),  F(ItemOwn, hpup),     F(ItemOwn, atkup),
    F(ItemOwn, defup),  F(ItemOwn, spdup),  F(ItemOwn, price),    F(ItemOwn, costType),
    F(ItemOwn, effect), F(ItemOwn, isEquip), F(ItemOwn, plusStat),
};

const Field<PetOwn> kPetOwnFields[] = {
    F(PetOwn, id),        F(PetOwn, name),      F(PetOwn, desc),      F(PetOwn, grade),
    F(PetOwn, baseHp),    F(PetOwn, baseAtk),   F(PetOwn, baseDef),   F(PetOwn, baseSpd),
    F(PetOwn, currentExp), F(PetOwn, isOwn),    F(PetOwn, isEquip),   F(PetOwn, plusStat),
    F(PetOwn, material1), F(PetOwn, material2), F(PetOwn, material3), F(PetOwn, material4),
};

const Field<SkillData> kSkillFields[] = {
    F(SkillData, skillHP1),  F(SkillData, skillHP2),  F(SkillData, skillHP3),
    F(SkillData, skillHP4),  F(SkillData, skillHP5),  F(SkillData, skillATK1),
    F(SkillData, skillATK2), F(SkillData, skillATK3), F(SkillData, skillATK4),
    F(SkillData, skillATK5), F(SkillData, skillDEF1), F(SkillData, skillDEF2),
    F(SkillData, skillDEF3), F(SkillData, skillDEF4), F(SkillData, skillDEF5),
    F(SkillData, skillSPD1), F(SkillData, skillSPD2), F(SkillData, skillSPD3),
    F(SkillData, skillSPD4), F(SkillData, skillSPD5),
};

const Field<StageData> kStageFields[] = {
    FA(StageData, stage1, kStageLength),      FA(StageData, stage2, kStageLength),
    FA(StageData, stage3, kStageLength),      FA(StageData, stage4, kStageLength),
    FA(StageData, stage5, kStageLength),      FA(StageData, stage6, kStageLength),
    FA(StageData, stage7, kStageLength),      FA(StageData, stage8, kStageLength),
    FA(StageData, stage9, kStageLength),      FA(StageData, stage10, kStageLength),
    FA(StageData, stage11, kStageLength),     FA(StageData, stage12, kStageLength),
    FA(StageData, stage13, kStageLength),     FA(StageData, stage14, kStageLength),
    FA(StageData, stage15, kStageLength),     FA(StageData, stage16, kStageLength),
    FA(StageData, stage17, kStageLength),     FA(StageData, stage18, kStageLength),
    FA(StageData, stage19, kStageLength),     FA(StageData, stage20, kStageLength),
    FA(StageData, stageEvent1, kStageLength), FA(StageData, stageEvent2, kStageLength),
    FA(StageData, stageEvent3, kStageLength), FA(StageData, stageEvent4, kStageLength),
    FA(StageData, stageEvent5, kStageLength),
};

const Field<QuestData> kQuestFields[] = {
    FA(QuestData, progress, kProgressLength),
    FA(QuestData, other, kOtherLength),
};

const Field<QuestEventData> kQuestEventFields[] = {
    FA(QuestEventData, event1, kPrizeBoardLength), FA(QuestEventData, event2, kPrizeBoardLength),
    FA(QuestEventData, event3, kPrizeBoardLength), FA(QuestEventData, event4, kPrizeBoardLength),
    FA(QuestEventData, event5, kPrizeBoardLength),
};

const Field<RewardData> kRewardFields[] = {
    F(RewardData, getLogin1), F(RewardData, getLogin2), F(RewardData, getLogin3),
    F(RewardData, getLogin4), F(RewardData, getLogin5), F(RewardData, getLogin6),
    F(RewardData, getLogin7),
};

const Field<CodeData> kCodeFields[] = {
    FT(CodeData, code1, kCodeLength, kFreeCode), FT(CodeData, code2, kCodeLength, kFreeCode),
    FT(CodeData, code3, kCodeLength, kFreeCode), FT(CodeData, code4, kCodeLength, kFreeCode),
    FT(CodeData, code5, kCodeLength, kFreeCode),
};

const Field<ConsumeData> kConsumeFields[] = {
    F(ConsumeData, item1), F(ConsumeData, item2), F(ConsumeData, item3),
    F(ConsumeData, item4), F(ConsumeData, item5), F(ConsumeData, item6),
    F(ConsumeData, item7), F(ConsumeData, item8), F(ConsumeData, item9),
};

#undef F
#undef FA
#undef FT

template <class... Ts>
struct Overload : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overload(Ts...) -> Overload<Ts...>;

// ---- writing ----

template <class R>
void writeFields(RecordBuilder& b, std::span<const Field<R>> fields, const R& r) {
  for (const Field<R>& f : fields) {
    std::visit(Overload{
                   [&](int32_t R::*p) { b.int32(f.name, r.*p); },
                   [&](bool R::*p) { b.boolean(f.name, r.*p); },
                   [&](std::string R::*p) { b.string(f.name, r.*p); },
                   [&](const IntArray<R>& a) { b.int32Array(f.name, r.*(a.ptr)); },
                   [&](const TextArray<R>& a) {
                     const std::vector<std::string>& texts = r.*(a.ptr);
                     b.stringArray(f.name, std::vector<std::optional<std::string>>(texts.begin(), texts.end()));
                   },
               },
               f.ptr);
  }
}

template <class R>
RecordBuilder buildRecord(std::string_view className, std::span<const Field<R>> fields, const R& r) {
  RecordBuilder b{std::string(className)};
  writeFields(b, fields, r);
  return b;
}

template <class E>
RecordBuilder buildListRecord(std::string_view className, std::string_view member,
                              std::string_view elementClass, std::span<const Field<E>> fields,
                              const std::vector<E>& elements) {
  std::vector<RecordBuilder> built;
  built.reserve(elements.size());
  for (const E& e : elements) built.push_back(buildRecord(elementClass, fields, e));
  RecordBuilder b{std::string(className)};
  b.list(std::string(member), std::string(elementClass), std::move(built));
  return b;
}

// ---- reading ----

// A missing array member (absent or null) reads as empty and is then padded.
bool arrayMissing(const ClassView& v, const char* name) {
  const vel::nrbf::Value* x = v.value(name);
  return x == nullptr || x->isNull();
}

template <class R>
vel::Status readFields(const ClassView& v, std::span<const Field<R>> fields, R& r) {
  for (const Field<R>& f : fields) {
    vel::Status s = std::visit(
        Overload{
            [&](int32_t R::*p) -> vel::Status {
              auto x = v.int32(f.name);
              if (!x) return x.error();
              r.*p = x.value();
              return {};
            },
            [&](bool R::*p) -> vel::Status {
              auto x = v.boolean(f.name);
              if (!x) return x.error();
              r.*p = x.value();
              return {};
            },
            [&](std::string R::*p) -> vel::Status {
              auto x = v.string(f.name);
              if (!x) return x.error();
              r.*p = x.value().value_or(std::string());
              return {};
            },
            [&](const IntArray<R>& a) -> vel::Status {
              std::vector<int32_t>& out = r.*(a.ptr);
              out.clear();
              if (!arrayMissing(v, f.name)) {
                auto x = v.int32Array(f.name);
                if (!x) return x.error();
                out = std::move(x.value());
              }
              if (out.size() < a.padTo) out.resize(a.padTo, 0);
              return {};
            },
            [&](const TextArray<R>& a) -> vel::Status {
              std::vector<std::string>& out = r.*(a.ptr);
              out.clear();
              if (!arrayMissing(v, f.name)) {
                auto x = v.stringArray(f.name);
                if (!x) return x.error();
                out.reserve(x.value().size());
                for (auto& s : x.value()) out.push_back(s.value_or(std::string()));
              }
              if (out.size() < a.padTo) out.resize(a.padTo, a.pad);
              return {};
            },
        },
        f.ptr);
    if (!s) return s;
  }
  return {};
}

Result<ClassView> rootOf(const Graph& g, std::string_view className) {
  auto root = ClassView::root(g);
  if (!root) return root.error();
  if (root.value().name() != className) {
    return Error{"the root object is a " + root.value().name() + ", not a " + std::string(className)};
  }
  return root;
}

template <class R>
Result<R> readRecord(const Graph& g, std::span<const Field<R>> fields) {
  auto root = rootOf(g, recordClassName<R>());
  if (!root) return root.error();
  R r;
  if (vel::Status s = readFields(root.value(), fields, r); !s) return s.error();
  return r;
}

template <class E>
Result<std::vector<E>> readList(const ClassView& v, const char* member, std::string_view elementClass,
                                std::span<const Field<E>> fields) {
  auto items = v.list(member);
  if (!items) return items.error();
  std::vector<E> out;
  out.reserve(items.value().size());
  for (std::size_t i = 0; i < items.value().size(); ++i) {
    const ClassView& e = items.value()[i];
    std::string where = "member '" + std::string(member) + "' element " + std::to_string(i);
    if (e.name() != elementClass) {
      return Error{where + " is a " + e.name() + ", not a " + std::string(elementClass)};
    }
    E elem;
    if (vel::Status s = readFields(e, fields, elem); !s) return Error{where + ": " + s.error().message};
    out.push_back(std::move(elem));
  }
  return out;
}

template <class R>
std::optional<Result<Graph>> normalizeAs(const Graph& g) {
  auto r = recordFromGraph<R>(g);
  std::optional<Result<Graph>> out;
  if (r) {
    out.emplace(recordToGraph(r.value()));
  } else {
    out.emplace(r.error());
  }
  return out;
}

}  // namespace

template <> std::string_view recordClassName<PlayerData>() { return "PlayerData"; }
template <> std::string_view recordClassName<ItemData>() { return "ItemData"; }
template <> std::string_view recordClassName<PetData>() { return "PetData"; }
template <> std::string_view recordClassName<SkillData>() { return "SkillData"; }
template <> std::string_view recordClassName<StageData>() { return "StageData"; }
template <> std::string_view recordClassName<QuestData>() { return "QuestData"; }
template <> std::string_view recordClassName<QuestEventData>() { return "QuestEventData"; }
template <> std::string_view recordClassName<RewardData>() { return "RewardData"; }
template <> std::string_view recordClassName<CodeData>() { return "CodeData"; }
template <> std::string_view recordClassName<ConsumeData>() { return "ConsumeData"; }

namespace {
constexpr std::string_view kItemOwn = "ItemOwn";
constexpr std::string_view kPetOwn = "PetOwn";
}  // namespace

Graph recordToGraph(const PlayerData& r) {
  return buildRecord<PlayerData>(recordClassName<PlayerData>(), kPlayerFields, r).build();
}
Graph recordToGraph(const ItemData& r) {
  return buildListRecord<ItemOwn>(recordClassName<ItemData>(), "itemOwn", kItemOwn, kItemOwnFields, r.itemOwn)
      .build();
}
Graph recordToGraph(const PetData& r) {
  return buildListRecord<PetOwn>(recordClassName<PetData>(), "petOwn", kPetOwn, kPetOwnFields, r.petOwn).build();
}
Graph recordToGraph(const SkillData& r) {
  return buildRecord<SkillData>(recordClassName<SkillData>(), kSkillFields, r).build();
}
Graph recordToGraph(const StageData& r) {
  return buildRecord<StageData>(recordClassName<StageData>(), kStageFields, r).build();
}
Graph recordToGraph(const QuestData& r) {
  return buildRecord<QuestData>(recordClassName<QuestData>(), kQuestFields, r).build();
}
Graph recordToGraph(const QuestEventData& r) {
  return buildRecord<QuestEventData>(recordClassName<QuestEventData>(), kQuestEventFields, r).build();
}
Graph recordToGraph(const RewardData& r) {
  return buildRecord<RewardData>(recordClassName<RewardData>(), kRewardFields, r).build();
}
Graph recordToGraph(const CodeData& r) {
  return buildRecord<CodeData>(recordClassName<CodeData>(), kCodeFields, r).build();
}
Graph recordToGraph(const ConsumeData& r) {
  return buildRecord<ConsumeData>(recordClassName<ConsumeData>(), kConsumeFields, r).build();
}

template <> Result<PlayerData> recordFromGraph<PlayerData>(const Graph& g) {
  return readRecord<PlayerData>(g, kPlayerFields);
}
template <> Result<SkillData> recordFromGraph<SkillData>(const Graph& g) {
  return readRecord<SkillData>(g, kSkillFields);
}
template <> Result<StageData> recordFromGraph<StageData>(const Graph& g) {
  return readRecord<StageData>(g, kStageFields);
}
template <> Result<QuestData> recordFromGraph<QuestData>(const Graph& g) {
  return readRecord<QuestData>(g, kQuestFields);
}
template <> Result<QuestEventData> recordFromGraph<QuestEventData>(const Graph& g) {
  return readRecord<QuestEventData>(g, kQuestEventFields);
}
template <> Result<RewardData> recordFromGraph<RewardData>(const Graph& g) {
  return readRecord<RewardData>(g, kRewardFields);
}
template <> Result<CodeData> recordFromGraph<CodeData>(const Graph& g) {
  return readRecord<CodeData>(g, kCodeFields);
}
template <> Result<ConsumeData> recordFromGraph<ConsumeData>(const Graph& g) {
  return readRecord<ConsumeData>(g, kConsumeFields);
}
template <> Result<ItemData> recordFromGraph<ItemData>(const Graph& g) {
  auto root = rootOf(g, recordClassName<ItemData>());
  if (!root) return root.error();
  auto items = readList<ItemOwn>(root.value(), "itemOwn", kItemOwn, kItemOwnFields);
  if (!items) return items.error();
  return ItemData(std::move(items.value()));
}
template <> Result<PetData> recordFromGraph<PetData>(const Graph& g) {
  auto root = rootOf(g, recordClassName<PetData>());
  if (!root) return root.error();
  auto pets = readList<PetOwn>(root.value(), "petOwn", kPetOwn, kPetOwnFields);
  if (!pets) return pets.error();
  return PetData(std::move(pets.value()));
}

bool isRecordClass(std::string_view name) {
  return name == recordClassName<PlayerData>() || name == recordClassName<ItemData>() ||
         name == recordClassName<PetData>() || name == recordClassName<SkillData>() ||
         name == recordClassName<StageData>() || name == recordClassName<QuestData>() ||
         name == recordClassName<QuestEventData>() || name == recordClassName<RewardData>() ||
         name == recordClassName<CodeData>() || name == recordClassName<ConsumeData>();
}

std::optional<Result<Graph>> normalizeRecordGraph(const Graph& g) {
  auto root = ClassView::root(g);
  if (!root) return std::nullopt;
  const std::string& name = root.value().name();
  if (name == recordClassName<PlayerData>()) return normalizeAs<PlayerData>(g);
  if (name == recordClassName<ItemData>()) return normalizeAs<ItemData>(g);
  if (name == recordClassName<PetData>()) return normalizeAs<PetData>(g);
  if (name == recordClassName<SkillData>()) return normalizeAs<SkillData>(g);
  if (name == recordClassName<StageData>()) return normalizeAs<StageData>(g);
  if (name == recordClassName<QuestData>()) return normalizeAs<QuestData>(g);
  if (name == recordClassName<QuestEventData>()) return normalizeAs<QuestEventData>(g);
  if (name == recordClassName<RewardData>()) return normalizeAs<RewardData>(g);
  if (name == recordClassName<CodeData>()) return normalizeAs<CodeData>(g);
  if (name == recordClassName<ConsumeData>()) return normalizeAs<ConsumeData>(g);
  return std::nullopt;
}
