#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/AssetBundleControl.h"
#include "content/ContentType.h"
#include "support/EngineTest.h"
#include "support/PackageFolders.h"
#include "support/client/ClientTest.h"

namespace content_test {

// A fresh engine with its own packaged and patch folders under a temporary directory, and helpers that write
// packages and manifests into them.
class ContentFixture : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    struct Item {
        std::string name;
        Game::ContentType type;
        std::string body;
    };

    ContentFixture();
    ~ContentFixture() override;

    // Writes a package into the patch folder or the packaged folder.
    void WritePackage(bool patched, const std::string& packageName, const std::vector<Item>& items);
    void WriteManifest(bool patched, const std::vector<std::pair<std::string, std::vector<std::string>>>& packages);
    void WriteFile(bool patched, const std::string& name, const std::string& text);
    // The package loader with the packaged set (and the patched set when asked) read.
    Game::AssetBundleControl* OpenSets(bool patched);
    // Runs a routine on the package loader until it ends, within a real-time deadline.
    void Run(eng::Routine routine);

    gc_test::PackageFolders folders{"gc_content_"};
    const std::filesystem::path& root = folders.root;
};

} // namespace content_test
