#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "support/EngineTest.h"
#include "support/SourceDir.h"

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
    static std::string DataFolder() { return (gc_test::SourceDir() / "tests/engine/assets/data").string(); }
};

} // namespace assets_test
