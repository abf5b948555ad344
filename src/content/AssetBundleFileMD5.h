#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "MD5.txt" (the packaged folder of preload builds): a package's address below the web root, written
// with '\', its checksum and the version text its cache entry is keyed by.
class AssetBundleFileMD5 {
public:
    std::string Name;
    std::string MD5;
    std::string Hash;

    using Hash128Value = std::array<std::uint8_t, 16>;

    // Builds a new version table from the text and puts it in place of the old one. A repeated Name rejects the
    // whole file with an error line and the old table stays; an empty text leaves the table as it was too.
    static void Init(std::string_view inDataText);
    // Looks inName up with every '/' turned into '\', exactly (case and separators).
    static std::shared_ptr<const AssetBundleFileMD5> GetVersionInfo(std::string_view inName);
    static std::size_t Count();
    static void Clear();

    // MD5 read as a decimal unsigned 32-bit number (0 when it is not one).
    std::uint32_t CRC() const;
    // The 128-bit version of Hash.
    Hash128Value Hash128() const { return ComputeHash128(Hash); }
    // The 128-bit version of any version text: its MD5 digest. The same text always gives the same value.
    static Hash128Value ComputeHash128(std::string_view text);
    static std::string ToHex(const Hash128Value& value);
};
ENG_RECORD_DECLARE(AssetBundleFileMD5)

} // namespace Game
