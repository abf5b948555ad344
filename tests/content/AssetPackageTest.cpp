/*
 * Opens a package from bytes in memory and checks that a wrongly typed name in its index does not
 * stop its assets from loading. A helper writes a zip archive to a temporary file with libzip,
 * reads it back and deletes it, and the test hands those bytes to the package loader.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "content/AssetPackage.h"
#include "content/ContentType.h"
#include "engine/assets/TextAsset.h"

namespace {

namespace fs = std::filesystem;

// The bytes of a zip archive of the files (name, content), as a package file holds them.
std::vector<std::uint8_t> PackageZip(const std::vector<std::pair<std::string, std::string>>& files) {
    // The process id keeps test processes that run at the same time from writing to one another's
    // archive.
    const fs::path path = fs::temp_directory_path() / ("asset_package_test_" + std::to_string(::getpid()) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    if (!archive) return {};
    for (const auto& [name, content] : files) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the strings in files must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    // libzip writes the archive to disk here, so the file can be read back only after this call.
    EXPECT_EQ(zip_close(archive), 0);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(path);
    return bytes;
}

// Found by fuzzing: an index whose "name" is not a text threw out of the package loader.
TEST(AssetPackageTest, AnIndexNameThatIsNotATextIsNoNameAndTheAssetsStillLoad) {
    // Each entry is raw JSON pasted in as the value of "name": a number, null, an object, an
    // array, and last a proper string with its own quotes, which shows that a valid name still
    // comes through.
    for (const char* name : {"5", "null", "{\"a\": 1}", "[\"x\"]", "\"ui/common\""}) {
        SCOPED_TRACE(name);
        const std::string index = std::string(R"({"format": 1, "name": )") + name +
                                  R"(, "assets": [{"name": "T", "type": "Text", "file": "assets/T.txt"}]})";
        const auto package =
            Game::AssetPackage::OpenBytes(PackageZip({{"package.json", index}, {"assets/T.txt", "hello"}}), "test");
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->Name(), std::string(name) == "\"ui/common\"" ? "ui/common" : "");
        const auto asset = package->LoadAsset("T", Game::ContentType::Text);
        ASSERT_TRUE(asset);
        ASSERT_NE(asset->As<eng::TextAsset>(), nullptr);
        EXPECT_EQ(asset->As<eng::TextAsset>()->text(), "hello");
    }
}

} // namespace
