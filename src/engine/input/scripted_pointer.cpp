/*
 * Keeps one sample for each pointer id, changed by code between frames, and copies them all out in
 * id order whenever it is sampled.
 */
#include "engine/input/scripted_pointer.h"

namespace engine {

void ScriptedPointer::Press(Vec2 p, int id) { pointers_[id] = {id, p, true}; }

// An id not yet known is added unpressed, so the pointer can hover before its first press.
void ScriptedPointer::MoveTo(Vec2 p, int id) {
    auto& s = pointers_[id];
    s.id = id;
    s.position = p;
}

void ScriptedPointer::Release(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    if (id == 0) it->second.pressed = false;  // the mouse stays, hovering
    else pointers_.erase(it);
}

bool ScriptedPointer::IsPressed(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.pressed;
}

void ScriptedPointer::Sample(std::vector<PointerSample>& out) {
    out.clear();
    for (auto& [id, s] : pointers_) out.push_back(s);
}

}  // namespace engine
