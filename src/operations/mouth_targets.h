#pragma once
// Operations whose targets sit on the patient's teeth bring them as a template that is made under
// the patient's mouth when the operation sets up.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"

namespace operations {

// The template's instance as a child of the level driver's mouth interior (at the root when there
// is no driver or mouth), or null without a template.
engine::GameObject* InstantiateUnderMouth(const std::shared_ptr<engine::Template>& targetsTemplate);

// The components of type T on the objects of `root`'s subtree that are switched on themselves, in
// hierarchy order (the instance may still be inactive as a whole).
template <typename T>
std::vector<engine::Ref<T>> TargetsOn(const engine::GameObject* root) {
    std::vector<engine::Ref<T>> out;
    if (!root) return out;
    for (T* target : root->GetComponentsInChildren<T>(true)) {
        bool on = true;
        for (const engine::GameObject* o = target->gameObject(); on && o && o != root; o = o->parent())
            on = o->activeSelf();
        if (on) out.emplace_back(target);
    }
    return out;
}

}  // namespace operations
