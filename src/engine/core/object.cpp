/*
 * Gives each object a numbered slot, so a handle can be tested for a live object without touching
 * freed memory. The table has no locking.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is "none"
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = this;
    handle_ = {index, t.slots[index].generation};
}

Object::~Object() {
    SlotTable& t = Table();
    Slot& s = t.slots[handle_.slot];
    s.object = nullptr;
    // Outdates old handles before the slot is reused: a handle with generation 1 no longer matches
    // generation 2.
    ++s.generation;
    t.free.push_back(handle_.slot);
}

Object* Object::Resolve(ObjectHandle handle) {
    const SlotTable& t = Table();
    // Slot 0 passes this test but holds no object, so it resolves to null.
    if (handle.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot];
    return s.generation == handle.generation ? s.object : nullptr;
}

}  // namespace engine
