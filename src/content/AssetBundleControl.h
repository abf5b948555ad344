#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AssetPackage.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace eng {
class GameObject;
class Material;
} // namespace eng

namespace Game {

class AssetManifest;

// Loads the asset packages of the whole client and keeps them until the next scene change. Two package sets:
// the patched set (the patch folder, filled by patching) and the packaged set (the streaming files, or a web
// root in preload builds), each with its manifest package "android" and its index files. A package file is taken
// from the patched folder when it exists there, else from the packaged set. Parallel loads of one file are merged
// (one load, every callback in request order); a failed load leaves no entry, so the next request tries again;
// any path holding "font.assetbundle" is answered with no package (fonts come from the built-in resources).
// Package names that come from callers, tables or index files are keys: unsafe ones are refused (AssetKey).
// A component on the client object's scene object; main thread only, inside routines.
class AssetBundleControl : public eng::Component {
public:
    using PackagePtr = std::shared_ptr<AssetPackage>;
    using PackageCallback = std::function<void(PackagePtr)>;

    struct LoadedAssetBundle {
        PackagePtr AssetBundle;
        int ReferencedCount = 0;
    };
    // Counts the finished dependency loads of one request (failed ones too).
    struct AssetBundleLoadRecorder {
        std::size_t LoadedCount = 0;
        void Callback(const PackagePtr&) { ++LoadedCount; }
    };

    static constexpr const char* ManifestName = "android";
    static constexpr const char* ManifestObjectName = "AssetBundleManifest";
    static constexpr const char* LinkFileName = "AssetBundleLink.txt";
    static constexpr const char* MD5FileName = "MD5.txt";
    static constexpr const char* MaterialShaderFileName = "MaterialShaderName.txt";

    // The component on the host object, added on first use (null without an engine).
    static AssetBundleControl* Instance();
    // The component when it exists; never adds one.
    static AssetBundleControl* Existing();

    std::string_view TypeName() const override { return "AssetBundleControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    // Reads the packaged set's index files and manifest.
    eng::Routine CoInitStreaming();
    // Reads the patched set's index files and manifest (after each patch step).
    eng::Routine CoInit();

    // A text file or address: empty text when it cannot be read (logged).
    static eng::Routine LoadTextFromFileAsync(std::string inFilePath, std::function<void(std::string)> inCallback);

    // One package file by full path or address (merged, cached, "font.assetbundle" refused). In preload builds
    // the packaged set's files come from the web through a local cache keyed by the 128-bit version of the
    // package's "MD5.txt" row.
    eng::Routine LoadAssetBundleFromFileAsync(std::string inFilePath, PackageCallback inCallback);
    // The same with the choice of a web reader (IsWWW) or a file load; never uses the version table.
    eng::Routine LoadFromFileAsync(std::string inFilePath, bool IsWWW, bool DontUnload, PackageCallback inCallback);
    // Synchronous loads; a map hit does not count a reference.
    PackagePtr LoadAssetBundleFromFile(const std::string& inFilePath);
    PackagePtr LoadFromFile(const std::string& inFilePath) { return LoadAssetBundleFromFile(inFilePath); }

    // The file of a package: the patched folder's when the patched set runs and the file exists there, else the
    // packaged set's (not checked), else none.
    std::optional<std::string> GetAssetBundlePathName(std::string_view inAssetBundleName, bool& isPatch) const;
    // Appends the package's direct and indirect dependencies that the list lacks, in the manifest's order.
    static void GetAllDependencies(const AssetManifest* inMainManifest, std::string_view inFileName,
                                   std::vector<std::string>& inAllDependencies);
    void LoadDependencyAssetBundle(const std::string& theDependency,
                                   const std::shared_ptr<AssetBundleLoadRecorder>& theRecorder);

    // A package by asset path or package name (through the link table), after its dependencies.
    eng::Routine LoadAssetBundle(std::string inName, PackageCallback inCallback);
    // The same from the packaged set only.
    eng::Routine LoadStreamingAssetBundle(std::string inFileName, bool DontUnload, PackageCallback inCallback);

    // One asset: the package of inAssetPath + inAssetName, then the asset named inAssetName of type T in it.
    template <class T>
    eng::Routine LoadAsset(std::string inAssetPath, std::string inAssetName, bool DontUnload,
                           std::function<void(std::shared_ptr<const T>)> inCallback) {
        return LoadAssetOfType(std::move(inAssetPath), std::move(inAssetName), ContentTypeOf<T>::value, DontUnload,
                               [cb = std::move(inCallback)](std::optional<PackageAsset> asset) {
                                   if (cb) {
                                       cb(asset ? asset->As<T>() : nullptr);
                                   }
                               });
    }
    eng::Routine LoadAssetOfType(std::string inAssetPath, std::string inAssetName, ContentType type, bool DontUnload,
                                 std::function<void(std::optional<PackageAsset>)> inCallback);

    // Loads the scene's package ("Scenes/" + name) and makes its scenes known to the engine by name.
    eng::Routine LoadLevel(std::string inSceneName);

    // Releases one package with its objects; or every package (scene changes pass false).
    void UnloadAssetBundle(const std::string& inFilePath);
    void UnloadAllAssetBundle(bool unloadAllLoadedObjects);

    // Gives every text component under the object (inactive ones too) that has no font the default font.
    static void ResetFont(eng::GameObject* inObject);
    // The hook after instantiation; does nothing.
    static void ResetShader(eng::GameObject* inObject);
    static void ResetSkinRenderShader(eng::GameObject* inObject);
    // Re-binds a material's shader by its shader's name, else by the material-shader table.
    static void ResetShader(eng::Material* inMaterial);

    bool IsRuning() const { return IsPatchRuning || IsStreamingRuning; }
    const AssetManifest* NowManifest() const;
    static std::string ManifestFilePath();
    static std::string StreamingManifestFilePath();
    // The map key of a file: '\' turned into '/', lower-cased.
    static std::string KeyOf(std::string_view inFilePath);

    // Package file loads started (merged and cached requests start none); for tests and the loading log.
    int FileLoadCount() const { return fileLoadCount_; }

    bool IsPatchRuning = false;
    std::shared_ptr<const AssetManifest> MainManifest;
    bool IsStreamingRuning = false;
    std::shared_ptr<const AssetManifest> StreamingMainManifest;
    bool IsLoadABAsync = true;
    std::map<std::string, LoadedAssetBundle> LoadedAssetBundleMap;
    std::map<std::string, std::vector<PackageCallback>> DownloadingWWWs;

private:
    enum class Source { File, Versioned, Web };
    eng::Routine LoadPackageFile(std::string path, Source source, PackageCallback callback);
    eng::Routine RunFileLoad(std::string key, std::string path, Source source);
    eng::Routine LoadManifest(std::string path, bool patched);
    eng::Routine ReadIndexFiles(bool patched);
    void Finish(const std::string& key, const PackagePtr& package);

    int fileLoadCount_ = 0;
};

} // namespace Game
