// The package index files: "AssetBundleLink.txt" (Path,AssetBundle), "MD5.txt" (Name,MD5,Hash) and
// "MaterialShaderName.txt" (Name,Shader), read from packages and patches. The first input byte picks the file;
// the rest is its table. Every row must be found again by its key (in the link and material-shader tables the
// first row of a repeated key wins; a repeated name rejects the whole version file), and the table must hold no
// more entries than the text has rows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "content/AssetBundleFileLink.h"
#include "content/AssetBundleFileMD5.h"
#include "content/AssetKey.h"
#include "content/DataTable.h"
#include "content/MaterialShaderNameData.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    gc_fuzz::Cursor input(data, size);
    const int file = input.Byte() % 3;
    const std::string text(input.Rest());
    const Game::DataTable table{std::string(text)};

    if (file == 0) {
        Game::AssetBundleFileLink::InitStaticData(text);
        GC_FUZZ_CHECK(static_cast<int>(Game::AssetBundleFileLink::Count()) <= table.RecordCount());
        std::set<std::string> seen;
        for (const auto& row : table.CreateDataObjectByTable<Game::AssetBundleFileLink>()) {
            // A row whose package is not a safe key is refused, so the first safe row of a path wins.
            if (!Game::AssetKey::IsSafe(row->AssetBundle)) continue;
            if (seen.insert(Game::AssetKey::Lower(row->Path)).second)
                GC_FUZZ_CHECK(Game::AssetBundleFileLink::GetAssetBundleName(row->Path) ==
                              Game::AssetKey::Lower(row->AssetBundle));
            const auto slash = row->Path.find_last_of('/');
            (void)Game::AssetBundleFileLink::FindKey(
                slash == std::string::npos ? row->Path : row->Path.substr(slash + 1), "");
        }
        Game::AssetBundleFileLink::Clear();
    } else if (file == 1) {
        Game::AssetBundleFileMD5::Clear();
        Game::AssetBundleFileMD5::Init(text);
        GC_FUZZ_CHECK(static_cast<int>(Game::AssetBundleFileMD5::Count()) <= table.RecordCount());
        const auto rows = table.CreateDataObjectByTable<Game::AssetBundleFileMD5>();
        std::set<std::string> names;
        bool repeated = false;
        for (const auto& row : rows)
            repeated = !names.insert(row->Name).second || repeated;
        // A rejected file leaves the table as it was: empty here.
        if (repeated) GC_FUZZ_CHECK(Game::AssetBundleFileMD5::Count() == 0);
        for (const auto& row : rows) {
            // Names are stored as written and looked up with '/' as '\'.
            if (repeated || row->Name.find('/') != std::string::npos) continue;
            const auto info = Game::AssetBundleFileMD5::GetVersionInfo(row->Name);
            GC_FUZZ_CHECK(info && info->MD5 == row->MD5 && info->Hash == row->Hash);
            (void)info->CRC();
            GC_FUZZ_CHECK(info->Hash128() == Game::AssetBundleFileMD5::ComputeHash128(row->Hash));
            GC_FUZZ_CHECK(Game::AssetBundleFileMD5::ToHex(info->Hash128()).size() == 32);
        }
        Game::AssetBundleFileMD5::Clear();
    } else {
        Game::MaterialShaderNameData::InitStaticData(text);
        GC_FUZZ_CHECK(static_cast<int>(Game::MaterialShaderNameData::Count()) <= table.RecordCount());
        std::set<std::string> seen;
        for (const auto& row : table.CreateDataObjectByTable<Game::MaterialShaderNameData>()) {
            if (!seen.insert(Game::AssetKey::Lower(row->Name)).second) continue;
            const auto info = Game::MaterialShaderNameData::GetStaticData(row->Name);
            GC_FUZZ_CHECK(info && info->Shader == row->Shader);
        }
        Game::MaterialShaderNameData::Clear();
    }
    return 0;
}
