#pragma once
// PNG files: decoding to straight RGBA (stb_image) and writing RGBA frames (stb_image_write).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Bytes of a picture in one malloc'd block, so a decoder's own buffer can be taken over as it is
// (pictures are large: a copy costs as much as the decoding's memory traffic).
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(const std::vector<std::uint8_t>& bytes) { assign(bytes.data(), bytes.data() + bytes.size()); }
    PixelBuffer(const PixelBuffer& o) { assign(o.data(), o.data() + o.size()); }
    PixelBuffer& operator=(const PixelBuffer& o) {
        if (this != &o) assign(o.data(), o.data() + o.size());
        return *this;
    }
    PixelBuffer(PixelBuffer&&) noexcept = default;
    PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

    // Takes a block from malloc (freed with free).
    static PixelBuffer Adopt(std::uint8_t* block, std::size_t size) {
        PixelBuffer b;
        b.data_.reset(block);
        b.size_ = size;
        return b;
    }
    void resize(std::size_t n) { assign(n, 0); }
    // A new size with the bytes left as they come, for callers that write every byte.
    void resize_uninitialized(std::size_t n) { Allocate(n); }
    void assign(std::size_t n, std::uint8_t value) {
        Allocate(n);
        std::memset(data_.get(), value, n);
    }
    void assign(const std::uint8_t* first, const std::uint8_t* last) {
        Allocate(static_cast<std::size_t>(last - first));
        if (size_) std::memcpy(data_.get(), first, size_);
    }
    std::uint8_t* data() { return data_.get(); }
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t& operator[](std::size_t i) { return data_.get()[i]; }
    const std::uint8_t& operator[](std::size_t i) const { return data_.get()[i]; }

private:
    struct Free {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    void Allocate(std::size_t n) {
        data_.reset(static_cast<std::uint8_t*>(std::malloc(n ? n : 1)));
        size_ = n;
    }
    std::unique_ptr<std::uint8_t, Free> data_;
    std::size_t size_ = 0;
};

struct ImagePixels {
    int width = 0, height = 0;
    PixelBuffer rgba;  // rows top to bottom, 4 bytes a pixel, straight alpha
};

// The largest width or height a picture may have; a larger one is refused before it is decoded
// (8192 x 8192 RGBA is already 256 MiB).
inline constexpr int kMaxImageSide = 8192;

// False with an error text when the file is missing, not a readable image, or too large.
bool ReadImageFile(const std::filesystem::path& file, ImagePixels& out, std::string& error);
// The same in two steps, for the bytes of a file read already (`file` names it in errors): the
// size from the header, then the pixels.
bool ImageSize(const std::filesystem::path& file, const std::string& bytes, int& width, int& height, std::string& error);
bool DecodeImage(const std::filesystem::path& file, const std::string& bytes, ImagePixels& out, std::string& error);
bool WritePngFile(const std::filesystem::path& file, const ImagePixels& image, std::string& error);

}  // namespace engine
