#pragma once
// PNG files: decoding to straight RGBA (stb_image) and writing RGBA frames (stb_image_write).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ImagePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel, straight alpha
};

// False with an error text when the file is missing or not a readable image.
bool ReadImageFile(const std::filesystem::path& file, ImagePixels& out, std::string& error);
bool WritePngFile(const std::filesystem::path& file, const ImagePixels& image, std::string& error);

}  // namespace engine
