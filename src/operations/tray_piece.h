#pragma once
// TrayPiece: a piece that the player drags out of a tray onto a tooth (a brace, a sticker). It has
// its own touch handling (a drag-translate that needs its finger-selectable, and shared touch
// objects that each kind of piece keeps for itself), draws above everything while held, and slides
// back to its place in the tray when let go, unless isSetToJowl keeps it where it was let go.
//
// The operations that use pieces share the work step (the first piece inside the box of the first
// target, targets outer and pieces inner, list order) and the replacement of a used piece by a
// fresh copy at its place in the tray; both are below.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "office/tool_target.h"
#include "office/touch_gesture_setup.h"

namespace engine {
class DragTranslate;
class FingerSelectable;
}  // namespace engine

namespace operations {

class TrayPiece : public engine::Behaviour {
    DENTIST_COMPONENT(TrayPiece, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<TrayPiece>& t);

    engine::Vec3 startLocalPos;
    bool isSetToJowl = false;
    std::string defaultSortingLayerName = "Default";
    int defaultSortingOrder = 0;
    engine::Ref<engine::DragTranslate> _dragTranslate;
    engine::Ref<engine::FingerSelectable> _selectable;

    // The piece's picture.
    virtual engine::SpriteRenderer* Picture() const = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;

    void ActivateTouchInput();
    void SetupTouchComponents();
    void OnSelectedHandler() {}
    void EnableMoving();
    void DisableMoving();

protected:
    // The touch objects shared by every piece of this kind.
    virtual office::SharedTouch& Shared() const = 0;
    // Takes the picture from the piece's own object when none is set.
    virtual void FindPicture() = 0;

private:
    void SetSharedEnabled(bool enabled);
};

// The base of one kind of piece: the touch objects shared by its pieces. The kind's type names
// TrayPiece as its base (this class has no type of its own).
template <typename Kind>
class TrayPieceOf : public TrayPiece {
protected:
    office::SharedTouch& Shared() const override { return office::TouchGestures::Of<Kind>(); }
};

// Where piece b lies inside the box of target t (|dx| < box.x and |dy| < box.y): the first pair
// with targets outer and pieces inner, in list order.
template <typename Piece>
std::optional<std::pair<std::size_t, std::size_t>> FindPieceOnTarget(
    const std::vector<engine::Ref<office::ToolTarget>>& targets, const std::vector<engine::Ref<Piece>>& pieces,
    engine::Vec2 box) {
    for (std::size_t t = 0; t < targets.size(); ++t) {
        if (!targets[t]) continue;
        const engine::Vec3 c = targets[t]->WorldPosition();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i]) continue;
            const engine::Vec3 p = pieces[i]->transform()->position();
            if (std::fabs(p.x - c.x) < box.x && std::fabs(p.y - c.y) < box.y) return std::pair{t, i};
        }
    }
    return std::nullopt;
}

// Puts a fresh copy of pieces[index] under `root` at the used piece's place in the tray, in the
// list in its stead, and destroys the used piece (also while a finger holds it). The copy rests
// with the used piece's resting sorting.
template <typename Piece>
Piece* ReplaceWithFreshCopy(std::vector<engine::Ref<Piece>>& pieces, std::size_t index, engine::Transform* root) {
    Piece* used = pieces[index].Get();
    if (!used) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*used->gameObject(), root, false);
    Piece* fresh = copy ? copy->template GetComponent<Piece>() : nullptr;
    if (fresh) {
        copy->transform()->SetLocalPosition(used->startLocalPos);
        if (engine::SpriteRenderer* picture = fresh->Picture()) {
            picture->sortingLayerName = used->defaultSortingLayerName;
            picture->sortingOrder = used->defaultSortingOrder;
        }
    }
    pieces[index] = fresh;
    engine::Destroy(used->gameObject());
    return fresh;
}

}  // namespace operations
