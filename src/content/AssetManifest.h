#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// The manifest object "AssetBundleManifest" of a package set's manifest package "android": every package of the
// set by its lower-case relative name, with its direct dependencies. Document form:
//     {"packages": [{"name": "ui/battle/hitvalue", "dependencies": ["ui/common"]}, ...]}
class AssetManifest {
public:
    // None (logged with `source`) for a document that is not a manifest. Names are lower-cased; a name that is
    // not a safe package key is dropped with an error.
    static std::shared_ptr<AssetManifest> Parse(std::string_view json, std::string_view source);

    // The package names in document order.
    const std::vector<std::string>& GetAllAssetBundles() const { return names_; }
    // Direct dependencies in document order; empty for a package the manifest lacks.
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    // Direct and indirect dependencies of the (lower-cased) name, in a stable order: the direct ones in
    // document order, then theirs, level by level, each once; never the package itself (cycles end there).
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

    // The document form of a set of packages (the pack tool writes it).
    static std::string Write(const std::vector<std::pair<std::string, std::vector<std::string>>>& packages);

private:
    std::vector<std::string> names_;
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
};

} // namespace Game
