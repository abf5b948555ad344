// Downloaded and packaged PNG and JPEG bytes through the image decoder. A decode that succeeds must give a
// non-empty image whose every pixel can be read; a failed one must leave the image as it was.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/device/Image.h"
#include "support/FuzzSupport.h"

// The client links the system's prebuilt PNG decoder, which carries neither coverage nor sanitizer checks. The
// same decoder source is compiled into this executable instead; its definitions take precedence over the shared
// library's, so the engine's calls reach this instrumented copy and the fuzzer sees inside the decoder, with
// AddressSanitizer and UBSan. JPEG bytes go to the JPEG library (prebuilt, so only its callbacks and the
// engine's handling of what it returns are instrumented).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    eng::device::Image image;
    if (!image.LoadImage(std::span<const std::uint8_t>(data, size))) {
        GC_FUZZ_CHECK(image.width() == 0 && image.height() == 0);
        return 0;
    }
    GC_FUZZ_CHECK(image.width() > 0 && image.height() > 0);
    unsigned sum = 0;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            sum += image.PixelAt(x, y)[3];
    sum += image.PixelAt(image.width() - 1, image.height() - 1)[0];
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
