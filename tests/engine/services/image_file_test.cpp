/*
 * Writes small PNG files into a temporary folder and reads them back, checking the size, a sample
 * byte and the refusal of a picture over the side limit.
 */
#include "engine/services/image_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/temp_dir.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

ImagePixels Blank(int w, int h) {
    ImagePixels image;
    image.width = w;
    image.height = h;
    // The cast comes first so that the product is computed as size_t; a 3 by 2 picture takes 24
    // bytes.
    image.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0x80);
    return image;
}

TEST(ImageFile, ReadsBackWhatItWrote) {
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(WritePngFile(dir.Path() / "a.png", Blank(3, 2), error)) << error;
    ImagePixels read;
    ASSERT_TRUE(ReadImageFile(dir.Path() / "a.png", read, error)) << error;
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba[0], 0x80);
}

// A picture wider or taller than the cap is refused from its header, before any large allocation.
TEST(ImageFile, RefusesAPictureLargerThanTheCap) {
    test::TempDir dir;
    std::string error;
    // One row keeps the picture small although its width is over the limit; the writer must accept
    // what the reader refuses.
    ASSERT_TRUE(WritePngFile(dir.Path() / "wide.png", Blank(kMaxImageSide + 1, 1), error)) << error;
    ImagePixels read;
    EXPECT_FALSE(ReadImageFile(dir.Path() / "wide.png", read, error));
    EXPECT_THAT(error, HasSubstr("more than"));
    EXPECT_TRUE(read.rgba.empty());
}

}  // namespace
}  // namespace engine
