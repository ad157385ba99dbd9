/*
 * Lets an address out of the program only if it passes a strict check. IsAllowed decodes the whole
 * text first, refuses hidden or control characters, then applies the rules of the matching scheme.
 * Open runs that check before anything else, and hands the address either to the launcher set by
 * SetLauncher or, with none set, to OpenCheckedAddress. EscapeForm stands apart from this path: it
 * encodes text as a form value, byte by byte.
 */
#include "engine/services/url_opener.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

bool HasPrefixIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for negative values other than EOF, which
               // a signed char gives for bytes from 0x80 up.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsUnreservedInForms(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '*';
}

// Decodes UTF-8 strictly (no overlong forms, no surrogates); false on any invalid sequence.
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The count of leading one bits gives the length, so 0xe2 starts three bytes; a stray
        // continuation byte such as 0x80 gives 0 and fails.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t c = length == 1 ? b : b & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            c = (c << 6) | (next & 0x3f);
        }
        // Indexed by length: the bytes c0 80 decode to 0, below the 0x80 that two bytes must
        // reach, so this overlong form is refused.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return false;
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// Control characters (C0, DEL, C1) and the invisible marks that reorder or hide text.
bool IsForbidden(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x061c;
}

// https: a host is named and no user or password part comes before it.
bool IsAllowedHttps(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return !authority.empty() && authority.find('@') == std::string_view::npos;
}

// mailto: an address, then at most the subject and body fields (no other headers, no attachments).
bool IsAllowedMailto(std::string_view rest) {
    std::size_t query = rest.find('?');
    if (rest.substr(0, query).empty()) return false;
    if (query == std::string_view::npos) return true;
    std::string_view fields = rest.substr(query + 1);
    // For "subject=Hi&body=x" the first pass takes "subject=Hi" and drops 11 characters, the '&'
    // included; the last field has no '&' after it, hence the min. An empty field, as in "&&", has
    // an empty name and is refused.
    while (!fields.empty()) {
        std::string_view field = fields.substr(0, fields.find('&'));
        fields.remove_prefix(std::min(fields.size(), field.size() + 1));
        std::string_view name = field.substr(0, field.find('='));
        auto is = [name](std::string_view word) { return name.size() == word.size() && HasPrefixIgnoringCase(name, word); };
        if (!is("subject") && !is("body")) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    std::vector<char32_t> characters;
    if (!DecodeUtf8(url, characters) || std::any_of(characters.begin(), characters.end(), IsForbidden)) return false;
    if (HasPrefixIgnoringCase(url, "https://")) return IsAllowedHttps(url.substr(8));
    if (HasPrefixIgnoringCase(url, "mailto:")) return IsAllowedMailto(url.substr(7));
    return false;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refusing to open {:?}: only https and mailto addresses are opened", url);
        return false;
    }
    const Launcher& launcher = CurrentLauncher();
    if (launcher) return launcher(OpenerCommand(url));
    Log::Info("Opening {}", url);
    return OpenCheckedAddress(url);
}

std::vector<std::string> UrlOpener::OpenerCommand(const std::string& url) { return {"xdg-open", url}; }

UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) {
    // The earlier launcher goes back to the caller, who can restore it with a second call.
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
            // Each byte is escaped by itself: 'é' in UTF-8 is c3 a9 and becomes %C3%A9.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

}  // namespace engine
