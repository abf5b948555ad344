/*
 * Gathers design-table texts on the main thread, pairs each with the parse entry held for its
 * name, and hands the pairs to a ThreadStaticDataControl queue for parsing. Binding writes to the
 * process-wide registry, while loading and look-ups read the registry in use, which the content
 * services may replace. The built-in path runs as coroutines that share the counters on the
 * component, and the package path falls back to it. A queue has to be filled before its worker
 * starts. Language texts skip the queue and go to LocalizationText at once.
 */
#include "content/StaticDataControl.h"

#include <algorithm>
#include <array>

#include "content/AssetBundleControl.h"
#include "content/ContentServices.h"
#include "content/FileSystem.h"
#include "content/GamePatchControl.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "content/StaticDataRegistry.h"
#include "content/ThreadStaticDataControl.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Game {

namespace {

using Registry = std::vector<std::pair<std::string, StaticDataControl::ParseEntry>>;

// The table names in registry order.
constexpr std::array<std::string_view, 113> kTableNames{"LobbyBg",
                                                        "Loading",
                                                        "SCENE",
                                                        "SceneArea",
                                                        "SceneClass",
                                                        "SceneClassStarReward",
                                                        "StarCondition",
                                                        "EnergyCost",
                                                        "PUBLIC_VARIABLE",
                                                        "Attribute",
                                                        "Character",
                                                        "CharacterClassRefrence",
                                                        "CharacterFate",
                                                        "SKILL",
                                                        "SKILL_TRIGGER",
                                                        "SkillUIList",
                                                        "STATUS",
                                                        "ITEM",
                                                        "ItemExchange",
                                                        "Guild",
                                                        "GuildCheckinReward",
                                                        "GuildSkillIcon",
                                                        "GuildQuest",
                                                        "ExtraDropRate",
                                                        "Dialog",
                                                        "BONUS_SKILL",
                                                        "Achievement",
                                                        "STANDARD",
                                                        "TESTITEM",
                                                        "DefaultSet",
                                                        "NewStore",
                                                        "NewStoreFirstBuy",
                                                        "StorePriceRefrence",
                                                        "ShopReset",
                                                        "Mail",
                                                        "Quest",
                                                        "Activity",
                                                        "KingPVPReward",
                                                        "FBInviteReward",
                                                        "GameFriendInviteReward",
                                                        "CharacterEvent",
                                                        "Teaching",
                                                        "PetAttack",
                                                        "KingScore",
                                                        "VersionControl",
                                                        "VersionItemLv",
                                                        "HeadPic",
                                                        "HeadFrame",
                                                        "BattleBuff",
                                                        "GrowthPlan",
                                                        "EquipShow",
                                                        "ChatBlockSetting",
                                                        "RuneBasic",
                                                        "RuneLevelGroup",
                                                        "RuneMajorAttrGroup",
                                                        "RuneSubAttrGroup",
                                                        "RuneMainAttrRefrence",
                                                        "RuneSet",
                                                        "LittleMaryDrop",
                                                        "CNChannel",
                                                        "Equipment",
                                                        "EquipClass",
                                                        "EquipMajorAttrGroup",
                                                        "EquipSubAttrGroup",
                                                        "EquipMainAttrRefrence",
                                                        "Equipset",
                                                        "Pet",
                                                        "PetLevelRefrence",
                                                        "PetClassRefrence",
                                                        "PetShow",
                                                        "PetFavorite",
                                                        "PetBehavior",
                                                        "PetQuestAbility",
                                                        "PetQuestCondition",
                                                        "PetQuest",
                                                        "PetFate",
                                                        "PetFateSkill",
                                                        "PetQuestRateRefrence",
                                                        "CarnivalQuest",
                                                        "CarnivalReward",
                                                        "HitCRT",
                                                        "Star",
                                                        "AttributeGroup",
                                                        "SkillEffectTriggerStaticData",
                                                        "SkillLevelGroupStaticData",
                                                        "RoleSound",
                                                        "Gem",
                                                        "GemMergeEvent",
                                                        "GuildActivityQuest",
                                                        "GuildActivityQuestReward",
                                                        "GuildActivityQuestSkill",
                                                        "GuildActivityQuestSkillLevel",
                                                        "NetPVEReward",
                                                        "GuildRank",
                                                        "Fashion",
                                                        "RoleDate",
                                                        "DateExp",
                                                        "PointActivity",
                                                        "LocalizationImage",
                                                        "DropMain",
                                                        "DropManager",
                                                        "DropGroup",
                                                        "ExtraDrop",
                                                        "SummonPro",
                                                        "LevelEvent",
                                                        "CharacterLevelRefrence",
                                                        "EquipLevelGroup",
                                                        "PetLoveLevel",
                                                        "SkillUpgrade",
                                                        "GuildBossReward",
                                                        "SignInReward",
                                                        "Filter",
                                                        "Mail"};

// Turns each table name into a key with the "StaticData/" prefix and a null entry, so a table is
// known by name before its owner binds a parser to it.
Registry BuiltInRegistry() {
    Registry registry;
    registry.reserve(kTableNames.size());
    for (auto name : kTableNames) {
        registry.emplace_back(std::string(StaticDataControl::TablePrefix) + std::string(name), nullptr);
    }
    // The tables whose classes live below this folder bind here; the others are bound by their own subsystems
    // through RegisterParseEntry as they land.
    auto bind = [&registry](std::string_view name, StaticDataControl::ParseEntry entry) {
        for (auto& [key, value] : registry) {
            // 11 is the length of "StaticData/", so only the part after the prefix is compared and
            // no temporary key is built. For "PUBLIC_VARIABLE", 15 characters long, a key must
            // have 26 characters and match from offset 11. The length test comes first, so compare
            // never starts past the end of a shorter key. Changing TablePrefix means changing both
            // elevens.
            if (key.size() == 11 + name.size() && key.compare(11, std::string::npos, name) == 0) {
                value = std::move(entry);
            }
        }
    };
    bind("PUBLIC_VARIABLE", &PublicVariableStaticData::InitStaticData);
    return registry;
}

// The client's tables, which the tables' owners bind into.
StaticDataRegistry& ProcessWide() {
    // Built on the first call, so an owner may bind its table during start-up without depending on
    // the order in which globals are initialised.
    static StaticDataRegistry registry(BuiltInRegistry());
    return registry;
}

// The tables the loader reads: those handed to the content services in use, else the client's.
const StaticDataRegistry& InUse() {
    // Asked anew on each call, so the answer can change when the content services change. Code
    // that waits between frames should not assume that two calls give the same registry.
    if (const StaticDataRegistry* tables = ContentServices::Current().Tables()) {
        return *tables;
    }
    return ProcessWide();
}

const StaticDataControl::ParseEntry* FindEntry(std::string_view key) {
    return InUse().Find(key);
}

// The one slot that Instance fills and Existing reads. It is a function-local static, so it is
// ready whenever the first of them runs.
eng::Ref<StaticDataControl>& StaticDataControlRef() {
    static eng::Ref<StaticDataControl> instance;
    return instance;
}

// Exact, case-sensitive match on the full path: "StaticData/Text/JPN" gives Languages::JPN, while
// a bare "JPN" gives nullopt. Callers therefore put LanguagePrefix before the asset name.
std::optional<Languages> LanguageOfAsset(std::string_view key) {
    for (const auto& [name, language] : StaticDataControl::LanguagesTextMap()) {
        if (name == key) {
            return language;
        }
    }
    return std::nullopt;
}

// A table whose parse entry a subsystem bound but that the package lacks leaves every look-up of it empty (a
// battle without skill triggers, say): one error. A stub that nothing reads is passed over.
void ReportMissingTable(const std::string& key, const StaticDataControl::ParseEntry& entry) {
    if (entry) {
        eng::log::Error("{}: the design table is missing from the content; it has no rows", key);
    }
}

void Report(const std::function<void(float)>& progress, float value) {
    // Callers may pass an empty function when they want no progress, and calling an empty
    // std::function would throw.
    if (progress) {
        progress(value);
    }
}

} // namespace

// Finds or creates the component in three steps: the remembered one, one already on the host, then
// a new one. Without a host it returns null and remembers nothing, so a later call tries again.
// Callers have to check for null.
StaticDataControl* StaticDataControl::Instance() {
    if (auto* existing = Existing()) {
        return existing;
    }
    eng::GameObject* host = ContentServices::Current().Host();
    if (host == nullptr) {
        return nullptr;
    }
    auto* control = host->GetComponent<StaticDataControl>();
    if (control == nullptr) {
        control = host->AddComponent<StaticDataControl>();
    }
    StaticDataControlRef().Reset(control);
    return control;
}

// Creates nothing, which lets IsFinish be polled without putting a component on the host as a side
// effect.
StaticDataControl* StaticDataControl::Existing() {
    return StaticDataControlRef().Get();
}

const std::vector<std::pair<std::string, Languages>>& StaticDataControl::LanguagesTextMap() {
    static const std::vector<std::pair<std::string, Languages>> map{
        {"StaticData/Text/CHT", Languages::CHT}, {"StaticData/Text/CHS", Languages::CHS},
        {"StaticData/Text/ENG", Languages::ENG}, {"StaticData/Text/JPN", Languages::JPN},
        {"StaticData/Text/KOR", Languages::KOR}, {"StaticData/Text/SPA", Languages::SPA},
        {"StaticData/Text/IND", Languages::IND}, {"StaticData/Text/THA", Languages::THA},
        {"StaticData/Text/VIE", Languages::VIE}, {"StaticData/Text/RUS", Languages::RUS},
    };
    return map;
}

// The reference points into the registry in use. Take a copy, as ThreadLoadAllStaticData does,
// before walking it across a coroutine wait.
const std::vector<std::pair<std::string, StaticDataControl::ParseEntry>>& StaticDataControl::StaticDataInfoMap() {
    return InUse().entries();
}

std::vector<std::pair<std::string, StaticDataControl::ParseEntry>> StaticDataControl::StaticDataInfoMap_FirstLoad() {
    return InUse().entries();
}

// Binds into the process-wide registry even when the content services hold other tables. In that
// case a successful bind is not seen by the loader or by IsRegistered, since both read the
// registry in use.
bool StaticDataControl::RegisterParseEntry(std::string_view key, ParseEntry entry) {
    if (ProcessWide().Bind(key, std::move(entry))) {
        return true;
    }
    eng::log::Error("StaticDataControl: \"{}\" is not a registered table", key);
    return false;
}

// Tells whether the name is known to the tables in use; it does not look at whether a parser is
// bound to it.
bool StaticDataControl::IsRegistered(std::string_view key) {
    return FindEntry(key) != nullptr;
}

// The reverse of LanguageOfAsset, over the same map: Languages::KOR gives "StaticData/Text/KOR". A
// language that is not in the map gets the English path, so the result is never empty.
std::string StaticDataControl::GetLanguageTextPath(Languages language) {
    for (const auto& [name, lang] : LanguagesTextMap()) {
        if (lang == language) {
            return name;
        }
    }
    return "StaticData/Text/ENG";
}

bool StaticDataControl::IsFinish() {
    auto* control = Existing();
    // False while no control or no queue exists. A reload replaces queue_, so from then on the
    // answer is about the new queue, whatever the former one had reached.
    return control != nullptr && control->queue_ && control->queue_->IsFinish();
}

// ---- built-in mode ---------------------------------------------------------------------------------------------

void StaticDataControl::InitAllStaticData(bool force) {
    // IsLoading means that a load was started, not that one is running: this function does not
    // clear it when the load ends. It is set only once Instance has given a control, so a call
    // made before the host exists does not block a later one.
    if (!force && IsLoading) {
        return;
    }
    if (auto* control = Instance()) {
        control->LoadAllStaticData(force);
        IsLoading = true;
    }
}

void StaticDataControl::LoadAllStaticData(bool force) {
    StartCoroutine(ThreadLoadAllStaticData(force));
}

eng::Routine StaticDataControl::ThreadLoadAllStaticData(bool force) {
    NowLoadCount = 0;
    // Counts every entry, stubs included. Each ProcessLoadTextByResources takes exactly one off,
    // whether its text was loaded, missing or not asked for, and the wait further down relies on
    // that to end.
    NeedLoadCount = static_cast<int>(InUse().entries().size());
    queue_ = std::make_shared<ThreadStaticDataControl>(force);
    eng::log::Info("Start Load AllStaticData , NeedLoadCount : {}", NeedLoadCount);
    // A copy, because this routine sleeps between frames while owners may still bind entries or
    // the registry in use may change. The walk then covers the same entries that were counted into
    // NeedLoadCount.
    const Registry entries = InUse().entries();
    for (const auto& [key, entry] : entries) {
        StartCoroutine(ProcessLoadTextByResources(key, entry));
        // Throttles the loads: with MaxLoadCount at 3, the third load in flight holds the loop
        // until one of them lowers NowLoadCount. Stubs never raise that counter, so a run of them
        // costs no frames.
        while (NowLoadCount >= MaxLoadCount) {
            co_yield eng::WaitEndOfFrame{};
        }
    }
    // The loop above only starts the loads, and the last few may still be in flight when it ends.
    // The worker must not start before they have pushed their texts, since StaticDataList would
    // then be filled on the main thread while the worker uses it.
    while (NeedLoadCount > 0) {
        co_yield eng::WaitEndOfFrame{};
    }
    eng::log::Info("End Load AllStaticData : {}", eng::Time::realtimeSinceStartup());
    queue_->StartWorker();
}

// Loads one table's text and queues it. Key and entry are taken by value because the coroutine
// outlives the call that starts it. Both counters have to be brought down on every way out, or
// ThreadLoadAllStaticData waits for ever.
eng::Routine StaticDataControl::ProcessLoadTextByResources(std::string key, ParseEntry entry) {
    if (!entry) {
        // A stub: nothing reads the table, so its text is not asked for (and its absence is no error).
        --NeedLoadCount;
        co_return;
    }
    ++NowLoadCount;
    PeakLoadCount = std::max(PeakLoadCount, NowLoadCount);
    // Held locally so that this load delivers to the queue it was started for, even if a forced
    // reload puts a new one into queue_ while the text is on its way.
    auto queue = queue_;
    // A shared slot for the result: the callback owns a share of it, so writing to it stays valid
    // however long the loader keeps the callback. It stays null when there is no FileSystem or no
    // text arrives.
    auto text = std::make_shared<std::shared_ptr<const eng::TextAsset>>();
    if (auto* fs = FileSystem::Instance()) {
        {
            eng::Routine next =
                fs->CoLoadTextAsync(key, [text](std::shared_ptr<const eng::TextAsset> t) { *text = std::move(t); });
            co_yield std::move(next);
        }
    }
    // A table without text is left out of the queue, yet the counters below still drop, so one
    // missing file does not stall the whole load.
    if (*text) {
        queue->StaticDataList.push_back({key, (*text)->text(), std::move(entry)});
    }
    // A missing text was logged by the loader, naming the table.
    --NowLoadCount;
    --NeedLoadCount;
}

// ---- asset-package mode ----------------------------------------------------------------------------------------

eng::Routine StaticDataControl::LoadAssetBundleStaticDataByAll(bool force, std::function<void(float)> progress) {
    ContentServices::Current().Runtime().StartTimer("LoadAssetBundleStaticDataByAll");
    Report(progress, 0.01f);
    auto* packages = AssetBundleControl::Instance();
    auto* self = Instance();
    // Without the package loader or a control the routine ends here: progress stays at 0.01, and
    // neither the built-in tables nor the fatal hook is tried.
    if (packages == nullptr || self == nullptr) {
        co_return;
    }
    // The package may still be held from an earlier load under either path, so both are let go
    // before it is asked for again.
    packages->UnloadAssetBundle(GamePatchControl::GetStreamingPath(TablePackageName));
    packages->UnloadAssetBundle(GamePatchControl::GetPatchPath(TablePackageName));
    auto package = std::make_shared<AssetBundleControl::PackagePtr>();
    {
        eng::Routine next = packages->LoadAssetBundle(
            TablePackageName, [package](AssetBundleControl::PackagePtr p) { *package = std::move(p); });
        co_yield std::move(next);
    }
    if (!*package) {
        eng::log::Error("Load ab fail. File not found!");
        // Going on to login without tables would break every screen: read the built-in tables instead.
        eng::log::Warning("design tables: the table package is missing, reading the built-in tables");
        {
            // Run as a nested routine rather than through InitAllStaticData, so the IsLoading flag
            // cannot suppress it and this routine can wait for it. When it returns, the texts are
            // queued and the worker has been started.
            eng::Routine next = self->ThreadLoadAllStaticData(force);
            co_yield std::move(next);
        }
        auto queue = self->queue_;
        // An empty list means that no bound table yielded a text; stubs are never queued on this
        // path. Progress then stays at 0.25 or below and never reaches 1.
        if (queue->StaticDataList.empty()) {
            ContentServices::Current().ReportFatal(FatalNoTablesKey);
            co_return;
        }
        Report(progress, 0.5f);
        while (!queue->IsFinish()) {
            // The first half of the bar stands for loading and the second for parsing: a parse
            // progress of 0.4 is reported as 0.5 + 0.5 x 0.4 = 0.7.
            Report(progress, 0.5f + 0.5f * queue->LoadProgress());
            co_yield nullptr;
        }
        ContentServices::Current().Runtime().EndTimer("LoadAssetBundleStaticDataByAll");
        Report(progress, 1.0f);
        co_return;
    }
    Report(progress, 0.25f);
    auto queue = std::make_shared<ThreadStaticDataControl>(force);
    // Published before it is filled, so that IsFinish and CurrentQueue refer to this load from
    // here on and not to an earlier, finished one.
    self->queue_ = queue;
    co_yield nullptr; // all assets load in a later frame
    for (const auto& asset : (*package)->LoadAllAssets()) {
        // Package assets carry bare names, so an asset "ITEM" is looked up as "StaticData/ITEM".
        // Names unknown to the registry are tried as language texts below, and whatever matches
        // neither is ignored.
        const std::string key = std::string(TablePrefix) + asset.name;
        if (const ParseEntry* entry = FindEntry(key)) {
            if (auto text = asset.As<eng::TextAsset>()) {
                eng::log::Debug("Load StaticData Text : {}", asset.name);
                // The entry is copied into the queue, so binding the table again later does not
                // change what this load runs.
                queue->StaticDataList.push_back({key, text->text(), *entry});
            }
            // A registered name is never tried as a language, even when its asset turned out not
            // to be a text.
            continue;
        }
        const auto language = LanguageOfAsset(std::string(LanguagePrefix) + asset.name);
        // Only the language now in use is taken from the package. Its text is handed over here on
        // the main thread, so it does not count towards the queue's progress.
        if (language && *language == LocalizationText::CurrentLanguage()) {
            if (auto text = asset.As<eng::TextAsset>()) {
                eng::log::Debug("Load StaticData Text : Text/{}", asset.name);
                LocalizationText::InitStaticData(*language, text->text(), force);
            }
        }
    }
    // Compares the registry with what was queued, once the whole package has been read and before
    // parsing starts, so the worker does not yet share the list. A registered asset that is not a
    // text counts as missing too.
    for (const auto& table : InUse().entries()) {
        const bool queued = std::any_of(queue->StaticDataList.begin(), queue->StaticDataList.end(),
                                        [&table](const ThreadStaticData& text) { return text.Path == table.first; });
        if (!queued) {
            ReportMissingTable(table.first, table.second);
        }
    }
    Report(progress, 0.5f);
    // With PreLoad the parse runs inside this call and holds up the frame until it is done, so
    // progress goes from 0.5 straight to 1. Otherwise the worker parses while this routine polls
    // it once a frame.
    if (ContentServices::Current().Mode().PreLoad()) {
        queue->ParseData();
    } else {
        queue->StartWorker();
        while (!queue->IsFinish()) {
            Report(progress, 0.5f + 0.5f * queue->LoadProgress());
            co_yield nullptr;
        }
    }
    ContentServices::Current().Runtime().EndTimer("LoadAssetBundleStaticDataByAll");
    Report(progress, 1.0f);
}

// ---- language texts --------------------------------------------------------------------------------------------

eng::Routine StaticDataControl::InitLanguagesText(Languages language, bool force, bool fromResources) {
    // Tries the built-in resources first and stops there on success. A missing or empty text is no
    // failure at this point: the routine goes on to the package and the generic loader.
    if (fromResources) {
        std::string path = GetLanguageTextPath(language);
        // Resource paths are looked up with forward slashes. The paths in LanguagesTextMap have
        // them already, so this changes nothing for the present entries.
        for (char& c : path) {
            if (c == '\\') {
                c = '/';
            }
        }
        eng::log::Info("Language ReadFrom Resoure : {}", path);
        auto text = eng::Resources::LoadText(path);
        if (text && !text->text().empty()) {
            LocalizationText::InitStaticData(language, text->text(), force);
            eng::log::Info("Language ReadFrom Resoure  OK : {}", path);
            co_return;
        }
    }
    // The package step reports nothing back, so the generic loader below runs after it whether or
    // not the package held the text.
    if (ContentServices::Current().Mode().AssetBundleMode()) {
        {
            eng::Routine next = LoadAssetBundleStaticData_Language(force);
            co_yield std::move(next);
        }
    }
    {
        eng::Routine next =
            CoLoadLanguagesText(GetLanguageTextPath(language), force, &LocalizationText::InitStaticData, language);
        co_yield std::move(next);
    }
}

// Loads one text through the generic loader and gives it to the entry. Without a FileSystem, or
// with a missing or empty text, the entry is not called and the texts loaded before stay as they
// are.
eng::Routine StaticDataControl::CoLoadLanguagesText(std::string name, bool force, LanguageEntry entry,
                                                    Languages language) {
    auto* fs = FileSystem::Instance();
    if (fs == nullptr) {
        co_return;
    }
    auto text = std::make_shared<std::shared_ptr<const eng::TextAsset>>();
    {
        eng::Routine next =
            fs->CoLoadTextAsync(name, [text](std::shared_ptr<const eng::TextAsset> t) { *text = std::move(t); });
        co_yield std::move(next);
    }
    if (*text && !(*text)->text().empty() && entry) {
        entry(language, (*text)->text(), force);
    }
}

// Takes no language argument: it picks the text of LocalizationText::CurrentLanguage out of the
// table package and leaves the design tables in it alone.
eng::Routine StaticDataControl::LoadAssetBundleStaticData_Language(bool force) {
    auto* packages = AssetBundleControl::Instance();
    if (packages == nullptr) {
        co_return;
    }
    auto package = std::make_shared<AssetBundleControl::PackagePtr>();
    // Used for both attempts below, which write to the same slot; the second runs only when the
    // first left it null.
    auto into = [package](AssetBundleControl::PackagePtr p) { *package = std::move(p); };
    {
        eng::Routine next =
            packages->LoadFromFileAsync(GamePatchControl::GetPatchPath(TablePackageName), false, false, into);
        co_yield std::move(next);
    }
    // The patch path goes first, so a downloaded package wins over the one at the patch streaming
    // path.
    if (!*package) {
        {
            eng::Routine next = packages->LoadFromFileAsync(GamePatchControl::GetPatchStreamingPath(TablePackageName),
                                                            false, false, into);
            co_yield std::move(next);
        }
    }
    if (!*package) {
        eng::log::Error("Load ab fail. File not found!");
        co_return;
    }
    co_yield nullptr;
    for (const auto& asset : (*package)->LoadAllAssets()) {
        const auto language = LanguageOfAsset(std::string(LanguagePrefix) + asset.name);
        // Table assets drop out here as well: "ITEM" becomes "StaticData/Text/ITEM", which is not
        // in the language map.
        if (!language || *language != LocalizationText::CurrentLanguage()) {
            continue;
        }
        if (auto text = asset.As<eng::TextAsset>()) {
            eng::log::Debug("Load StaticData Text : Text/{}", asset.name);
            LocalizationText::InitStaticData(*language, text->text(), force);
        }
    }
}

} // namespace Game
