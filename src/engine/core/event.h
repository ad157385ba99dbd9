#pragma once
// Event<Args...>: synchronous multicast. Raised over a snapshot of its listeners, so a listener
// may unsubscribe itself (or add others, who hear the next raise) while the event is raised.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++nextToken_;
        listeners_.push_back(std::make_shared<Listener>(Listener{token, nullptr, std::move(handler)}));
        return token;
    }
    // Subscribes a member function of an object; Unsubscribe(object) removes all of that object's.
    template <typename T>
    EventToken Subscribe(T* object, void (T::*method)(Args...)) {
        EventToken token = ++nextToken_;
        listeners_.push_back(std::make_shared<Listener>(
            Listener{token, object, [object, method](Args... a) { (object->*method)(a...); }}));
        return token;
    }
    void Unsubscribe(EventToken token) {
        Remove([token](const Listener& l) { return l.token == token; });
    }
    void Unsubscribe(const void* object) {
        Remove([object](const Listener& l) { return l.owner == object; });
    }
    void Clear() {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }
    bool Empty() const { return listeners_.empty(); }
    std::size_t Count() const { return listeners_.size(); }

    void Raise(Args... args) const {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (const auto& l : snapshot)
            if (!l->removed) l->handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Listener {
        EventToken token;
        const void* owner;
        Handler handler;
        bool removed = false;
    };
    template <typename Pred>
    void Remove(Pred pred) {
        for (auto it = listeners_.begin(); it != listeners_.end();) {
            if (pred(**it)) {
                (*it)->removed = true;
                it = listeners_.erase(it);
            } else {
                ++it;
            }
        }
    }
    std::vector<std::shared_ptr<Listener>> listeners_;
    EventToken nextToken_ = 0;
};

}  // namespace engine
