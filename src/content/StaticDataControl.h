#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/Languages.h"
#include "content/StaticDataRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

class ThreadStaticDataControl;

// The registry of the design tables and their loader. Each table is a text asset "StaticData/<name>" whose
// parse entry (the table class's static InitStaticData(text, force)) is registered by the subsystem that owns
// the table; until then the entry is a stub that logs and reads nothing. Two modes:
//   - asset-package mode: the table package "staticdata/staticdata.assetbundle" is loaded whole, its registered
//     texts are queued and parsed on one worker thread while progress is reported (0.01, 0.25, 0.5, then
//     0.5 + 0.5 x the parse progress, then 1). When the package cannot be loaded the built-in tables are loaded
//     instead, and when none of those exists either the fatal hook is told (start-up cannot go on);
//   - built-in mode: every registered text through the generic loader, at most 3 at a time, then the worker.
// A table whose parse entry is bound but that the content lacks is one error naming it, in either mode; a table
// lacking a column its rows read is one error naming both (TableColumnCheck). The main thread reads no table
// before IsFinish is true. A component on the host object; everything but the
// parse runs on the main thread.
class StaticDataControl : public eng::Component {
public:
    using ParseEntry = StaticDataRegistry::ParseEntry;
    using LanguageEntry = std::function<void(Languages language, std::string_view text, bool force)>;

    static constexpr const char* TablePackageName = "staticdata/staticdata.assetbundle";
    static constexpr const char* TablePrefix = "StaticData/";
    static constexpr const char* LanguagePrefix = "StaticData/Text/";
    static constexpr const char* FatalNoTablesKey = "UI_StaticData_NotFound";

    static StaticDataControl* Instance();
    static StaticDataControl* Existing();

    std::string_view TypeName() const override { return "StaticDataControl"; }
    bool WantsUpdate() const override { return false; }

    // The language text assets, in registry order (ten languages).
    static const std::vector<std::pair<std::string, Languages>>& LanguagesTextMap();
    // The tables the loader reads, in registry order: asset name and parse entry (none: a stub). The client's
    // process-wide registry unless the content services in use hold other tables (ContentServices::SetTables).
    static const std::vector<std::pair<std::string, ParseEntry>>& StaticDataInfoMap();
    // A copy of the registry, for callers that walk it.
    static std::vector<std::pair<std::string, ParseEntry>> StaticDataInfoMap_FirstLoad();
    // Binds a table's parse entry in the client's process-wide registry ("StaticData/SCENE",
    // &SceneStaticData::InitStaticData). False (logged) for a name the registry lacks.
    static bool RegisterParseEntry(std::string_view key, ParseEntry entry);
    static bool IsRegistered(std::string_view key);

    // "StaticData/Text/<code>", or the English text for a language without one.
    static std::string GetLanguageTextPath(Languages language);

    // Built-in mode: does nothing when a load was started before, unless forced.
    static void InitAllStaticData(bool force);
    void LoadAllStaticData(bool force);
    eng::Routine ThreadLoadAllStaticData(bool force);
    eng::Routine ProcessLoadTextByResources(std::string key, ParseEntry entry);

    // True when the newest parse queue exists and has been parsed.
    static bool IsFinish();
    // The newest parse queue (none before the first load).
    const std::shared_ptr<ThreadStaticDataControl>& CurrentQueue() const { return queue_; }

    // Asset-package mode; the caller waits for its end.
    static eng::Routine LoadAssetBundleStaticDataByAll(bool force, std::function<void(float)> progress);

    // One language's texts: from the built-in resources at once when asked, else from the table package (in
    // asset-package mode) and then through the generic loader.
    static eng::Routine InitLanguagesText(Languages language, bool force, bool fromResources);
    static eng::Routine CoLoadLanguagesText(std::string name, bool force, LanguageEntry entry, Languages language);
    static eng::Routine LoadAssetBundleStaticData_Language(bool force);

    static inline int GameArea = 1;
    static inline bool IsLoading = false;
    int NowLoadCount = 0;
    int NeedLoadCount = 0;
    int MaxLoadCount = 3;
    // The most loads ever in flight at once (the loading log, tests).
    int PeakLoadCount = 0;

private:
    std::shared_ptr<ThreadStaticDataControl> queue_;
};

} // namespace Game
