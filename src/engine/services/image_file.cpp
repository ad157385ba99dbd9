/*
 * Converts between PNG bytes and RGBA pixels in memory, and reads or writes the files around that.
 * Reading passes through the header check before any pixels are decoded, so the side limit holds
 * for each picture decoded here. Failures return false with a text naming the file.
 */
#include "engine/services/image_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include <fstream>

#include "engine/services/atomic_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {

bool ImageSize(const std::filesystem::path& file, const std::string& bytes, int& w, int& h, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // stb takes the length as an int, so a larger size is capped rather than wrapped to a negative
    // one.
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        error = file.string() + " is not a readable PNG (" + stbi_failure_reason() + ")";
        return false;
    }
    if (w > kMaxImageSide || h > kMaxImageSide) {
        error = fmt::format("{} is {} x {} pixels, more than the {} x {} a picture may have", file.string(), w, h,
                            kMaxImageSide, kMaxImageSide);
        return false;
    }
    return true;
}

bool ReadImageFile(const std::filesystem::path& file, ImagePixels& out, std::string& error) {
    std::optional<std::string> bytes = ReadWholeFile(file, &error);
    return bytes && DecodeImage(file, *bytes, out, error);
}

bool DecodeImage(const std::filesystem::path& file, const std::string& bytes, ImagePixels& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    if (!ImageSize(file, bytes, w, h, error)) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
    // and does not describe the buffer.
    unsigned char* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        error = file.string() + " is not a readable PNG (" + stbi_failure_reason() + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    // The buffer takes ownership and frees the block, so stbi_image_free must not be called as
    // well. `out` is changed only from this success path.
    out.rgba = PixelBuffer::Adopt(pixels, static_cast<std::size_t>(w) * h * 4);  // stb allocates with malloc
    return true;
}

bool WritePngFile(const std::filesystem::path& file, const ImagePixels& image, std::string& error) {
    std::vector<unsigned char> encoded;
    // The lambda captures nothing so that it converts to stb's C callback; the vector travels
    // through `context`.
    auto append = [](void* context, void* data, int size) {
        auto* v = static_cast<std::vector<unsigned char>*>(context);
        v->insert(v->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
    };
    // Rows are tightly packed, so `rgba` must hold width * height * 4 bytes. Encoding finishes
    // before the file is opened, and a failed encode leaves an existing file alone.
    if (!stbi_write_png_to_func(append, &encoded, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = "cannot encode " + file.string();
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
