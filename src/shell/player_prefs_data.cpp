/*
 * Holds the parts of PlayerPrefsData that don't depend on the value type: reading and writing the
 * store, checking the stored document, and reading a value with logging muted. Load() goes through
 * ReadEntry and ParseDocument, and Save() ends in WriteEntry.
 */
#include "shell/player_prefs_data.h"

#include "engine/core/project.h"
#include "engine/services/preference_store.h"

namespace shell::prefs {

std::string RunningVersion() { return engine::ProjectSettings::Current().version; }

// Without a store the result is empty, which Load() takes as nothing saved.
std::string ReadEntry(const std::string& key) {
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    return store ? store->GetString(key, "") : std::string();
}

void WriteEntry(const std::string& key, const std::string& text) {
    if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetString(key, text);
    else engine::Log::Warning("No preference store: {} is not saved", key);
}

bool ParseDocument(const std::string& key, const std::string& text,
                   const std::function<bool(const engine::Json&)>& read) {
    // With exceptions turned off, bad text gives a discarded value. The object test comes before
    // the member lookup, so text such as "5" is rejected there.
    engine::Json doc = engine::Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("m_Value") || !read(doc["m_Value"])) {
        engine::Log::Warning("Saved entry '{}' is not a valid document; using the default", key);
        return false;
    }
    return true;
}

bool QuietRead(const std::function<void(engine::ReadContext&)>& read) {
    engine::StandaloneReadContext ctx;
    // The log sink is swapped only for the read; failure is judged by the context's error count,
    // not by log lines.
    engine::Log::Sink saved = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    read(ctx);
    engine::Log::SetSink(std::move(saved));
    return ctx.ErrorCount() == 0;
}

void WarnMemberKeepsDefault(const std::string& key, const std::string& member) {
    engine::Log::Warning("Saved entry '{}': member '{}' does not read; it keeps its default", key, member);
}

}  // namespace shell::prefs
