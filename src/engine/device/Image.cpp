#include "engine/device/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/device/JpegDecoder.h"

// PNG decoding and both encoders use stb; the stb implementations come from the system's libstb, so no implementation
// macro is defined here.

namespace eng::device {
namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::vector<std::uint8_t> ColourChannels(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    }
    return rgb;
}

// What walking a PNG's chunks found. The decoder trusts each chunk's frame: it reads a chunk's length and type
// and then copies a data (IDAT) chunk into a buffer it allocates on the first chunk that has data, sized for the
// stated length before it checks that the file holds that much. So a few bytes claiming a 1 GB chunk make it
// allocate 2 GB only to fail, and a file that ends inside a chunk's frame (its checksum missing) reaches the same
// paths unchecked. Every chunk up to the end chunk must therefore lie whole inside the file: its length, type,
// data and checksum. And an empty data chunk before the first one with data hands memcpy a null destination,
// undefined behaviour even for no bytes; empty data chunks carry nothing, so a copy of the file without them is
// decoded instead.
struct PngChunks {
    const char* refused = nullptr;              // why the file is refused; none when every chunk fits
    std::vector<std::uint8_t> withoutEmptyData; // empty when the file has no empty data chunk
};

PngChunks WalkPngChunks(std::span<const std::uint8_t> bytes) {
    static constexpr std::size_t kSignature = 8;
    static constexpr std::size_t kChunkFrame = 12; // length, type, CRC
    const auto isType = [&](std::size_t pos, const char* type) {
        return bytes.size() - pos >= 8 &&
               std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(pos + 4));
    };
    PngChunks result;
    std::vector<std::uint8_t>& out = result.withoutEmptyData;
    std::size_t copied = 0; // bytes before this offset are already in out (once out is used)
    std::size_t pos = kSignature;
    while (pos < bytes.size()) {
        const bool data = isType(pos, "IDAT");
        const std::size_t left = bytes.size() - pos;
        const std::size_t length = left < 4 ? 0
                                            : (std::size_t{bytes[pos]} << 24) | (std::size_t{bytes[pos + 1]} << 16) |
                                                  (std::size_t{bytes[pos + 2]} << 8) | bytes[pos + 3];
        if (left < kChunkFrame || length > left - kChunkFrame) {
            result.refused =
                data ? "a PNG data chunk runs past the end of the file" : "a PNG chunk runs past the end of the file";
            break;
        }
        if (data && length == 0) {
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied),
                       bytes.begin() + static_cast<std::ptrdiff_t>(pos));
            pos += kChunkFrame;
            copied = pos;
            continue;
        }
        const bool end = isType(pos, "IEND");
        pos += kChunkFrame + length;
        if (end) break; // the decoder reads nothing after the end chunk
    }
    if (copied == 0) return result;
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.end());
    return result;
}

} // namespace

Image::Image(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        if (width != 0 || height != 0) log::Error("Image size {}x{} refused", width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = r;
        pixels_[i + 1] = g;
        pixels_[i + 2] = b;
        pixels_[i + 3] = a;
    }
}

const std::uint8_t* Image::PixelAt(int x, int y) const {
    return pixels_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4;
}

bool Image::LoadImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        log::Error("Image decode failed: {} bytes", bytes.size());
        return false;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The decoder also reads other formats (TGA has no signature at all, so nearly any bytes "are" one); the
    // client's images are PNG or JPEG, and everything else is refused before the decoder sees it.
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool png = bytes.size() >= sizeof(kPng) && std::equal(std::begin(kPng), std::end(kPng), bytes.begin());
    const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    if (!png && !jpeg) {
        log::Error("Image decode failed: not a PNG or JPEG");
        return false;
    }
    if (jpeg) return LoadJpeg(bytes);
    const PngChunks chunks = WalkPngChunks(bytes);
    if (chunks.refused) {
        log::Error("Image decode failed: {}", chunks.refused);
        return false;
    }
    const std::vector<std::uint8_t>& trimmed = chunks.withoutEmptyData;
    const std::span<const std::uint8_t> input = trimmed.empty() ? bytes : std::span<const std::uint8_t>(trimmed);
    const auto* data = reinterpret_cast<const stbi_uc*>(input.data());
    const int length = static_cast<int>(input.size());
    // The header is read first so that a hostile size is refused before anything is allocated.
    if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0) {
        log::Error("Image decode failed: {}", stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        log::Error("Image decode failed: size {}x{} is out of range", w, h);
        return false;
    }
    if (std::int64_t{w} * h > kMaxPixels) {
        log::Error("Image decode failed: size {}x{} is more than {} pixels", w, h, kMaxPixels);
        return false;
    }
    stbi_uc* decoded = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (decoded == nullptr) {
        log::Error("Image decode failed: {}", stbi_failure_reason() ? stbi_failure_reason() : "corrupt data");
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_.assign(decoded, decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(decoded);
    return true;
}

// JPEG goes to the JPEG library rather than the PNG decoder's own JPEG path: that path misreads corrupt coded
// data (undefined shifts once it runs out of bits), while the library refuses such files outright.
bool Image::LoadJpeg(std::span<const std::uint8_t> bytes) {
    JpegDecoder::Limits limits;
    limits.maxSide = kMaxSide;
    limits.maxPixels = kMaxPixels;
    JpegDecoder::Result decoded;
    std::string error;
    if (!JpegDecoder::Decode(bytes, limits, decoded, error)) {
        log::Error("Image decode failed: {}", error);
        return false;
    }
    width_ = decoded.width;
    height_ = decoded.height;
    pixels_ = std::move(decoded.rgba);
    return true;
}

std::vector<std::uint8_t> Image::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> out;
    if (empty()) return out;
    const std::vector<std::uint8_t> rgb = ColourChannels(pixels_);
    if (stbi_write_jpg_to_func(&AppendBytes, &out, width_, height_, 3, rgb.data(), std::clamp(quality, 1, 100)) == 0) {
        log::Error("JPEG encode of a {}x{} image failed", width_, height_);
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (empty()) return out;
    if (stbi_write_png_to_func(&AppendBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        log::Error("PNG encode of a {}x{} image failed", width_, height_);
        out.clear();
    }
    return out;
}

bool Image::SaveJpeg(const std::string& path, int quality) const {
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(quality);
    if (jpeg.empty()) {
        log::Error("Nothing to write to {}: the image is empty", path);
        return false;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !FileUtil::CreateDirectories(parent.string())) return false;
    return FileUtil::WriteAllBytes(path, jpeg);
}

} // namespace eng::device
