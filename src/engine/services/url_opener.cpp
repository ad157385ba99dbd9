#include "engine/services/url_opener.h"

#include "engine/core/log.h"
#include "engine/services/detached_process.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

bool HasPrefixIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsUnreservedInForms(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '*';
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    bool hasControl = std::any_of(url.begin(), url.end(), [](char c) {
        auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7f;
    });
    if (hasControl) return false;
    if (HasPrefixIgnoringCase(url, "https://")) return url.size() > 8 && url[8] != '/';
    if (HasPrefixIgnoringCase(url, "mailto:")) return url.size() > 7;
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refusing to open {:?}: only https and mailto addresses are opened", url);
        return false;
    }
    const std::vector<std::string> args{"xdg-open", url};
    const Launcher& launcher = CurrentLauncher();
    return launcher ? launcher(args) : StartDetachedProcess(args);
}

UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) {
    Launcher previous = std::move(CurrentLauncher());
    CurrentLauncher() = std::move(launcher);
    return previous;
}

std::string UrlOpener::EscapeForm(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreservedInForms(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

}  // namespace engine
