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

// The current engine's table; null when there is no engine.
Services* CurrentServices();

// The current engine's service T; null when there is no engine or nobody provides T.
template <typename T>
T* FindService() {
    Services* table = CurrentServices();
    return table ? table->Find<T>() : nullptr;
}

// A provider's own entry, held as a member of the service: Provide puts the service into the
// current engine's table, and the entry withdraws it from that same table at Withdraw or when it
// dies, so a destroyed service counts as absent.
template <typename T>
class ServiceEntry {
public:
    ServiceEntry() = default;
    ServiceEntry(const ServiceEntry&) = delete;
    ServiceEntry& operator=(const ServiceEntry&) = delete;
    ~ServiceEntry() { Withdraw(); }

    void Provide(T& service) {
        Withdraw();
        table_ = CurrentServices();
        service_ = &service;
        if (table_) table_->Provide(service);
    }
    // The usual provider's rule: the first live instance of a type is the service. False (and
    // nothing provided) when another already is.
    bool ProvideIfAbsent(T& service) {
        if (FindService<T>()) return false;
        Provide(service);
        return true;
    }
    void Withdraw() {
        if (table_) table_->Withdraw(*service_);
        table_ = nullptr;
    }

private:
    Services* table_ = nullptr;
    T* service_ = nullptr;
};

}  // namespace engine
