#pragma once
// UICaptchaPopup: the parental gate in front of every outside link. Each activation draws a sum
// a + b (a from 1 to 9, b from 1 to 10 - a, from the engine's random source) and arms the answer
// buttons; the first button pressed decides. The right answer runs the action given to
// ShowCaptcha once and hides the gate when the right-answer reaction has played; a wrong answer
// shows the wrong sum for the length of the wrong-answer reaction and closes the gate without
// running anything. An answer that is not a whole number counts as wrong.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"
#include "shell/parental_gate.h"
#include "ui/phone_button.h"

namespace ui {

class UICaptchaPopup : public shell::ParentalGate {
    DENTIST_COMPONENT(UICaptchaPopup, shell::ParentalGate)
public:
    static void Reflect(engine::TypeBuilder<UICaptchaPopup>& t);

    std::vector<engine::Ref<PhoneButton>> buttons;
    engine::Ref<engine::Text> equation;
    engine::Ref<engine::TweenAnimation> wrongAnswerReactAnimation;
    engine::Ref<engine::TweenAnimation> rightAnimation;  // may be empty
    bool isRightAnswer = false;
    engine::Event<> OnRightAnswerOnCaptcha;  // the caller's action
    std::string baseEquationText;
    int expectedValue = 0;

    // Opens the gate with a new sum; `onComplete` replaces any earlier action.
    void ShowCaptcha(std::function<void()> onComplete) override;
    bool IsRightAnswer() const { return isRightAnswer; }
    void SetEquationAnswer(const std::string& text);
    void DisableButtons();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    static engine::Routine Answer(engine::Ref<UICaptchaPopup> self, std::string text);
    void Hide();

    std::vector<engine::Connection> clicks_;  // of the answer buttons while shown
    int draws_ = 0;  // sums drawn so far
};

// The parsed answer of a gate button: its whole decimal number, or nothing.
std::optional<int> ParseAnswer(const std::string& text);

}  // namespace ui
