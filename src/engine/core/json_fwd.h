#pragma once
// The one JSON type of the engine and the game, declared without the JSON library; code that
// looks inside a value includes nlohmann/json.hpp (reflection_json.h for reflected values).
//
// Ordered: an object keeps its members in the order they were read or added, so what we write
// comes out in the order the code writes it, byte for byte: a record's fields in declaration
// order (saved records, copies for Instantiate), an analytics line as event, parameters (in the
// order given), time, a recording's header as recording.md lays it out. The store writes its
// entries from its key-ordered map, so its file is sorted by key all the same. Data is walked in
// file order: fields are set and problems named in the order the file gives them; where a
// reader names problems in key order instead, it says so.
#include <nlohmann/json_fwd.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}  // namespace engine
