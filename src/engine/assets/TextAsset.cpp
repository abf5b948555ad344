/*
 * Derives the text from the stored bytes once, at construction.
 */
#include "engine/assets/TextAsset.h"

namespace eng {

TextAsset::TextAsset(std::string path, std::vector<std::uint8_t> bytes)
    : Asset(std::move(path)), bytes_(std::move(bytes)) {
    std::size_t skip = 0;
    // The size test comes first so that shorter files are not indexed past their end.
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) skip = 3;
    text_.assign(reinterpret_cast<const char*>(bytes_.data()) + skip, bytes_.size() - skip);
}

} // namespace eng
