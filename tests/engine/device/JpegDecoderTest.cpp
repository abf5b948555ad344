/*
 * Builds small JPEG files in memory and checks how they are decoded to RGBA pixels or refused.
 * Write encodes a known ramp, and the tests pass its bytes on whole, cut short or altered at a
 * marker found by scanning. Tests that go through Image::LoadImage read pixels, size and logged
 * errors, while those that call JpegDecoder::Decode directly read its error string and Result.
 * JPEG is lossy, so colours are compared with a tolerance, while alpha and sizes must match
 * exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "engine/base/Log.h"
#include "engine/device/Image.h"
#include "engine/device/JpegDecoder.h"

using namespace eng;
using namespace eng::device;

namespace {

// The defaults give a 16 x 12 baseline RGB file, so a test names only the fields it varies. The
// number of components has to agree with the colour space, as with 1 and JCS_GRAYSCALE or 4 and
// JCS_CMYK.
struct Picture {
    int width = 16;
    int height = 12;
    int components = 3;
    J_COLOR_SPACE space = JCS_RGB;
    bool progressive = false;
    int quality = 90;
};

// Writes a JPEG of a left-to-right ramp (first channel) over a constant second channel with the library itself,
// so that progressive and CMYK files can be made too.
std::vector<std::uint8_t> Write(const Picture& picture) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it. The standard handler ends the process on a fatal error, so a Picture the library
    // rejects stops the whole test program.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the output and may replace it as it grows, so buffer and size hold the
    // final file only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = picture.components;
    cinfo.in_color_space = picture.space;
    // The defaults depend on in_color_space, so that is set first. Quality and progression come
    // afterwards because this call would reset them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, picture.quality, TRUE);
    if (picture.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width * picture.components));
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < picture.width; ++x) {
            // At width 16 the ramp climbs by 17 a pixel: x = 5 stores 85, x = 7 stores 119 and x =
            // 15 stores 255. The division by width - 1 needs a width of at least 2.
            for (int c = 0; c < picture.components; ++c)
                row[static_cast<std::size_t>(x * picture.components + c)] =
                    static_cast<unsigned char>(c == 0 ? x * 255 / (picture.width - 1) : 200);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the memory destination's buffer. The caller owns
    // it, so it is copied and then freed with free, matching the library's malloc.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Offset of the first start-of-scan marker: coded data begins just after its segment.
std::size_t FirstScan(const std::vector<std::uint8_t>& bytes) {
    // The search starts after the two-byte start marker. A file without a scan gives bytes.size(),
    // which makes the ASSERT_LT on the offset fail before a cut is made.
    for (std::size_t i = 2; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) return i;
    return bytes.size();
}

TEST(JpegDecoderTest, DecodesBaselineProgressiveAndGreyFilesToTheSameRamp) {
    for (const Picture& picture :
         {Picture{}, Picture{.progressive = true}, Picture{.components = 1, .space = JCS_GRAYSCALE}}) {
        // Names the picture in each failure message, since the same checks run for three files.
        SCOPED_TRACE(testing::Message() << "progressive " << picture.progressive << ", components "
                                        << picture.components);
        device::Image image;
        ASSERT_TRUE(image.LoadImage(Write(picture)));
        ASSERT_EQ(image.width(), picture.width);
        ASSERT_EQ(image.height(), picture.height);
        // The first and last rows are both read, so a decoder that filled only the top of the
        // image would fail. The limits 30 and 225 leave room for compression error around the
        // stored 0 and 255.
        for (int y : {0, picture.height - 1}) {
            EXPECT_LT(image.PixelAt(0, y)[0], 30);
            EXPECT_GT(image.PixelAt(picture.width - 1, y)[0], 225);
            EXPECT_EQ(image.PixelAt(picture.width / 2, y)[3], 255);
        }
        if (picture.components == 1) // grey expands to equal channels
            EXPECT_EQ(image.PixelAt(5, 5)[0], image.PixelAt(5, 5)[2]);
        else
            EXPECT_NEAR(image.PixelAt(5, 5)[1], 200, 12);
    }
}

TEST(JpegDecoderTest, CmykFilesReadAsInvertedInkTimesBlack) {
    // Four channels: cyan ramps, magenta, yellow and black are 200 as stored; colour = stored ink * black / 255.
    device::Image image;
    ASSERT_TRUE(image.LoadImage(Write({.components = 4, .space = JCS_CMYK, .quality = 100})));
    // At x = 15 the ramp is 255, so the expected red is 255 * 200 / 255 = 200. At x = 0 the ink is
    // 0 and so is the product. For green both factors are 200, which gives 156 in whole numbers.
    EXPECT_NEAR(image.PixelAt(15, 3)[0], 255 * 200 / 255, 12);
    EXPECT_NEAR(image.PixelAt(0, 3)[0], 0, 12);
    EXPECT_NEAR(image.PixelAt(7, 3)[1], 200 * 200 / 255, 12);
    EXPECT_EQ(image.PixelAt(7, 3)[3], 255);
}

TEST(JpegDecoderTest, RefusesCodedDataThatEndsBeforeTheImageButTakesAMissingEndMarker) {
    const std::vector<std::uint8_t> whole = Write({.width = 64, .height = 64});
    const std::size_t scan = FirstScan(whole);
    // Ensures that the cut at scan + 30 lies well inside the file. The scan segment of a
    // three-component file takes 14 bytes, so that cut keeps 16 bytes of coded data.
    ASSERT_LT(scan + 40, whole.size());

    std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(scan + 30));
    // Starts at 2 x 2 so that the width check after the refusal shows that a failed load keeps the
    // old picture.
    device::Image image(2, 2);
    {
        log::Capture capture;
        EXPECT_FALSE(image.LoadImage(cut));
        EXPECT_TRUE(capture.HasError("the JPEG data ends before the image does"));
        EXPECT_EQ(image.width(), 2);
    }
    // Only the end marker gone: every row was there, the picture is taken.
    std::vector<std::uint8_t> noEnd(whole.begin(), whole.end() - 2);
    ASSERT_TRUE(image.LoadImage(noEnd));
    EXPECT_EQ(image.width(), 64);
    // Only the header: refused too (nothing would be decoded but zeros).
    std::vector<std::uint8_t> header(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(scan));
    log::Capture capture;
    EXPECT_FALSE(image.LoadImage(header));
    EXPECT_TRUE(capture.HasError("Image decode failed"));
}

TEST(JpegDecoderTest, LimitsRefuseLargeSidesManyScansAndLargeWorkingMemory) {
    const std::vector<std::uint8_t> progressive = Write({.width = 64, .height = 48, .progressive = true});
    struct Case {
        JpegDecoder::Limits limits;
        const char* error;
    };
    // Each case tightens one limit and leaves the others at their defaults, so the expected text
    // shows which limit refused the file. A maxSide of 63 is one less than the width of 64, and a
    // progressive file of this kind has more than two scans.
    for (const Case& c : {Case{{.maxSide = 63}, "size 64x48 is out of range"}, Case{{.maxScans = 2}, "too many scans"},
                          Case{{.maxWorkingMemory = 4096}, "needs more than 4096 bytes"}}) {
        JpegDecoder::Result result;
        std::string error;
        EXPECT_FALSE(JpegDecoder::Decode(progressive, c.limits, result, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(result.rgba.empty());
    }
    JpegDecoder::Result result;
    std::string error;
    // The same bytes pass under the default limits, so the refusals above came from the limits and
    // not from the file. Four bytes a pixel make 64 * 48 * 4 = 12288.
    ASSERT_TRUE(JpegDecoder::Decode(progressive, {}, result, error)) << error;
    EXPECT_EQ(result.rgba.size(), 64u * 48u * 4u);
}

TEST(JpegDecoderTest, CorruptTablesAndMarkersAreRefusedWithTheLibrarysReason) {
    // A start marker and a Huffman segment whose counts claim more codes than the file holds; a sound file whose
    // first Huffman table's counts were raised past 256 codes; a file without a frame.
    const std::vector<std::uint8_t> tiny = {0xff, 0xd8, 0xff, 0xc4, 0x01, 0x01, 0x00, 0xff, 0xd9};
    auto raised = Write({});
    std::size_t dht = 2;
    // Stops at the Huffman table marker, or at the end of the file, where the next assertion
    // fails.
    while (dht + 1 < raised.size() && !(raised[dht] == 0xff && raised[dht + 1] == 0xc4))
        ++dht;
    // Marker, length and table id take 2 + 2 + 1 = 5 bytes and the 16 counts follow, so the
    // overwritten range ends just before dht + 21.
    ASSERT_LT(dht + 21, raised.size());
    for (std::size_t k = 0; k < 16; ++k)
        raised[dht + 5 + k] = 20;
    const std::vector<std::uint8_t> noFrame = {0xff, 0xd8, 0xff, 0xd9};
    for (const auto& bytes : {tiny, raised, noFrame}) {
        JpegDecoder::Result result;
        std::string error;
        EXPECT_FALSE(JpegDecoder::Decode(bytes, {}, result, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
