/*
 * Keeps a material's named values in two lists searched front to back, and converts whole
 * materials to and from JSON. The setters overwrite an entry of the same name or append a new one,
 * so a name occurs at most once per list and entries stay in the order they were first set.
 * Reading JSON goes through the same setters, which also keeps the effect in step with the shader
 * name.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/reflection_json.h"

namespace engine {
namespace {
// Returns end() when the name is absent. Being a template on the list, it gives the getters a
// const iterator and the setters one they can write through.
template <typename List>
auto FindIn(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.first == name; });
}
}  // namespace

void Material::SetShader(std::string shader) {
    // The comparisons below read the member because the parameter has been moved from. A name that
    // matches neither effect exactly, case included, is still stored and gives None.
    shader_ = std::move(shader);
    effect_ = shader_ == "Sprites/Outline"     ? MaterialEffect::Outline
              : shader_ == "Sprites/RadialArc" ? MaterialEffect::RadialArc
                                               : MaterialEffect::None;
}

// Floats and colours are separate sets of names, so true does not promise that GetFloat finds the
// name: if it is only a colour, GetFloat returns its fallback.
bool Material::HasProperty(std::string_view name) const {
    return FindIn(floats_, name) != floats_.end() || FindIn(colors_, name) != colors_.end();
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = FindIn(floats_, name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = FindIn(floats_, name);
    if (it == floats_.end()) floats_.emplace_back(std::string(name), value);
    else it->second = value;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = FindIn(colors_, name);
    return it == colors_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view name, Color value) {
    auto it = FindIn(colors_, name);
    if (it == colors_.end()) colors_.emplace_back(std::string(name), value);
    else it->second = value;
}

namespace {

void ReadMaterial(Material& v, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("a material is {\"shader\", \"floats\", \"colors\"}");
        return;
    }
    // Filled apart from `v`, so a member absent from the JSON ends up at its default instead of
    // keeping the value `v` had before.
    Material m;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "shader") {
            std::string shader;
            Serializer<std::string>::Read(shader, it.value(), ctx);
            m.SetShader(shader);
        } else if (it.key() == "floats" && it.value().is_object()) {
            for (auto f = it.value().begin(); f != it.value().end(); ++f) {
                float value = 0;
                Serializer<float>::Read(value, f.value(), ctx);
                m.SetFloat(f.key(), value);
            }
        } else if (it.key() == "colors" && it.value().is_object()) {
            for (auto c = it.value().begin(); c != it.value().end(); ++c) {
                Color value;
                Serializer<Color>::Read(value, c.value(), ctx);
                m.SetColor(c.key(), value);
            }
        } else {
            ctx.Error("unknown material member \"" + it.key() + "\"");
        }
    }
    v = std::move(m);
}

Json WriteMaterial(const Material& v, WriteContext& ctx) {
    Json floats = Json::object(), colors = Json::object();
    for (const auto& [name, value] : v.floats()) floats[name] = value;
    for (const auto& [name, value] : v.colors()) colors[name] = Serializer<Color>::Write(value, ctx);
    return Json{{"shader", v.shader()}, {"floats", floats}, {"colors", colors}};
}

}  // namespace

const ValueCodec& MaterialCodec() {
    // Built once, at the first call, and shared afterwards. The casts are unchecked: both
    // functions must be given the address of a Material.
    static const ValueCodec codec{
        [](void* v, const Json& j, ReadContext& ctx) { ReadMaterial(*static_cast<Material*>(v), j, ctx); },
        [](const void* v, WriteContext& ctx) { return WriteMaterial(*static_cast<const Material*>(v), ctx); }};
    return codec;
}

}  // namespace engine
