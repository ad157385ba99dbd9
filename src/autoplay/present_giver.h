#pragma once
// PresentGiver: the reward at the end of a level. The finger takes the first present offered,
// carries it to its target point (the patient's mouth) and lets go once the patient has it. A
// present that does not follow the finger there is let go and taken again.
#include <string>

#include "autoplay/piece_dragger.h"
#include "autoplay/play_context.h"
#include "office/reward_character_mechanic.h"

namespace autoplay {

class PresentGiver {
public:
    void Play(const office::RewardCharacterMechanic& reward, PlayContext& context);
    bool given() const { return given_; }
    std::string Doing() const;

private:
    PieceDragger dragger_;
    engine::Ref<office::RewardObject> present_;
    double sinceGiven_ = 0;
    bool given_ = false;
};

}  // namespace autoplay
