#include "engine/device/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"

// The stb implementations come from the system's libstb, so no implementation macro is defined here.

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
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    // The header is read first so that a hostile size is refused before anything is allocated.
    if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0) {
        log::Error("Image decode failed: {}", stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        log::Error("Image decode failed: size {}x{} is out of range", w, h);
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
