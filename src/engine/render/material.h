#pragma once
// Material: which built-in effect draws a renderer and the named properties the effect reads.
//   "Sprites/Default"    plain sprite
//   "Sprites/Outline"    outline + shine: "_OutlineColor", "_OutlineAlpha", "_OutlineWidth"
//                        (reference pixels), "_ShineLocation" (0..1 across the sprite, the band
//                        shows strictly between), "_ShineWidth" (default 0.1), "_ShineColor"
//   "Sprites/RadialArc"  radial arc: "_Arc2" = degrees still empty, from 12 o'clock going
//                        clockwise (0 = full, 360 = empty)
// Properties of other names are kept and readable, and ignored by the drawing.
// Data: {"shader": "Sprites/Outline", "floats": {"_OutlineWidth": 6}, "colors": {"_OutlineColor": "#FFFFFF"}}
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/reflection.h"

namespace engine {

enum class MaterialEffect { None, Outline, RadialArc };

class Material {
public:
    Material() = default;
    explicit Material(std::string shader) { SetShader(std::move(shader)); }

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader);
    MaterialEffect effect() const { return effect_; }

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetColor(std::string_view name, Color value);

    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }

private:
    std::string shader_ = "Sprites/Default";
    MaterialEffect effect_ = MaterialEffect::None;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
};

// Reads and writes a material in the layout above (material.cpp).
const ValueCodec& MaterialCodec();

template <> struct ValueTraits<Material> {
    static ValueType Describe() {
        ValueType t(ValueKind::Custom);
        t.custom.codec = &MaterialCodec;
        return t;
    }
};

}  // namespace engine
