/*
 * Keeps the package version rows in a map by exact name and turns version texts into 128-bit
 * digests and hex text. Init fills a separate map and swaps it in only after the last row is
 * accepted, so a rejected text changes nothing. Rows are handed out as shared pointers, so one
 * obtained from GetVersionInfo stays valid after a later Init or Clear.
 */
#include "content/AssetBundleFileMD5.h"

#include <openssl/evp.h>

#include <charconv>
#include <map>

#include "content/DataTable.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(AssetBundleFileMD5, ENG_FIELD(Name), ENG_FIELD(MD5), ENG_FIELD(Hash))

namespace {

using Map = std::map<std::string, std::shared_ptr<const AssetBundleFileMD5>, std::less<>>;

Map& Table() {
    static Map map;
    return map;
}

} // namespace

void AssetBundleFileMD5::Init(std::string_view inDataText) {
    if (inDataText.empty()) {
        return;
    }
    Map fresh;
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<AssetBundleFileMD5>()) {
        if (fresh.count(row->Name) != 0) {
            eng::log::Error("MD5.txt: package \"{}\" listed twice; the file is rejected and the old table kept",
                            row->Name);
            return;
        }
        std::string key = row->Name;
        fresh.emplace(std::move(key), std::move(row));
    }
    Table() = std::move(fresh);
}

std::shared_ptr<const AssetBundleFileMD5> AssetBundleFileMD5::GetVersionInfo(std::string_view inName) {
    std::string key(inName);
    // "ui/main" is looked up as "ui\main". Row names are stored as written, so a name must use '\'
    // to be found.
    for (char& c : key) {
        if (c == '/') {
            c = '\\';
        }
    }
    const auto it = Table().find(key);
    return it == Table().end() ? nullptr : it->second;
}

std::size_t AssetBundleFileMD5::Count() {
    return Table().size();
}

void AssetBundleFileMD5::Clear() {
    Table().clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kAssetBundleFileMD5EndsWithTheRun = RunState::AtNewRun(nullptr, &AssetBundleFileMD5::Clear);
} // namespace

std::uint32_t AssetBundleFileMD5::CRC() const {
    std::uint32_t value = 0;
    // Reading stops at the first non-digit, so "12ab" gives 12, while "ab12" and the too large
    // "4294967296" give 0.
    const auto r = std::from_chars(MD5.data(), MD5.data() + MD5.size(), value);
    return r.ec == std::errc() ? value : 0;
}

AssetBundleFileMD5::Hash128Value AssetBundleFileMD5::ComputeHash128(std::string_view text) {
    Hash128Value out{};
    unsigned int length = 0;
    // An MD5 digest is 16 bytes, exactly the size of out; a longer digest would write past its
    // end.
    EVP_Digest(text.data(), text.size(), out.data(), &length, EVP_md5(), nullptr);
    return out;
}

std::string AssetBundleFileMD5::ToHex(const Hash128Value& value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : value) {
        // The high half of the byte goes first, so 0x3f becomes "3f" and a whole value gives 32
        // characters.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

} // namespace Game
