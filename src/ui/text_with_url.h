#pragma once
// TextWithUrl: a text label with links (<link="address">words</link>). A click on the label opens
// the parental gate; after the right answer the link under the clicked place (probed on a short
// vertical line through it, 25 px above to 25 px below) is opened through the URL opener; a label
// holding a single link opens it wherever it was clicked (a big touch target). The gate
// is the PanelManager's, or, where there is none (the start scene), a copy of captchaTemplate made
// at the first click and reused by the later ones (GateAccess). Canvases draw in screen space, so the label is hit-tested in screen pixels.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "ui/gate_access.h"

namespace ui {

class TextWithUrl : public engine::Behaviour {
    DENTIST_COMPONENT(TextWithUrl, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<TextWithUrl>& t);

    engine::Ref<engine::Text> text;  // default: the label on this object
    std::shared_ptr<engine::Template> captchaTemplate;
    engine::Vec3 mousePosition;

    void OnCreate() override;
    void OnClick(const engine::PointerEvent& e) override;
    void OpenUrl();

private:
    GateAccess gate_;
};

}  // namespace ui
