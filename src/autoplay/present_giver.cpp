#include "autoplay/present_giver.h"

#include "autoplay/screen_points.h"
#include "engine/core/transform.h"

namespace autoplay {

void PresentGiver::Play(const office::RewardCharacterMechanic& reward, PlayContext& context) {
    Hand& hand = context.hand;
    if (given_) {
        const bool due = sinceGiven_ < context.settings.presentInHandsShotSeconds;
        sinceGiven_ += context.dt;
        if (due && sinceGiven_ >= context.settings.presentInHandsShotSeconds) context.Mark("present_in_hands");
        return;
    }
    if (carrying_) {
        office::RewardObject* present = present_.Get();
        if (!present) {
            LetGo(context);
            return;
        }
        if (present->isPatientRewarded) {
            LetGo(context);
            given_ = true;
            return;
        }
        if (auto goal = FingerGoal(hand.position(), present->transform()->position(), present->targetPos))
            hand.SlideTo(*goal);
        stuckSeconds_ = hand.AtGoal() ? stuckSeconds_ + context.dt : 0;
        if (stuckSeconds_ >= context.settings.retrySeconds) LetGo(context);
        return;
    }
    if (hand.isDown()) return;
    const std::vector<office::RewardObject*> offered = reward.OfferedItems();
    if (offered.empty() || offered.front()->moveToStartPosTween.IsPlaying()) return;
    office::RewardObject* present = offered.front();
    auto at = WorldToScreen(PressPoint(*present->gameObject()));
    if (!at || !PressReaches(*at, *present->gameObject())) return;
    hand.Press(*at);
    present_ = present;
    carrying_ = true;
    stuckSeconds_ = 0;
}

void PresentGiver::LetGo(PlayContext& context) {
    context.hand.Release();
    present_ = nullptr;
    carrying_ = false;
}

std::string PresentGiver::Doing() const {
    if (given_) return "the present is given";
    if (carrying_) return "carrying a present to the patient";
    return "waiting for a present to take";
}

}  // namespace autoplay
