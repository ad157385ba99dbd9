#include "engine/services/save_path.h"

#include <gtest/gtest.h>

namespace {

// An empty or relative XDG_DATA_HOME is ignored; without an absolute HOME there is no folder.
TEST(SavePath, XdgDataHomeFollowsTheXdgRule) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    for (const Case& c : {Case{"/data", "/home/kid", "/data"}, Case{nullptr, "/home/kid", "/home/kid/.local/share"},
                          Case{"", "/home/kid", "/home/kid/.local/share"},
                          Case{"relative/data", "/home/kid", "/home/kid/.local/share"}, Case{"", "", ""},
                          Case{nullptr, nullptr, ""}, Case{"", "home", ""}}) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(engine::XdgDataHome(c.xdg, c.home), c.expected);
    }
}

}  // namespace
