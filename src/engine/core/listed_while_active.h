#pragma once
// ListedWhileActive<Self>: a component base that keeps the component in a list while it is active
// (its OnActivate ran and its OnDeactivate has not) and takes it out when it dies, so walking the
// list never meets a dead or inactive component. Self says where its list is:
//
//   class Camera : public ListedWhileActive<Camera> {
//       DENTIST_COMPONENT(Camera, ListedWhileActive<Camera>)
//       ...
//       // The list of the current engine's module; null when `make` is false and there is none
//       // (CurrentModule<RenderSystem>(make) finds the module).
//       static ComponentList<Camera>* ActiveList(bool make);
//   };
//
// Self may also hide `bool Listable() const` (a friend of this base) to stay out of the list, and
// call UpdateListing() when what it looks at changes.
#include "engine/core/component.h"
#include "engine/core/component_list.h"

namespace engine {

template <typename Self, typename Base = Component>
class ListedWhileActive : public Base {
public:
    ~ListedWhileActive() override { Unlist(); }

protected:
    void Activated() override {
        Base::Activated();
        UpdateListing();
    }
    void Deactivated() override {
        Base::Deactivated();
        if (!this->active()) Unlist();
    }
    bool Listable() const { return true; }
    // Lists or unlists the component after what Listable() looks at has changed.
    void UpdateListing() {
        Self* self = static_cast<Self*>(this);
        if (!this->active() || !self->Listable()) return Unlist();
        if (listed_) return;
        if (ComponentList<Self>* list = Self::ActiveList(true)) {
            listed_ = self;
            list->Add(self);
        }
    }

private:
    void Unlist() {
        if (!listed_) return;
        if (ComponentList<Self>* list = Self::ActiveList(false)) list->Remove(listed_);
        listed_ = nullptr;
    }
    Self* listed_ = nullptr;  // set while listed
};

}  // namespace engine
