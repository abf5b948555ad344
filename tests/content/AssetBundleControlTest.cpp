/*
 * Drives the package loader over real package files written to temporary folders, and checks the
 * static tables that map asset paths to packages and files to versions. A test writes its
 * manifests, packages or text files first and then calls OpenSets, because the loader reads them
 * while the sets are opened. Requests then run as coroutines, and StepUntil advances the engine
 * until their callbacks have set the captured variables. A log capture put up before the call
 * under test shows which messages that call wrote.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/AssetBundleFileLink.h"
#include "content/AssetBundleFileMD5.h"
#include "content/AssetManifest.h"
#include "content/FileSystem.h"
#include "content/GamePatchControl.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"

namespace {

using content_test::ContentFixture;
using Game::AssetBundleControl;
using Game::ContentType;

class AssetBundleControlTest : public ContentFixture {};

// Both requests start before any frame is stepped, so the second one arrives while the first is
// still unanswered. They must share one file read and receive the same package object. The request
// says "UI/Panel" while the manifest and file say "ui/panel", so letter case must not matter
// either.
TEST_F(AssetBundleControlTest, TwoLoadsOfOnePackageInOneFrameMakeOneLoadAndCallBackInRequestOrder) {
    WriteManifest(false, {{"ui/panel", {}}});
    WritePackage(false, "ui/panel", {{"Panel", ContentType::Text, "p"}});
    auto* control = OpenSets(false);
    // Taken after OpenSets so that reads made while opening the set do not enter the difference
    // checked below.
    const int loadsBefore = control->FileLoadCount();

    std::vector<std::pair<int, AssetBundleControl::PackagePtr>> calls;
    control->StartCoroutine(control->LoadAssetBundle("UI/Panel", [&](auto p) { calls.emplace_back(1, p); }));
    control->StartCoroutine(control->LoadAssetBundle("UI/Panel", [&](auto p) { calls.emplace_back(2, p); }));
    // This has to be an ASSERT: after a timeout the vector could hold fewer than two entries, and
    // the indexing below would run past its end.
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));

    EXPECT_EQ(control->FileLoadCount() - loadsBefore, 1);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[1].first, 2);
    ASSERT_NE(calls[0].second, nullptr);
    EXPECT_EQ(calls[0].second, calls[1].second);
    EXPECT_TRUE(control->DownloadingWWWs.empty());
}

// The same asset exists in three places with a different text in each, so the text that comes back
// tells which source answered. The request uses a backslash and capitals, and still has to reach
// the package "ui/hello".
TEST_F(AssetBundleControlTest, APackageInBothSetsComesFromThePatchedOneAndBeforeTheBuiltInResources) {
    WriteManifest(false, {{"ui/hello", {}}});
    WriteManifest(true, {{"ui/hello", {}}});
    WritePackage(false, "ui/hello", {{"Hello", ContentType::Text, "packaged"}});
    WritePackage(true, "ui/hello", {{"Hello", ContentType::Text, "patched"}});
    eng::Resources::AddText("UI/Hello", "built-in");
    auto* control = OpenSets(true);
    ASSERT_TRUE(control->IsPatchRuning);

    std::shared_ptr<const eng::TextAsset> text;
    bool called = false;
    Game::FileSystem::Instance()->LoadTextAsync("UI\\Hello", [&](auto t) {
        text = t;
        called = true;
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "patched");
}

// Both manifests list the package but its file is written only to the packaged folder, so the path
// lookup has to fall back for this one package although the patched set is in use.
TEST_F(AssetBundleControlTest, APackageOnlyInThePackagedFolderIsLoadedFromThereWhileThePatchedSetRuns) {
    WriteManifest(false, {{"ui/only", {}}});
    WriteManifest(true, {{"ui/only", {}}});
    WritePackage(false, "ui/only", {{"Only", ContentType::Text, "packaged"}});
    auto* control = OpenSets(true);
    // Starts with the opposite of the expected answer, so the check below proves that the lookup
    // wrote it.
    bool isPatch = true;
    const auto path = control->GetAssetBundlePathName("ui/only", isPatch);
    ASSERT_TRUE(path.has_value());
    EXPECT_FALSE(isPatch);
    EXPECT_EQ(*path, Game::GamePatchControl::GetPatchStreamingPath("ui/only"));
}

// OpenSets(true) also runs the patched set's reading, although nothing was written to the patch
// folder. That state must be reported as information only, with the packaged set left running.
TEST_F(AssetBundleControlTest, NoPatchedManifestYetIsNoErrorAndThePackagedSetServes) {
    WriteManifest(false, {{"ui/only", {}}});
    WritePackage(false, "ui/only", {{"Only", ContentType::Text, "packaged"}});
    // Must exist before OpenSets, since the messages in question are written while the sets are
    // being opened.
    eng::log::Capture log;
    auto* control = OpenSets(true);
    EXPECT_FALSE(control->IsPatchRuning);
    EXPECT_TRUE(control->IsStreamingRuning);
    EXPECT_EQ(log.Count(eng::log::Level::Error), 0u);
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "none patched yet"));
    bool isPatch = true;
    EXPECT_TRUE(control->GetAssetBundlePathName("ui/only", isPatch).has_value());
    EXPECT_FALSE(isPatch);
}

// Here a file does stand under "android", the name WriteManifest uses for the manifest package,
// but its content is plain text. A manifest that is present and unreadable is logged as an error,
// unlike an absent one.
TEST_F(AssetBundleControlTest, APatchedManifestThatCannotBeOpenedIsStillAnError) {
    WriteManifest(false, {{"ui/only", {}}});
    WriteFile(true, "android", "not a package");
    eng::log::Capture log;
    auto* control = OpenSets(true);
    EXPECT_FALSE(control->IsPatchRuning);
    EXPECT_TRUE(log.HasError("android"));
}

// The manifest names a package whose file does not exist yet. The request is still answered, with
// a null package, and nothing may stay in the map of loaded packages. Once the file is written, an
// equal request in the same session has to succeed.
TEST_F(AssetBundleControlTest, AFailedLoadLeavesNoEntryAndTheNextRequestTriesAgain) {
    WriteManifest(false, {{"ui/late", {}}});
    auto* control = OpenSets(false);
    eng::log::Capture log;

    bool called = false;
    AssetBundleControl::PackagePtr package;
    control->StartCoroutine(control->LoadAssetBundle("ui/late", [&](auto p) {
        package = p;
        called = true;
    }));
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_EQ(package, nullptr);
    EXPECT_TRUE(log.HasError("ui/late"));
    EXPECT_TRUE(control->LoadedAssetBundleMap.empty());

    WritePackage(false, "ui/late", {{"Late", ContentType::Text, "x"}});
    // Without this reset the next StepUntil would be satisfied by the first answer and return
    // before the second load had finished.
    called = false;
    control->StartCoroutine(control->LoadAssetBundle("ui/late", [&](auto p) {
        package = p;
        called = true;
    }));
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_NE(package, nullptr);
    EXPECT_EQ(control->LoadedAssetBundleMap.size(), 1u);
}

// The manifest contains a cycle, a to b to d and back to a, and a shared package c that both a and
// b need. The walk must end all the same, list c once and leave out the package it started from,
// which gives b, c, d. Asking for "A" shows that the starting name is matched without regard to
// case.
TEST_F(AssetBundleControlTest, DependenciesLoadFirstInTheManifestsStableOrder) {
    WriteManifest(false, {{"a", {"b", "c"}}, {"b", {"d", "c"}}, {"c", {}}, {"d", {"a"}}});
    for (const char* name : {"a", "b", "c", "d"}) {
        WritePackage(false, name, {{name, ContentType::Text, name}});
    }
    auto* control = OpenSets(false);
    std::vector<std::string> deps;
    AssetBundleControl::GetAllDependencies(control->NowManifest(), "A", deps);
    EXPECT_EQ(deps, (std::vector<std::string>{"b", "c", "d"}));

    bool called = false;
    control->StartCoroutine(control->LoadAssetBundle("a", [&](auto) { called = true; }));
    ASSERT_TRUE(StepUntil([&] { return called; }));
    // The requested package and its three dependencies; the cycle adds no further entry.
    EXPECT_EQ(control->LoadedAssetBundleMap.size(), 4u);
}

// The package is listed in the manifest and its file exists, so the null answer comes from the
// name itself and not from a missing file. No StepUntil is needed because the callback runs inside
// StartCoroutine.
TEST_F(AssetBundleControlTest, APathHoldingTheFontPackageGetsNoPackageAndStartsNoLoad) {
    WriteManifest(false, {{"font/font.assetbundle", {}}});
    WritePackage(false, "font/font.assetbundle", {{"F", ContentType::Text, "f"}});
    auto* control = OpenSets(false);
    const int loadsBefore = control->FileLoadCount();
    bool called = false;
    AssetBundleControl::PackagePtr package;
    control->StartCoroutine(control->LoadAssetBundle("Font/Font.AssetBundle", [&](auto p) {
        package = p;
        called = true;
    }));
    EXPECT_TRUE(called) << "answered before the call returns";
    EXPECT_EQ(package, nullptr);
    EXPECT_EQ(control->FileLoadCount(), loadsBefore);
}

TEST_F(AssetBundleControlTest, NamesThatWouldLeaveThePackageFolderAreRefusedAndLogged) {
    WriteManifest(false, {{"ui/x", {}}});
    auto* control = OpenSets(false);
    // A step upwards at the start, an absolute path, a drive letter, and steps upwards hidden
    // behind a harmless first folder. Each name gets a fresh capture, so an error logged for one
    // cannot satisfy the check of the next.
    for (const char* name : {"../secret", "/etc/passwd", "C:/Windows/x", "ui/../../x"}) {
        eng::log::Capture log;
        bool called = false;
        AssetBundleControl::PackagePtr package;
        control->StartCoroutine(control->LoadAssetBundle(name, [&](auto p) {
            package = p;
            called = true;
        }));
        EXPECT_TRUE(called) << name;
        EXPECT_EQ(package, nullptr) << name;
        EXPECT_TRUE(log.HasError("refused")) << name;
    }
}

TEST_F(AssetBundleControlTest, ARepeatedKeyInAnIndexFileIsSkippedAndReadingGoesOn) {
    eng::log::Capture log;
    // "UI/A" and "ui/a" are one key, so the second line is dropped, "pkg/one" stays and the count
    // is 2. The line after the repeat is still read, and its package name is stored in lower case.
    // A path without a line, such as "Scenes/Lobby", gives its own lower-case form.
    Game::AssetBundleFileLink::InitStaticData("Path,AssetBundle\r\nUI/A,pkg/one\r\nui/a,pkg/two\r\nUI/B,PKG/B\r\n");
    EXPECT_EQ(Game::AssetBundleFileLink::Count(), 2u);
    EXPECT_EQ(Game::AssetBundleFileLink::GetAssetBundleName("ui/A"), "pkg/one");
    EXPECT_EQ(Game::AssetBundleFileLink::GetAssetBundleName("Ui/b"), "pkg/b");
    EXPECT_EQ(Game::AssetBundleFileLink::GetAssetBundleName("Scenes/Lobby"), "scenes/lobby");
    EXPECT_TRUE(log.HasError("listed twice"));
}

// A file name found under several linked paths gives the first path in the paths' text order, whatever the order of
// the table's lines.
TEST_F(AssetBundleControlTest, AFileNameUnderSeveralPathsFindsTheFirstPathInTextOrder) {
    Game::AssetBundleFileLink::InitStaticData("Path,AssetBundle\nUI/Zone/Icon,p1\nUI/Bag/Icon,p2\nFX/Bag/Icon,p3\n"
                                              "UI/Bag/Iconic,p4\nUI/Bag,p5\n");
    // Three keys end in "icon". Without a folder "fx/bag/icon" comes first in text order although
    // its line is third; with "ui/" the choice is between bag and zone, and bag wins. The folder
    // may also match inside the path, as "zone" does. No match gives an empty key.
    const struct {
        const char* name;
        const char* dir;
        const char* key;
    } cases[] = {
        {"icon", "ui/", "ui/bag/icon"},
        {"ICON", "", "fx/bag/icon"},
        {"Icon", "zone", "ui/zone/icon"},
        {"iconic", "ui", "ui/bag/iconic"},
        {"bag", "ui", "ui/bag"},
        {"icon", "sound", ""},
        {"missing", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::AssetBundleFileLink::FindKey(c.name, c.dir), c.key) << c.name << " in " << c.dir;
}

// Stricter than the link table, where only the repeated line is lost: here a single repeat
// discards the new file entirely, including the lines for c and d that would be valid alone, and
// the earlier entries go on answering. Names written with backslashes are found with forward
// slashes.
TEST_F(AssetBundleControlTest, ARepeatedNameInTheVersionFileRejectsTheWholeFileAndKeepsTheOldTable) {
    Game::AssetBundleFileMD5::Init("Name,MD5,Hash\n\\ui\\a,1,old-a\n\\ui\\b,2,old-b\n");
    ASSERT_EQ(Game::AssetBundleFileMD5::Count(), 2u);
    eng::log::Capture log;
    Game::AssetBundleFileMD5::Init("Name,MD5,Hash\n\\ui\\c,3,new-c\n\\ui\\c,4,new-c2\n\\ui\\d,5,new-d\n");
    EXPECT_TRUE(log.HasError("listed twice"));
    EXPECT_EQ(Game::AssetBundleFileMD5::Count(), 2u);
    ASSERT_NE(Game::AssetBundleFileMD5::GetVersionInfo("/ui/a"), nullptr);
    EXPECT_EQ(Game::AssetBundleFileMD5::GetVersionInfo("/ui/a")->Hash, "old-a");
    EXPECT_EQ(Game::AssetBundleFileMD5::GetVersionInfo("/ui/c"), nullptr);
    EXPECT_EQ(Game::AssetBundleFileMD5::GetVersionInfo("/ui/d"), nullptr);
    // A file without repeats replaces the table whole.
    Game::AssetBundleFileMD5::Init("Name,MD5,Hash\n\\ui\\d,5,new-d\n");
    EXPECT_EQ(Game::AssetBundleFileMD5::Count(), 1u);
    EXPECT_EQ(Game::AssetBundleFileMD5::GetVersionInfo("/ui/a"), nullptr);
    // The table is static and the fixture's constructor does not clear it, so its entries would
    // otherwise remain for later tests.
    Game::AssetBundleFileMD5::Clear();
}

// The two tables are not merged. "UI/B" is linked only in the packaged file, so once the patched
// table is in place it counts as unlisted and gives its own lower-case name instead of
// "packaged/b".
TEST_F(AssetBundleControlTest, ThePatchedLinkTableReplacesThePackagedOneUnlessItIsEmpty) {
    WriteFile(false, "AssetBundleLink.txt", "Path,AssetBundle\nUI/A,packaged/a\nUI/B,packaged/b\n");
    WriteFile(true, "AssetBundleLink.txt", "Path,AssetBundle\nUI/A,patched/a\n");
    OpenSets(true);
    EXPECT_EQ(Game::AssetBundleFileLink::GetAssetBundleName("UI/A"), "patched/a");
    EXPECT_EQ(Game::AssetBundleFileLink::GetAssetBundleName("UI/B"), "ui/b");
}

} // namespace
