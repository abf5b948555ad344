/*
 * Exercises FileSystem's asynchronous template loading, its cache and path checks, plus the
 * default font and instantiation. Most tests register a JSON document under a path, request that
 * path, then pump the fixture with StepUntil until the callback sets a flag. LoadTemplate's return
 * value separates a callback that ran inside the call from one still pending, which is how cache
 * hits and refused paths are told apart from real loads. The singleton's GameObjectCacheMap is
 * inspected directly to see what was kept.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/FileSystem.h"
#include "content/FontAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"

namespace {

using Game::FileSystem;

constexpr const char* kTemplate = R"({"name": "HitValue", "children": [{"name": "Label"}]})";
// The type must stay unknown to the build; if a component were registered under this name, the
// test using it would no longer cover the missing-component case.
constexpr const char* kTemplateWithMissingComponent =
    R"({"name": "Broken", "components": [{"type": "NoSuchComponentInThisBuild"}]})";

class FileSystemTest : public content_test::ContentFixture {
protected:
    // Loads a template through the plain form; returns whether the callback ran before the call returned.
    bool LoadTemplate(const std::string& path, std::shared_ptr<const eng::Template>& out, bool& called) {
        // Cleared before the request so that a true left over from an earlier load cannot pass for
        // an immediate callback.
        called = false;
        FileSystem::Instance()->LoadGameObjectAsync(path, [&](std::shared_ptr<const eng::Template> t) {
            out = std::move(t);
            called = true;
        });
        return called;
    }
};

TEST_F(FileSystemTest, BackslashAndSlashSpellingsShareOneCacheEntryAndAHitCallsBackAtOnce) {
    eng::Resources::AddDocument("UI/Battle/HitValue", kTemplate);
    std::shared_ptr<const eng::Template> first;
    std::shared_ptr<const eng::Template> second;
    bool called = false;
    EXPECT_FALSE(LoadTemplate("UI\\Battle\\HitValue", first, called));
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_NE(first, nullptr);

    EXPECT_TRUE(LoadTemplate("UI/Battle/HitValue", second, called)) << "a cache hit calls back before returning";
    // Compares pointers, so an equal but separately loaded template would fail.
    EXPECT_EQ(second, first);
    // Keying by the raw spelling would give two entries here, one with backslashes and one with
    // slashes.
    EXPECT_EQ(FileSystem::Instance()->GameObjectCacheMap.size(), 1u);

    // Case is kept: the lower-case spelling is another entry.
    EXPECT_FALSE(LoadTemplate("ui/battle/hitvalue", second, called));
}

TEST_F(FileSystemTest, ATemplateMissingAComponentIsDeliveredButNotCached) {
    eng::Resources::AddDocument("UI/Broken", kTemplateWithMissingComponent);
    std::shared_ptr<const eng::Template> t;
    bool called = false;
    LoadTemplate("UI/Broken", t, called);
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(FileSystem::Instance()->GameObjectCacheMap.empty());
    EXPECT_FALSE(LoadTemplate("UI/Broken", t, called)) << "loaded again on the next request";
}

TEST_F(FileSystemTest, InvalidOrRefusedPathsCallBackAtOnceWithNone) {
    // logged tells the two kinds of rejection apart: "UI/" and "" yield none silently, while the
    // parent-relative, rooted and drive-letter paths also log an error containing "refused".
    struct PathCase {
        const char* path;
        bool logged;
    };
    for (const PathCase& c : {PathCase{"UI/", false}, PathCase{"", false}, PathCase{"..\\..\\etc\\passwd", true},
                              PathCase{"/abs/x", true}, PathCase{"D:/x", true}}) {
        // A fresh capture for each case keeps one path's error from counting for the next.
        eng::log::Capture log;
        // Starts non-null, so the null check below proves that the callback delivered null.
        std::shared_ptr<const eng::Template> t = std::make_shared<eng::Template>("x", eng::AssetType::Template);
        bool called = false;
        EXPECT_TRUE(LoadTemplate(c.path, t, called)) << c.path;
        EXPECT_EQ(t, nullptr) << c.path;
        EXPECT_EQ(log.HasError("refused"), c.logged) << c.path;
    }
}

TEST_F(FileSystemTest, AMissingAssetIsNoneWithAnErrorLineAndIsNotCached) {
    eng::log::Capture log;
    std::shared_ptr<const eng::Template> t;
    bool called = false;
    LoadTemplate("UI/Nowhere", t, called);
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_EQ(t, nullptr);
    EXPECT_TRUE(log.HasError("Load GameObject Filed. UI/Nowhere"));
    EXPECT_TRUE(FileSystem::Instance()->GameObjectCacheMap.empty());
}

TEST_F(FileSystemTest, AfterClearCacheMapACachedPathIsLoadedAgain) {
    eng::Resources::AddDocument("UI/Panel", kTemplate);
    std::shared_ptr<const eng::Template> t;
    bool called = false;
    LoadTemplate("UI/Panel", t, called);
    ASSERT_TRUE(StepUntil([&] { return called; }));
    // The document stays registered, so the pending result below comes from the emptied cache.
    FileSystem::Instance()->ClearCacheMap();
    EXPECT_FALSE(LoadTemplate("UI/Panel", t, called));
}

TEST_F(FileSystemTest, TheDefaultFontComesFromTheBuiltInResources) {
    auto font = FileSystem::Font();
    ASSERT_NE(font, nullptr) << "resources/Font/NotoSansCJKsc-Black.font";
    EXPECT_EQ(font->name, FileSystem::DefaultFontPath);
    EXPECT_FALSE(font->family.empty());
}

TEST_F(FileSystemTest, AnInstantiatedTemplateIsANewObject) {
    eng::Resources::AddDocument("UI/Panel", kTemplate);
    eng::GameObject* copy = nullptr;
    bool called = false;
    FileSystem::Instance()->InstantiateGameObjectAsync("UI/Panel", [&](eng::GameObject* g) {
        copy = g;
        called = true;
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_NE(copy, nullptr);
    // The name comes from the document's "name" field plus "(Clone)", not from the path UI/Panel.
    EXPECT_EQ(copy->name(), "HitValue(Clone)");
    EXPECT_NE(copy->FindChild("Label"), nullptr);
}

} // namespace
