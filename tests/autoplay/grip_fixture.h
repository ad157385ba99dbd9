#pragma once
// Small worlds for the player's grips: a fake operation whose spots are worked by its working
// point, and a loop that runs one frame of the game, then one frame of the player, as the built-in
// player does. The screen and camera are the tool fixture's: world (x, y) is screen
// (960 + 100 x, 540 + 100 y).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "../office/tool_fixture.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_grip.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace testing_autoplay {

// Works its spots in list order: the first spot is done after `workSeconds` with the tool in hand
// and the working point on it (inside `deviations`); with `rubDistance` only frames in which the
// working point moved that far count. The last spot done ends the operation, if it ends itself.
class GripOperation : public office::ToothOperation {
    DENTIST_COMPONENT(GripOperation, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<GripOperation>& t) {
        t.Field("spots", &GripOperation::spots)
            .Field("workSeconds", &GripOperation::workSeconds)
            .Field("rubDistance", &GripOperation::rubDistance)
            .Field("kind", &GripOperation::kind)
            .Field("endsItself", &GripOperation::endsItself);
    }
    std::vector<engine::Ref<engine::GameObject>> spots;
    float workSeconds = 0.2f;
    float rubDistance = 0;
    office::EToothOperation kind = office::EToothOperation::ShowelMechanic;
    bool endsItself = true;  // false: the last spot done leaves the operation running
    std::vector<std::string> done;  // names of the spots done, in order
    std::vector<engine::Ref<office::ToothOperation>> laterStages;

    std::vector<office::ToothOperation*> StageOperations() const override {
        std::vector<office::ToothOperation*> stages;
        for (const auto& stage : laterStages) stages.push_back(stage.Get());
        return stages;
    }

    office::EToothOperation OperationType() const override { return kind; }
    void SetupTargets() override {}
    std::vector<engine::Vec3> TargetPositions() const override {
        std::vector<engine::Vec3> at;
        for (const auto& spot : spots) at.push_back(spot->transform()->position());
        return at;
    }
    void Tick() override {
        const engine::Vec3 point = WorkingPoint();
        const bool moved = engine::Vec3::Distance(point, last_) >= rubDistance;
        last_ = point;
        if (spots.empty() || !IsToolPicked() || !autoplay::Within(point, spots.front()->transform()->position(), deviations))
            return;
        if (moved) worked_ += static_cast<float>(engine::Time::Get().deltaTime);
        if (worked_ < workSeconds) return;
        worked_ = 0;
        done.push_back(spots.front()->name());
        spots.front()->SetActive(false);
        spots.erase(spots.begin());
        if (spots.empty() && endsItself) EndMechanic(0.1f);
    }

private:
    engine::Vec3 last_;
    float worked_ = 0;
};

// The tool scene with a GripOperation working spots "S0".."Sn" at the given points; `fields` adds
// operation fields, `extra` root objects. The tool rests at (-5, -3), its working point one unit
// above the graphic's pick-up anchor.
inline std::string GripScene(const std::vector<engine::Vec3>& spots, const std::string& fields = "",
                             const std::string& extra = "") {
    std::string children, ids;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const int id = 100 + static_cast<int>(i);
        children += fmt::format(R"({}{{"id": {}, "name": "S{}", "transform": {{"position": [{}, {}, 0]}}}})", i ? ", " : "",
                                id, i, spots[i].x, spots[i].y);
        ids += (i ? ", " : "") + std::to_string(id);
    }
    const std::string op = R"({"id": 3, "type": "GripOperation", "fields": {)" + testing_office::ToolFixture::BaseFields() +
                           R"(, "deviations": [0.3, 0.3], "spots": [)" + ids + "]" + fields + "}}";
    return testing_office::ToolFixture::ToolScene(op, R"(, {"id": 60, "name": "Spots", "children": [)" + children + "]}" + extra);
}

struct GripWorld : testing_office::ToolFixture {
    autoplay::AutoplaySettings settings;
    autoplay::Hand hand{pointer, {settings.maxFingerSpeed, settings.minFingerSpeed, settings.approachRate,
                                  settings.arrivalPixels, settings.tapSeconds}};
    std::vector<std::string> moments;
    autoplay::PlayContext context{hand, settings, 1.0 / 60.0, [this](const std::string& m) { moments.push_back(m); }};
    // Where the pointer was seen while down, frame by frame, and how often it went down.
    std::vector<engine::Vec2> path;
    int presses = 0;

    // Up to `frames` frames of the game, each followed by `step` (the player's frame); stops early
    // once `until` holds after a frame. True when it held.
    bool Run(int frames, const std::function<void()>& step, const std::function<bool()>& until = [] { return false; }) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            const engine::PointerInput& input = engine::PointerInput::Get();
            if (input.held()) path.push_back(input.position());
            if (input.down()) ++presses;
            step();
            hand.Update(context.dt, 1080);
            if (until()) return true;
        }
        return false;
    }
    // The fastest a finger moves between two frames, in pixels.
    float FastestStep() const { return settings.maxFingerSpeed * 1080 / 60.0f + 1e-3f; }
};

}  // namespace testing_autoplay
