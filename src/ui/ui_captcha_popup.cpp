/*
 * Asks for the sum of two small numbers before letting an action run. Activation draws a new sum
 * and connects the answer buttons, while ShowCaptcha stores the action to run. A pressed button
 * leads through SetEquationAnswer to the Answer routine, which locks the buttons, shows the reply,
 * runs the action if it is right and hides the gate after the reaction time. The draws_ counter
 * tells a waiting routine whether a newer sum has replaced its own.
 */
#include "ui/ui_captcha_popup.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(UICaptchaPopup)

void UICaptchaPopup::Reflect(engine::TypeBuilder<UICaptchaPopup>& t) {
    using C = UICaptchaPopup;
    t.Field("buttons", &C::buttons)
        .Field("equation", &C::equation)
        .Field("wrongAnswerReactAnimation", &C::wrongAnswerReactAnimation)
        .Field("rightAnimation", &C::rightAnimation)
        .Method("SetEquationAnswer", &C::SetEquationAnswer)
        .Method("DisableButtons", &C::DisableButtons);
}

std::optional<int> ParseAnswer(const std::string& text) {
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end pointer must reach the
    // end of the text: 12 is accepted, while 12a, a leading space or an overflowing number gives
    // nullopt.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void UICaptchaPopup::ShowCaptcha(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    // An action left from an earlier showing that got no right answer is dropped, so it cannot run
    // with the new one.
    OnRightAnswerOnCaptcha.Clear();
    if (onComplete) OnRightAnswerOnCaptcha.Subscribe(std::move(onComplete));
}

void UICaptchaPopup::OnActivate() {
    transform()->SetLocalScale({1, 1, 1});
    engine::Random& random = engine::GameRandom();
    const int a = random.Range(1, 10);
    // The upper bound shrinks as a grows, which keeps the sum small: a = 7 leads to Range(1, 4).
    const int b = random.Range(1, 11 - a);
    expectedValue = a + b;
    baseEquationText = fmt::format("{}+{}=", a, b);
    if (equation) equation->SetText(baseEquationText);
    engine::Log::Info("Parental gate: {}", baseEquationText);
    ++draws_;
    // Old connections go before new ones are made, so a press is not handled twice after a
    // reopening.
    clicks_.clear();
    for (const auto& ref : buttons) {
        PhoneButton* button = ref.Get();
        if (!button) continue;
        // Answer turned the buttons off, so each opening has to turn them on again.
        if (auto* ui = button->GetComponent<engine::Button>()) ui->SetInteractable(true);
        clicks_.push_back(button->Click.Connect([this](std::string text) { SetEquationAnswer(text); }));
    }
}

void UICaptchaPopup::OnDeactivate() {
    clicks_.clear();
}

void UICaptchaPopup::DisableButtons() {
    for (const auto& ref : buttons)
        if (PhoneButton* button = ref.Get())
            if (auto* ui = button->GetComponent<engine::Button>()) ui->SetInteractable(false);
}

// The routine outlasts this call, so it takes a Ref to the gate and its own copy of the text.
void UICaptchaPopup::SetEquationAnswer(const std::string& text) { engine::StartContinuation(Answer(this, text)); }

void UICaptchaPopup::Hide() { gameObject()->SetActive(false); }

engine::Routine UICaptchaPopup::Answer(engine::Ref<UICaptchaPopup> self, std::string text) {
    // Locked before anything else, so a second answer cannot be pressed during the reaction.
    self->DisableButtons();
    if (self->equation) self->equation->SetText(self->baseEquationText + text);
    // Text that is not a number parses to nullopt, which equals no int, and so counts as wrong.
    if (ParseAnswer(text) == self->expectedValue) {
        engine::Log::Info("Parental gate: right answer {}", text);
        float reaction = 0;
        if (engine::TweenAnimation* right = self->rightAnimation.Get()) {
            right->Restart();
            reaction = right->duration;
        }
        self->isRightAnswer = true;
        // The action runs once: the next right answer needs a new ShowCaptcha.
        engine::Event<> action = std::move(self->OnRightAnswerOnCaptcha);
        // Clearing before the raise means that an action which calls ShowCaptcha itself keeps its
        // new subscription.
        self->OnRightAnswerOnCaptcha.Clear();
        action.Raise();
        // The action may have destroyed the gate, so self is tested again before the counter is
        // read.
        const int draw = self ? self->draws_ : 0;
        co_await engine::WaitRealtime(reaction);
        // Not when the gate has been closed and opened again meanwhile.
        if (self && self->draws_ == draw) self->Hide();
        co_return;
    }
    engine::Log::Info("Parental gate: wrong answer {}", text);
    self->isRightAnswer = false;
    float reaction = 0;
    if (engine::TweenAnimation* wrong = self->wrongAnswerReactAnimation.Get()) {
        wrong->Restart();
        reaction = wrong->duration;
    }
    const int draw = self->draws_;
    co_await engine::WaitRealtime(reaction);
    // During the wait the gate may have been destroyed or reopened with a new sum; this old answer
    // must then leave it alone.
    if (!self || self->draws_ != draw) co_return;
    if (self->equation) self->equation->SetText(self->baseEquationText);
    self->Hide();
}

}  // namespace ui
