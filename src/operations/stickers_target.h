#pragma once
// StickersTarget: a tooth that can be decorated. A design shows on the tooth (on a fanged patient's
// fang teeth, a fang-shaped version on the fang picture itself); the eraser takes an ordinary
// sticker off again, while the fang picture keeps its design.
#include "office/tool_target.h"
#include "office/tooth.h"
#include "operations/stickers_type.h"

namespace operations {

class StickersTarget : public office::ToolTarget {
    DENTIST_COMPONENT(StickersTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<StickersTarget>& t);

    int relatedToothIndex = 0;
    engine::Ref<office::Tooth> relatedTooth;
    engine::Ref<engine::SpriteRenderer> stickerObj;
    Sticker colorSticker, gemSticker, leopardSticker, stickerTypeSticker, tigerSticker;
    bool isTargetUsed = false;
    bool isFangTooth = false;

    void Init();
    // The pictures come from the target's own designs; the sprite argument is not used.
    void UpdateView(StickersType stickersType, const std::shared_ptr<engine::Sprite>& sticker = nullptr);

    void Hint() override;
    void DisableHint() override;
    void SetProgress(float) override {}
    void SetToothProgressBarActive(bool isActive) override;

private:
    const Sticker* Design(StickersType stickersType) const;
    std::shared_ptr<engine::Sprite> FangPicture(const Sticker& design) const;
};

}  // namespace operations
