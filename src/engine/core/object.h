#pragma once
// Object: the base of everything a scene holds (game objects and components), and Ref<T>, the
// checked weak reference to one. Each object owns a slot in a global table; the slot's generation
// changes when the object dies, so a Ref to a destroyed object reads as null and a reused slot
// never revives an old Ref.
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class TypeInfo;

struct ObjectHandle {
    std::uint32_t slot = 0;  // 0 = none
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return handle_; }
    virtual const TypeInfo& GetType() const = 0;
    // Looks an object up by handle; null when it has been destroyed.
    static Object* Resolve(ObjectHandle handle);

private:
    ObjectHandle handle_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? object->Handle() : ObjectHandle{}) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : handle_(other.Handle()) {}

    T* Get() const {
        if (handle_.slot == 0) return nullptr;
        // The handle was made from a T, so the static cast is exact while the generation matches.
        return static_cast<T*>(Object::Resolve(handle_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* o) const { return Get() == o; }

    ObjectHandle Handle() const { return handle_; }
    static Ref FromHandle(ObjectHandle handle) {
        Ref r;
        r.handle_ = handle;
        return r;
    }

private:
    ObjectHandle handle_;
};

}  // namespace engine
