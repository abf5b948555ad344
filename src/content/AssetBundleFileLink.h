#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "AssetBundleLink.txt": which package holds an asset path. Keyed by the lower-cased Path.
class AssetBundleFileLink {
public:
    std::string Path;
    std::string AssetBundle;

    // Empties the link table, then adds every row under its lower-cased Path. A repeated path is skipped with an
    // error line and the rows after it are still read; a row whose package is not a safe key is refused.
    static void InitStaticData(std::string_view inDataText);
    // The row's package for the lower-cased path, lower-cased; without a row the lower-cased path itself.
    static std::string GetAssetBundleName(std::string_view inPath);
    // The first key that contains inMainDir and whose file-name part equals inName lower-cased; empty when none.
    static std::string FindKey(std::string_view inName, std::string_view inMainDir);
    static std::size_t Count();
    // Whether the link table names a package for the asset path (compared in lower case).
    static bool Links(std::string_view inPath);
    static void Clear();
};
ENG_RECORD_DECLARE(AssetBundleFileLink)

} // namespace Game
