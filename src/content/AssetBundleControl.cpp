/*
 * Loads asset packages by file or by name, together with the packages they depend on, and keeps
 * them in LoadedAssetBundleMap under a normalised path. CoInitStreaming and CoInit read the index
 * files and the manifest of the packaged and the patched set, and the flags and manifests they
 * leave decide where a named package is looked for. The asynchronous loads meet in
 * LoadPackageFile, which answers from the map or merges requests for the same file through
 * DownloadingWWWs. Finish then stores the package and calls the waiting callbacks. A load by name
 * finds no path until one of the two init routines has loaded its manifest.
 */
#include "content/AssetBundleControl.h"

#include <algorithm>

#include "content/AssetBundleFileLink.h"
#include "content/AssetBundleFileMD5.h"
#include "content/AssetKey.h"
#include "content/AssetManifest.h"
#include "content/ContentServices.h"
#include "content/FileSystem.h"
#include "content/FontAsset.h"
#include "content/GamePatchControl.h"
#include "content/MaterialShaderNameData.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "engine/web/WebRequest.h"

namespace Game {

namespace {

eng::Ref<AssetBundleControl>& BundleControlRef() {
    static eng::Ref<AssetBundleControl> instance;
    return instance;
}

// The local file that caches a web package of one version.
std::string CachePathFor(const std::string& address, const AssetBundleFileMD5::Hash128Value& version) {
    std::string name = AssetBundleControl::KeyOf(address);
    // Separators and query marks are replaced so that the whole address becomes one file name
    // instead of a chain of folders: "a/b.pak?x=1" becomes "a_b.pak_x=1".
    for (char& c : name) {
        if (c == '/' || c == ':' || c == '?' || c == '&') {
            c = '_';
        }
    }
    // The version is part of the name, so a package with a new version misses the old file and is
    // fetched again.
    return GamePatchControl::Join(eng::Folders::PersistentData(),
                                  "PackageCache/" + name + "." + AssetBundleFileMD5::ToHex(version));
}

// On the engine's clock, so that a frame-stepped run keys its cache by its own dates.
std::string TimeOfDayText() {
    return eng::CurrentClock().LocalNow().ToString("HH:mm");
}

} // namespace

// Returns the remembered control, or takes it from the host object, adding the component when the
// host has none. The result is null while there is no host, so callers must check it.
AssetBundleControl* AssetBundleControl::Instance() {
    if (auto* existing = Existing()) {
        return existing;
    }
    eng::GameObject* host = ContentServices::Current().Host();
    if (host == nullptr) {
        return nullptr;
    }
    auto* control = host->GetComponent<AssetBundleControl>();
    if (control == nullptr) {
        control = host->AddComponent<AssetBundleControl>();
        // The device is checked only when the component is added here; one already on the host
        // keeps its own setting. The search is case sensitive.
        const std::string model = eng::device::Services::Get().device().Info().model;
        if (model.find("motorola") != std::string::npos) {
            control->IsLoadABAsync = false;
            eng::log::Debug("AssetBundleControl: synchronous package loads on device model {}", model);
        }
    }
    BundleControlRef().Reset(control);
    return control;
}

// Never creates the control, so it gives null before Instance has first succeeded.
AssetBundleControl* AssetBundleControl::Existing() {
    return BundleControlRef().Get();
}

void AssetBundleControl::OnDestroy() {
    UnloadAllAssetBundle(true);
}

std::string AssetBundleControl::KeyOf(std::string_view inFilePath) {
    // Spellings of a path that differ only in case or in the kind of slash share one key. Every
    // access to the two maps must go through it, or a loaded package would not be found.
    return AssetKey::Lower(AssetKey::Slashes(inFilePath));
}

std::string AssetBundleControl::ManifestFilePath() {
    return GamePatchControl::GetPatchPath(ManifestName);
}

std::string AssetBundleControl::StreamingManifestFilePath() {
    return GamePatchControl::GetStreamingPath(ManifestName);
}

const AssetManifest* AssetBundleControl::NowManifest() const {
    // The patched manifest wins. The result is null when neither set has been loaded, which
    // GetAllDependencies accepts.
    return MainManifest ? MainManifest.get() : StreamingMainManifest.get();
}

// ---- index files and manifests ---------------------------------------------------------------------------------

eng::Routine AssetBundleControl::LoadTextFromFileAsync(std::string inFilePath,
                                                       std::function<void(std::string)> inCallback) {
    // Stays empty when the read fails. The callback is called all the same, so its receiver has to
    // take an empty text as a missing file.
    std::string text;
    if (ContentServices::Current().Mode().PreLoad()) {
        auto request = eng::WebRequest::Get(inFilePath)->Send();
        co_yield request;
        if (!request->Failed()) {
            text = request->Text();
        }
    } else {
        auto request = eng::WebRequest::ReadFile(inFilePath)->Send();
        co_yield request;
        if (!request->Failed()) {
            text = request->Text();
        } else if (auto direct = eng::FileUtil::ReadAllText(inFilePath); eng::FileUtil::Exists(inFilePath) && direct) {
            text = std::move(*direct);
        } else {
            eng::log::Info("LoadTextFromFileAsync LoadFromFile  Fail: {} no File", inFilePath);
        }
    }
    if (inCallback) {
        inCallback(std::move(text));
    }
}

eng::Routine AssetBundleControl::ReadIndexFiles(bool patched) {
    auto pathOf = [patched](const char* file) {
        return patched ? GamePatchControl::GetPatchPath(file) : GamePatchControl::GetStreamingPath(file);
    };
    // The callback holds its own share of the string, so the string stays valid even if the nested
    // routine outlives this one.
    auto text = std::make_shared<std::string>();
    auto into = [text](std::string s) { *text = std::move(s); };

    if (patched) {
        eng::log::Info("CoInit AssetBundleLink Start DownLoad: {}", pathOf(LinkFileName));
    }
    {
        // Building the nested routine in a statement of its own keeps the callback temporary out
        // of the co_yield expression; LoadPackageFile notes what g++ 12 does with such
        // temporaries.
        eng::Routine next = LoadTextFromFileAsync(pathOf(LinkFileName), into);
        co_yield std::move(next);
    }
    // An empty text leaves the table as it was, so a patched set without a link file goes on with
    // the links of the packaged set when those were read before.
    if (!text->empty()) {
        AssetBundleFileLink::InitStaticData(*text);
        if (patched) {
            eng::log::Info("CoInit AssetBundleLink Finish : {}", AssetBundleFileLink::Count());
        }
    }
    // Cleared so that the link text cannot be taken for the material table if the next read
    // delivers nothing.
    text->clear();
    {
        eng::Routine next = LoadTextFromFileAsync(pathOf(MaterialShaderFileName), into);
        co_yield std::move(next);
    }
    if (!text->empty()) {
        MaterialShaderNameData::InitStaticData(*text);
    }
    // The MD5 rows supply the cache versions for Source::Versioned, which
    // LoadAssetBundleFromFileAsync chooses only in preload mode.
    if (!patched && ContentServices::Current().Mode().PreLoad()) {
        text->clear();
        {
            eng::Routine next = LoadTextFromFileAsync(pathOf(MD5FileName), into);
            co_yield std::move(next);
        }
        if (text->empty()) {
            eng::log::Error("No MD5  !!!!!!");
        } else {
            AssetBundleFileMD5::Init(*text);
            eng::log::Info("FileMD5 Count:{}", AssetBundleFileMD5::Count());
        }
    }
}

// Opens the manifest's package like any other, takes the manifest object out of it and lets the
// package go. The flag of the set is raised only once the manifest has been decoded.
eng::Routine AssetBundleControl::LoadManifest(std::string path, bool patched) {
    auto result = std::make_shared<PackagePtr>();
    {
        eng::Routine next = LoadAssetBundleFromFileAsync(path, [result](PackagePtr p) { *result = std::move(p); });
        co_yield std::move(next);
    }
    // The flag and manifest stay as the init routine reset them, so this set is not used for loads
    // by name.
    if (!*result) {
        co_return;
    }
    auto asset = (*result)->LoadAsset(ManifestObjectName, ContentType::Manifest);
    auto manifest = asset ? asset->As<AssetManifest>() : nullptr;
    if (manifest) {
        if (patched) {
            MainManifest = manifest;
            IsPatchRuning = true;
            eng::log::Info("Is Run Patch AssetBundle Mode...");
        } else {
            StreamingMainManifest = manifest;
            IsStreamingRuning = true;
            eng::log::Info("Is Run Streaming AssetBundle Mode...");
        }
    } else {
        eng::log::Error("package \"{}\" holds no manifest \"{}\"", path, ManifestObjectName);
    }
    // The manifest object is kept; its package is released at once.
    (*result)->Unload(false);
    // Without this a later request for the path would be answered from the map with the package
    // that has just been unloaded.
    LoadedAssetBundleMap.erase(KeyOf(path));
}

eng::Routine AssetBundleControl::CoInitStreaming() {
    {
        eng::Routine next = ReadIndexFiles(false);
        co_yield std::move(next);
    }
    // Reset before the load, so that a repeated init that fails does not leave the manifest of the
    // earlier one in use.
    IsStreamingRuning = false;
    StreamingMainManifest = nullptr;
    eng::log::Info("Streaming AssetBundleManifest: {}", StreamingManifestFilePath());
    {
        eng::Routine next = LoadManifest(StreamingManifestFilePath(), false);
        co_yield std::move(next);
    }
}

eng::Routine AssetBundleControl::CoInit() {
    {
        eng::Routine next = ReadIndexFiles(true);
        co_yield std::move(next);
    }
    // From here until LoadManifest succeeds, loads by name use the packaged set, provided
    // CoInitStreaming has set it up.
    IsPatchRuning = false;
    MainManifest = nullptr;
    // Until a patch brings packages there is no patched manifest: expected, and the packaged set serves.
    if (!eng::FileUtil::Exists(ManifestFilePath())) {
        eng::log::Info("AssetBundleManifest: none patched yet at {}; the packaged set serves", ManifestFilePath());
        co_return;
    }
    eng::log::Info("AssetBundleManifest: {}", ManifestFilePath());
    {
        eng::Routine next = LoadManifest(ManifestFilePath(), true);
        co_yield std::move(next);
    }
}

// ---- package files ---------------------------------------------------------------------------------------------

eng::Routine AssetBundleControl::LoadAssetBundleFromFileAsync(std::string inFilePath, PackageCallback inCallback) {
    // rfind from position 0 can match only at the start, so this asks whether the path begins with
    // the web root. An empty root is ruled out first because it would match every path.
    const bool web = ContentServices::Current().Mode().PreLoad() &&
                     !ContentServices::Current().Mode().WebRoot().empty() &&
                     inFilePath.rfind(ContentServices::Current().Mode().WebRoot(), 0) == 0;
    return LoadPackageFile(std::move(inFilePath), web ? Source::Versioned : Source::File, std::move(inCallback));
}

eng::Routine AssetBundleControl::LoadFromFileAsync(std::string inFilePath, bool IsWWW, bool /*DontUnload*/,
                                                   PackageCallback inCallback) {
    return LoadPackageFile(std::move(inFilePath), IsWWW ? Source::Web : Source::File, std::move(inCallback));
}

// Tries the map, then a synchronous load if asynchronous ones are switched off, then a load
// already in flight, and only then starts a new one. The callback receives null on failure, and
// the routine does not finish before the load has ended.
eng::Routine AssetBundleControl::LoadPackageFile(std::string path, Source source, PackageCallback callback) {
    const std::string key = KeyOf(path);
    if (key.find("font.assetbundle") != std::string::npos) {
        // Font packages are refused at once, but the callback still runs, so a caller that waits
        // for it is not left hanging.
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    // Comes before the choice between synchronous and asynchronous loading, so a package already
    // in the map is not opened a second time in either mode.
    if (auto it = LoadedAssetBundleMap.find(key); it != LoadedAssetBundleMap.end()) {
        ++it->second.ReferencedCount;
        if (callback) {
            callback(it->second.AssetBundle);
        }
        co_return;
    }
    if (!IsLoadABAsync) {
        auto package = LoadAssetBundleFromFile(path);
        if (callback) {
            callback(package);
        }
        co_return;
    }
    if (auto it = DownloadingWWWs.find(key); it != DownloadingWWWs.end()) {
        // Merged into the load in flight, which calls this callback in its turn.
        it->second.push_back(std::move(callback));
    } else {
        // The entry both marks the load as in flight and holds its waiters. It must exist before
        // the coroutine starts, since Finish looks for the callbacks under this key. Later
        // requests add only their callback, so the path and source of the first one are used.
        DownloadingWWWs[key].push_back(std::move(callback));
        // The load runs on this component, so that it ends (and calls every waiter) even when the first
        // requester's routine is stopped.
        StartCoroutine(RunFileLoad(key, path, source));
    }
    // Finish erases the key on success and on failure, so its absence means that the load is over,
    // not that the package is there.
    if (DownloadingWWWs.count(key) != 0) {
        // A named wait: g++ 12 destroys closure temporaries of a co_yield expression twice.
        eng::WaitUntil wait{[this, key] { return DownloadingWWWs.count(key) == 0; }};
        co_yield std::move(wait);
    }
}

// Performs one real load and ends in Finish on every path. File opens a local package, Versioned
// looks in the local cache before it downloads, and Web fetches without caching.
eng::Routine AssetBundleControl::RunFileLoad(std::string key, std::string path, Source source) {
    ++fileLoadCount_;
    PackagePtr package;
    if (source == Source::File) {
        co_yield nullptr; // the load completes in a later frame
        package = AssetPackage::Open(path);
    } else {
        std::string cachePath;
        if (source == Source::Versioned) {
            const auto row = AssetBundleFileMD5::GetVersionInfo(GamePatchControl::GetFileNameNoStreamingPath(path));
            // A package without an MD5 row takes its version from the current minute, so a copy
            // cached at 14:05 is reused within that minute and no longer found at 14:06.
            const auto version = row ? row->Hash128() : AssetBundleFileMD5::ComputeHash128(TimeOfDayText());
            cachePath = CachePathFor(path, version);
            if (eng::FileUtil::Exists(cachePath)) {
                // A cache hit also waits a frame, as a plain file does, so it does not complete
                // inside the call that started it.
                co_yield nullptr;
                package = AssetPackage::Open(cachePath);
            }
        }
        // Reached with no package when there was no cached file, but also when the cached file did
        // not open; the download then replaces it.
        if (!package) {
            auto request = (source == Source::Web ? eng::WebRequest::ReadFile(path) : eng::WebRequest::Get(path));
            // A web path may be a plain file path or a full address. One with a scheme needs a
            // real web request, which replaces the file request before anything has been sent.
            if (source == Source::Web && path.find("://") != std::string::npos) {
                request = eng::WebRequest::Get(path);
            }
            request->Send();
            co_yield request;
            if (request->Failed()) {
                eng::log::Error("package \"{}\": {}", path, request->Error());
            } else {
                auto bytes = request->Bytes();
                // Only the Versioned source sets cachePath, so packages from the Web source are
                // not stored.
                if (!cachePath.empty()) {
                    eng::FileUtil::CreateDirectories(
                        GamePatchControl::Join(eng::Folders::PersistentData(), "PackageCache"));
                    // Has to come before OpenBytes, which takes the bytes over by move.
                    eng::FileUtil::WriteAllBytes(cachePath, bytes);
                }
                package = AssetPackage::OpenBytes(std::move(bytes), path);
            }
        }
    }
    // Runs with a null package after a failure too; skipping it would leave the key in
    // DownloadingWWWs and its waiters waiting for good.
    Finish(key, package);
}

// A failed load is not entered in the map, so the next request for the key tries the file again.
void AssetBundleControl::Finish(const std::string& key, const PackagePtr& package) {
    if (package) {
        LoadedAssetBundleMap[key] = LoadedAssetBundle{package, 1};
    } else {
        eng::log::Error("AssetBundle load failed: {}", key);
    }
    auto it = DownloadingWWWs.find(key);
    if (it == DownloadingWWWs.end()) {
        eng::log::Error("AssetBundle load of {} has no waiting callbacks", key);
        return;
    }
    // The key leaves the map before the callbacks run, so a callback that asks again finds the loaded package
    // (or starts a new load after a failure) instead of joining a list nobody will call.
    auto callbacks = std::move(it->second);
    DownloadingWWWs.erase(it);
    for (auto& cb : callbacks) {
        // Requests made without a callback are in the list as empty functions, and calling one
        // would throw.
        if (cb) {
            cb(package);
        }
    }
}

// Opens the package within the call, so the caller is blocked until it has been read. The result
// is null for font packages and for files that do not open.
AssetBundleControl::PackagePtr AssetBundleControl::LoadAssetBundleFromFile(const std::string& inFilePath) {
    const std::string key = KeyOf(inFilePath);
    if (key.find("font.assetbundle") != std::string::npos) {
        return nullptr;
    }
    if (auto it = LoadedAssetBundleMap.find(key); it != LoadedAssetBundleMap.end()) {
        return it->second.AssetBundle;
    }
    ++fileLoadCount_;
    auto package = AssetPackage::Open(inFilePath);
    if (package) {
        LoadedAssetBundleMap[key] = LoadedAssetBundle{package, 1};
    } else {
        eng::log::Error("AssetBundle load failed: {}", key);
    }
    return package;
}

// ---- by name, with dependencies --------------------------------------------------------------------------------

std::optional<std::string> AssetBundleControl::GetAssetBundlePathName(std::string_view inAssetBundleName,
                                                                      bool& isPatch) const {
    isPatch = false;
    if (IsPatchRuning) {
        const std::string patched = GamePatchControl::GetPatchPath(inAssetBundleName);
        if (eng::FileUtil::Exists(patched)) {
            isPatch = true;
            return patched;
        }
    }
    if (IsStreamingRuning) {
        return GamePatchControl::GetStreamingPath(inAssetBundleName);
    }
    return std::nullopt;
}

// Adds to the caller's list in manifest order and skips names already in it, so each package is
// requested and counted once. A null manifest adds nothing.
void AssetBundleControl::GetAllDependencies(const AssetManifest* inMainManifest, std::string_view inFileName,
                                            std::vector<std::string>& inAllDependencies) {
    if (inMainManifest == nullptr) {
        return;
    }
    for (auto& dep : inMainManifest->GetAllDependencies(AssetKey::Lower(inFileName))) {
        if (std::find(inAllDependencies.begin(), inAllDependencies.end(), dep) == inAllDependencies.end()) {
            inAllDependencies.push_back(std::move(dep));
        }
    }
}

// Starts the load as a coroutine of its own and returns, so the dependencies of a package load
// side by side. A patched file is preferred here by its mere existence, without asking
// IsPatchRuning.
void AssetBundleControl::LoadDependencyAssetBundle(const std::string& theDependency,
                                                   const std::shared_ptr<AssetBundleLoadRecorder>& theRecorder) {
    const std::string patched = GamePatchControl::GetPatchPath(theDependency);
    std::string path = eng::FileUtil::Exists(patched) ? patched : GamePatchControl::GetStreamingPath(theDependency);
    // The callback shares ownership of the recorder, which therefore lives until the last
    // dependency has answered, even if the routine waiting on it is gone.
    StartCoroutine(LoadAssetBundleFromFileAsync(std::move(path),
                                                [theRecorder](const PackagePtr& p) { theRecorder->Callback(p); }));
}

// Maps the asset name to its package through the link table, loads the dependencies and then the
// package itself. Each early exit calls back with null, so the caller gets an answer in those
// cases too.
eng::Routine AssetBundleControl::LoadAssetBundle(std::string inName, PackageCallback inCallback) {
    const std::string name = AssetBundleFileLink::GetAssetBundleName(inName);
    if (name.empty() || !AssetKey::Check(name, "LoadAssetBundle")) {
        if (inCallback) {
            inCallback(nullptr);
        }
        co_return;
    }
    bool isPatch = false;
    const auto path = GetAssetBundlePathName(name, isPatch);
    if (!path) {
        eng::log::Error("{}   找不到File Patch", name);
        if (inCallback) {
            inCallback(nullptr);
        }
        co_return;
    }
    std::vector<std::string> dependencies;
    // The patched manifest is used whenever there is one, even for a package whose own file still
    // comes from the packaged set.
    GetAllDependencies(NowManifest(), name, dependencies);
    auto recorder = std::make_shared<AssetBundleLoadRecorder>();
    for (const auto& dep : dependencies) {
        LoadDependencyAssetBundle(dep, recorder);
    }
    // Dependencies already in the map may have answered by now, so the wait is skipped when the
    // count is complete. With 3 dependencies and 1 answered it lasts until the other 2 have.
    if (recorder->LoadedCount < dependencies.size()) {
        const std::size_t need = dependencies.size();
        eng::WaitUntil wait{[recorder, need] { return recorder->LoadedCount >= need; }};
        co_yield std::move(wait);
    }
    {
        eng::Routine next = LoadAssetBundleFromFileAsync(*path, std::move(inCallback));
        co_yield std::move(next);
    }
}

// The counterpart of LoadAssetBundle for the packaged set. While that set is not running the name
// stays empty, and the callback gets null just as for an unknown asset.
eng::Routine AssetBundleControl::LoadStreamingAssetBundle(std::string inFileName, bool /*DontUnload*/,
                                                          PackageCallback inCallback) {
    std::string name;
    if (IsStreamingRuning) {
        name = AssetBundleFileLink::GetAssetBundleName(inFileName);
        if (name.empty()) {
            eng::log::Debug("LoadStreamingAssetBundle: no package name for \"{}\"", inFileName);
        }
    }
    if (name.empty() || !AssetKey::Check(name, "LoadStreamingAssetBundle")) {
        if (inCallback) {
            inCallback(nullptr);
        }
        co_return;
    }
    std::vector<std::string> dependencies;
    // Only the manifest and the package itself are tied to the packaged set;
    // LoadDependencyAssetBundle still takes a patched file for a dependency when one exists.
    GetAllDependencies(StreamingMainManifest.get(), name, dependencies);
    auto recorder = std::make_shared<AssetBundleLoadRecorder>();
    for (const auto& dep : dependencies) {
        LoadDependencyAssetBundle(dep, recorder);
    }
    if (recorder->LoadedCount < dependencies.size()) {
        const std::size_t need = dependencies.size();
        eng::WaitUntil wait{[recorder, need] { return recorder->LoadedCount >= need; }};
        co_yield std::move(wait);
    }
    {
        eng::Routine next =
            LoadAssetBundleFromFileAsync(GamePatchControl::GetStreamingPath(name), std::move(inCallback));
        co_yield std::move(next);
    }
}

// Loads the asset's package by the usual route and falls back to the packaged set when that gives
// nothing. The callback receives no value both when neither route finds a package and when the
// package does not hold the asset.
eng::Routine AssetBundleControl::LoadAssetOfType(std::string inAssetPath, std::string inAssetName, ContentType type,
                                                 bool DontUnload,
                                                 std::function<void(std::optional<PackageAsset>)> inCallback) {
    // The two parts are joined as they are, so the path must bring its own trailing slash: "UI/"
    // and "Icon" give "UI/Icon".
    const std::string requestPath = inAssetPath + inAssetName;
    auto package = std::make_shared<PackagePtr>();
    auto into = [package](PackagePtr p) { *package = std::move(p); };
    {
        eng::Routine next = LoadAssetBundle(requestPath, into);
        co_yield std::move(next);
    }
    if (!*package) {
        eng::log::Error("LoadAssetBundle NULL*********");
        {
            eng::Routine next = LoadStreamingAssetBundle(requestPath, DontUnload, into);
            co_yield std::move(next);
        }
        if (!*package) {
            eng::log::Error("LoadStreamingAssetBundle NULL*********");
            if (inCallback) {
                inCallback(std::nullopt);
            }
            co_return;
        }
    }
    auto asset = (*package)->LoadAsset(inAssetName, type);
    if (inCallback) {
        inCallback(std::move(asset));
    }
}

// Makes the scenes of a package known to the engine but does not open one. A scene is instantiated
// when the engine later calls the function registered under its name.
eng::Routine AssetBundleControl::LoadLevel(std::string inSceneName) {
    const std::string name = "Scenes/" + inSceneName;
    auto package = std::make_shared<PackagePtr>();
    {
        eng::Routine next = LoadAssetBundle(name, [package](PackagePtr p) { *package = std::move(p); });
        co_yield std::move(next);
    }
    if (!*package) {
        eng::log::Error("LoadLevel AB==null  !!!!!  :{}", name);
        co_return;
    }
    for (const auto& sceneName : (*package)->GetAllScenePaths()) {
        // A scene decodes to a template document of the scene kind (As<Template> answers only the template kind).
        auto asset = (*package)->LoadAsset(sceneName, ContentType::Scene);
        auto scene = asset && asset->object ? std::static_pointer_cast<const eng::Template>(asset->object) : nullptr;
        if (scene) {
            // The function keeps a shared pointer to the decoded scene, so it can be run again
            // without going back to the package.
            eng::Engine::Current().RegisterScene(sceneName, [scene](const std::string&) {
                eng::InstantiateScene(*scene);
                return true;
            });
        }
    }
    co_yield eng::WaitEndOfFrame{};
}

// ---- unloading and fix-ups -------------------------------------------------------------------------------------

void AssetBundleControl::UnloadAssetBundle(const std::string& inFilePath) {
    // The path goes through KeyOf as it did on loading. A path that is not loaded is ignored.
    auto it = LoadedAssetBundleMap.find(KeyOf(inFilePath));
    if (it == LoadedAssetBundleMap.end()) {
        return;
    }
    eng::log::Info("Remove AssetBundle: {}", inFilePath);
    if (it->second.AssetBundle) {
        // Erasing the entry only drops the map's share of the package, and others may still hold
        // theirs, so it has to be unloaded explicitly first.
        it->second.AssetBundle->Unload(true);
    }
    LoadedAssetBundleMap.erase(it);
}

// The map is emptied whichever value is passed, so the next request for a package opens its file
// again. Loads still in flight are not stopped and enter their packages afterwards.
void AssetBundleControl::UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
    for (auto& [key, loaded] : LoadedAssetBundleMap) {
        if (loaded.AssetBundle) {
            loaded.AssetBundle->Unload(unloadAllLoadedObjects);
        }
    }
    LoadedAssetBundleMap.clear();
}

void AssetBundleControl::ResetFont(eng::GameObject* inObject) {
    if (inObject == nullptr) {
        return;
    }
    auto font = FileSystem::Font();
    if (!font) {
        return;
    }
    for (auto* text : inObject->GetComponentsInChildren<eng::ui::Text>(true)) {
        // Only texts without a font are filled in; a font that the content has set itself is kept.
        if (!text->HasFont()) {
            text->font = font->name;
        }
    }
}

void AssetBundleControl::ResetShader(eng::GameObject* /*inObject*/) {}

void AssetBundleControl::ResetSkinRenderShader(eng::GameObject* inObject) {
    if (inObject == nullptr) {
        return;
    }
    for (auto* renderer : inObject->GetComponentsInChildren<eng::Renderer>(true)) {
        // These materials can be shared by several renderers and are then handled once for each.
        // The repeat does no harm, since it looks up the same shader name.
        for (const auto& material : renderer->sharedMaterials()) {
            ResetShader(material.get());
        }
    }
}

// Binds the material to the shader that the engine knows under the same name. A material with no
// shader, or with an unnamed one, gets its shader name from the table row for the material's own
// name.
void AssetBundleControl::ResetShader(eng::Material* inMaterial) {
    if (inMaterial == nullptr) {
        return;
    }
    if (inMaterial->shader() != nullptr && !inMaterial->shader()->name().empty()) {
        if (const auto* shader = eng::Shader::Find(inMaterial->shader()->name())) {
            inMaterial->SetShader(shader);
        }
        // Also reached when the engine does not know the name: the material then keeps the shader
        // it has, and the table is not asked.
        return;
    }
    if (auto row = MaterialShaderNameData::GetStaticData(inMaterial->name)) {
        if (const auto* shader = eng::Shader::Find(row->Shader)) {
            inMaterial->SetShader(shader);
        }
    }
}

} // namespace Game
