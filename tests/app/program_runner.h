#pragma once
// Running the dentist program as a child process and reading what it leaves in its save folder.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace program_runner {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string output;
};

// Runs a shell command line, its standard error joined to its output.
inline Result RunCommand(const std::string& commandLine) {
    std::string cmd = commandLine + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline Result RunProgram(const std::string& args) { return RunCommand(std::string(DENTIST_BINARY) + " " + args); }

inline fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("dentist_program_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    return dir;
}

// A saved record's value (records are JSON documents with m_Version and m_Value), or null.
inline nlohmann::json SavedValue(const fs::path& saveDir, const std::string& key) {
    std::ifstream in(saveDir / "prefs.json");
    auto prefs = nlohmann::json::parse(in);
    if (!prefs["entries"].contains(key)) return nullptr;
    const auto& entry = prefs["entries"][key];
    if (entry["type"] != "string") return entry["value"];
    return nlohmann::json::parse(entry["value"].get<std::string>())["m_Value"];
}

// The parameters of every analytics event of that name, in the order they were sent.
inline std::vector<nlohmann::json> AnalyticsEvents(const fs::path& saveDir, const std::string& name) {
    std::vector<nlohmann::json> events;
    std::ifstream in(saveDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["event"] == name) events.push_back(event["parameters"]);
    }
    return events;
}

// Every analytics event of a run, without its wall-clock time.
inline std::vector<nlohmann::json> EventsWithoutTime(const fs::path& saveDir) {
    std::vector<nlohmann::json> events;
    std::ifstream in(saveDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        event.erase("time");
        events.push_back(event);
    }
    return events;
}

inline std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The operations of a shipped level asset: the kinds' names, which analytics reports too.
inline std::vector<std::string> LevelOperationNames(const std::string& level) {
    std::ifstream in(fs::path(DENTIST_DATA_DIR) / "config" / "Levels" / (level + ".json"));
    return nlohmann::json::parse(in)["operations"].get<std::vector<std::string>>();
}

}  // namespace program_runner
