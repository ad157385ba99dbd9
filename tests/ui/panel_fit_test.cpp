// Every shipped panel of the panel canvas (settings, parental gate, privacy screen and policy, win
// popup) lies inside the safe area on 4:3, 16:9, 19.5:9 and 21:9 screens, with and without
// notches: each picture and label of it, not only its frame.
#include <string>
#include <vector>

#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "screen_layout.h"
#include "screens_world.h"
#include "ui/safe_zone.h"

namespace testing_ui {
namespace {

struct PanelFit : ScreensWorld, testing::WithParamInterface<ScreenShape> {};

TEST_P(PanelFit, EveryPanelLiesInsideTheSafeArea) {
    const ScreenShape& shape = GetParam();
    shape.Apply();
    std::vector<engine::GameObject*> screens{settings, gate->gameObject()};
    for (const char* name : {"UiPrivacyPolicyScreen", "Ui/PrivacyPolicy", "WinPanel"})
        screens.push_back(engine::Instantiate(name, panels->transform()));
    const engine::Rect safe = shape.SafeBox();
    for (engine::GameObject* screen : screens) {
        screen->SetActive(true);
        for (ui::SafeZone* zone : screen->GetComponentsInChildren<ui::SafeZone>()) zone->Refresh();
        Seconds(2.5);  // at rest: the win popup's stars have flown in
        engine::CanvasSystem::Get().UpdateLayout();
        int drawn = 0;
        for (engine::Graphic* graphic : screen->GetComponentsInChildren<engine::Graphic>()) {
            // The screen's own backdrop dims the whole screen on purpose.
            if (graphic->gameObject() == screen || !graphic->enabled() || graphic->color.a <= 0) continue;
            ++drawn;
            const engine::Rect box = ScreenBox(*static_cast<engine::RectTransform*>(graphic->transform()));
            EXPECT_TRUE(Inside(box, safe)) << screen->name() << ": " << graphic->gameObject()->Path() << " at "
                                           << box.x << "," << box.y << " " << box.width << "x" << box.height;
        }
        EXPECT_GT(drawn, 0) << screen->name();
        screen->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelFit, testing::ValuesIn(AllScreenShapes()));

}  // namespace
}  // namespace testing_ui
