// A child process rewrites ten entries as fast as it can and is killed at random moments; every
// kill must leave the store file whole, holding one complete generation.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/services/log_capture.h"
#include "engine/services/preference_store.h"
#include "engine/services/temp_dir.h"

namespace engine {
namespace {

constexpr int kKeys = 10;
constexpr int kRounds = 200;

std::string Key(int i) { return fmt::format("key{}", i); }

// Keys 0, 3, 6, 9 hold strings, 1, 4, 7 ints, 2, 5, 8 floats, all derived from the generation.
void WriteGeneration(PreferenceStore& store, int generation) {
    for (int i = 0; i < kKeys; ++i) {
        if (i % 3 == 0) store.SetString(Key(i), fmt::format("generation {} entry {}", generation, i));
        if (i % 3 == 1) store.SetInt(Key(i), generation * 100 + i);
        if (i % 3 == 2) store.SetFloat(Key(i), static_cast<float>(generation) + static_cast<float>(i) / 16.0f);
    }
}

// The generation the store holds: 0 when empty, -1 when the entries do not form one generation.
int GenerationOf(const PreferenceStore& store) {
    if (!store.HasKey(Key(1))) {
        for (int i = 0; i < kKeys; ++i)
            if (store.HasKey(Key(i))) return -1;
        return 0;
    }
    int generation = store.GetInt(Key(1)) / 100;
    PreferenceStore expected;
    WriteGeneration(expected, generation);
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = Key(i);
        bool same = store.GetString(key, "?") == expected.GetString(key, "?") &&
                    store.GetInt(key, -1) == expected.GetInt(key, -1) &&
                    store.GetFloat(key, -1.0f) == expected.GetFloat(key, -1.0f);
        if (!same) return -1;
    }
    return generation;
}

// Continues from the generation on disk; a byte on `report` after every completed flush.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int report) {
    PreferenceStore store;
    if (!store.Open(dir)) _exit(2);
    int generation = GenerationOf(store);
    if (generation < 0) _exit(3);
    for (;;) {
        WriteGeneration(store, ++generation);
        if (!store.Flush()) _exit(4);
        char done = 1;
        if (write(report, &done, 1) != 1) _exit(5);
    }
}

TEST(PreferenceStoreCrash, KillDuringFlushLeavesOneWholeGeneration) {
    test::TempDir dir;
    test::LogCapture log;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 2000);
    int last = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            RunWriter(dir.Path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Most rounds let one flush complete first, so the file keeps advancing; every fourth
        // round kills the child at any point from its start on.
        bool waitForFlush = round % 4 != 0;
        char done = 0;
        if (waitForFlush) {
            ASSERT_EQ(read(pipeEnds[0], &done, 1), 1) << "writer stopped";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);

        PreferenceStore store;
        ASSERT_TRUE(store.Open(dir.Path()));
        ASSERT_TRUE(log.Lines(LogLevel::Warning).empty()) << log.Lines(LogLevel::Warning)[0];
        int generation = GenerationOf(store);
        ASSERT_GE(generation, waitForFlush ? last + 1 : last) << "entries are not one generation or went back";
        last = generation;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace engine
