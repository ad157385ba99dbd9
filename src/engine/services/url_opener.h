#pragma once
// Opens outside links the platform's way (the desktop's opener, a new tab in the browser), and
// escapes text for form-style query values.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Starts a program from an argument vector (args[0] is the program); true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& args)>;

    // Opens an https: or mailto: address the platform's way (OpenCheckedAddress): on the desktop
    // by running OpenerCommand(url) without a shell. Anything else is refused with a warning:
    // other schemes, relative or empty text, a leading '-', invalid UTF-8, control characters or
    // invisible bidirectional marks, an https address with a user or password part, a mailto
    // address with fields other than subject and body. Returns whether the opener was started.
    static bool Open(const std::string& url);
    // Whether Open would pass the address on.
    static bool IsAllowed(std::string_view url);

    // Replaces how the opener is started (tests capture the argument vector); an empty launcher
    // restores the real one. Returns the previous launcher.
    static Launcher SetLauncher(Launcher launcher);
    // The desktop opener's argument vector for an address: {"xdg-open", url}.
    static std::vector<std::string> OpenerCommand(const std::string& url);

    // Form-style escaping of UTF-8 text, with the byte set of application/x-www-form-urlencoded
    // (WHATWG URL standard): A-Z a-z 0-9 - _ . * stay, a blank becomes '+', every other byte
    // (including '+' itself and each byte of a multi-byte character) becomes %XX, upper-case hex.
    static std::string EscapeForm(std::string_view text);
};

// How this platform opens an address Open has checked; true when it was opened. Each backend
// folder under engine/platform defines it.
bool OpenCheckedAddress(const std::string& url);

}  // namespace engine
