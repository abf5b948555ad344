#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng::device {

// A picture held in memory: 8-bit RGBA pixels, rows from top to bottom (a texture's content).
class Image {
public:
    // Largest side accepted from encoded bytes; larger images are refused rather than allocated.
    static constexpr int kMaxSide = 16384;
    // Most pixels accepted from encoded bytes (64 MB decoded): a small file may claim a picture of any size.
    static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

    Image() = default;
    // A width x height image filled with one colour.
    Image(int width, int height, std::uint8_t r = 0, std::uint8_t g = 0, std::uint8_t b = 0, std::uint8_t a = 255);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // The four bytes (r, g, b, a) at a pixel; x and y must lie inside.
    const std::uint8_t* PixelAt(int x, int y) const;

    // Decodes PNG or JPEG bytes and takes the image's size. Bad, unsupported or oversized bytes are logged and
    // leave the image as it was; returns false then.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // JPEG (quality 1 to 100, clamped) of the colour channels; alpha is dropped. Empty for an empty image.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;
    std::vector<std::uint8_t> EncodePng() const;
    // Writes the JPEG to a file, creating missing folders. Logged and false when it cannot.
    bool SaveJpeg(const std::string& path, int quality) const;

private:
    bool LoadJpeg(std::span<const std::uint8_t> bytes);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace eng::device
