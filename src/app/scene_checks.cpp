/*
 * Reads one scene or template as raw JSON, walks its object tree and logs an error line for wiring
 * that would fail in play. The walk passes each component on with the slash-joined path of its
 * object, and a filter in between lets through only components with a string type. The checks
 * return nothing and keep no state, so the log is their only result. What counts as a known
 * language, text or clip comes from the terms the caller hands in.
 */
#include "app/scene_checks.h"

#include <functional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace app {
namespace {

using engine::Json;

// Where a problem was found. The file name and the type are references, so both must outlive it;
// it is built for a single CheckComponent call.
struct Place {
    const std::string& file;
    std::string path;  // of the object
    const std::string& type;

    // The message is formatted on its own and then passed on as an argument, so braces in a
    // scene's text are not read as format fields. A line begins like "a.json: Canvas/Rate:
    // UIRateUS.applicationUrl: ".
    template <typename... Args>
    void Problem(const char* field, fmt::format_string<Args...> format, Args&&... args) const {
        engine::Log::Error("{}: {}: {}.{}: {}", file, path, type, field, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Null means either that the component has no fields object or that the field is not in it. The
// pointer leads into the component's own JSON and is good only as long as that is.
const Json* Field(const Json& component, const char* name) {
    auto fields = component.find("fields");
    if (fields == component.end() || !fields->is_object()) return nullptr;
    auto it = fields->find(name);
    return it == fields->end() ? nullptr : &*it;
}

// A missing field and one that is not a string both come back empty, so callers cannot tell them
// from an empty text.
std::string StringField(const Json& component, const char* name) {
    const Json* value = Field(component, name);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// A missing field counts as empty, but a value that is no array does not: no field or [] gives
// true, [1] or null gives false.
bool EmptyList(const Json& component, const char* name) {
    const Json* value = Field(component, name);
    return !value || (value->is_array() && value->empty());
}

bool HasComponent(const Json& object, const std::string& type) {
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return false;
    for (const Json& component : *components)
        if (component.is_object() && component.value("type", std::string()) == type) return true;
    return false;
}

void CheckComponent(const Place& at, const Json& object, const Json& component, const LocaleTerms& terms) {
    const std::string& type = at.type;
    if (type == "ReceptionManager" && EmptyList(component, "charactersSequence"))
        at.Problem("charactersSequence", "the reception has no patients, so no level can start");
    if (type == "UICaptchaPopup" && EmptyList(component, "buttons"))
        at.Problem("buttons", "the parental gate has no answer buttons, so no outside link can open");
    if (type == "ChangeLanguageButton") {
        std::string code = StringField(component, "localizationCode");
        // An empty or missing code is looked up like any other, while the address and the terms
        // below may be left empty.
        if (!terms.codes.count(code)) at.Problem("localizationCode", "'{}' is no language of locales/", code);
    }
    if (type == "UIRateUS") {
        std::string url = StringField(component, "applicationUrl");
        if (!url.empty() && !IsStoreAddress(url))
            at.Problem("applicationUrl", "'{}' is no https address, so the store page would never open", url);
    }
    // Without the English terms every term would look missing, so the check is left out then.
    if (type == "LocalizedText" && terms.english) {
        std::string term = StringField(component, "term");
        if (!term.empty() && !terms.texts.count(term)) at.Problem("term", "'{}' has no English text", term);
    }
    // Any label's links must be whole; a linked text's links are outside addresses.
    if (const Json* text = Field(component, "text"); text && text->is_string())
        if (std::string problem = LinkProblem(text->get<std::string>(), HasComponent(object, "TextWithUrl"));
            !problem.empty())
            at.Problem("text", "{}", problem);
    // This field is looked for on every component, whatever its type.
    if (const Json* clip = Field(component, "characterClipTerm"); clip && clip->is_string() && terms.english)
        if (!clip->get<std::string>().empty() && !terms.clips.count(clip->get<std::string>()))
            at.Problem("characterClipTerm", "'{}' has no English voice clip", clip->get<std::string>());
}

using Visit = std::function<void(const Json& object, const Json& component, const std::string& path)>;

// Calls visit for every component of the tree, with its object and the object's path; returns how
// many components there are.
std::size_t Walk(const Json& object, const std::string& parentPath, const Visit& visit) {
    if (!object.is_object()) return 0;
    std::string name = object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>() : "?";
    // A root "Canvas" with a child "Panel" gives "Canvas/Panel"; an object without a name shows as
    // "?".
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::size_t count = 0;
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (const Json& component : *components) {
            visit(object, component, path);
            // Entries the visitor passes over are counted too. An object with two components and a
            // child with one returns 3.
            ++count;
        }
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const Json& child : *children) count += Walk(child, path, visit);
    return count;
}

}  // namespace

void CheckSceneContents(const std::filesystem::path& file, bool isTemplate, const LocaleTerms& terms) {
    std::string error;
    auto json = engine::Resources::ReadJson(file, error);
    if (!json || !json->is_object()) return;  // reported by the scene loader
    const std::string name = file.string();
    const auto visit = [&](const Json& object, const Json& component, const std::string& path) {
        // The type must be known to exist before it is read, because [] on a const Json object
        // needs the key to be there.
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return;
        const std::string type = component["type"].get<std::string>();
        CheckComponent(Place{name, path, type}, object, component, terms);
    };
    std::size_t components = 0;
    if (isTemplate) {
        // A template has one root under "object", a scene a list under "objects". A template
        // without the root leaves the count at 0 and so is reported below.
        if (auto root = json->find("object"); root != json->end()) components = Walk(*root, "", visit);
        if (components == 0) engine::Log::Error("{}: the template has no components, so it makes nothing that plays", name);
    } else if (auto objects = json->find("objects"); objects != json->end() && objects->is_array()) {
        for (const Json& object : *objects) Walk(object, "", visit);
    }
}

}  // namespace app
