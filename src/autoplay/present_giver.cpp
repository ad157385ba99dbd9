/*
 * Plays the reward in three phases, one step per Play: wait for an offered present, carry it until
 * the patient is rewarded, then count the time to the screenshot.
 */
#include "autoplay/present_giver.h"

namespace autoplay {

void PresentGiver::Play(const office::RewardCharacterMechanic& reward, PlayContext& context) {
    if (given_) {
        // Taken before the time is added, so the moment is marked only in the frame that crosses
        // the limit. With 0.5 s and frames of 0.25 s that is the second frame; in the third, due
        // is already false.
        const bool due = sinceGiven_ < context.settings.presentInHandsShotSeconds;
        sinceGiven_ += context.dt;
        if (due && sinceGiven_ >= context.settings.presentInHandsShotSeconds) context.Mark("present_in_hands");
        return;
    }
    if (dragger_.carrying()) {
        office::RewardObject* present = present_.Get();
        if (!present) {
            dragger_.LetGo(context);
            return;
        }
        // Checked before dragging, so the finger stops pulling a present the patient already has.
        if (present->IsPatientRewarded()) {
            dragger_.LetGo(context);
            given_ = true;
            return;
        }
        dragger_.Drag(*present->gameObject(), present->TargetPos(), context);
        return;
    }
    const std::vector<office::RewardObject*> offered = reward.OfferedItems();
    // While the first present is returning nothing is taken, not even the next one in the list.
    if (offered.empty() || offered.front()->IsReturning()) return;
    present_ = offered.front();
    // Drag may decline the press; carrying() then stays false and the next frame chooses again.
    dragger_.Drag(*present_->gameObject(), present_->TargetPos(), context);
}

std::string PresentGiver::Doing() const {
    if (given_) return "the present is given";
    if (dragger_.carrying()) return "carrying a present to the patient";
    return "waiting for a present to take";
}

}  // namespace autoplay
