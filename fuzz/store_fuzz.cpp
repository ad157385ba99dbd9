// Feeds arbitrary bytes to the store file parser. Whatever it accepts must write out and read back
// as the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::PreferenceStore;
    std::string error;
    auto entries = PreferenceStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!entries) return 0;
    auto again = PreferenceStore::Parse(PreferenceStore::Serialize(*entries), &error);
    if (!again || *again != *entries) std::abort();
    return 0;
}
