#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace eng {

// A text file of the resources (".txt", ".csv" or ".bytes"): its raw bytes, and the same as UTF-8 text with a
// leading byte-order mark removed. The text is not checked for valid UTF-8; binary ".bytes" files are read
// through bytes().
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::vector<std::uint8_t> bytes);

    AssetType type() const override { return AssetType::Text; }
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::string text_;
};

} // namespace eng
