// Feeds arbitrary bytes through the durable file writer: every content must read back byte for
// byte, replace the previous file whole and leave no temporary behind.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/atomic_file.h"

namespace {

const std::filesystem::path& Directory() {
    static const std::filesystem::path dir = [] {
        std::string name = (std::filesystem::temp_directory_path() / "dentist-fuzz-XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        return std::filesystem::path(name);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Directory() / "prefs.json";
    std::string_view content(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!engine::WriteFileAtomically(file, content, &error)) std::abort();
    std::optional<std::string> back = engine::ReadWholeFile(file, &error);
    if (!back || *back != content) std::abort();
    if (std::filesystem::exists(Directory() / "prefs.json.tmp")) std::abort();
    return 0;
}
