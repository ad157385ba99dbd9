/*
 * Feeds argument lists to the command-line parser and checks the options it returns or the reason
 * it gives for refusing. Parse wraps app::ParseCommandLine so that a test may ignore the reason;
 * an empty optional means refusal. The first two tests deal mainly with accepted lines, the last
 * with a table of refused ones.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

std::optional<app::Options> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string why;
    auto options = app::ParseCommandLine(args, why);
    if (error) *error = why;
    return options;
}

TEST(CommandLine, AutoplayLevelsAndLevelAreReadTogetherOrAlone) {
    auto options = Parse({"--headless", "--autoplay", "--levels", "2", "--level", "Level_2", "--screenshot-dir", "shots"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->autoplay);
    EXPECT_EQ(options->levels, 2);
    EXPECT_EQ(options->level, "Level_2");
    EXPECT_EQ(options->presentation.screenshotDir, "shots");

    options = Parse({"--autoplay"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->autoplay);
    EXPECT_FALSE(options->levels);  // plays on until stopped

    // The largest 64-bit unsigned value, which a signed or floating-point parse could not hold
    // exactly.
    options = Parse({"--seed", "18446744073709551615"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seed, UINT64_MAX);
    EXPECT_FALSE(Parse({"--autoplay"})->seed);  // from the clock

    options = Parse({"--level", "Level_1"});  // a designer plays one level by hand
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->autoplay);
    EXPECT_EQ(options->level, "Level_1");
}

TEST(CommandLine, PlayOptionsAreAnySubsetAndTheStillFingerGoesWithAutoplay) {
    // The expected flags stand for left-hand, calm and steady-hands in that order, as the single
    // and paired cases show. The last case names them in another order and must give the same
    // result.
    const struct {
        std::vector<std::string> args;
        shell::AccessOptions access;
    } cases[] = {
        {{}, {}},
        {{"--access", "calm"}, {false, true, false}},
        {{"--access", "left-hand,steady-hands"}, {true, false, true}},
        {{"--access", "steady-hands,calm,left-hand"}, {true, true, true}},
    };
    for (const auto& c : cases) {
        auto options = Parse(c.args);
        ASSERT_TRUE(options) << c.args.size();
        // Prints the last argument of a failing case, or nothing for the case without arguments,
        // where back() would be undefined.
        EXPECT_EQ(options->access, c.access) << (c.args.empty() ? "" : c.args.back());
    }
    EXPECT_FALSE(Parse({"--autoplay"})->stillFinger);
    EXPECT_FALSE(Parse({"--autoplay", "--autoplay-style", "default"})->stillFinger);
    EXPECT_TRUE(Parse({"--autoplay", "--autoplay-style", "still"})->stillFinger);
}

TEST(CommandLine, BadCombinationsAndValuesAreRefusedWithAOneLineReason) {
    // The cases fall into two groups: options given without the partner they need, and values that
    // are out of range or malformed. The reason repeats the value as typed, so an empty value
    // leaves the text ending in a colon and a blank. A level must be a bare name: slashes,
    // backslashes and ".." are refused.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--levels", "2"}, "--levels needs --autoplay"},
        {{"--autoplay", "--wrong-answer-first"}, "--wrong-answer-first needs --open-link"},
        {{"--autoplay", "--levels", "0"}, "bad value for --levels: 0"},
        {{"--autoplay", "--levels", "-1"}, "bad value for --levels: -1"},
        {{"--autoplay", "--levels", "two"}, "bad value for --levels: two"},
        {{"--autoplay", "--levels"}, "--levels needs a value"},
        {{"--level", "../GameSettings"}, "bad value for --level: ../GameSettings"},
        {{"--level", "Levels/Level_1"}, "bad value for --level: Levels/Level_1"},
        {{"--level", "a\\b"}, "bad value for --level: a\\b"},
        {{"--level", ".."}, "bad value for --level: .."},
        {{"--level", ""}, "bad value for --level: "},
        {{"--seed", "-1"}, "bad value for --seed: -1"},
        {{"--seed", "12x"}, "bad value for --seed: 12x"},
        {{"--screenshot-dir", "shots"}, "--screenshot-dir needs --screenshot-every or --autoplay"},
        {{"--autoplay", "--screenshot-every", "1"}, "--screenshot-every needs --screenshot-dir"},
        {{"--access", "steady-hands,shaky"}, "bad value for --access: steady-hands,shaky"},
        {{"--access", "calm,"}, "bad value for --access: calm,"},
        {{"--access", ""}, "bad value for --access: "},
        {{"--autoplay-style", "still"}, "--autoplay-style needs --autoplay"},
        {{"--autoplay", "--autoplay-style", "rub"}, "bad value for --autoplay-style: rub"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.reason;
        // The whole text is compared, so rewording a message in the parser means changing this
        // table too.
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
