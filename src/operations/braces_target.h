#pragma once
// BracesTarget: a tooth that gets a brace. Once fitted it shows a brace of the piece's colour on
// its metal base and draws the wire to a fitted neighbour (to the right one when both are fitted:
// the left-hand target of each pair covers the gap between them).
#include <memory>

#include "engine/render/line_renderer.h"
#include "office/tool_target.h"
#include "office/tooth.h"
#include "operations/brace_type.h"

namespace operations {

class BracesTarget : public office::ToolTarget {
    DENTIST_COMPONENT(BracesTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<BracesTarget>& t);

    int relatedToothIndex = 0;
    engine::Ref<office::Tooth> relatedTooth;
    engine::Ref<engine::SpriteRenderer> braceObject;
    engine::Ref<engine::SpriteRenderer> braceMetalInstall;
    std::shared_ptr<engine::Sprite> blueBrace, greenBrace, redBrace, violetBrace, yellowBrace;
    std::shared_ptr<engine::Sprite> blueMetalInstall, greenMetalInstall, redMetalInstall, violetMetalInstall,
        yellowMetalInstall;
    engine::Ref<BracesTarget> leftNeighbor;
    engine::Ref<BracesTarget> rightNeighbor;
    engine::Ref<engine::LineRenderer> lineRenderer;
    bool isBraceSetup = false;

    void OnCreate() override;

    void UpdateView(BraceType braceType);
    void MakeBracesLine();
    void MakeLineWithNeighbor(engine::Transform* start, engine::Transform* end);

    void Hint() override;
    void DisableHint() override;
    void SetProgress(float progressOnTarget) override;
};

}  // namespace operations
