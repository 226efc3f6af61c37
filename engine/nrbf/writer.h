#pragma once
// Encodes a Graph as one MS-NRBF stream in the game's save layout:
//   header (root id 1, header id -1, version 1.0); the library record(s), ours
//   first; the root class record with member types; then every object the root
//   refers to, each as its own record joined by object id, in the order they
//   are first referred to; MessageEnd.
// Strings are written inline where first met and as references afterwards
// (equal texts share one string record). Records of a class already written
// reuse its description (ClassWithId). A generic list (members _items, _size,
// _version) is written with _items exactly _size long and _version 0.
//
//   Graph g = GraphBuilder(...).build();     // see builder.h
//   std::string bytes = writeNrbf(g);
//   Status s = writeFileAtomic(path, bytes);
#include <string>
#include <string_view>

#include "engine/nrbf/graph.h"

namespace vel::nrbf {

// The library every record class of the game belongs to.
inline constexpr std::string_view kGameLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The system's generic list of one element class of the game's library:
// "System.Collections.Generic.List`1[[<elementClass>, <kGameLibraryName>]]".
std::string gameListTypeName(std::string_view elementClass);

// Writes the graph. The graph must be whole: every reference names an object
// of the graph and the root exists (as readNrbf() and GraphBuilder give it).
std::string writeNrbf(const Graph& graph);

}  // namespace vel::nrbf
