// Asset packages and their set's manifest, from the streaming folder or a patch. The first byte chooses: even,
// the rest is a manifest document; odd, the rest is a package, written here as a zip archive of its index
// ("package.json": the text up to the first NUL) and its files (each "name\x01bytes", NUL-separated), so that the
// fuzzer works on the index and the assets rather than on the zip format (zip_extract covers that). An opened
// package must list only entries it can name, give each asset back by its name and type, list its scenes among
// its entries and hand out nothing once unloaded; a manifest's dependency walk must end and never name the
// package itself.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>
#include <zip.h>

#include "content/AssetManifest.h"
#include "content/AssetPackage.h"
#include "content/ContentType.h"
#include "support/FuzzSupport.h"

namespace {

void CheckManifest(std::string_view text) {
    const auto manifest = Game::AssetManifest::Parse(text, "Fuzz/android");
    if (!manifest) return;
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        for (const std::string& dependency : manifest->GetAllDependencies(name))
            GC_FUZZ_CHECK(dependency != name);
        (void)manifest->GetDirectDependencies(name);
    }
}

// The package's zip bytes; empty when libzip refuses to write them.
std::vector<std::uint8_t> Archive(gc_fuzz::Cursor& input) {
    static const std::string path = "/dev/shm/gc-fuzz-asset-package-" + std::to_string(getpid()) + ".zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return {};
    // zip_close reads the buffers, so the pieces (views into the input) stay put until then.
    std::vector<std::pair<std::string, std::string_view>> files;
    files.emplace_back("package.json", input.TextUntil('\0'));
    while (!input.Rest().empty() && files.size() < 64) {
        const std::string_view piece = input.TextUntil('\0');
        const std::size_t cut = piece.find('\x01');
        if (cut == std::string_view::npos || cut == 0) continue;
        files.emplace_back(std::string(piece.substr(0, cut)), piece.substr(cut + 1));
    }
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source && zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) < 0)
            zip_source_free(source);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> zipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return zipped;
}

void CheckPackage(gc_fuzz::Cursor& input) {
    std::vector<std::uint8_t> zipped = Archive(input);
    if (zipped.empty()) return;
    const auto package = Game::AssetPackage::OpenBytes(std::move(zipped), "Fuzz/package");
    if (!package) return;
    const auto entries = package->Entries();
    const auto all = package->LoadAllAssets();
    GC_FUZZ_CHECK(all.size() <= entries.size());
    for (const auto& entry : entries) {
        const auto asset = package->LoadAsset(entry.name, entry.type);
        if (asset) GC_FUZZ_CHECK(asset->name == entry.name);
    }
    for (const std::string& scene : package->GetAllScenePaths()) {
        bool listed = false;
        for (const auto& entry : entries)
            listed = listed || (entry.type == Game::ContentType::Scene && scene == entry.name);
        GC_FUZZ_CHECK(listed);
    }
    package->Unload(true);
    GC_FUZZ_CHECK(package->IsUnloaded());
    for (const auto& entry : entries)
        GC_FUZZ_CHECK(!package->LoadAsset(entry.name, entry.type));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    gc_fuzz::Cursor input(data, size);
    if (input.Byte() % 2 == 0)
        CheckManifest(input.Rest());
    else
        CheckPackage(input);
    return 0;
}
