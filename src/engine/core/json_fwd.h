#pragma once
// The JSON type the engine reads and writes data with, declared without the JSON library; code
// that looks inside a value includes reflection_json.h (or nlohmann/json.hpp).
//
// Ordered: an object keeps its members in the order they were read or added. Data is read in the
// order it was written (fields set in file order, problems reported in file order), and what the
// engine writes comes out in the order the code writes it (a record's fields in declaration order).
#include <nlohmann/json_fwd.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}  // namespace engine
