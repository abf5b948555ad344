#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "support/EngineTest.h"

namespace assets_test {

// A fresh engine with the resources folder pointed at this folder's data/ and an empty in-memory store.
class AssetTest : public gc_test::EngineTest {
protected:
    AssetTest() {
        eng::Folders::SetResources(DataFolder());
        eng::Resources::ClearMemoryAssets();
    }
    ~AssetTest() override {
        eng::Resources::ClearMemoryAssets();
        eng::Folders::SetResources("");
    }
    // This folder's data/. __FILE__ is relative when a compiler cache rewrites the paths below its base folder; the
    // suites' environment then tells where the source tree is: its resources/ lies beside tests/.
    static std::string DataFolder() {
        static const std::string folder = [] {
            std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
            if (here.is_relative())
                here = std::filesystem::path(eng::Folders::Resources()).parent_path() / "tests" / "engine" / "assets";
            return (here / "data").string();
        }();
        return folder;
    }
};

} // namespace assets_test
