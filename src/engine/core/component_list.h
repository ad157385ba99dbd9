#pragma once
// ComponentList<T>: the live, active components of one kind, in the order they became active.
// Components add themselves when they become active and enabled, and leave when they stop being
// so or die, so walking the list never meets a dead component.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class ComponentList {
public:
    void Add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    void Remove(T* c) { std::erase(items_, c); }
    const std::vector<T*>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

private:
    std::vector<T*> items_;
};

}  // namespace engine
