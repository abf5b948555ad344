/*
 * Prepares package folders for the content tests and runs the loader's coroutines to their end.
 * Packages, manifests and plain files go to either the patch folder or the packaged folder, chosen
 * by the patched flag. OpenSets then passes the loader's own opening routines to Run, which wraps
 * each in Track and steps the engine until the shared flag is set.
 */
#include "ContentFixture.h"

#include <memory>

#include "content/AssetBundleFileLink.h"
#include "content/AssetManifest.h"
#include "content/AssetPackageWriter.h"
#include "content/GamePatchControl.h"
#include "content/MaterialShaderNameData.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "support/client/FakeContentServices.h"

namespace content_test {

namespace {

// The flag is shared: a routine still running when a test gives up must not write into the test's frame.
eng::Routine Track(eng::Routine routine, std::shared_ptr<bool> done) {
    // Yielding the inner routine waits for it to end, so the flag turns true only after its last
    // step.
    co_yield std::move(routine);
    *done = true;
}

} // namespace

// These tables and memory assets are static and outlive a single test, so they are emptied before
// each one.
ContentFixture::ContentFixture() {
    Game::AssetBundleFileLink::Clear();
    Game::MaterialShaderNameData::Clear();
    eng::Resources::ClearMemoryAssets();
    // Outside package mode unless a test says otherwise.
    gc_test::FakeContentMode::Install();
}

ContentFixture::~ContentFixture() {
    // The engine is inherited, so without this reset it would outlive the folders member and could
    // still be running when that is destroyed. It also goes before the memory assets are cleared.
    engine.reset();
    eng::Resources::ClearMemoryAssets();
}

void ContentFixture::WritePackage(bool patched, const std::string& packageName, const std::vector<Item>& items) {
    Game::AssetPackageWriter writer(packageName);
    for (const auto& item : items) {
        writer.Add(item.name, item.type, std::vector<std::uint8_t>(item.body.begin(), item.body.end()));
    }
    const std::string path = patched ? Game::GamePatchControl::GetPatchPath(packageName)
                                     : Game::GamePatchControl::GetPatchStreamingPath(packageName);
    // A package name can contain folders: "ui/panel" needs the folder "ui" before the file can be
    // written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A failed ASSERT leaves only this helper; the calling test records the failure and carries
    // on.
    ASSERT_TRUE(writer.Write(path));
}

void ContentFixture::WriteManifest(bool patched,
                                   const std::vector<std::pair<std::string, std::vector<std::string>>>& packages) {
    // The manifest is itself a package, named "android", with a single item that holds the list of
    // packages and their dependencies.
    WritePackage(patched, "android",
                 {{"AssetBundleManifest", Game::ContentType::Manifest, Game::AssetManifest::Write(packages)}});
}

void ContentFixture::WriteFile(bool patched, const std::string& name, const std::string& text) {
    const std::string path =
        patched ? Game::GamePatchControl::GetPatchPath(name) : Game::GamePatchControl::GetPatchStreamingPath(name);
    ASSERT_TRUE(eng::FileUtil::WriteAllText(path, text));
}

void ContentFixture::Run(eng::Routine routine) {
    auto* control = Game::AssetBundleControl::Instance();
    auto done = std::make_shared<bool>(false);
    control->StartCoroutine(Track(std::move(routine), done));
    // The routine may wait for the table worker or file reads: a real-time deadline, not a frame count.
    ASSERT_TRUE(StepUntilReal([&] { return *done; }));
}

// The packaged set is read first, and the patched one on top of it only when asked for. Files
// written to the folders after this call are not part of what these routines read.
Game::AssetBundleControl* ContentFixture::OpenSets(bool patched) {
    auto* control = Game::AssetBundleControl::Instance();
    Run(control->CoInitStreaming());
    if (patched) {
        Run(control->CoInit());
    }
    return control;
}

} // namespace content_test
