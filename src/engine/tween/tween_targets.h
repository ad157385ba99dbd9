#pragma once
// Small interfaces that components implement to take colour, fade, fill and anchored-position
// tweens (sprites, images, texts, canvas groups, rect transforms). A colour target is also an
// alpha target, fading through its colour's alpha unless it overrides that.
#include "engine/core/math.h"

namespace engine {

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IColorTarget : public IAlphaTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    float GetAlpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }
};

class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

class IAnchoredPositionTarget {
public:
    virtual ~IAnchoredPositionTarget() = default;
    virtual Vec2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
};

}  // namespace engine
