#pragma once
// The mapping between the save records and their MS-NRBF object graphs.
//
// Writing: the record's class (with the game's library) at the root, every field a
// member in declaration order: int32 as Int32, bool as Boolean, strings as string
// records, arrays as Int32 or string arrays, the two lists as the system's generic
// list of ItemOwn / PetOwn (_items, _size, _version).
//
// Reading checks the root class and the kind of every member, and accepts any
// library name and any list type name. A null string reads as "". A missing (null or
// absent) or short array is padded to the length the screens use: stage arrays 20,
// progress 60, other 20, prize boards 10 with 0, codes 20 with "0"; a longer array is
// kept whole. Members the record does not know are ignored.
//
//   vel::nrbf::Graph g = recordToGraph(player);
//   vel::Result<PlayerData> back = recordFromGraph<PlayerData>(g);
#include <optional>
#include <string_view>

#include "data/records.h"
#include "engine/base/result.h"
#include "engine/nrbf/graph.h"

// The class name of each record in the stream ("PlayerData", ...).
template <class Record>
std::string_view recordClassName();

vel::nrbf::Graph recordToGraph(const PlayerData& r);
vel::nrbf::Graph recordToGraph(const ItemData& r);
vel::nrbf::Graph recordToGraph(const PetData& r);
vel::nrbf::Graph recordToGraph(const SkillData& r);
vel::nrbf::Graph recordToGraph(const StageData& r);
vel::nrbf::Graph recordToGraph(const QuestData& r);
vel::nrbf::Graph recordToGraph(const QuestEventData& r);
vel::nrbf::Graph recordToGraph(const RewardData& r);
vel::nrbf::Graph recordToGraph(const CodeData& r);
vel::nrbf::Graph recordToGraph(const ConsumeData& r);

// The record at the graph's root. Fails with a short reason when the root is another
// class or a member is missing or of the wrong kind.
template <class Record>
vel::Result<Record> recordFromGraph(const vel::nrbf::Graph& graph);

// True for the ten record class names.
bool isRecordClass(std::string_view className);

// A graph whose root is one of the ten record classes, read into its record and
// turned back into the graph the game would write for it. nullopt when the root is
// no record class; an error when it is one but cannot be read as that record.
std::optional<vel::Result<vel::nrbf::Graph>> normalizeRecordGraph(const vel::nrbf::Graph& graph);
