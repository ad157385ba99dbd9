#pragma once
// Services: the run's long-lived helpers (the store, localisation, haptics, the game's managers),
// at most one per type. The engine owns the table and whoever provides a service owns the service
// and withdraws it before it dies. A test's engine starts with an empty table, so nothing one test
// provides reaches the next.
#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
public:
    template <typename T>
    void Provide(T& service) {
        slots_[std::type_index(typeid(T))] = &service;
    }
    // Only the provider's own entry goes: a newer provider of the same type stays.
    template <typename T>
    void Withdraw(const T& service) {
        auto it = slots_.find(std::type_index(typeid(T)));
        if (it != slots_.end() && it->second == &service) slots_.erase(it);
    }
    template <typename T>
    T* Find() const {
        auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> slots_;
};

}  // namespace engine
