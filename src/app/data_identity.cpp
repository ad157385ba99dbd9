/*
 * Folds the relative path and bytes of the regular files under a data folder into one 64-bit
 * FNV-1a hash and returns it as text that a recording can store and a replay can compare.
 */
#include "app/data_identity.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include <fmt/format.h>

namespace app {
namespace {

class Fnv1a64 {
public:
    void Add(const char* bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            hash_ ^= static_cast<unsigned char>(bytes[i]);
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::string DataIdentity(const std::filesystem::path& dataRoot) {
    std::vector<std::string> files;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(dataRoot, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(std::filesystem::relative(it->path(), dataRoot, ec).generic_string());
    // A directory walk has no fixed order; without the sort, two equal folders could give
    // different hashes.
    std::sort(files.begin(), files.end());
    Fnv1a64 hash;
    std::vector<char> buffer(1 << 16);
    for (const std::string& name : files) {
        hash.Add(name.c_str(), name.size() + 1);  // with its terminating zero: names and bytes do not run together
        std::ifstream in(dataRoot / name, std::ios::binary);
        // The read that meets the end of the file fails although it may have filled part of the
        // buffer; gcount() keeps those last bytes in the hash.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            hash.Add(buffer.data(), static_cast<std::size_t>(in.gcount()));
        const char separator = '\n';
        hash.Add(&separator, 1);
    }
    return fmt::format("fnv1a64:{:016x}", hash.value());
}

}  // namespace app
