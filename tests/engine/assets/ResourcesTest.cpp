/*
 * Checks how assets are found by path, cached, released and loaded over several frames. Lookups go
 * to the in-memory store first and then to the files of the test data folder, so a test can hide a
 * file and uncover it again. Templates are shared through a cache, while each settings load builds
 * a new record. Asynchronous requests finish only when a frame is stepped, and they give null
 * where the plain settings load would give a blank default.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTest.h"
#include "TestComponents.h"
#include "engine/base/Log.h"

namespace assets_test {

// The defaults differ from the values in the test's settings file, so a blank record can be told
// from a loaded one.
struct MiscSettings {
    std::string title = "unset";
    float volume = 1.0f;
    std::vector<int> levels;
};
ENG_RECORD(MiscSettings, ENG_FIELD(title), ENG_FIELD(volume), ENG_FIELD(levels))

namespace {

using namespace eng;

class ResourcesTest : public AssetTest {};

TEST_F(ResourcesTest, TextDropsTheByteOrderMarkButBytesKeepIt) {
    auto text = Resources::LoadText("Version");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "1.2.3\n");
    // The text has 6 characters and the UTF-8 byte order mark takes 3 bytes, which makes 9.
    EXPECT_EQ(text->bytes().size(), 9u);
    EXPECT_EQ(text->name(), "Version");
}

TEST_F(ResourcesTest, TextExtensionsAreTriedInOrder) {
    EXPECT_EQ(Resources::LoadText("Texts/Both")->text(), "from txt");
    // A backslash in the path works as a folder separator too.
    EXPECT_EQ(Resources::LoadText("Texts\\Table")->text(), "id,name\n1,a\n");
    EXPECT_EQ(Resources::LoadText("Texts/None"), nullptr);
}

TEST_F(ResourcesTest, InMemoryAssetsAreFoundFirstWithoutAFile) {
    Resources::AddText("Version", "9.9.9");
    Resources::AddDocument("UI/Box", R"({"name": "MemoryBox"})");
    Resources::AddText("StaticData/JsonKey", "key");
    // A file of this name exists with other content, as the first test shows, so this result
    // proves that memory comes first.
    EXPECT_EQ(Resources::LoadText("Version")->text(), "9.9.9");
    EXPECT_EQ(Resources::LoadTemplate("UI/Box")->root().name, "MemoryBox");
    EXPECT_EQ(Resources::LoadText("StaticData/JsonKey")->text(), "key");
    Resources::RemoveMemoryAsset("UI/Box");
    EXPECT_EQ(Resources::LoadTemplate("UI/Box")->root().name, "Box") << "the file shows again";
}

TEST_F(ResourcesTest, ReleasingUnusedAssetsKeepsOnlyTheTemplatesSomeoneHolds) {
    Resources::AddDocument("UI/Held", R"({"name": "Held"})");
    Resources::AddDocument("UI/Dropped", R"({"name": "Dropped"})");
    auto held = Resources::LoadTemplate("UI/Held");
    ASSERT_TRUE(held);
    // The returned pointer is gone at the end of this statement, so only the cache still holds the
    // template, and the release below counts exactly this one.
    ASSERT_TRUE(Resources::LoadTemplate("UI/Dropped"));
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Resources::LoadTemplate("UI/Held"), held) << "a held template stays cached";
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    // With the last outside holder gone, the next release can drop this template as well.
    held.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
}

TEST_F(ResourcesTest, RefusedPathsLoadNothing) {
    log::Capture capture;
    EXPECT_EQ(Resources::LoadText("../assets/data/Version"), nullptr);
    EXPECT_EQ(Resources::LoadText(DataFolder() + "/Version"), nullptr);
    EXPECT_FALSE(Resources::AddText("../x", "y"));
    // One error for each refused path: a step up out of the folder, an absolute path, and a step
    // up when adding.
    EXPECT_EQ(capture.Count(log::Level::Error), 3u);
}

TEST_F(ResourcesTest, SettingsAssetIsMappedOntoItsRecord) {
    auto misc = Resources::LoadSettings<MiscSettings>("Settings/Misc");
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->title, "Demo");
    EXPECT_EQ(misc->volume, 0.5f);
    EXPECT_EQ(misc->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(Resources::LoadSettings<MiscSettings>("Settings/Misc"), misc) << "each load makes its own record";
}

class SettingsFallbackTest : public AssetTest, public ::testing::WithParamInterface<const char*> {};

// The same path is loaded in two ways: LoadSettings always hands the caller a usable record here,
// while TryLoadSettings returns null and leaves the choice to the caller.
TEST_P(SettingsFallbackTest, GivesABlankDefaultWithAWarning) {
    log::Capture capture;
    auto misc = Resources::LoadSettings<MiscSettings>(GetParam());
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->title, "unset");
    EXPECT_EQ(misc->volume, 1.0f);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "blank MiscSettings"));
    EXPECT_EQ(Resources::TryLoadSettings<MiscSettings>(GetParam()), nullptr);
}

// Not all of these are absent: UI/Box and Version load in other tests, as a template and as a
// text, but do not serve as settings.
INSTANTIATE_TEST_SUITE_P(Assets, SettingsFallbackTest,
                         ::testing::Values("Settings/Missing", "Settings/Broken", "UI/Box", "Version", "../Misc"));

TEST_F(ResourcesTest, SettingsNestedTooDeeplyGiveTheBlankDefaultWithAnError) {
    // Parsing a value 8000 levels deep followed by another member overflowed the stack
    // (fuzz/corpus/settings/deep_nesting.json).
    Resources::AddDocument("Settings/Deep", R"({"title": "t", "levels": )" + std::string(8000, '[') +
                                                std::string(8000, ']') + R"(, "volume": 0.25})");
    log::Capture capture;
    auto misc = Resources::LoadSettings<MiscSettings>("Settings/Deep");
    ASSERT_TRUE(misc);
    // The title stands before the deep value in the document and is still not taken: the document
    // is refused as a whole, not read up to the fault.
    EXPECT_EQ(misc->title, "unset");
    EXPECT_TRUE(capture.HasError("nests deeper than 100 levels"));
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnALaterFrame) {
    auto request = Resources::LoadAsync("UI/Box", AssetType::Template);
    // The request stays open until a frame is stepped, so a caller has time to add its callback.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->asset(), nullptr);
    bool called = false;
    request->OnCompleted([&] { called = true; });
    Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(called);
    ASSERT_TRUE(request->Get<Template>());
    EXPECT_EQ(request->Get<Template>()->root().name, "Box");
    EXPECT_EQ(request->Get<TextAsset>(), nullptr) << "asking for the wrong type gives none";
}

TEST_F(ResourcesTest, AsyncLoadAskedDuringAFrameCompletesOnTheNextOne) {
    std::shared_ptr<ResourceRequest> request;
    class Asker : public Component {
    public:
        std::shared_ptr<ResourceRequest>* out = nullptr;
        void Update() override {
            // The check makes it ask once; without it, the Update of the second frame could
            // replace the request that the test is watching.
            if (!*out) *out = Resources::LoadAsync("Version", AssetType::Text);
        }
    };
    // The pointer has to be set before the first step, because Update dereferences it without a
    // check.
    GameObject::Create("Asker")->AddComponent<Asker>()->out = &request;
    Step();
    ASSERT_TRUE(request);
    // The request was made inside the frame that just ended, so that frame must not complete it.
    EXPECT_FALSE(request->IsDone());
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Get<TextAsset>()->text(), "1.2.3\n");
}

struct WrongTypeCase {
    const char* path;
    AssetType type;
};

class AsyncWrongTypeTest : public AssetTest, public ::testing::WithParamInterface<WrongTypeCase> {};

// A load that fails still completes: IsDone turns true and the asset is null, so waiting code does
// not hang.
TEST_P(AsyncWrongTypeTest, CompletesWithNone) {
    auto request = Resources::LoadAsync(GetParam().path, GetParam().type);
    Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->asset(), nullptr);
}

// The first four paths are loaded elsewhere in these tests as another type, so here the type asked
// for decides the result; only the last names nothing.
INSTANTIATE_TEST_SUITE_P(Assets, AsyncWrongTypeTest,
                         ::testing::Values(WrongTypeCase{"UI/Box", AssetType::Text},
                                           WrongTypeCase{"Version", AssetType::Template},
                                           WrongTypeCase{"Settings/Misc", AssetType::Template},
                                           WrongTypeCase{"UI/Box", AssetType::Scene},
                                           WrongTypeCase{"Missing/Thing", AssetType::Template}));

TEST_F(ResourcesTest, AsyncSettingsLoadGivesTheRecordOrNone) {
    auto good = Resources::LoadSettingsAsync<MiscSettings>("Settings/Misc");
    // Unlike LoadSettings, the asynchronous load puts no blank default in place of a missing
    // asset, so a caller has to check for null.
    auto missing = Resources::LoadSettingsAsync<MiscSettings>("Settings/Missing");
    // One step is enough to complete both requests.
    Step();
    ASSERT_TRUE(good->Settings<MiscSettings>());
    EXPECT_EQ(good->Settings<MiscSettings>()->title, "Demo");
    EXPECT_EQ(good->Settings<Stats>(), nullptr) << "another record type reads as none";
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Settings<MiscSettings>(), nullptr);
}

} // namespace
} // namespace assets_test
