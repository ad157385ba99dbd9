// dentist --validate-data on copies of the shipped data with one fault each: every fault is a
// counted problem naming its file and field, and the game itself does not crash on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// The outcome of one finished run: its exit code and the text of both output streams in the order
// they reached the pipe.
struct GameRun {
    int status;  // -1: killed by a signal
    std::string output;
};

// Runs the game to its end and collects what it printed. The shell splits args at spaces, so a
// path inside it must hold none.
GameRun RunGame(const std::string& args) {
    // popen captures standard output alone; folding standard error into it lets the tests find a
    // message whichever stream it was written to.
    std::string cmd = std::string(DENTIST_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // pclose waits for the process and yields its wait status. It comes after the read loop has
    // met the end of the output, since a game still writing into a full pipe would never finish.
    int status = pclose(pipe);
    // WEXITSTATUS has a meaning only when WIFEXITED holds. Other endings become -1, a value
    // outside the exit codes 0 to 255, so a crash cannot be taken for an ordinary failure.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The shipped data without its sounds (linked, not copied: no case touches them).
fs::path CopyOfTheData(const fs::path& where) {
    // The previous fault's copy sits at the same path. Without this its damage would remain, and
    // making the audio link or copying onto existing files would throw. remove_all deletes a
    // symbolic link itself and not what it points to, so the shipped sounds stay.
    fs::remove_all(where);
    fs::create_directories(where);
    // Walks the top level alone; the recursive option below brings in whole folders, and plain
    // files such as project.json are copied by the same call.
    for (const auto& entry : fs::directory_iterator(DENTIST_DATA_DIR)) {
        if (entry.path().filename() == "audio")
            fs::create_directory_symlink(entry.path(), where / "audio");
        else
            fs::copy(entry.path(), where / entry.path().filename(), fs::copy_options::recursive);
    }
    return where;
}

// Rewrites one file of the copy through edit. The file must exist and parse, because parse throws
// on missing or malformed input and the test would end there.
void EditJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j;
    {
        // The inner block closes the reading stream before the same file is opened again for
        // writing.
        std::ifstream in(file);
        j = nlohmann::json::parse(in);
    }
    edit(j);
    // The unnamed stream truncates the file, and is flushed and closed at the end of this
    // statement, so the game started next reads the complete text.
    std::ofstream(file) << j.dump(2);
}

// One row of the table: which file to damage, how, and the text the validator must print for it.
// The name serves to label failures.
struct Fault {
    const char* name;
    const char* file;  // below the data folder
    std::function<void(nlohmann::json&)> edit;  // none: the file is removed
    const char* expected;  // in the validator's output
};

// Calls edit on every component of that type in a scene or template.
std::function<void(nlohmann::json&)> EachComponent(const std::string& type, std::function<void(nlohmann::json&)> edit) {
    // type and edit are captured by value because the returned function is called long after this
    // call and its parameters are gone.
    return [type, edit](nlohmann::json& root) {
        // A lambda cannot call itself by name, so the recursion goes through a std::function
        // captured by reference. That is sound here because walk is used only while this call
        // lasts.
        std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
            if (node.is_object()) {
                // Matches an object anywhere in the tree by its "type" value, without asking
                // whether it sits in a "components" list. The edit comes before the descent, so
                // the walk continues through the edited content.
                if (node.contains("type") && node["type"] == type) edit(node);
                for (auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (auto& value : node) walk(value);
            }
        };
        walk(root);
    };
}

// Strips the components at every depth, leaving the objects and their nesting in place, so the
// file still parses. It has the signature of an edit and goes into the table as it is.
void RemoveAllComponents(nlohmann::json& node) {
    if (node.is_object()) {
        // Erasing a key that is absent does nothing, so objects without components need no check.
        // It happens before the loop, as erasing during the iteration would invalidate it.
        node.erase("components");
        for (auto& [key, value] : node.items()) RemoveAllComponents(value);
    } else if (node.is_array()) {
        for (auto& value : node) RemoveAllComponents(value);
    }
}

// A button of the privacy policy also calls its linked text's opener, past the gate.
void WireTheLinkOpenerToAButton(nlohmann::json& root) {
    // Both pointers lead into root and stay valid during the search because the walk adds and
    // removes nothing. With several matches the last linked text and the first button are taken.
    nlohmann::json* linkedObject = nullptr;
    nlohmann::json* button = nullptr;
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
        if (!node.is_object()) return;
        // value() returns a copy, or the empty array when the key is absent. That is enough here,
        // since the pointer kept is to node and not to a component of the copy.
        for (auto& component : node.value("components", nlohmann::json::array())) {
            if (component["type"] == "TextWithUrl") linkedObject = &node;
        }
        // The button will be changed later, so this loop goes over the list in the document
        // itself; a pointer into the copy above would dangle. The contains check keeps operator[]
        // from inserting a null entry.
        if (node.contains("components"))
            for (auto& component : node["components"])
                if (component["type"] == "Button" && !button) button = &component;
        if (node.contains("children"))
            for (auto& child : node["children"]) walk(child);
    };
    walk(root["object"]);
    // A fatal assertion leaves only this function: EditJson would then write the file back
    // unedited and the test would go on, with the failure recorded.
    ASSERT_TRUE(linkedObject && button);
    (*button)["fields"]["onClick"].push_back({{"target", (*linkedObject)["id"]}, {"type", "TextWithUrl"}, {"method", "OpenUrl"}});
}

// Takes the faults one at a time, each on a fresh copy: the validator must exit with 1 and print
// the expected text, then the game plays on the same damaged data.
TEST(Validator, EachFaultIsACountedProblemAndTheGameSurvivesIt) {
    const Fault faults[] = {
        {"no characters", "config/LevelsConfig.json", [](auto& j) { j["characters"] = nlohmann::json::array(); },
         "LevelsConfig.json: characters: no characters"},
        {"unknown character asset", "config/LevelsConfig.json", [](auto& j) { j["characters"][0]["value"] = "Nobody"; },
         "Characters/Nobody, which does not exist"},
        {"missing level list", "config/LevelsConfig.json", [](auto& j) { j["regularLevels"][0] = "Nope"; },
         "has no file Levels/Nope.json"},
        {"no regular levels", "config/LevelsConfig.json", [](auto& j) { j["regularLevels"] = nlohmann::json::array(); },
         "regularLevels: no levels"},
        {"wrong field type", "config/LevelsConfig.json", [](auto& j) { j["regularLevelsMaxAmount"] = "two"; },
         "LevelsConfig"},
        {"unknown operation", "config/Levels/Level_1.json", [](auto& j) { j["operations"] = {0, 99}; },
         "99 is no operation kind"},
        {"unknown operation name", "config/Levels/Level_1.json",
         [](auto& j) { j["operations"] = {"ToothStoneMechanic", "DummyMechanic"}; },
         "Level_1.json: operations: unknown value \"DummyMechanic\""},
        {"empty level", "config/Levels/Level_1.json", [](auto& j) { j["operations"] = nlohmann::json::array(); },
         "a level needs at least one operation"},
        {"missing patient template", "config/Characters/Bear.json", [](auto& j) { j["character"] = "Patients/Nobody"; },
         "Bear.json: character: template 'Patients/Nobody' does not load"},
        {"unknown office scene", "config/GameSettings.json", [](auto& j) { j["DENTIST_OFFICE_SCENE"] = "Nowhere"; },
         "scene 'Nowhere' is not in the build list"},
        {"speed of the wrong type", "config/GameSettings.json", [](auto& j) { j["TOOTH_STONE_MECHANIC_SPEED"] = "fast"; },
         "GameSettings"},
        {"tool speed of zero", "config/GameSettings.json", [](auto& j) { j["TOOTH_STONE_MECHANIC_SPEED"] = 0; },
         "TOOTH_STONE_MECHANIC_SPEED = 0 must be a positive number"},
        {"autoplay setting of the wrong type", "config/Autoplay.json", [](auto& j) { j["maxFingerSpeed"] = "quick"; },
         "Autoplay"},
        {"voice line without a clip", "config/SoundMix.json", [](auto& j) { j["lines"]["patientLeaves"] = "voice/nope"; },
         "'voice/nope' has no voice in language 'en'"},
        {"locale text not a string", "locales/en.json", [](auto& j) { j["texts"]["app/loading"] = 5; }, "en.json"},
        {"no win panel", "scenes/Scene_Persistent.json",
         [](auto& j) {
             // Captures itself by reference to recurse, and clears winPanel in whichever
             // PanelManager it meets, at any depth of the scene.
             std::function<void(nlohmann::json&)> clear = [&clear](nlohmann::json& node) {
                 if (node.is_object()) {
                     if (node.contains("type") && node["type"] == "PanelManager") node["fields"]["winPanel"] = nullptr;
                     for (auto& [key, value] : node.items()) clear(value);
                 } else if (node.is_array()) {
                     for (auto& value : node) clear(value);
                 }
             };
             clear(j);
         },
         "PanelManager.winPanel: a required reference is missing"},
        {"empty build list", "project.json", [](auto& j) { j["buildScenes"] = nlohmann::json::array(); },
         "the build list is empty"},
        {"spikes template without components", "templates/Operations/TweezersSpikes.json", RemoveAllComponents,
         "TweezersSpikes.json: the template has no components"},
        {"paste template without components", "templates/Operations/PasteBlob.json", RemoveAllComponents,
         "PasteBlob.json: the template has no components"},
        {"reception without patients", "scenes/Scene_Reception_01_S.json",
         EachComponent("ReceptionManager", [](auto& c) { c["fields"]["charactersSequence"] = nlohmann::json::array(); }),
         "ReceptionManager.charactersSequence: the reception has no patients"},
        {"parental gate without buttons", "templates/Ui/ParentalGate.json",
         EachComponent("UICaptchaPopup", [](auto& c) { c["fields"]["buttons"] = nlohmann::json::array(); }),
         "UICaptchaPopup.buttons: the parental gate has no answer buttons"},
        {"unknown language code", "templates/Ui/SettingsPanel.json",
         EachComponent("ChangeLanguageButton", [](auto& c) { c["fields"]["localizationCode"] = "xx"; }),
         "ChangeLanguageButton.localizationCode: 'xx' is no language"},
        {"store link over http", "project.json", [](auto& j) { j["storeUrl"] = "http://play.google.com/store"; },
         "storeUrl: 'http://play.google.com/store' is no https address"},
        {"store link running script", "project.json", [](auto& j) { j["storeUrl"] = "javascript:alert(1)"; },
         "storeUrl: 'javascript:alert(1)' is no https address"},
        {"privacy link to a file", "locales/en.json",
         [](auto& j) { j["texts"]["privacy/link"] = "<link=\"file:///etc/passwd\"><u>Privacy policy</u></link>"; },
         "'privacy/link': the link 'file:///etc/passwd' is no https or mailto address"},
        {"no English", "locales/en.json", nullptr, "en.json: missing"},
        {"missing German text", "locales/de.json", [](auto& j) { j["texts"].erase("app/loading"); },
         "de lacks 'app/loading'"},
        {"missing French voice clip", "locales/fr.json", [](auto& j) { j["audio"].erase("voice/hello"); },
         "fr lacks the voice clips 'voice/hello'"},
        {"voice clip without its file", "locales/es.json", [](auto& j) { j["audio"]["voice/hello"] = "audio/voice/es/none.wav"; },
         "names audio/voice/es/none.wav, which does not exist"},
        {"link never closed", "locales/en.json",
         [](auto& j) { j["texts"]["privacy/link"] = "<link=\"https://example.com/privacy\">Privacy policy"; },
         "'privacy/link': a <link> is never closed"},
        {"zero reference resolution", "project.json", [](auto& j) { j["referenceResolution"] = {0, 0}; },
         "project.json: referenceResolution 0x0 cannot scale the screen"},
        {"pixels per unit near zero", "art/ui/hand_hint.import.json", [](auto& j) { j["pixelsPerUnit"] = 1e-9; },
         "hand_hint.import.json: pixelsPerUnit"},
        {"a level of a million operations", "config/Levels/Level_1.json",
         [](auto& j) { j["operations"] = std::vector<int>(100000, 0); },
         "100000 operations, more than the 32 a level may have"},
        {"no privacy screen", "templates/UiPrivacyPolicyScreen.json", nullptr,
         "UiPrivacyPolicyScreen.json: missing: the game cannot ask for consent"},
        {"link opener wired past the gate", "templates/Ui/PrivacyPolicy.json", WireTheLinkOpenerToAButton,
         "TextWithUrl has no method OpenUrl"},
    };
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("dentist_validator_" + std::to_string(getpid()));
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        fs::path data = CopyOfTheData(root / "data");
        // A row with nullptr as its edit gives an empty std::function, which tests false, and its
        // file is deleted instead.
        if (fault.edit) EditJson(data / fault.file, fault.edit);
        else fs::remove(data / fault.file);
        GameRun check = RunGame("--validate-data --data " + data.string());
        // Exactly 1 is asked for, so neither a clean exit with 0 nor a crash with -1 passes.
        EXPECT_EQ(check.status, 1) << check.output;
        EXPECT_NE(check.output.find(fault.expected), std::string::npos) << check.output;
        // The leading space matters: "10 problem(s)" contains "0 problem(s)" but not " 0
        // problem(s)", so a count of ten is not mistaken for none.
        EXPECT_EQ(check.output.find(" 0 problem(s)"), std::string::npos) << check.output;

        // Plays without regard to the validator's verdict, with a save folder beside the data and
        // not inside it.
        GameRun play = RunGame("--headless --autoplay --seconds 20 --data " + data.string() + " --save-dir " +
                           (root / "save").string());
        // Any exit code is accepted, as the game may refuse the data; only an end without an exit
        // code fails.
        EXPECT_NE(play.status, -1) << play.output;
        // Progress saved under one fault would change where the next run starts.
        fs::remove_all(root / "save");
    }
    fs::remove_all(root);
}

}  // namespace
