#include "engine/services/url_opener.h"

#include "engine/services/detached_process.h"
#include "log_capture.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::UrlOpener;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousLauncher_ = UrlOpener::SetLauncher([this](const std::vector<std::string>& args) {
            launches.push_back(args);
            return launcherResult;
        });
    }
    void TearDown() override { UrlOpener::SetLauncher(previousLauncher_); }
    int Warnings() const { return static_cast<int>(log.Lines(engine::LogLevel::Warning).size()); }

    std::vector<std::vector<std::string>> launches;
    bool launcherResult = true;
    engine::test::LogCapture log;

private:
    UrlOpener::Launcher previousLauncher_;
};

TEST_F(UrlOpenerTest, RefusesEverythingButHttpsAndMailto) {
    const std::vector<std::string> refused{
        "",
        "http://store.example/app",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://store.example/",
        "relative/page.html",
        "//store.example/app",
        "-https://store.example/",
        "--help",
        " https://store.example/",
        "https://",
        "https:///etc/passwd",
        "mailto:",
        "https://store.example/\n--new-window",
        std::string("https://store.example/\0x", 24),
        "https://store.example/\x7f",
        "mailto:help@studio.example\r\nBcc: x",
        "https://user:secret@store.example/app",
        "https://store.example@evil.example/",
        "mailto:help@studio.example?attach=/home/child/.ssh/id_rsa",
        "mailto:help@studio.example?subject=Hi&cc=other@example.org",
        "mailto:help@studio.example?subjectx=Hi",
        "mailto:?subject=Hi",
        "https://store.example/\xe2\x80\xaeppa",      // right-to-left override
        "https://store.example/\xe2\x81\xa6x",        // left-to-right isolate
        "https://store.example/\xc2\x85",              // C1 next-line
        "https://store.example/\xff",                  // not UTF-8
        "https://store.example/\xc0\xaf",              // overlong '/'
        "https://store.example/\xed\xa0\x80",          // a surrogate
    };
    for (const auto& url : refused) {
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
        EXPECT_FALSE(UrlOpener::IsAllowed(url)) << url;
    }
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(Warnings(), static_cast<int>(refused.size()));
}

TEST_F(UrlOpenerTest, OpensHttpsAndMailtoWithXdgOpenAsOneArgument) {
    const std::vector<std::string> opened{
        "https://store.example/app?id=com.studio.dentist&hl=en",
        "HTTPS://Store.Example/App",
        "mailto:help@studio.example?subject=Dentist%20game",
        "https://store.example/a b;$(true)`true`",
        "mailto:help@studio.example?subject=Dentist&body=Hello%20there",
        "https://store.example/caf\xc3\xa9",
    };
    for (const auto& url : opened) EXPECT_TRUE(UrlOpener::Open(url)) << url;
    ASSERT_EQ(launches.size(), opened.size());
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(launches[i], (std::vector<std::string>{"xdg-open", opened[i]}));
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(UrlOpenerTest, ReportsALauncherThatFailed) {
    launcherResult = false;
    EXPECT_FALSE(UrlOpener::Open("https://store.example/app"));
    EXPECT_EQ(launches.size(), 1u);
}

TEST(DetachedProcess, StartsAProgramAndReportsOneThatIsMissing) {
    engine::test::LogCapture log;
    EXPECT_TRUE(engine::StartDetachedProcess({"true"}));
    EXPECT_FALSE(engine::StartDetachedProcess({"/nonexistent/dentist-no-such-program"}));
    EXPECT_FALSE(engine::StartDetachedProcess({}));
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
}

// The opened program inherits none of the game's files and reads nothing from its terminal.
TEST(DetachedProcess, TheProgramGetsNoFileOfTheGame) {
    engine::test::TempDir dir;
    const std::filesystem::path report = dir.Path() / "fds";
    // Opened without close-on-exec, at a number the listing program would not use itself.
    int opened = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(opened, 0);
    int leaked = ::dup2(opened, 57);
    ::close(opened);
    ASSERT_EQ(leaked, 57);
    ASSERT_TRUE(engine::StartDetachedProcess(
        {"sh", "-c", "{ readlink /proc/self/fd/0; ls /proc/self/fd; } > " + report.string() + ".part && mv " +
                         report.string() + ".part " + report.string()}));
    for (int i = 0; i < 200 && !std::filesystem::exists(report); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(leaked);
    std::ifstream in(report);
    std::string stdinTarget;
    std::getline(in, stdinTarget);
    EXPECT_EQ(stdinTarget, "/dev/null");
    for (std::string fd; std::getline(in, fd);) EXPECT_NE(fd, std::to_string(leaked));
}

TEST(UrlOpenerEscapeForm, EscapesLikeAnHtmlForm) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const std::vector<Case> cases{
        {"", ""},
        {"AZaz09-_.*", "AZaz09-_.*"},
        {"Dentist game", "Dentist+game"},
        {"a  b", "a++b"},
        {"1+1", "1%2B1"},
        {"Tom & Jerry", "Tom+%26+Jerry"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"\xe6\x97\xa5", "%E6%97%A5"},
        {"~!'()", "%7E%21%27%28%29"},
        {"/?=#%:@", "%2F%3F%3D%23%25%3A%40"},
        {"\n\t", "%0A%09"},
        {"\x7f\xff", "%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlOpener::EscapeForm(c.text), c.escaped) << c.text;
}

}  // namespace
