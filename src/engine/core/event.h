#pragma once
// Event<Args...>: synchronous multicast. Raised over a snapshot of its listeners, in the order they
// were added: a listener disconnected while the event is raised is not called any more, one added
// hears the next raise.
//
// Connect returns a Connection, which removes its listener when it is destroyed; a subscriber keeps
// one per event it listens to and needs no code to leave:
//
//   class Counter : public Behaviour {
//       void OnCreate() override { clicks_ = button->onClick.Connect([this] { ++count; }); }
//       Connection clicks_;  // dies with the counter and takes its listener along
//   };
//
// A connection may outlive its event (it then does nothing), be moved, or be cut early with
// Disconnect(). Subscribe adds a listener for the event's whole life, for a subscriber that lives
// at least as long as the event.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// The listeners of one event as its connections reach them; kept alive only by the event.
class ListenerSet {
public:
    virtual ~ListenerSet() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual bool Has(std::uint64_t id) const = 0;
};
}  // namespace detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : set_(std::move(other.set_)), id_(other.id_) { other.set_.reset(); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            set_ = std::move(other.set_);
            id_ = other.id_;
            other.set_.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto set = set_.lock()) set->Remove(id_);
        set_.reset();
    }
    // The listener is still in its event.
    bool Connected() const {
        auto set = set_.lock();
        return set && set->Has(id_);
    }

private:
    template <typename... Args>
    friend class Event;
    Connection(std::weak_ptr<detail::ListenerSet> set, std::uint64_t id) : set_(std::move(set)), id_(id) {}
    std::weak_ptr<detail::ListenerSet> set_;
    std::uint64_t id_ = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // The listeners and their connections go along; the moved-from event is left empty.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Connection Connect(Handler handler) {
        const std::uint64_t id = Set().Add(std::move(handler));
        return Connection(set_, id);
    }
    // A member function of an object, called while the connection lives.
    template <typename T>
    Connection Connect(T* object, void (T::*method)(Args...)) {
        return Connect([object, method](Args... a) { (object->*method)(a...); });
    }
    // A listener for the event's whole life.
    void Subscribe(Handler handler) { Set().Add(std::move(handler)); }
    void Clear() {
        if (set_) set_->Clear();
    }
    bool Empty() const { return Count() == 0; }
    std::size_t Count() const { return set_ ? set_->items.size() : 0; }

    void Raise(Args... args) const {
        if (!set_ || set_->items.empty()) return;
        auto snapshot = set_->items;
        for (const auto& l : snapshot)
            if (!l->removed) l->handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Listener {
        std::uint64_t id;
        Handler handler;
        bool removed = false;
    };
    struct Listeners final : detail::ListenerSet {
        std::vector<std::shared_ptr<Listener>> items;
        std::uint64_t nextId = 0;

        std::uint64_t Add(Handler handler) {
            items.push_back(std::make_shared<Listener>(Listener{++nextId, std::move(handler)}));
            return nextId;
        }
        void Remove(std::uint64_t id) override {
            for (auto it = items.begin(); it != items.end(); ++it)
                if ((*it)->id == id) {
                    (*it)->removed = true;
                    items.erase(it);
                    return;
                }
        }
        bool Has(std::uint64_t id) const override {
            for (const auto& l : items)
                if (l->id == id) return true;
            return false;
        }
        void Clear() {
            for (auto& l : items) l->removed = true;
            items.clear();
        }
    };
    Listeners& Set() {
        if (!set_) set_ = std::make_shared<Listeners>();
        return *set_;
    }
    std::shared_ptr<Listeners> set_;  // made on the first listener
};

}  // namespace engine
