#pragma once
// Declaring and registering reflected component types.
//
//   class Mover : public engine::Behaviour {
//       DENTIST_COMPONENT(Mover, engine::Behaviour)
//   public:
//       float speed = 1;
//       static void Reflect(engine::TypeBuilder<Mover>& t) { t.Field("speed", &Mover::speed); }
//   };
//   // in the .cpp, inside the same namespace:
//   DENTIST_REGISTER_COMPONENT(Mover)
#include "engine/core/reflection.h"

#define DENTIST_COMPONENT(T, Base)                                             \
public:                                                                        \
    using Super = Base;                                                        \
    static const ::engine::TypeInfo& StaticType();                             \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
                                                                               \
private:

#define DENTIST_REGISTER_COMPONENT(T)                                                  \
    const ::engine::TypeInfo& T::StaticType() {                                        \
        static const ::engine::TypeInfo& info = ::engine::BuildComponentType<T>(#T);   \
        return info;                                                                   \
    }                                                                                  \
    [[maybe_unused]] static const ::engine::TypeInfo& dentist_registered_##T = T::StaticType();
