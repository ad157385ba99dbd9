#pragma once
// TwezzerTarget: a spike stuck in the mouth. Its outline shines while the tweezers may take it; a
// gripped spike is drawn as trash; once on the tray it gets a plain material.
#include "engine/render/material.h"
#include "office/tool_target.h"

namespace operations {

class TwezzerTarget : public office::ToolTarget {
    DENTIST_COMPONENT(TwezzerTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<TwezzerTarget>& t);

    static constexpr const char* kShineLocation = "_ShineLocation";
    static constexpr const char* kTrashLayer = "Trash";

    // Put on the spike's picture once it lies on the tray.
    engine::Material defaultSpiteMaterial;
    engine::Color startOutlineColor = engine::Color::White();
    engine::Color endOutlineColor = engine::Color::White();
    bool playOnAwake = false;
    // The spike's outline material; its picture draws with it from creation.
    engine::Material outlineMaterial{"Sprites/Outline"};
    engine::RoutineHandle shineRoutine;

    void OnCreate() override;

    void EnableShine();
    void DisableShine();
    // The picture on the "Trash" layer with this order.
    void UpdateSortingGroup(int sortingOrder);
    // 200 ms later the picture takes defaultSpiteMaterial.
    void SetDefaultMaterial();

    void Hint() override {}
    void DisableHint() override {}
    void SetProgress(float) override {}

private:
    bool shineStarted_ = false;
};

}  // namespace operations
