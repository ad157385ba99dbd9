#include "ui/text_with_url.h"

#include "engine/services/url_opener.h"
#include "shell/parental_gate.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(TextWithUrl)

void TextWithUrl::Reflect(engine::TypeBuilder<TextWithUrl>& t) {
    using C = TextWithUrl;
    // OpenUrl is no wire-callable method: a link opens only behind the parental gate.
    t.Field("text", &C::text).Field("captchaTemplate", &C::captchaTemplate);
}

void TextWithUrl::OnCreate() {
    if (!text) text = GetComponent<engine::Text>();
}

void TextWithUrl::OnClick(const engine::PointerEvent& e) {
    mousePosition = {e.screenPosition.x, e.screenPosition.y, 0};
    shell::ParentalGate* gate = gate_.Get(*this, captchaTemplate);
    if (!gate) return;
    engine::Ref<TextWithUrl> self(this);
    gate->ShowCaptcha([self] {
        if (self) self->OpenUrl();
    });
}

void TextWithUrl::OpenUrl() {
    engine::Text* label = text.Get();
    if (!label) return;
    // Probes are 5 pixels apart: a click at y = 100 tries 125, 120 and so on to 75. The first hit
    // wins, even over a link exactly under the click.
    for (int i = -5; i <= 5; ++i) {
        const engine::Vec2 probe{mousePosition.x, mousePosition.y - static_cast<float>(i) * 5};
        std::string link = label->FindLinkAt(probe);
        if (!link.empty()) {
            engine::UrlOpener::Open(link);
            return;
        }
    }
    // A label holding a single link is that link's touch target as a whole.
    const auto& links = label->links();
    // With no links, or several, a click that missed them opens nothing.
    if (links.size() == 1) engine::UrlOpener::Open(links.front().id);
}

}  // namespace ui
