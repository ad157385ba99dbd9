#pragma once
// PieceDragger: drags pieces from a tray onto targets (a brace onto a tooth, a sticker, a present
// to the patient). The finger presses the piece where a press reaches it, slides it so that the
// piece's position lands on the target, and lifts when the strategy says the piece is placed. A
// piece that does not follow the finger there (the finger at its goal, the piece not at the target
// for the retry time) is let go and taken again; a piece that is gone is let go.
#include <string>

#include "autoplay/play_context.h"
#include "engine/core/game_object.h"

namespace autoplay {

class PieceDragger {
public:
    // One frame: takes `piece` when the finger is free, or carries it towards `target` (world).
    // Asked for another piece while carrying one, it lets the first go. True while carrying.
    bool Drag(engine::GameObject& piece, engine::Vec3 target, PlayContext& context);
    // Lifts the finger: the piece is placed, or the strategy gives it up.
    void LetGo(PlayContext& context);
    bool carrying() const { return carrying_; }
    std::string Doing() const;

private:
    engine::Ref<engine::GameObject> piece_;
    double stuckSeconds_ = 0;
    bool carrying_ = false;
};

}  // namespace autoplay
