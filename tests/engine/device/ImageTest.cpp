#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Image.h"

using namespace eng;
using namespace eng::device;

namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A 3 x 2 picture: red, green, blue / white, black, grey.
std::vector<std::uint8_t> TinyRgb() {
    return {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
}

std::vector<std::uint8_t> EncodeWithStb(bool png) {
    std::vector<std::uint8_t> out;
    const auto rgb = TinyRgb();
    const int ok = png ? stbi_write_png_to_func(&Append, &out, 3, 2, 3, rgb.data(), 3 * 3)
                       : stbi_write_jpg_to_func(&Append, &out, 3, 2, 3, rgb.data(), 100);
    EXPECT_NE(ok, 0);
    return out;
}

TEST(ImageTest, DecodesPngExactlyAndResizesToTheImage) {
    Image image(64, 64);
    ASSERT_TRUE(image.LoadImage(EncodeWithStb(true)));
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 2);
    ASSERT_EQ(image.pixels().size(), 3u * 2u * 4u);
    const auto rgb = TinyRgb();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* p = image.PixelAt(x, y);
            const std::size_t i = static_cast<std::size_t>(y * 3 + x) * 3;
            EXPECT_EQ(p[0], rgb[i]);
            EXPECT_EQ(p[1], rgb[i + 1]);
            EXPECT_EQ(p[2], rgb[i + 2]);
            EXPECT_EQ(p[3], 255) << "no alpha in the file reads as opaque";
        }
    }
}

TEST(ImageTest, DecodesJpegCloseToTheOriginal) {
    Image image;
    ASSERT_TRUE(image.LoadImage(EncodeWithStb(false)));
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 2);
    // Lossy: the strongest colours survive well enough to tell apart.
    EXPECT_GT(image.PixelAt(0, 0)[0], 150);
    EXPECT_LT(image.PixelAt(1, 1)[0] + image.PixelAt(1, 1)[1] + image.PixelAt(1, 1)[2], 150);
}

TEST(ImageTest, GarbageBytesAreLoggedAndLeaveTheImageAsItWas) {
    Image image(2, 2, 9, 9, 9);
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    auto truncated = EncodeWithStb(true);
    truncated.resize(truncated.size() / 2);

    for (const auto& bytes : {garbage, truncated, std::vector<std::uint8_t>{}}) {
        log::Capture capture;
        EXPECT_FALSE(image.LoadImage(bytes));
        EXPECT_TRUE(capture.HasError("Image decode failed"));
        EXPECT_EQ(image.width(), 2);
        EXPECT_EQ(image.PixelAt(1, 1)[0], 9);
    }
}

TEST(ImageTest, TakesOnlyJpegsThatBeginWithTheirStartMarker) {
    // The 9-byte file SOI, DHT claiming 255 + 217 codes, EOI (fuzz/corpus/image_decode/stb_huffman_index_257.jpg)
    // is refused by the JPEG library; with a fill byte before the start marker
    // (stb_huffman_leading_fill.jpg) the file is not taken as a JPEG at all.
    const std::vector<std::uint8_t> tiny = {0xff, 0xd8, 0xff, 0xc4, 0x01, 0x01, 0x00, 0xff, 0xd9};
    std::vector<std::uint8_t> filled = tiny;
    filled.insert(filled.begin(), 0xff);

    Image image(2, 2, 9, 9, 9);
    for (const auto& [bytes, logged] :
         {std::pair{tiny, "Image decode failed"}, std::pair{filled, "not a PNG or JPEG"}}) {
        log::Capture capture;
        EXPECT_FALSE(image.LoadImage(bytes));
        EXPECT_TRUE(capture.HasError(logged));
        EXPECT_EQ(image.width(), 2);
    }
}

TEST(ImageTest, RefusesFormatsOtherThanPngAndJpeg) {
    // 20 bytes the decoder reads as a 6144 x 6696 TGA (fuzz/corpus/image_decode/72cb...): decoded, it took
    // seconds and 160 MB.
    const std::vector<std::uint8_t> tga = {0xff, 0x00, 0x03, 0x02, 0x03, 0x02, 0x47, 0x02, 0xac, 0x01,
                                           0x00, 0x00, 0x00, 0x18, 0x28, 0x1a, 0x18, 0x16, 0x16, 0x06};
    Image image;
    log::Capture capture;
    EXPECT_FALSE(image.LoadImage(tga));
    EXPECT_TRUE(capture.HasError("not a PNG or JPEG"));
    EXPECT_TRUE(image.empty());
}

TEST(ImageTest, DecodesAPngWithEmptyDataChunksAsWithoutThem) {
    // An empty IDAT chunk before the first one with data made the decoder pass memcpy a null buffer
    // (fuzz/corpus/image_decode/stb_png_empty_idat.png); empty data chunks are dropped before decoding.
    const auto original = EncodeWithStb(true);
    std::size_t idat = 8;
    while (idat + 8 <= original.size() && !std::equal(original.begin() + idat + 4, original.begin() + idat + 8, "IDAT"))
        idat += 12 + ((std::size_t{original[idat + 2]} << 8) | original[idat + 3]);
    ASSERT_LT(idat + 8, original.size());
    const std::vector<std::uint8_t> empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
    auto padded = original;
    padded.insert(padded.begin() + static_cast<std::ptrdiff_t>(idat), empty.begin(), empty.end());
    padded.insert(padded.begin() + static_cast<std::ptrdiff_t>(idat), empty.begin(), empty.end());
    padded.insert(padded.end() - 12, empty.begin(), empty.end()); // and one after the data, before IEND

    Image expected;
    ASSERT_TRUE(expected.LoadImage(original));
    Image image;
    ASSERT_TRUE(image.LoadImage(padded));
    EXPECT_EQ(image.width(), 3);
    EXPECT_EQ(image.height(), 2);
    EXPECT_EQ(image.pixels(), expected.pixels());

    // A file cut short inside its chunks is still refused as it was.
    padded.resize(idat + 30);
    log::Capture capture;
    EXPECT_FALSE(image.LoadImage(padded));
    EXPECT_TRUE(capture.HasError("Image decode failed"));
    EXPECT_EQ(image.width(), 3);
}

TEST(ImageTest, RefusesAPngDataChunkRunningPastTheEndBeforeAllocating) {
    // 307 bytes whose data chunk claims about 1 GB made the decoder allocate 2 GB before finding the file short
    // (fuzz/corpus/image_decode/stb_png_idat_past_end.png); a sound PNG with its data chunk's length raised too.
    auto raised = EncodeWithStb(true);
    std::size_t idat = 8;
    while (idat + 8 <= raised.size() && !std::equal(raised.begin() + idat + 4, raised.begin() + idat + 8, "IDAT"))
        idat += 12 + ((std::size_t{raised[idat + 2]} << 8) | raised[idat + 3]);
    ASSERT_LT(idat + 8, raised.size());
    raised[idat] = 0x40;

    Image image(2, 2, 9, 9, 9);
    log::Capture capture;
    EXPECT_FALSE(image.LoadImage(raised));
    EXPECT_TRUE(capture.HasError("a PNG data chunk runs past the end of the file"));
    EXPECT_EQ(image.width(), 2);
}

// A PNG signature and a 1 x 1 grey IHDR chunk (33 bytes), then what a case appends.
std::vector<std::uint8_t> PngStart(std::uint32_t width = 1, std::uint32_t height = 1) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(side >> shift));
    png.insert(png.end(), {8, 0, 0, 0, 0, 0, 0, 0, 0}); // grey, 8 bits; a checksum the decoder does not read
    return png;
}

struct BadPngCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* logged;
};

class ImageBadPngTest : public ::testing::TestWithParam<BadPngCase> {};

TEST_P(ImageBadPngTest, IsRefusedBeforeTheDecoderSeesIt) {
    Image image(2, 2, 9, 9, 9);
    log::Capture capture;
    EXPECT_FALSE(image.LoadImage(GetParam().bytes));
    EXPECT_TRUE(capture.HasError(GetParam().logged));
    EXPECT_EQ(image.width(), 2);
}

std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::initializer_list<std::uint8_t> more) {
    bytes.insert(bytes.end(), more);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImageBadPngTest,
    ::testing::Values(
        // 41 bytes: an empty data chunk without its checksum reached memcpy(NULL, ...) in the decoder
        // (fuzz/corpus/image_decode/png_data_chunk_without_checksum_41.png).
        BadPngCase{"EmptyDataChunkWithoutChecksum", With(PngStart(), {0, 0, 0, 0, 'I', 'D', 'A', 'T'}),
                   "a PNG data chunk runs past the end of the file"},
        // 54 bytes: after an empty data chunk, one claiming 1 GB without its checksum made it allocate 2 GB
        // (fuzz/corpus/image_decode/png_huge_data_chunk_without_checksum_54.png).
        BadPngCase{"HugeDataChunkWithoutChecksum",
                   With(PngStart(), {0,    0,    0,    0,    'I',  'D', 'A', 'T', 0x35, 0xaf, 0x06,
                                     0x1e, 0x3f, 0xff, 0xff, 0xff, 'I', 'D', 'A', 'T',  0x78}),
                   "a PNG data chunk runs past the end of the file"},
        BadPngCase{"ChunkCutInItsLength", With(PngStart(), {0, 0}), "a PNG chunk runs past the end of the file"},
        BadPngCase{"TextChunkRunningPastTheEnd", With(PngStart(), {0, 0, 3, 0xe8, 't', 'E', 'X', 't', 'a', 'b'}),
                   "a PNG chunk runs past the end of the file"},
        BadPngCase{"MorePixelsThanTheCap", With(PngStart(8192, 8192), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0}),
                   "more than 16777216 pixels"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ImageTest, ReadsNothingAfterTheEndChunk) {
    auto png = EncodeWithStb(true);
    Image expected;
    ASSERT_TRUE(expected.LoadImage(png));
    png.insert(png.end(), {0, 0, 0, 9, 'j', 'u', 'n', 'k'}); // trailing bytes are not a chunk to check
    Image image;
    ASSERT_TRUE(image.LoadImage(png));
    EXPECT_EQ(image.pixels(), expected.pixels());
}

TEST(ImageTest, RefusesAHeaderClaimingAHugeImageBeforeAllocating) {
    // A PNG signature and an IHDR chunk for 20000 x 20000 grey, and no pixel data.
    std::vector<std::uint8_t> png = {0x89, 'P',  'N',  'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                     0,    0x4e, 0x20, 0,   0,    0x4e, 0x20, 8,    0, 0, 0, 0,  0,   0,   0,   0};
    Image image;
    log::Capture capture;
    EXPECT_FALSE(image.LoadImage(png));
    EXPECT_TRUE(capture.HasError("20000x20000 is out of range"));
    EXPECT_TRUE(image.empty());
}

TEST(ImageTest, OwnPngEncodingRoundTrips) {
    Image source(5, 4, 10, 20, 30, 40);
    Image copy;
    ASSERT_TRUE(copy.LoadImage(source.EncodePng()));
    EXPECT_EQ(copy.pixels(), source.pixels());
}

TEST(ScreenshotTest, WritesAReadableJpegOfTheScreenSize) {
    const auto folder = std::filesystem::temp_directory_path() / ("device-shot-" + std::to_string(::getpid()));
    const std::string path = (folder / "Screenshot" / "shot.jpg").string();
    HeadlessScreen screen;
    ASSERT_TRUE(screen.SetResolution(320, 180, false));

    ASSERT_TRUE(screen.CaptureToJpeg(path, 50));

    const auto bytes = FileUtil::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    int w = 0;
    int h = 0;
    int channels = 0;
    ASSERT_NE(stbi_info_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w, &h, &channels), 0);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    EXPECT_EQ(channels, 3);
    Image decoded;
    ASSERT_TRUE(decoded.LoadImage(*bytes));
    EXPECT_LT(decoded.PixelAt(160, 90)[0], 8) << "headless captures are blank";
    std::filesystem::remove_all(folder);
}

TEST(ScreenshotTest, UnwritablePathIsLoggedAndReportsFailure) {
    HeadlessScreen screen(8, 8);
    log::Capture capture;
    EXPECT_FALSE(screen.CaptureToJpeg("/proc/not-a-folder/shot.jpg"));
    EXPECT_TRUE(capture.HasError("Screenshot"));
}

TEST(ScreenTest, RefusesImpossibleResolutionsAndMultisampleCounts) {
    HeadlessScreen screen(800, 600);
    log::Capture capture;
    EXPECT_FALSE(screen.SetResolution(0, 600, true));
    EXPECT_FALSE(screen.SetResolution(800, -1, true));
    EXPECT_FALSE(screen.SetMultisampleCount(3));
    EXPECT_EQ(screen.width(), 800);
    EXPECT_EQ(screen.height(), 600);
    EXPECT_EQ(screen.multisampleCount(), 0);
    EXPECT_TRUE(screen.SetMultisampleCount(4));
    EXPECT_EQ(screen.multisampleCount(), 4);
    EXPECT_EQ(capture.Count(log::Level::Error), 3u);
}

} // namespace
