// The dentist program, run as a child process the way a player or CI runs it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct Result {
    int status;
    std::string output;
};

Result RunProgram(const std::string& args) {
    std::string cmd = std::string(DENTIST_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("dentist_program_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    return dir;
}

TEST(Program, FirstRunSavesEveryRecordAsADocument) {
    fs::path dir = FreshDir("first");
    Result r = RunProgram("--headless --frames 120 --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dir / "prefs.json");
    auto prefs = nlohmann::ordered_json::parse(in);
    const std::map<std::string, std::string> expected = {
        {"AppInfo", R"({"version":"0.1.0"})"}, {"level", "1"}, {"playedGamesCount", "1"}, {"Money", "0"},
        {"isFirstStart", "true"}, {"moneyAmountReceived", "0"},
        {"Settings", R"({"isSoundEnable":true,"isVibrationEnable":true,"effectVolumeCoefficient":1.0,"ambientVolumeCoefficient":1.0})"},
        {"gdpr", "false"}, {"charactersReceptionPositions", R"({"indexes":[]})"}, {"appRated", "false"}};
    for (auto& [key, value] : expected) {
        auto& entry = prefs["entries"][key];
        ASSERT_EQ(entry["type"], "string") << key;
        auto doc = nlohmann::ordered_json::parse(entry["value"].get<std::string>());
        ASSERT_EQ(doc.size(), 2u) << key;
        EXPECT_EQ(doc.begin().key(), "m_Version");
        EXPECT_EQ(doc["m_Version"], "0.1.0");
        EXPECT_EQ(doc["m_Value"].dump(), value) << key;
    }
    fs::remove_all(dir);
}

TEST(Program, AMalformedStoreIsKeptAsideAndTheGameStartsFresh) {
    fs::path dir = FreshDir("corrupt");
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << "{ not json";
    Result r = RunProgram("--headless --frames 5 --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("warning"), std::string::npos);
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir)) aside += e.path().filename().string().find("corrupt") != std::string::npos;
    EXPECT_EQ(aside, 1);
    std::ifstream in(dir / "prefs.json");
    EXPECT_TRUE(nlohmann::json::parse(in)["entries"].contains("gdpr"));
    fs::remove_all(dir);
}

TEST(Program, ShippedDataValidatesAndBrokenDataIsListed) {
    Result ok = RunProgram("--validate-data");
    EXPECT_EQ(ok.status, 0) << ok.output;

    fs::path dir = FreshDir("data");
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "project.json") << R"({"buildScenes": ["S"], "version": "1"})";
    std::ofstream(dir / "scenes" / "S.json")
        << R"({"objects": [{"id": 1, "name": "Holder", "components": [{"id": 2, "type": "PlayerData", "fields": {"x": 1}}]}, {"id": 1}]})";
    Result bad = RunProgram("--validate-data --data " + dir.string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("S.json: Holder: PlayerData.x: unknown field"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("duplicate id 1"), std::string::npos) << bad.output;
    fs::remove_all(dir);
}

TEST(Program, BadCommandLinesFailWithAReason) {
    for (const char* args : {"--frames", "--frames -3", "--bogus", "--seconds abc"}) {
        Result r = RunProgram(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.output.rfind("dentist: ", 0), 0u) << r.output;
    }
    EXPECT_EQ(RunProgram("--version").output, "dentist 0.1.0\n");
}

}  // namespace
