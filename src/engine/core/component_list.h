#pragma once
// ComponentList<T>: the live, active components of one kind, in the order they became active.
// Components add themselves when they become active and enabled, and leave when they stop being
// so or die, so walking the list never meets a dead component.
// Adding, leaving and Contains take constant time: each item's place is kept in an index, and a
// leaving item leaves a hole that the next items() closes up (in one pass, which walking the list
// costs anyway), so the order is kept.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

template <typename T>
class ComponentList {
public:
    void Add(T* c) {
        if (!places_.try_emplace(c, items_.size()).second) return;
        items_.push_back(c);
    }
    void Remove(T* c) {
        auto it = places_.find(c);
        if (it == places_.end()) return;
        items_[it->second] = nullptr;
        places_.erase(it);
        ++holes_;
    }
    bool Contains(T* c) const { return places_.count(c) > 0; }
    const std::vector<T*>& items() const {
        if (holes_ > 0) CloseHoles();
        return items_;
    }
    bool empty() const { return places_.empty(); }

private:
    void CloseHoles() const {
        std::size_t kept = 0;
        for (T* c : items_) {
            if (!c) continue;
            places_[c] = kept;
            items_[kept++] = c;
        }
        items_.resize(kept);
        holes_ = 0;
    }

    mutable std::vector<T*> items_;  // null where an item left
    mutable std::unordered_map<T*, std::size_t> places_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
