// Stickers: the designs of the sheet, one after the other (never the eraser), are dragged onto the
// first tooth still bare; a design is used up (and gone from the finger) as soon as it is inside
// the tooth's box. The operation's progress never moves: its part is over once every tooth is
// decorated, or when it has ended.
#include <fmt/format.h>

#include "autoplay/grip_strategy.h"
#include "autoplay/piece_dragger.h"
#include "operations/stickers_mechanic.h"

namespace autoplay {
namespace {

// Seconds after the last sticker before the decorated teeth are pictured.
constexpr double kShotDelay = 0.4;

class StickersStrategy : public GripStrategy {
public:
    // Every tooth decorated (once the targets are there), or the operation ended.
    StickersStrategy()
        : GripStrategy(Finish::OperationEnded().Or(Finish(
              [](const office::ToothOperation& operation) {
                  const auto* stickers = dynamic_cast<const operations::StickersMechanic*>(&operation);
                  return stickers && !stickers->targets.empty() && operation.TargetPositions().empty();
              },
              "the operation to end"))) {}

protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override {
        const std::vector<engine::Vec3> bare = Count(operation, context);
        auto* stickers = dynamic_cast<operations::StickersMechanic*>(&operation);
        if (!stickers || bare.empty()) return;  // the targets are not made yet
        if (operations::Stickers* piece = NextDesign(*stickers)) dragger_.Drag(*piece->gameObject(), bare.front(), context);
    }
    void Finishing(const office::ToothOperation& operation, PlayContext& context) override {
        Count(operation, context);
        if (dragger_.carrying()) dragger_.LetGo(context);
        if (!shown_ && placed_ > 0 && sinceChange_ >= kShotDelay) {
            context.Mark("stickers_on_teeth");
            shown_ = true;
        }
    }

    std::string Working() const override { return fmt::format("{} ({} sticker(s) placed)", dragger_.Doing(), placed_); }

private:
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

    // The bare teeth; a change lets the finger go (the piece is used up) and counts a placed one.
    std::vector<engine::Vec3> Count(const office::ToothOperation& operation, PlayContext& context) {
        std::vector<engine::Vec3> bare = operation.TargetPositions();
        if (bare.size() != bare_) {
            if (dragger_.carrying()) dragger_.LetGo(context);
            if (bare_ != kUnknown && bare.size() < bare_) ++placed_;
            bare_ = bare.size();
            sinceChange_ = 0;
        }
        sinceChange_ += context.dt;
        return bare;
    }

    // The designs in turn, the eraser left out.
    operations::Stickers* NextDesign(const operations::StickersMechanic& stickers) const {
        std::vector<operations::Stickers*> designs;
        for (const auto& piece : stickers.stickers)
            if (piece && piece->stickersType != operations::StickersType::Empty) designs.push_back(piece.Get());
        return designs.empty() ? nullptr : designs[placed_ % designs.size()];
    }

    PieceDragger dragger_;
    std::size_t bare_ = kUnknown;
    std::size_t placed_ = 0;
    double sinceChange_ = 0;
    bool shown_ = false;
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::StickersMechanic, StickersStrategy)

}  // namespace autoplay
