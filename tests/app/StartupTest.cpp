/*
 * Boots the shipped client in this process in one of eight set-ups, steps it to the lobby and
 * checks what a player would see and what the server received. Each test instance takes one table
 * row, gets a live run of the row's variant and calls the row's check, which returns an empty text
 * on success or a description of what was seen instead. One run is kept at a time and is shared by
 * neighbouring rows of the same variant, so whatever a row opens, hides or changes is still there
 * for the next of them. A frame watcher collects sightings while the client starts, because boxes,
 * tips and loading pictures may be gone by the time a check runs. Checks then read those
 * sightings, the recorded requests and the log, or drive live screens and services themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "InProcessClient.h"
#include "account/AccountLogout.h"
#include "account/UniAndroidPermission.h"
#include "account/data/AccountData.h"
#include "account/data/AccountSubInfo.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "account/model/AccountModelLinks.h"
#include "account/ui/ContractUIControl.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "challenges/WorldBossManager.h"
#include "challenges/data/RoomWaitBoxes.h"
#include "challenges/data/Screens.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossLookup.h"
#include "challenges/ui/PVENetMessageBox.h"
#include "content/ContentServices.h"
#include "content/LocalizationText.h"
#include "content/PatchDownloadServices.h"
#include "content/StaticDataControl.h"
#include "core/AccountProgress.h"
#include "core/AccountView.h"
#include "core/BaseBitData.h"
#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/LocalSettingTargets.h"
#include "core/LoginBulletinView.h"
#include "core/LoginDriver.h"
#include "core/LoginServices.h"
#include "core/NewcomerStage.h"
#include "core/PatchSteps.h"
#include "core/PlatformBridge.h"
#include "core/StartupLanguages.h"
#include "core/StartupRequests.h"
#include "core/StaticDataLoading.h"
#include "core/TeamFighters.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/VersionVisibleControl.h"
#include "core/data/FilterStaticData.h"
#include "core/data/LoadingStaticData.h"
#include "core/data/NameFilterStaticData.h"
#include "core/model/GameControl.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/BannedWordCheck.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FirstSeenScreen.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/InputBox.h"
#include "core/ui/LanguageSelectPanel.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/ui/LobbyBarView.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LoginReturn.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "core/ui/ScreenRouter.h"
#include "core/ui/SystemSettingsPage.h"
#include "core/ui/TypedNameFilter.h"
#include "core/ui/UiAssetSource.h"
#include "core/ui/UiText.h"
#include "core/widgets/UILockControl.h"
#include "core/widgets/WidgetServices.h"
#include "devserver/DevStore.h"
#include "devtools/data/Screens.h"
#include "devtools/ui/PrintLogUIControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "events/data/Screens.h"
#include "events/ui/MonthCardPanel.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildLinks.h"
#include "guilds/data/PVEBossInfo.h"
#include "guilds/data/Screens.h"
#include "items/ItemInfoViews.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemWidgetLinks.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/SceneActivityLookup.h"
#include "items/data/Screens.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "net/http/NetworkAccountLinks.h"
#include "net/http/RequestLanguage.h"
#include "net/http/WWWError.h"
#include "pets/PetQuest.h"
#include "pets/PetQuestManager.h"
#include "pets/PetSendEnergy.h"
#include "pets/PetSendEnergyManager.h"
#include "pets/data/Screens.h"
#include "presentation/data/PetAttackStaticData.h"
#include "progression/LobbyReturn.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneCostView.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "progression/data/StageResultRecords.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "progression/ui/team/SceneCostUIControl.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestLinks.h"
#include "quests/data/Screens.h"
#include "quests/data/TeachingOverlay.h"
#include "quests/ui/TeachingUIPanel.h"
#include "roles/data/RoleSlots.h"
#include "roles/data/Screens.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "runes/data/GemMergeEventStaticData.h"
#include "runes/data/GemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/data/Screens.h"
#include "shops/data/Screens.h"
#include "shops/data/ShopLinks.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/StoreProductItemControl.h"
#include "social/ChatManager.h"
#include "social/FriendManager.h"
#include "social/data/ChatScreenView.h"
#include "social/data/GameFriendData.h"
#include "social/data/Screens.h"
#include "social/data/SocialLinks.h"
#include "social/ui/ChatPanel.h"
#include "stage/BattleItems.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"
#include "stage/data/DialogStaticData.h"
#include "support/LoopbackFileServer.h"

namespace app_test {

namespace {

// The box caption a patch of the Patched run gives a new English text.
constexpr const char* kPatchedKey = "UI_MsgBox_OK";
// The caption before the patch is in place. The Patched row expects to see exactly this text and
// then kPatchedText, so a change of the shipped English caption has to be repeated here.
constexpr const char* kBuiltInText = "OK";
constexpr const char* kPatchedText = "Patched OK";

// What a player saw during a run, recorded after every frame.
struct Seen {
    // Every text shown on a message box or an input box.
    std::set<std::string> boxTexts;
    // Every tip the loading panel showed.
    std::set<std::string> loadingTips;
    // Whether an object that only the packaged set's panels carry was seen.
    bool packagedMarker = false;
    // The switch-gated objects by name: whether each was seen hidden.
    std::map<std::string, bool> gatedHidden;
    // Whether the loading panel was seen showing a loading picture.
    bool loadingPicture = false;
    // The text of the patched key, each change in the order seen.
    std::vector<std::string> patchedKeyTexts;
    // Whether the permission component's object was seen (it goes with the first scene change).
    bool permissionObject = false;
};

// One start-up of the shipped client to the lobby, and what it showed and sent.
struct StartupRun {
    // The web root of a preload build (made before the client, which is told its address).
    std::unique_ptr<gc_test::LoopbackFileServer> webRoot;
    // Declared after webRoot on purpose: members are destroyed in reverse order, so the client
    // goes first and the web root it was pointed at outlives it.
    std::unique_ptr<InProcessClient> client;
    // Filled by the frame watcher through a raw pointer to this struct, so the struct has to stay
    // at one address while the client runs.
    Seen seen;
    // Stays false when the boot fails or the lobby does not come up within the limit; the test
    // asserts it before it calls a row's check.
    bool reachedLobby = false;
};

// Collects into a set because it runs again after each frame: a label that stays up for a hundred
// frames still gives one entry. Empty labels are left out, so an empty set means that no text was
// seen at all.
void RecordTexts(eng::GameObject& root, std::set<std::string>& into) {
    for (auto* text : root.GetComponentsInChildren<eng::ui::Text>())
        if (!text->text.empty()) into.insert(text->text);
}

// The frame watcher of a run. Its flags are sticky: each is or-ed with its earlier value, so
// something shown for a single frame still counts when a row reads it much later. It returns at
// once when no engine is current.
void Record(Seen& seen) {
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return;
    // Reads the whole object tree of each box, so captions of buttons count as well as the
    // content. The Patched row depends on that, since the text it looks for is a button caption.
    for (auto* box : engine->FindObjectsOfType<Game::MessageBoxControl>())
        RecordTexts(box->gameObject(), seen.boxTexts);
    // Input boxes go into the same set, so the rows about box texts cover both kinds.
    for (auto* box : engine->FindObjectsOfType<Game::InputBox>())
        RecordTexts(box->gameObject(), seen.boxTexts);
    for (auto* panel : engine->FindObjectsOfType<Game::NewLoadingPanel>()) {
        // The label must be active in the hierarchy, not just hold a text: a tip set on a hidden
        // label was not seen by a player.
        if (panel->TipsText && panel->TipsText->gameObject().activeInHierarchy() && !panel->TipsText->text.empty())
            seen.loadingTips.insert(panel->TipsText->text);
        // The pictures of the loading table are placed beside the tutorial picture.
        eng::GameObject* pictures = panel->TeachingLoading ? panel->TeachingLoading->parent() : nullptr;
        // Without a tutorial picture or a parent there is nothing to look through, and the empty
        // vector makes the loop run zero times. A child counts when its name starts with
        // "LoadingPicture" and it is really shown; rfind with position 0 tests only the start of
        // the name.
        for (eng::GameObject* child : pictures ? pictures->Children() : std::vector<eng::GameObject*>())
            seen.loadingPicture =
                seen.loadingPicture || (child->name().rfind("LoadingPicture", 0) == 0 && child->activeInHierarchy());
    }
    // The marker is part of the terms panel's template in the packaged set alone, so finding it
    // proves which set the panel was built from. The flag argument is true here, unlike in the
    // searches above, and the two searches that follow pass it too.
    for (auto* terms : engine->FindObjectsOfType<Game::ContractUIControl>(true))
        seen.packagedMarker = seen.packagedMarker || terms->gameObject().Find("PackagedMarker") != nullptr;
    // Hidden objects have to be found as well, or a switched-off object would never be recorded as
    // hidden.
    for (auto* gated : engine->FindObjectsOfType<Game::VersionVisibleControl>(true)) {
        // The lookup inserts false for a new name. A name in the map therefore means the object
        // was seen, and the value tells whether it was ever seen hidden; the Switches row reads
        // the two facts separately.
        bool& hidden = seen.gatedHidden[gated->gameObject().name()];
        // Uses the object's own active flag and not its state in the hierarchy: a closed terms
        // panel would otherwise make both gated objects look hidden by their switches.
        hidden = hidden || !gated->gameObject().activeSelf();
    }
    // The pointer found is only used as a yes or no. Once true the flag stays true, as the object
    // does not outlive the first scene change.
    seen.permissionObject = seen.permissionObject || engine->FindObjectOfType<Game::UniAndroidPermission>(true);
    // Before the texts are read the key reads as itself.
    const std::string text = Game::LocalizationText::Get(kPatchedKey);
    // Adds a text only when it differs from the last one recorded. Frames reading OK, OK, Patched
    // OK give two entries; a fall back to OK would add a third and fail the Patched row, which
    // compares the whole sequence.
    if (text != kPatchedKey && (seen.patchedKeyTexts.empty() || seen.patchedKeyTexts.back() != text))
        seen.patchedKeyTexts.push_back(text);
}

// The switch ids the Switches run turns on: the English and traditional Chinese language switches and one
// feature switch; kOffSwitch stays off.
constexpr int kOnSwitch = 3;
// Has to differ from kOnSwitch and from the two language switch ids as well, or SwitchText would
// turn it on and the object gated by it would stay visible.
constexpr int kOffSwitch = 4;

// Builds the switch text by setting bits in the client's own bit type, so it has the format the
// client reads back. The devserver hands it to the new account, and the gated objects, the
// language panel and the reward rows are then checked against it.
std::string SwitchText() {
    Game::BaseBitData bits;
    bits.SetIndex(kOnSwitch);
    // The language switch ids are looked up and not written out, so they follow the client's
    // table. The id comes as text; std::stoi throws when that text does not start with a number,
    // which would end the set-up with an exception.
    for (auto language : {Game::Languages::ENG, Game::Languages::CHT})
        bits.SetIndex(std::stoi(
            std::string(Game::VersionControlManager::LanguageVersionID(Game::LanguageInfo::Number(language)))));
    return bits.BitString();
}

// Uses the ordered JSON type so that a file written back keeps the order of its keys. A file that
// cannot be opened or parsed makes parse throw. The stream is closed on return, which lets callers
// write to the same path right away.
nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::ordered_json::parse(in);
}

// The packaged set differs from the built-in resources: its terms panel carries a marker object, and its short-key
// table one more key (the server reads the packaged table).
void EditPackagedSet(const std::filesystem::path& packSource) {
    // Edits the source folder the packaged set is packed from and leaves the built-in resources
    // alone; the difference between the two is what the Packaged rows look for.
    const auto panelFile = packSource / "UI" / "ContractUIControl.json";
    auto panel = ReadJson(panelFile);
    // A list of pairs that each start with a string becomes a JSON object, so this appends one
    // child object. The component list is spelled array() because bare braces would not give an
    // empty array.
    panel["children"].push_back({{"name", "PackagedMarker"}, {"components", nlohmann::ordered_json::array()}});
    // The temporary stream truncates the file, writes it and closes it at the end of the
    // statement, so the new content is on disk before the function goes on.
    std::ofstream(panelFile) << panel.dump(1);
    // Opened for appending, so the table's rows stay and one is added. The row maps deviceModel to
    // dm, which is why the Packaged row expects "dm": in the device report. It relies on the table
    // ending with a line break; without one it would run on from the last row.
    std::ofstream(packSource / "StaticData" / "JsonKey.txt", std::ios::app) << "deviceModel,dm\n";
}

// Adds two switch-gated objects to the terms panel, which opens once the account's switches have arrived.
void AddGatedObjects(const std::filesystem::path& resources) {
    // The same panel as in EditPackagedSet: Record reads the gated objects wherever they are, but
    // they exist only while a panel built from this template does.
    const auto file = resources / "UI" / "ContractUIControl.json";
    auto panel = ReadJson(file);
    // Gives the panel one object for a switch that is on and one for a switch that is off, so the
    // row can tell working switches from a client that hides everything or nothing. The id is
    // written as text: GatedOn gets VersionCheck "3" and GatedOff gets "4". The extra pair of
    // braces around the component makes the value an array holding one object.
    for (auto [name, id] : {std::pair{"GatedOn", kOnSwitch}, std::pair{"GatedOff", kOffSwitch}})
        panel["children"].push_back(
            {{"name", name},
             {"components",
              {{{"type", "VersionVisibleControl"}, {"fields", {{"VersionCheck", std::to_string(id)}}}}}}});
    // Written back in place, so the function can be used on any folder with the same layout; the
    // Switches set-up runs it on two.
    std::ofstream(file) << panel.dump(1);
}

// The patch of the Patched run: the packaged English texts with a new caption.
void PatchTheCaption(const std::filesystem::path& patchSource) {
    // The patch source starts as the packaged texts, so rewriting one line leaves the other texts
    // as they were.
    const auto file = patchSource / "StaticData" / "Text" / "ENG.txt";
    std::ifstream in(file);
    std::string text, line;
    // The key is compared together with the "@" that ends it, so a longer key that merely begins
    // with UI_MsgBox_OK is left alone. Everything after the "@" is replaced: the line becomes
    // "UI_MsgBox_OK@Patched OK". Each line gets its line break back, as getline drops it.
    while (std::getline(in, line))
        text += (line.rfind(std::string(kPatchedKey) + "@", 0) == 0 ? std::string(kPatchedKey) + "@" + kPatchedText
                                                                    : line) +
                "\n";
    // Closed before the same path is opened for writing, which truncates it; the full text is
    // already in memory.
    in.close();
    std::ofstream(file) << text;
}

// The kinds of run the rows read.
enum class Variant { FirstStart, Returning, StoredLanguage, LoadingLog, Switches, Packaged, Preload, Patched };

// A preload build: the build setting on, the packaged set fetched from the web root the login bulletin names.
void TurnPreloadOn(const std::filesystem::path& resources) {
    // Changes one setting in the client's own resources. The address to fetch from is not set
    // here: it reaches the client through the server's set-up, in SetupOf.
    const auto file = resources / "MiscSetting.json";
    auto settings = ReadJson(file);
    // Assignment by key replaces the value when the setting exists and adds it when it does not.
    settings["UsePreLoad"] = true;
    std::ofstream(file) << settings.dump(1);
}

// The web root serves the packaged set as the pack tool wrote it, with the version table of its packages.
void ServePackagedSet(gc_test::LoopbackFileServer& webRoot, const InProcessClient& client) {
    // Fills the web root from the client's packaged folder, so it needs a client that has already
    // been booted and must be done before the client is stepped towards the lobby, when it starts
    // asking for files.
    std::string md5 = "Name,MD5,Hash\n";
    // Bound by non-const reference because the bytes are moved out below; the returned collection
    // lives until the loop ends.
    for (auto& [name, bytes] : FilesUnder(client.Packaged())) {
        if (name.ends_with(".assetbundle")) {
            // The version table lists packages with backslashes while the web root serves them
            // under forward slashes, so only a copy of the name is changed. A package
            // "UI/Box.assetbundle" gets the row "UI\\Box.assetbundle,1,v1" with a single
            // backslash, and is served as "UI/Box.assetbundle".
            std::string windowsName = name;
            std::replace(windowsName.begin(), windowsName.end(), '/', '\\');
            md5 += windowsName + ",1,v1\n";
        }
        // Done for all files, not just packages. The bytes are moved, so nothing may read them
        // after this call.
        webRoot.SetFile(name, std::move(bytes));
    }
    // Set last, when a row for each package has been added.
    webRoot.SetFile("MD5.txt", md5);
}

// Translates a variant into what the client finds at its start: values stored by an earlier
// session, edits to the resource folders, or server settings. The run is touched only for Preload,
// whose web root has to be kept alive by it.
InProcessClient::Setup SetupOf(Variant variant, StartupRun& run) {
    InProcessClient::Setup setup;
    switch (variant) {
    case Variant::FirstStart:
        // Nothing stored and nothing edited: a new player on a new device, with the shipped
        // resources.
        break;
    case Variant::Returning:
        // An earlier session logged in with the devserver's known account on its first server.
        setup.storedStrings["AID_1"] = devserver::DevStore::KnownAccountID;
        // Stored along with the account id: the Returning rows need both, as the session to resume
        // is an account on a server.
        setup.storedStrings["DBID"] = "1";
        break;
    case Variant::StoredLanguage:
        // An earlier session chose traditional Chinese (language 0).
        setup.storedInts["Language"] = 0;
        break;
    case Variant::LoadingLog:
        // The developer's loading-log switch, left on by an earlier session.
        setup.storedInts["LoadingLog"] = 1;
        break;
    case Variant::Switches:
        // The switches come from the server with the account and not from a stored value, so the
        // rows also cover their way through the login.
        setup.server.newAccountSwitches = SwitchText();
        // Edited in both the built-in and the packaged resources, so the gated objects are there
        // whichever of the two sets the terms panel is built from.
        setup.editResources = AddGatedObjects;
        setup.editPackaged = AddGatedObjects;
        break;
    case Variant::Packaged:
        setup.editPackaged = EditPackagedSet;
        break;
    case Variant::Patched:
        // Runs on the source of the patch, not on the packaged set, so the client starts with the
        // old caption and gets the new one during the session.
        setup.editPatch = PatchTheCaption;
        break;
    case Variant::Preload:
        // Created before the client because its address goes into the server's settings a few
        // lines below. It has no files yet; RunOf adds them once the client has booted.
        run.webRoot = std::make_unique<gc_test::LoopbackFileServer>();
        setup.editResources = TurnPreloadOn;
        // The devserver gives this address to the client, which the Preload row confirms by
        // reading the requests that arrived at the web root.
        setup.server.webGLDataPath = "http://" + run.webRoot->Address();
        break;
    }
    // The edit functions are only stored here; they take effect when the client is built from the
    // set-up.
    return setup;
}

// Each variant boots once for the rows that read it, one after the other (one client per process at a time), so
// the rows of a variant stand together in the table.
std::optional<Variant> booted;
// The one live run, empty before the first row and after the suite. RunOf hands out references
// into it, so a reference is good only until a row of another variant is started.
std::unique_ptr<StartupRun> current;

// Returns the live run when it is of the wanted variant, otherwise replaces it with a new boot. A
// run that failed to boot or to reach the lobby is kept too, so the following rows of its variant
// fail quickly and do not wait for the limit again. Because a run is made on demand, a single row
// picked by a test filter works alone.
StartupRun& RunOf(Variant variant) {
    if (current && booted == variant) return *current;
    // The old client has to be gone before the next is built, as the process can hold one at a
    // time. Assigning the new run straight away would build it while the old one still lived.
    current.reset();
    // Set before the boot so that a failed one is remembered as belonging to this variant.
    booted = variant;
    current = std::make_unique<StartupRun>();
    // The run exists before its client because SetupOf may place a web root in it, whose address
    // is part of the set-up.
    current->client = std::make_unique<InProcessClient>(SetupOf(variant, *current));
    // Returns with reachedLobby still false, which the test reports together with the client's
    // log.
    if (!current->client->Boot()) return *current;
    // Needs the packaged folder, which is asked from the client, and comes before the first step
    // below. Only Preload has a web root.
    if (current->webRoot) ServePackagedSet(*current->webRoot, *current->client);
    // The watcher and the predicate hold the plain address. It stays valid for them because the
    // run is on the heap and owns the client that calls them.
    StartupRun* self = current.get();
    // Installed before any stepping here: Seen is filled by frames alone, and a box that came and
    // went earlier would be lost.
    current->client->Watch([self] { Record(self->seen); });
    // Returns early when the lobby is reached; 90 is the upper limit and its passing gives false.
    current->reachedLobby = current->client->StepUntil([self] { return self->client->App().Reached("lobby"); }, 90);
    // The lobby's first frames: what opens with it.
    current->client->StepFor(0.5);
    // The extra half second is stepped even when the lobby was not reached; the caller tells the
    // two cases apart by reachedLobby.
    return *current;
}

// True when a text is nothing but a key, the sign of a lookup that found no text. "UI_MsgBox_OK"
// matches; "OK" does not, and neither does a sentence that contains a key, since the pattern is
// anchored at both ends. The pattern is compiled once, as it is used on many texts.
bool IsTextKey(const std::string& text) {
    static const std::regex key("^UI_[A-Za-z0-9_]+$");
    return std::regex_match(text, key);
}

// Puts each text in quotes, so spaces at its ends show in a failure message. {"No", "OK"} gives
// "No" "OK" with a space after each, in the sorted order of the set.
std::string Join(const std::set<std::string>& texts) {
    std::string out;
    for (const auto& t : texts)
        out += "\"" + t + "\" ";
    // An empty set gives an empty text, so callers report that case in words of their own.
    return out;
}

// One thing a player or the server sees: empty when it holds, else what was seen instead.
struct Row {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // A variant that differs from the row above makes RunOf boot a new client, which costs far
    // more time than a check. Put a new row next to others of its variant where possible.
    Variant variant;
    // Called only after the lobby was reached. It may step the client and change live state, and
    // has to put back whatever a following row relies on.
    std::function<std::string(StartupRun&)> check;
};

// Searches the body as it was sent, so it depends on compact JSON: for language 0 the text looked
// for is "Lang":0 with no space after the colon. The first request without it is reported by route
// and body.
std::string EveryRequestSendsLanguage(StartupRun& run, int language) {
    const std::string lang = "\"Lang\":" + std::to_string(language);
    const auto requests = run.client->Requests();
    // Without this an empty list would pass, as the loop below would find nothing to object to.
    if (requests.empty()) return "no request reached the server";
    for (const auto& request : requests)
        if (request.sentData.find(lang) == std::string::npos) return request.route + " sent " + request.sentData;
    return {};
}

// A shipped path that reaches a service no folder installed logs it by name ("... is not installed"); a run of the
// shipped start-up logs none.
std::string NoUnsetServiceLogged(StartupRun& run) {
    // Returns the matching log lines themselves, so an empty result is success and a failure names
    // each service that was asked for. It reads the log as it stands when the row runs.
    std::istringstream log(run.client->LogText());
    std::string unset;
    for (std::string line; std::getline(log, line);)
        if (line.find("is not installed") != std::string::npos) unset += line + "\n";
    return unset;
}

// The content of the message box that is shown in front, or why there is none.
std::string FrontBoxContent() {
    // Takes the last box found as the one in front, so a check should call it directly after the
    // action that opens the box. The two bracketed answers keep "no box" and "no label" apart from
    // a box whose content is empty.
    auto boxes = eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>();
    if (boxes.empty()) return "<no box>";
    Game::MessageBoxControl* front = boxes.back();
    return front->ContentText ? front->ContentText->text : "<no content label>";
}

// Every manager of the account model is built and found by type, and the client object's getters answer the held
// model's own managers; empty when so.
std::string EveryManagerIsBuilt(Game::GameControl& control) {
    // Reads the model through the client object at the moment of the call. After a logout there is
    // a new model, so the result must not be carried over from an earlier call.
    Game::AccountManager* model = control.AccountManager.get();
    if (!model) return "no account model";
    std::string missing;
// One test for each entry of the manager list: the member must be set, and a lookup by its type
// must give that same object and not a second one of the type. The type's name is added to the
// failure text.
#define GC_CHECK_MANAGER(member, type, getter)                                                                         \
    if (!model->member || model->Find<Game::type>() != model->member.get()) missing += #type " ";
    // Expands to one if statement per manager, so a manager added to the list is checked with no
    // change here. The list is expanded a second time below, where the entry's third argument,
    // GETTER or NOGETTER, picks a macro by token pasting: one compares the client object's getter
    // with the member, the other expands to nothing.
    GC_ACCOUNT_MANAGERS(GC_CHECK_MANAGER)
#undef GC_CHECK_MANAGER
#define GC_CHECK_GETTER_NOGETTER(member, type)
#define GC_CHECK_GETTER_GETTER(member, type)                                                                           \
    if (control.member() != model->member.get()) missing += "GameControl::" #member "() ";
#define GC_CHECK_GETTER(member, type, getter) GC_CHECK_GETTER_##getter(member, type)
    GC_ACCOUNT_MANAGERS(GC_CHECK_GETTER)
#undef GC_CHECK_GETTER
#undef GC_CHECK_GETTER_GETTER
#undef GC_CHECK_GETTER_NOGETTER
    if (model->BuiltOrder != Game::AccountManager::ManagerOrder()) missing += "(built out of order) ";
    // Collects all failures into one text, so a single run shows each manager concerned, and a
    // wrong build order next to them.
    return missing.empty() ? std::string() : "not reached: " + missing;
}

// The rows in the order in which GoogleTest runs them by default. Rows that follow each other with
// the same variant share one client and see what the earlier ones left behind; a row of another
// variant in between gives the next one a fresh boot.
const Row kRows[] = {
    {"RequestsCarryTheStoredLanguage", Variant::StoredLanguage,
     [](StartupRun& run) { return EveryRequestSendsLanguage(run, 0); }},
    {"RequestsCarryTheDefaultLanguage", Variant::FirstStart,
     [](StartupRun& run) { return EveryRequestSendsLanguage(run, 2); }},
    {"BoxesShowTextsNotKeys", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // A run that showed no box would otherwise pass without having checked anything.
         if (run.seen.boxTexts.empty()) return "no box was seen";
         // One bare key fails the row. The message lists all recorded texts, which helps to find
         // the box it came from.
         for (const auto& text : run.seen.boxTexts)
             if (IsTextKey(text)) return "a box showed the key " + text + " among " + Join(run.seen.boxTexts);
         return {};
     }},
    {"ARefusedNameShowsTheRefusalText", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // Opens the same box the player gets and presses its button in code, so the name check
         // behind the confirm is the one that runs. The callback is empty as the row looks only at
         // the refusal.
         Game::InputBox* box = Game::InputBox::ShowNoCancelInput(Game::LocalizationText::Get("UI_InputBox"), "",
                                                                 [](const std::optional<std::string>&) {});
         if (!box || !box->Input) return "no input box";
         box->Input->SetText("X"); // one letter: shorter than a name may be
         box->OnConfirm(true);
         // Read at once after the confirm, before further frames can change which box is in front;
         // the client is stepped only afterwards.
         const std::string content = FrontBoxContent();
         run.client->StepFor(0.2);
         // Both an empty content and a bare key mean that the refusal had no readable text.
         if (content.empty() || IsTextKey(content)) return "the refusal box showed \"" + content + "\"";
         return {};
     }},
    {"ARewardOfAPointsActivityPageIsMarkedByItsPoints", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         // Find gives a null pointer when the service is not there, so the row can report it by
         // name and go on to the next test.
         const auto* links = Game::ClientServices::Current().Find<Game::ItemWidgetLinks>();
         if (!links) return "the item widgets' links are not installed";
         // Builds a small points page by hand. The reward list is made a child of the page because
         // the link is given only the list and has to get from there to the page's points.
         auto* pageObject = eng::ui::CreateUIObject("PointsPage");
         auto* page = pageObject->AddComponent<Game::LimitedTimeActivityPanel>();
         auto* list = eng::ui::CreateUIObject("RewardList", pageObject);
         page->NowActivity = std::make_shared<Game::ActivityStaticData>();
         page->NowActivity->Type = Game::ActivityStaticData::ActivityPointType;
         page->PointItemData = std::make_shared<Game::ItemData>();
         // The player's points, chosen to lie between the two rewards tried below.
         page->PointItemData->Count = 120;
         Game::ItemData reward;
         std::string seen;
         // With 120 points the reward at 100 is reached and the one at 150 is still open, so the
         // expected text is "100:reached 150:open ". A link that gave the same answer to both
         // would be caught.
         for (int point : {100, 150}) {
             reward.Point = point;
             // The answer has three states: no value when the list is on no points page, otherwise
             // whether the points suffice. "none" in the message thus means the page was not
             // recognised.
             const auto reached = links->PointReached(*list, reward);
             seen += std::to_string(point) + ":" + (reached ? (*reached ? "reached " : "open ") : "none ");
         }
         // Removed before the result is returned, so a failure does not leave the page behind for
         // the rows that follow.
         eng::Destroy(pageObject);
         return seen == "100:reached 150:open " ? std::string() : "the marks read " + seen;
     }},
    {"TheFightValuePopupShowsTheChangeAsText", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // Asks for a change from 100 to 150, so the popup should show a change of 50.
         Game::FightValueUpMessageUI::Show(100, 150);
         Game::FightValueUpMessageUI* popup = nullptr;
         // The predicate stores the popup it finds. The result of the wait is not needed: the
         // pointer is still null when the limit of 5 passes.
         run.client->StepUntil(
             [&] {
                 return (popup = eng::Engine::Current().FindObjectOfType<Game::FightValueUpMessageUI>()) != nullptr;
             },
             5);
         if (!popup || !popup->AddNumber) return "no fight-value popup";
         const std::string& change = popup->AddNumber->text;
         // Looks for "50" anywhere in the text, so a sign or other decoration around the number is
         // accepted, while a left-over key is not.
         if (change.find("50") == std::string::npos || change.find("UI_") != std::string::npos)
             return "the change read \"" + change + "\"";
         return {};
     }},
    {"TeamSlotZeroOfALevelWithNoRolesGetsTheFirstRole", Variant::Returning,
     [](StartupRun&) -> std::string {
         Game::GameControl* control = Game::GameControl::Existing();
         Game::StageControl* stage = Game::StageControl::Instance();
         if (!control || !stage) return "no client object or stage control";
         // Kept aside because the stage control is shared with the rest of the client; the row
         // swaps in a level of its own for a single call.
         const auto kept = stage->CurrentLevelInfo;
         // A level entry to which no roles are added, which makes the lookup of slot 0 fall back
         // on the account's roles.
         stage->CurrentLevelInfo = std::make_shared<Game::LoadLevelInfo>("lobby", true);
         const auto fighter = control->GetCharacterDataBySelectIndex(0);
         // Put back before the first return below, so it happens whether or not a fighter was
         // found.
         stage->CurrentLevelInfo = kept;
         if (fighter) return {};
         // From here on only the failure message is made: how the lobby was entered and how many
         // roles the account owns are what the fallback may depend on.
         const auto account = control->AccountData();
         return "slot 0 stayed empty (entered through the login screen: " + std::to_string(control->IsLobbyEnter) +
                ", roles owned: " + std::to_string(account ? account->RoleMap.size() : 0) + ")";
     }},
    {"ThePermissionBoxsSettingsButtonAsksForTheSettingsPage", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // Opens the permission box directly, with an empty result callback, since the row presses
         // the settings button itself and does not wait for an answer.
         Game::MessageBoxControl* box = Game::MessageBoxControl::ShowPermissionMessage(
             Game::LocalizationText::Get("UI_MsgBox_Msg"), Game::LocalizationText::Get("UI_Permission_ReSet"),
             [](Game::MessageBoxControl::eMessageBoxResult) {}, false);
         if (!box) return "no permission box";
         box->OnReSetButtonClick();
         run.client->StepFor(0.1);
         // There is no settings page to look at in a test, so the row takes the request's name in
         // the client's log as the sign that the page was asked for.
         return run.client->LogText().find("openAppSettingsIntent") != std::string::npos
                    ? std::string()
                    : "the settings page was not asked for";
     }},
    {"AReturningAccountReachesTheLobbysMainScreenAndItsEntryRequests", Variant::Returning,
     [](StartupRun& run) -> std::string {
         // RunOf waits only for "lobby". The main screen, "home", comes later, so the rows that
         // need it wait for it themselves.
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 30))
             return "the lobby's main screen did not come up";
         // The last requests of the entry reach the server.
         run.client->StepFor(1.0);
         // Collects the routes that were not asked for, so one failure shows the whole list.
         std::string missing;
         for (const char* route :
              {"NewStoreHandler.QueryStoreProducts", "FriendHandler.QueryGameFriends", "NewStoreHandler.QueryShowData",
               "QuestHandler.QueryAllQuest", "PetSendEnergyHandler.QueryTable"}) {
             // Held in a local so that the two iterators below belong to the same list.
             const auto requests = run.client->Requests();
             if (std::none_of(requests.begin(), requests.end(), [&](const auto& r) { return r.route == route; }))
                 missing += std::string(route) + " ";
         }
         return missing.empty() ? std::string() : "the entry sent none of " + missing;
     }},
    {"TheLobbyLinksReachTheLobbysMainScreen", Variant::Returning,
     [](StartupRun& run) -> std::string {
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 30))
             return "the lobby's main screen did not come up";
         // Get gives a reference, for a service the row cannot do without; Find is used where its
         // absence is to be reported.
         auto& links = Game::ClientServices::Current().Get<Game::LobbyLinks>();
         if (!links.HomeReady()) return "the links do not see the main screen up";
         // Active in the hierarchy, so a main screen under a hidden parent does not count as
         // shown.
         eng::GameObject* home = links.HomeScreen();
         if (!home || !home->activeInHierarchy()) return "the links hold no shown main screen";
         // A red point can be read only through a main screen that is really held, so this shows
         // that the links reach into the screen and not just that it exists.
         if (!links.Badge(Game::LobbyRedPoint::MonthCard)) return "the links read no red point of the main screen";
         return {};
     }},
    {"AReturningAccountSeesALoadingPicture", Variant::Returning,
     [](StartupRun& run) -> std::string {
         // The sighting was made while the client started; the loading panel need not be up any
         // more.
         if (run.seen.loadingPicture) return {};
         // The rest gathers clues for the message: an empty table, a switch text that filters out
         // the pictures, or a path that cannot be loaded look alike from outside. The pick is
         // drawn anew, so it need not be the one the panel drew.
         const auto account = Game::GameControl::Existing()->AccountData();
         const std::string switches = account ? account->VersionControlInfo : "<no account>";
         return "no loading picture was seen (" + std::to_string(Game::LoadingStaticData::Count()) +
                " pictures in the table, switch text \"" + switches + "\", picked \"" +
                Game::LoadingStaticData::GetRandomPrefabPath(switches) + "\")";
     }},
    {"LoadingPanelShowsATip", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // An empty set means the tip label was never seen filled and shown, which is a failure of
         // its own and not a pass.
         if (run.seen.loadingTips.empty()) return "no tip was seen";
         for (const auto& tip : run.seen.loadingTips)
             if (IsTextKey(tip)) return "the tip showed the key " + tip;
         return {};
     }},
    {"TheLoadingBarFollowsTheFinishedSceneLoad", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // A scene's screen shows the panel with progress when it starts: the scene load is done by then.
         Game::NewLoadingPanel::Show(Game::NewLoadingPanel::LoadingType::None, true, nullptr);
         // Taken after Show, which brings the panel up; a null pointer means that there is none to
         // read.
         Game::NewLoadingPanel* panel = Game::NewLoadingPanel::Live();
         if (!panel) return "no loading panel";
         // Gives the panel frames in which to update its target from the state of the scene load.
         run.client->StepFor(1.0);
         // Compares the target and not the width drawn, because the bar moves towards its target
         // over several frames. 1.0 stands for the finished load.
         return panel->TargetProgress >= 1.0f ? std::string()
                                              : "the bar runs to " + std::to_string(panel->TargetProgress);
     }},
    {"TheRuneAndGemTablesAreLoaded", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         // One known row from each table is enough to tell a loaded table from an empty one. The
         // first that is absent is named, and these ids have to stay in the shipped tables.
         if (!Game::RuneBasicStaticData::GetStaticData("R3001")) return "no rune row R3001";
         if (!Game::RuneLevelGroupStaticData::GetStaticDataList("RLG_1")) return "no rune level group RLG_1";
         if (!Game::GemStaticData::GetStaticData("G3501")) return "no gem row G3501";
         if (!Game::GemMergeEventStaticData::GetStaticData("EV_NONE")) return "no forging event EV_NONE";
         return {};
     }},
    {"ThePetRequestsReachTheServersPetRoutes", Variant::Returning,
     [](StartupRun& run) -> std::string {
         Game::GameControl* control = Game::GameControl::Existing();
         if (!control || !control->AccountManager) return "no account model";
         Game::AccountManager& account = *control->AccountManager;
         // The answers and the done flags are kept apart: an answer may come back as a null
         // pointer, and the wait must end then too.
         std::shared_ptr<Game::PetSendEnergyTable> table;
         std::shared_ptr<Game::PetQuest> offer;
         bool tableDone = false, offerDone = false;
         // The callback moves the answer out and sets its flag last, so a set flag means the
         // answer is in place.
         account.PetSendEnergyManager->QueryTable([&](auto answer) {
             table = std::move(answer);
             tableDone = true;
         });
         account.PetQuestManager->QueryQuest([&](auto answer) {
             offer = std::move(answer);
             offerDone = true;
         });
         // Both requests are under way at once and one wait covers them. When the limit of 10
         // passes, the pointers are still null and the checks below report it.
         run.client->StepUntil([&] { return tableDone && offerDone; }, 10);
         // Tests for null before reading the list. The expected two gift windows come from the
         // server's answer, so the number has to follow the server.
         if (!table || table->RewardDatas.size() != 2) return "no gift windows";
         if (!offer || offer->QuestList.empty()) return "no dispatch offer";
         return {};
     }},
    {"TheLoadingLogOverlayListsTheLoads", Variant::LoadingLog,
     [](StartupRun&) -> std::string {
         // The overlay is there only because the stored LoadingLog value was 1 at the start of the
         // client.
         Game::PrintLogUIControl* overlay = Game::PrintLogUIControl::Live();
         if (!overlay) return "no log overlay";
         // The first column only has to begin with its heading, as its list may have run empty
         // once the loads are done.
         if (overlay->Log1.rfind("Loading List\n", 0) != 0) return "first column: " + overlay->Log1;
         // The second column needs at least one entry: the heading alone means that no finished
         // load was recorded.
         if (overlay->Log2.rfind("Finish List\n", 0) != 0 || overlay->Log2 == "Finish List\n")
             return "second column: " + overlay->Log2;
         return {};
     }},
    {"SwitchedOffObjectsHideAndSwitchedOnOnesStay", Variant::Switches,
     [](StartupRun& run) -> std::string {
         const auto& gated = run.seen.gatedHidden;
         // Tested first because at() throws for a name that was not recorded, and because an
         // object that was not seen proves nothing about its switch.
         if (!gated.count("GatedOn") || !gated.count("GatedOff")) return "the gated objects were not seen";
         if (gated.at("GatedOn")) return "the switched-on object was hidden";
         // The counterpart of the test above: the first fails for a client that hides everything,
         // this one for a client that ignores the switches.
         if (!gated.at("GatedOff")) return "the switched-off object stayed visible";
         return {};
     }},
    {"TheLanguagePanelOffersTheSwitchedOnLanguages", Variant::Switches,
     [](StartupRun& run) -> std::string {
         Game::LanguageSelectPanel::ShowSettingPanel();
         Game::LanguageSelectPanel* panel = nullptr;
         // The panel may take some frames to appear. The predicate keeps the pointer it finds,
         // which stays null when the limit of 10 passes.
         run.client->StepUntil(
             [&] { return (panel = eng::Engine::Current().FindObjectOfType<Game::LanguageSelectPanel>()) != nullptr; },
             10);
         if (!panel) return "the language panel did not open";
         // The languages whose switches SwitchText turned on. They have to be listed in ascending
         // number, since they are compared with a sorted list.
         const std::vector<int> expected{Game::LanguageInfo::Number(Game::Languages::CHT),
                                         Game::LanguageInfo::Number(Game::Languages::ENG)};
         // A copy, so that sorting does not change the order in the live panel.
         auto offered = panel->_LanguageList;
         std::sort(offered.begin(), offered.end());
         return offered == expected ? std::string() : "offered " + std::to_string(offered.size()) + " languages";
     }},
    {"RewardRowsFilterWithTheAccountsSwitches", Variant::Switches,
     [](StartupRun&) -> std::string {
         const auto account = Game::GameControl::Existing()->AccountData();
         const std::string switches = account ? account->VersionControlInfo : std::string();
         // Without this test, an account with no switches and a preview with no switches would
         // compare equal, and the row would pass for the wrong reason.
         if (switches.empty()) return "the account has no switch text";
         // Asks the installed service for the text it filters with, which has to be the account's
         // own.
         const std::string used = Game::ClientServices::Current().Get<Game::ItemDropPreview>().VersionInfo();
         return used == switches ? std::string() : "the reward rows filter with \"" + used + "\"";
     }},
    {"ALockedButtonNamesTheStageThatOpensIt", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // Takes the stage from the table and not by a written id, so the expected name is read
         // from the same row as the lock uses.
         const auto scene = Game::SceneStaticData::S1_0_StaticData();
         if (!scene) return "no newcomer scene";
         eng::GameObject* button = eng::ui::CreateUIObject("LockedButton");
         auto* lock = button->AddComponent<Game::UILockControl>();
         // The lock needs an object to show as its padlock; a bare child of the button will do.
         lock->LockObject.Reset(eng::ui::CreateUIObject("Lock", button));
         lock->UnlockStage = scene->ID;
         // Called directly in place of a tap. The box it opens is read before the client is
         // stepped again.
         lock->OnLockClick();
         const std::string content = FrontBoxContent();
         run.client->StepFor(0.1);
         eng::Destroy(button);
         const std::string name = scene->SceneName();
         // An empty name is refused first because a search for an empty text succeeds in any
         // content.
         if (name.empty() || content.find(name) == std::string::npos)
             return "the lock box read \"" + content + "\" for the stage \"" + name + "\"";
         return {};
     }},
    {"EveryServiceTheShippedPathsReachIsInstalled", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         auto& services = Game::ClientServices::Current();
         // Pairs each service with the result of its lookup, all taken before the first is judged.
         // The four content and loading-log entries are asked for by name in the content services,
         // which hold them; the others are looked up by type. A new service that shipped code
         // depends on belongs in this list.
         const std::pair<const char*, bool> installed[] = {
             {"AccountView", services.Has<Game::AccountView>()},
             {"AccountProgress", services.Has<Game::AccountProgress>()},
             {"TeamFighters", services.Has<Game::TeamFighters>()},
             {"UiTextSource", services.Has<Game::UiTextSource>()},
             {"RequestLanguage", services.Has<Game::RequestLanguage>()},
             {"SceneLoadView", services.Has<Game::SceneLoadView>()},
             {"LoadingGameHold", services.Has<Game::LoadingGameHold>()},
             {"LobbyBarView", services.Has<Game::LobbyBarView>()},
             {"SystemSettingsPage", services.Has<Game::SystemSettingsPage>()},
             {"LoginReturn", services.Has<Game::LoginReturn>()},
             {"PlatformBridge", services.Has<Game::PlatformBridge>()},
             {"HeadlessConfirm", services.Has<Game::HeadlessConfirm>()},
             {"ItemWidgetLinks", services.Has<Game::ItemWidgetLinks>()},
             {"NetworkAccountLinks", services.Has<Game::NetworkAccountLinks>()},
             {"SessionErrorHandler", services.Has<Game::SessionErrorHandler>()},
             {"BackgroundMusic", services.Has<Game::BackgroundMusic>()},
             {"LobbyReturn", services.Has<Game::LobbyReturn>()},
             {"StageEntry", services.Has<Game::StageEntry>()},
             {"BattleItems", services.Has<Game::BattleItems>()},
             {"SceneActivityLookup", services.Has<Game::SceneActivityLookup>()},
             {"NewcomerStage", services.Has<Game::NewcomerStage>()},
             {"FirstSeenScreen", services.Has<Game::FirstSeenScreen>()},
             {"SceneLookup", services.Has<Game::SceneLookup>()},
             {"ItemDropPreview", services.Has<Game::ItemDropPreview>()},
             {"SpriteLoader", services.Has<Game::SpriteLoader>()},
             {"ItemGridBinding", services.Has<Game::ItemGridBinding>()},
             {"EquipmentScreens", services.Has<Game::EquipmentScreens>()},
             {"RuneScreens", services.Has<Game::RuneScreens>()},
             {"ShopScreens", services.Has<Game::ShopScreens>()},
             {"LobbyBarMoves", services.Has<Game::LobbyBarMoves>()},
             {"LobbyLinks", services.Has<Game::LobbyLinks>()},
             {"ScreenRouter", services.Has<Game::ScreenRouter>()},
             {"AdventureJump", services.Has<Game::AdventureJump>()},
             {"ItemAccountModel", services.Has<Game::ItemAccountModel>()},
             {"LoginBulletinView", services.Has<Game::LoginBulletinView>()},
             {"StartupLanguages", services.Has<Game::StartupLanguages>()},
             {"StaticDataLoading", services.Has<Game::StaticDataLoading>()},
             {"PatchSteps", services.Has<Game::PatchSteps>()},
             {"PatchDownloadClient", services.Has<Game::PatchDownloadClient>()},
             {"PatchDownloadScreens", services.Has<Game::PatchDownloadScreens>()},
             {"ContentMode", Game::ContentServices::Of(services).Has(Game::ContentMode::ServiceName)},
             {"ContentRuntime", Game::ContentServices::Of(services).Has(Game::ContentRuntime::ServiceName)},
             {"LoadingLogSwitches", Game::ContentServices::Of(services).Has(Game::LoadingLogSwitches::ServiceName)},
             {"LoadingLogView", Game::ContentServices::Of(services).Has(Game::LoadingLogView::ServiceName)},
             {"LoginDriver", services.Has<Game::LoginDriver>()},
             {"StartupRequests", services.Has<Game::StartupRequests>()},
             {"LoginControllers", services.Has<Game::LoginControllers>()},
             {"LoginAccount", services.Has<Game::LoginAccount>()},
             {"PostLoginRequests", services.Has<Game::PostLoginRequests>()},
             {"LoginPlatformStarts", services.Has<Game::LoginPlatformStarts>()},
             {"HeadIconPaths", services.Has<Game::HeadIconPaths>()},
             {"ItemInfoViews", services.Has<Game::ItemInfoViews>()},
             {"BannedWordCheck", services.Has<Game::BannedWordCheck>()},
             {"UiAssetSource", services.Has<Game::UiAssetSource>()},
             {"ClientObjectView", services.Has<Game::ClientObjectView>()},
             {"LocalSettingTargets", services.Has<Game::LocalSettingTargets>()},
             {"LoadingPictures", services.Has<Game::LoadingPictures>()},
             {"TypedNameFilter", services.Has<Game::TypedNameFilter>()},
             {"ChatScreenView", services.Has<Game::ChatScreenView>()},
             {"TeachingOverlayView", services.Has<Game::TeachingOverlayView>()},
             {"RoomWaitBoxes", services.Has<Game::RoomWaitBoxes>()},
         };
         std::string missing;
         // Goes through the whole list before it answers, so one run names all the services that
         // were not installed.
         for (const auto& [name, has] : installed)
             if (!has) missing += std::string(name) + " ";
         return missing.empty() ? std::string() : "not installed: " + missing;
     }},
    {"EveryScreenOtherFoldersOpenIsRegistered", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         // The router opens screens by key, so a folder can open a screen without including its
         // class. The price is that a forgotten registration does not fail to compile, which is
         // what this row looks for.
         const Game::ScreenRouter& router = Game::ClientServices::Current().Get<Game::ScreenRouter>();
         const std::string_view keys[] = {
             Game::RewardPopupScreen.name,
             Game::ItemSourceScreen.name,
             Game::ItemInfoScreen.name,
             Game::EquipInfoScreen.name,
             Game::RuneInfoScreen.name,
             Game::DropInfoScreen.name,
             Game::ItemSelectScreen.name,
             Game::ForgingScreen.name,
             Game::AdventureMapScreen.name,
             Game::AllStagesScreen.name,
             Game::PetHubScreen.name,
             Game::PetSelectScreen.name,
             Game::RoleScreen.name,
             Game::RoleListScreen.name,
             Game::KingFightScreen.name,
             Game::OneVsOneScreen.name,
             Game::WorldBossScreen.name,
             Game::ExpeditionScreen.name,
             Game::AbyssScreen.name,
             Game::CoRoomListScreen.name,
             Game::EventPanelScreen.name,
             Game::ActivityListScreen.name,
             Game::SummonShopScreen.name,
             Game::GuildScreen.name,
             Game::EquipSetHeadPicScreen.name,
             Game::NetRoomListScreen.name,
             Game::TowerScreen.name,
             Game::ActivityTowerScreen.name,
             Game::TeamScreen.name,
             Game::SummonTabScreen.name,
             Game::ActivityStoreScreen.name,
             Game::DropRatesScreen.name,
             Game::HeadFrameScreen.name,
             Game::AnnounceScreen.name,
             Game::PetRewardScreen.name,
             Game::DynamicStoreScreen.name,
             Game::GiftStoreScreen.name,
             Game::RoleRankingScreen.name,
             Game::TeamChoiceScreen.name,
             Game::GuildBossRewardsScreen.name,
             Game::GuildQuestRewardsScreen.name,
             Game::BuyEnergyScreen.name,
             Game::BuyBattlePointsScreen.name,
             Game::PlayerCardScreen.name,
             Game::LimitedTimeActivityScreen.name,
             Game::DayActivityPanelScreen.name,
             Game::FirstFailGameControlScreen.name,
             Game::SignInMonthPanelScreen.name,
             Game::MonthCardPanelScreen.name,
             Game::LuckyCatPanelScreen.name,
             Game::DoubleAddGoldPanelScreen.name,
             Game::AddGoldRewardPanel_AScreen.name,
             Game::AddGoldRewardPanel_BScreen.name,
             Game::AddGoldRewardPanel_CScreen.name,
             Game::AddGoldReward_StepPanelScreen.name,
             Game::AddGoldRankPanelScreen.name,
             Game::AddGoldContinuePanelScreen.name,
             Game::HolidayActivityScreen.name,
             Game::CarnivalScreen.name,
             Game::ActivitySevenDayRewardScreen.name,
             Game::FirstAddGoldScreen.name,
             Game::CompanyProductScreen.name,
             Game::SerialNumberScreen.name,
             Game::NetLobbyScreen.name,
             Game::AIPVPScreen.name,
             Game::BackpackScreen.name,
             Game::EnterSceneScreen.name,
             Game::RankingScreen.name,
             Game::FriendScreen.name,
             Game::CustomStoreADScreen.name,
             Game::StoreADScreen.name,
             Game::BattlePassScreen.name,
             Game::SevenDayRewardScreen.name,
             Game::LittleMaryScreen.name,
             Game::NewQuestScreen.name,
             Game::QuestScreen.name,
             Game::AdMobScreen.name,
             Game::AccountInfoScreen.name,
             Game::RoleRefreshScreen.name,
             Game::RuneScreen.name,
             Game::BindAccountScreen.name,
             Game::LogoutScreen.name,
             Game::ContractScreen.name,
             Game::PendrixCustomServiceScreen.name,
             Game::JapLawsScreen.name,
             Game::HeadPicScreen.name,
             Game::MailScreen.name,
             Game::ChatScreen.name,
             Game::ChatChannelScreen.name,
             Game::TeachingUIPanelScreen.name,
             Game::StoreScreen.name,
             Game::DebugInfoScreen.name,
             Game::PrintLogScreen.name,
             Game::GmCmdScreen.name,
             Game::ForgingHeadPicScreen.name,
             Game::FBInviteRewardScreen.name,
             Game::BonusGiftScreen.name,
             Game::NewAccountBonusGiftScreen.name,
             Game::DoubleAddGoldScreen.name,
             Game::AddGoldRewardScreen.name,
             Game::AddGoldRewardStepScreen.name,
             Game::CostGoldRewardScreen.name,
             Game::GrowthPlanScreen.name,
             Game::FennockLoginPanelScreen.name,
             Game::NalvexLoginPanelScreen.name,
             Game::PendrixLoginPanelScreen.name,
             Game::AccountInfoListPanelScreen.name,
             Game::AIPVPHUDScreen.name,
             Game::AIPVPResultPanelScreen.name,
             Game::PVENetMessageBoxScreen.name,
             Game::StoryEndGameUIControlScreen.name,
             Game::OpenBoxUIControlScreen.name,
             Game::EnterSceneGmToolScreen.name,
             Game::UnlimitedTowerRefreshScreen.name,
             Game::ForgingGemRemovedScreen.name,
             Game::OnlineRewardUIScreen.name,
             Game::FBSharePanelScreen.name,
             Game::QuestItemScreen.name,
         };
         // All keys without a registration are gathered, so a folder whose registration did not
         // run shows up as a group.
         std::string missing;
         for (std::string_view key : keys)
             if (!router.Registered(key)) missing += std::string(key) + " ";
         return missing.empty() ? std::string() : "not registered: " + missing;
     }},
    {"AScreenOfAnotherFolderOpensThroughTheRouterOverTheLobby", Variant::Returning,
     [](StartupRun& run) -> std::string {
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 30))
             return "the lobby's main screen did not come up";
         // The least a reward needs to be shown: the id of a table row and a count.
         auto gold = std::make_shared<Game::ItemData>();
         gold->_StaticID = "1";
         gold->Count = 10;
         int closed = 0;
         // The result tells whether the key was known, not whether the screen is up; that is
         // waited for separately below.
         if (!Game::OpenScreen(Game::RewardPopupScreen,
                               {.title = "Found", .items = {gold}, .onClose = [&closed] { ++closed; }}))
             return "the reward popup's key is not registered";
         if (!run.client->StepUntil([] { return Game::ExtraRewardUIControl::IsShow(); }, 10))
             return "the reward popup did not show";
         Game::ExtraRewardUIControl::HidePanel();
         // Read straight after the panel is hidden, with no frame in between, so the callback has
         // to run within HidePanel. A count is used because a second call would be as wrong as
         // none.
         if (closed != 1) return "the caller's callback ran " + std::to_string(closed) + " times on close";
         return {};
     }},
    // Each answer differs from the view's default, which a missing registration would leave.
    {"TheScreenViewsOfTheChatTheTutorialAndTheRoomBoxesReachTheirLiveScreens", Variant::Returning,
     [](StartupRun& run) -> std::string {
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 30))
             return "the lobby's main screen did not come up";
         auto& services = Game::ClientServices::Current();
         // The parts below are independent, so their failures are added up. Only a step without
         // which the rest cannot run returns early.
         std::string failures;

         // Shared with the screen's callback, which may still be called after an early return from
         // this row.
         auto shown = std::make_shared<int>(0);
         if (!Game::OpenScreen(Game::ChatScreen, {.onShown = [shown] { ++*shown; }}))
             return "the chat's key is not registered";
         if (!run.client->StepUntil([shown] { return *shown > 0; }, 10)) return "the chat did not show";
         Game::ChatPanel* chat = Game::ChatPanel::Live();
         auto& chatView = services.Get<Game::ChatScreenView>();
         // Waiting for "more than 0" lets a repeated callback through, so the exact count is
         // tested here.
         if (*shown != 1 || !chat) failures += "the chat's callback ran " + std::to_string(*shown) + " times; ";
         if (chat) {
             if (!chatView.Shown()) failures += "the chat view did not see the chat shown; ";
             // Sets a language on the live panel and reads it through the view, so an answer that
             // does not come from this panel shows up.
             chat->NowLanguage = Game::Languages::ENG;
             if (chatView.WorldLanguage() != Game::Languages::ENG)
                 failures += "the chat view answered another world language; ";
             // Sent to the chat that is already open: the key changes the channel of the live
             // panel. Guild and room are tried in turn, so a panel that happened to be on one of
             // them cannot pass both.
             Game::OpenScreen(Game::ChatChannelScreen, {.guild = true});
             if (chat->_NowChannel != Game::ChatManager::Channel::Guild)
                 failures += "the chat was not turned to the guild channel; ";
             Game::OpenScreen(Game::ChatChannelScreen, {.guild = false});
             if (chat->_NowChannel != Game::ChatManager::Channel::Room)
                 failures += "the chat was not turned to the room channel; ";
             chat->NowLanguage = Game::Languages::COMPLEX;
             // The call has to report that it hid something, and the panel has to be inactive
             // afterwards.
             if (!chatView.HideShown() || chat->gameObject().activeSelf())
                 failures += "the chat view did not hide the chat; ";
             // A second call finds nothing shown and so has to answer false; this separates a real
             // answer from one that is true each time.
             if (chatView.HideShown() || chatView.Shown()) failures += "the chat view still saw the chat shown; ";
         }

         // The checks that follow hang their objects under the top canvas; without one they cannot
         // run, so the failures so far are returned with the reason.
         Game::CanvasControl* top = Game::CanvasControl::TopCanva();
         if (!top) return failures + "no top canvas";
         // Builds the overlay by hand and does not start a tutorial. Being on the top canvas and
         // active, it is what the view should find.
         eng::GameObject* overlayObject = eng::ui::CreateUIObject("TeachingOverlayCheck", &top->gameObject());
         auto* overlay = overlayObject->AddComponent<Game::TeachingUIPanel>();
         eng::GameObject* dialog = eng::ui::CreateUIObject("PetDilaog", overlayObject);
         overlay->PetDilaog.Reset(dialog);
         auto& tutorial = services.Get<Game::TeachingOverlayView>();
         // The view must return this very object and not just any overlay, and its two yes-or-no
         // answers must agree with that.
         if (tutorial.Live() != overlayObject || !tutorial.Shown() || !tutorial.AnyActive())
             failures += "the tutorial view did not find the overlay; ";
         tutorial.HidePetDialog();
         if (dialog->activeSelf()) failures += "the tutorial view left the pet dialogue shown; ";
         // Destroyed before the next part, so that the tutorial view is not left with an overlay
         // that belongs to no tutorial.
         eng::Destroy(overlayObject);

         // The box is created and then entered in the canvas under its panel name, the two things
         // a normally opened box has and by which the service can reach it.
         auto* box = eng::ui::CreateUIObject("PVENetMessageBoxCheck", &top->gameObject())
                         ->AddComponent<Game::PVENetMessageBox>();
         top->AddPanel(Game::PVENetMessageBox::Name, box);
         if (!services.Get<Game::RoomWaitBoxes>().CancelShown()) failures += "the room boxes saw no box shown; ";
         // The cancel may need some frames to close the box, so the row waits for it to become
         // inactive before it judges.
         run.client->StepUntil([box] { return !box->gameObject().activeSelf(); }, 5);
         if (box->gameObject().activeSelf()) failures += "the room box stayed shown after its cancel; ";
         eng::Destroy(&box->gameObject());

         // Tries the link on an object that carries the summon show and then on one that does not:
         // it must answer true for the first and false for the second.
         eng::GameObject* showObject = eng::ui::CreateUIObject("SummonShowCheck");
         showObject->AddComponent<Game::OpenBoxUIControl>();
         auto& shops = services.Get<Game::ShopLinks>();
         if (!shops.CloseSummonShow(*showObject)) failures += "the shop links found no summon show; ";
         eng::GameObject* plain = eng::ui::CreateUIObject("PlainCheck");
         if (shops.CloseSummonShow(*plain)) failures += "the shop links took a plain object for a summon show; ";
         eng::Destroy(showObject);
         eng::Destroy(plain);
         return failures;
     }},
    {"AnEventPageOpensByKeyAndIsHiddenWhenTheHubDoesNotTakeIt", Variant::Returning,
     [](StartupRun& run) -> std::string {
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 30))
             return "the lobby's main screen did not come up";
         // Shared with the screen's callback. Each page handed over is stored, so the row can tell
         // none, one and several apart.
         auto handed = std::make_shared<std::vector<eng::GameObject*>>();
         // The callback plays the part of the hub and answers false, meaning that it does not take
         // the page. The opener then has to hide the page, as nobody else would.
         if (!Game::OpenScreen(Game::MonthCardPanelScreen, {.adopt = [handed](eng::GameObject& page) {
                                   handed->push_back(&page);
                                   return false;
                               }}))
             return "the month card page's key is not registered";
         if (!run.client->StepUntil([handed] { return !handed->empty(); }, 10))
             return "the month card page was not handed to the hub";
         // The wait ends at the first page, so a second one handed over by then is caught here.
         if (handed->size() != 1) return "the page was handed " + std::to_string(handed->size()) + " times";
         // Asks for the page's own component, which shows that the key leads to the month card
         // page.
         if (!handed->front()->GetComponent<Game::MonthCardPanel>()) return "the hub was handed another object";
         if (handed->front()->activeSelf()) return "a page the hub did not take stays shown";
         return {};
     }},
    // Each answer differs from the link's default, which a missing install would leave.
    {"OtherFoldersReachTheFeatureManagersThroughTheInstalledLinks", Variant::Returning,
     [](StartupRun&) -> std::string {
         Game::GameControl* control = Game::GameControl::Existing();
         if (!control || !control->AccountManager) return "no account model";
         Game::AccountManager& account = *control->AccountManager;
         auto& services = Game::ClientServices::Current();
         std::string failures;

         // The pattern of the checks here: put a fresh object into the manager, ask the link,
         // compare and put the old one back. The new pointer can be known to nobody else, so
         // equality proves that the link read this manager.
         auto boss = std::make_shared<Game::WorldBossData>();
         auto heldBoss = std::exchange(account.WorldBossManager->WorldBossData, boss);
         if (services.Get<Game::WorldBossLookup>().HeldBoss(account) != boss)
             failures += "the world boss lookup answered another boss; ";
         // The account's own data has to be back before the next part and the next row use it.
         account.WorldBossManager->WorldBossData = std::move(heldBoss);

         auto member = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
         auto heldMember = std::exchange(account.GuildActivityQuestManager->GuildActivityQuest_MemberInfo, member);
         const Game::GuildLinks::MemberQuests quests = services.Get<Game::GuildLinks>().HeldMemberQuests(account);
         // Two facts are needed: that the account has such a manager, and that what it holds is
         // the object just put there.
         if (!quests.managed || quests.held != member) failures += "the guild links answered other member quests; ";
         account.GuildActivityQuestManager->GuildActivityQuest_MemberInfo = std::move(heldMember);

         // Read once and used for both the gifts and the question, so that they fall on the same
         // day even when midnight passes during the row.
         const eng::DateTime now = Game::TimeHelper::NowTime();
         auto friends = std::make_shared<Game::NetGameFriendData>();
         // Gifts given 0, 0, 1 and 3 days ago: two of the four fall on today, so the expected
         // count is 2. The older ones show that the day is really compared.
         for (const double daysAgo : {0.0, 0.0, 1.0, 3.0}) {
             auto gameFriend = std::make_shared<Game::GameFriendData>();
             gameFriend->LastGift = now.AddDays(-daysAgo);
             friends->Friends.push_back(std::move(gameFriend));
         }
         // Only the first friend is given an account id, the one IsFriend is asked about below.
         friends->Friends.front()->Info = std::make_shared<Game::AccountSubInfo>();
         friends->Friends.front()->Info->AID = "200004";
         auto heldFriends = std::exchange(account.FriendManager->GameFriendData, friends);
         const int gifted = services.Get<Game::SocialLinks>().FriendsGiftedOn(account, Game::TimeHelper::GetDays(now));
         if (gifted != 2) failures += "the social links counted " + std::to_string(gifted) + " friends gifted today; ";
         // A held friend and then a stranger, whose id differs in the last digit: a link that
         // answers the same for both fails one of the two.
         if (!services.Get<Game::SocialLinks>().IsFriend(account, "200004"))
             failures += "the social links found a held friend no friend; ";
         if (services.Get<Game::SocialLinks>().IsFriend(account, "200005"))
             failures += "the social links took a stranger for a friend; ";
         account.FriendManager->GameFriendData = std::move(heldFriends);

         eng::GameObject* costObject = eng::ui::CreateUIObject("SceneCost");
         auto* cost = costObject->AddComponent<Game::SceneCostUIControl>();
         const auto scene = Game::SceneStaticData::S1_0_StaticData();
         // The view must accept the object, and the widget must then hold the very row it was
         // given. A null row counts as a failure, since two null pointers would compare equal.
         if (!services.Get<Game::SceneCostView>().Show(*costObject, scene) || !scene ||
             cost->SceneStaticData() != scene)
             failures += "the scene-cost view did not reach the widget; ";
         eng::Destroy(costObject);

         eng::GameObject* cell = eng::ui::CreateUIObject("ProductCell");
         auto* product = cell->AddComponent<Game::StoreProductItemControl>();
         int bought = 0;
         // No product is needed, as only the callback is of interest. The link has to recognise
         // the cell by its component.
         if (!services.Get<Game::ShopLinks>().SetProductCell(*cell, nullptr, [&bought] { ++bought; }))
             failures += "the shop links found no product cell; ";
         // Runs the stored callback as the end of a purchase would. The test for emptiness comes
         // first because calling an empty std::function throws.
         if (product->onBuyEnd) product->onBuyEnd();
         // The callback refers to a local of this row, so it is dropped before the cell is
         // destroyed and not left to the cell's own end.
         product->onBuyEnd = nullptr;
         eng::Destroy(cell);
         if (bought != 1)
             failures += "the product cell's purchase ran the caller's callback " + std::to_string(bought) + " times; ";

         // The log may already hold entries from the login, so the row remembers its length and
         // expects exactly one more.
         const auto reported = account.QuestManager->ProgressLog.size();
         // Uses different values for the two numbers, 3 and 1, so that a link which swapped them
         // would be noticed.
         services.Get<Game::QuestLinks>().Progress(account, Game::QuestKind::PetTouchHead, 3, 1);
         const auto& log = account.QuestManager->ProgressLog;
         if (log.size() != reported + 1 || log.back().type != static_cast<int>(Game::QuestKind::PetTouchHead) ||
             log.back().value != 3 || log.back().value2 != 1)
             failures += "the quest links did not reach the quest manager's progress; ";

         // The stock before the reward. The reward is not taken back afterwards, so the check
         // compares with this number and not with a fixed one.
         const int tickets = account.ItemManager->GetItemCount("65");
         // A new item entry with its own id and two pieces of item 65.
         auto ticket = std::make_shared<Game::ItemData>();
         ticket->_id = "links-reward-ticket";
         ticket->_StaticID = "65";
         ticket->Count = 2;
         Game::CreateItemResult reward;
         reward.Items = {ticket};
         Game::AccountModelLinks::Current().RewardReceived(account, reward);
         // Checks the sum: an account with 0 of the item must hold 2, one with 5 must hold 7.
         if (account.ItemManager->GetItemCount("65") != tickets + 2)
             failures += "the account model's links did not apply a reward to the item manager; ";

         eng::GameObject* roleCell = eng::ui::CreateUIObject("RoleCell");
         auto* roleSlot = roleCell->AddComponent<Game::RoleSettingItem>();
         // The role is null, as only the mode and the health share are checked. 0.25 has an exact
         // binary form, so comparing floats for equality is sound here.
         if (!services.Get<Game::RoleSlots>().ShowWithHP(*roleCell, nullptr, 0.25f) ||
             roleSlot->Mode != Game::RoleSettingMode::RoleWithHP_Expedition || roleSlot->Info.HPRate != 0.25f)
             failures += "the role slots did not reach the role cell; ";
         eng::Destroy(roleCell);
         return failures;
     }},
    {"TheTeamChoiceOpensByKeyAndTheStageEntryReadsAndHidesIt", Variant::Returning,
     [](StartupRun& run) -> std::string {
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 30))
             return "the lobby's main screen did not come up";
         // Shared with the screen, which may call back after this row.
         auto answers = std::make_shared<std::vector<bool>>();
         // The callback's argument tells whether the player confirmed the team. The row closes the
         // screen without confirming and so expects false.
         if (!Game::OpenScreen(Game::TeamChoiceScreen,
                               {.scene = Game::SceneStaticData::GetStaticData("1"),
                                .onDone = [answers](bool confirmed) { answers->push_back(confirmed); }}))
             return "the team choice's key is not registered";
         if (!run.client->StepUntil([] { return Game::EnterSceneUIControl::IsShow(); }, 10))
             return "the team screen did not show";
         auto& entry = Game::ClientServices::Current().Get<Game::StageEntry>();
         // An optional inside the shared pointer: no value means there has been no answer yet,
         // while an empty list is an answer, and one that is reported separately.
         auto roles = std::make_shared<std::optional<std::vector<std::string>>>();
         entry.ChosenTeamRoleIds([roles](std::vector<std::string> ids) { *roles = std::move(ids); });
         if (!run.client->StepUntil([roles] { return roles->has_value(); }, 10))
             return "the team screen's roles were not answered";
         const auto account = Game::GameControl::Existing()->AccountData();
         // An empty team would make the loop below pass without a single check.
         if (!account || (*roles)->empty()) return "the team screen's team held no role";
         // The first star reaches the optional, the second its list. Each id has to belong to the
         // logged-in account, so ids made up by the screen are noticed.
         for (const auto& id : **roles)
             if (!account->GetRoleDataByID(id)) return "the team holds role " + id + ", which the account does not own";
         entry.HideTeamScreen();
         // Hiding may take some frames, and the caller's answer is read only after it and after
         // the return to the main screen.
         if (!run.client->StepUntil([] { return !Game::EnterSceneUIControl::IsShow(); }, 10))
             return "the team screen stayed shown";
         // Back to the main screen, which the team screen's opening hid, for the rows after this one.
         Game::ClientServices::Current().Get<Game::LobbyLinks>().Home();
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 10))
             return "the lobby's main screen did not come back";
         // Compares the whole list: an empty one, a single true and two answers of false all fail.
         if (*answers != std::vector<bool>{false})
             return "hiding the screen answered the caller " + std::to_string(answers->size()) +
                    " times, not once with false";
         return {};
     }},
    {"TheStageKeeperSendsTheCoopRoomRequestsAndAPreparedEnd", Variant::Returning,
     [](StartupRun& run) -> std::string {
         if (!run.client->StepUntil([&run] { return run.client->App().Reached("home"); }, 30))
             return "the lobby's main screen did not come up";
         Game::AccountManager* account = Game::GameControl::HeldAccountManager();
         if (!account || !account->StageManager) return "no account model with a stage manager";
         auto& outcomes = Game::ClientServices::Current().Get<Game::StageOutcomes>();
         // Optionals, so that the wait can tell "no answer yet" from "answered with a failure".
         // The wait tests that there is a value, and the checks below read the value.
         struct Answers {
             std::optional<bool> listed, unknownRefused, ended;
         };
         auto answers = std::make_shared<Answers>();
         // A good answer has no error and does have a list; the list itself may be empty, as no
         // room has been opened.
         outcomes.QueryCoopRooms(
             *account, [answers](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Game::PVEBossInfoList> rooms) {
                 answers->listed = !error && rooms;
             });
         // A room that does not exist has to come back as an error. This shows that the server's
         // refusal gets through to the caller.
         outcomes.QueryCoopRoom(*account, "no-such-room",
                                [answers](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Game::PVEBossInfo>) {
                                    answers->unknownRefused = error != nullptr;
                                });
         // A request with little more than the scene set. The rest of the body, the statistics log
         // among it, is for the stage keeper to add.
         Game::EndGameRequest request;
         request.SceneData.SceneID = "1";
         // The callback notes only that an answer came, whatever it was: the row is about what was
         // sent and not about the server's verdict.
         if (!outcomes.RecordEnd(*account, nullptr, request,
                                 [answers](std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::SceneResultData>) {
                                     answers->ended = true;
                                 }))
             return "the prepared end was not sent";
         if (!run.client->StepUntil([answers] { return answers->listed && answers->unknownRefused && answers->ended; },
                                    10))
             return "not every request was answered";
         if (!*answers->listed) return "the room list came back without a list";
         if (!*answers->unknownRefused) return "an unknown room was answered as found";
         // Read from the stage manager and not from the server's list, which shows that the end
         // went through the manager's own record.
         const auto& end = account->StageManager->LastStageEnd();
         if (!end) return "the prepared end is not the stage manager's last end";
         // Parses without exceptions: a body that is not JSON gives a discarded value, which the
         // next line refuses because it is not an object.
         const auto body = nlohmann::json::parse(end->Body, nullptr, false);
         // The order of the tests matters: the key is looked up only once the body is known to be
         // an object that has it, as reading an absent key of a const object is not allowed.
         if (!body.is_object() || !body.contains("StageFightLog") ||
             body["StageFightLog"].value("SceneID", std::string()) != "1")
             return "the end went without the scene's statistics log: " + end->Body;
         return {};
     }},
    {"NoPathOfAFirstStartReachesAnUnsetService", Variant::FirstStart, NoUnsetServiceLogged},
    {"NoPathOfAReturningAccountReachesAnUnsetService", Variant::Returning, NoUnsetServiceLogged},
    // Logs out and in again: the last row of its boot.
    {"EveryManagerIsBuiltAndALogoutBuildsThemAnew", Variant::Returning,
     [](StartupRun& run) -> std::string {
         // The client object is fetched once and used across the logout; its account model is
         // replaced, so that one is read again each time.
         Game::GameControl* control = Game::GameControl::Existing();
         if (!control) return "no client object";
         if (auto failure = EveryManagerIsBuilt(*control); !failure.empty()) return "before the logout, " + failure;
         // Kept for its address alone, to recognise that the model has been replaced. It must not
         // be followed after the logout.
         const Game::AccountManager* before = control->AccountManager.get();
         Game::LogOutAccount();
         // Waits for a model that is there, is not the old one, has its account data and belongs
         // to a client that is ready. Without the comparison the wait could end at once on the old
         // model.
         const bool again = run.client->StepUntil(
             [&] {
                 Game::AccountManager* model = control->AccountManager.get();
                 return model && model != before && model->AccountData && control->GameReady;
             },
             60);
         if (!again) return "no new account model logged in after the logout";
         // The second pass shows that the new model was built in full and in order, and that the
         // client's getters do not still point into the old one.
         if (auto failure = EveryManagerIsBuilt(*control); !failure.empty()) return "after the logout, " + failure;
         return {};
     }},
    {"TheTableLoaderReadsTheClientsOwnRegistry", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         // Null here means that no other set of tables was put in place of the client's registry,
         // so the loader works from the registry counted below.
         if (Game::ContentServices::Current().Tables()) return "the content services hold other tables";
         const auto& tables = Game::StaticDataControl::StaticDataInfoMap();
         // An exact count: a table added to or taken out of the registry has to change this number
         // too.
         if (tables.size() != 113) return "the registry lists " + std::to_string(tables.size()) + " tables";
         return {};
     }},
    {"TheServerHearsTheLoginStepsAndThePermissionObjectIsMade", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         // Joins the data of all login-step reports, so the steps may be spread over several
         // requests in any order.
         std::string steps;
         for (const auto& request : run.client->Requests())
             if (request.route == "AccountHandler.LoginLog") steps += request.data + " ";
         // The two ends of the login are enough. The message repeats the steps that did arrive,
         // which shows how far the login got.
         for (const char* step : {"OpenApp", "Logined"})
             if (steps.find(step) == std::string::npos) return std::string("no login step ") + step + ": " + steps;
         if (!run.seen.permissionObject) return "no permission object";
         return {};
     }},
    {"HeadPicturesAndFramesComeFromTheirTables", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         auto& paths = Game::ClientServices::Current().Get<Game::HeadIconPaths>();
         const std::string pic = paths.HeadPic("2");
         // Compares the complete path from the table and not just that there is one, so a row of
         // the table read wrongly shows up.
         if (pic != "Icon/Head/C_002") return "head picture 2 is \"" + pic + "\"";
         // An empty frame id stands for an account that has chosen none, and has to give the first
         // frame and not an empty answer.
         if (paths.HeadFrame("") != std::optional<std::string>("Icon/HeadFrame/Frame_01")) return "no frame 1";
         return {};
     }},
    {"TheSceneTablesAreLoaded", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         // A row from each of the three tables: scenes, chapters and energy costs. The first that
         // is absent ends the row with its name.
         if (!Game::SceneStaticData::S1_0_StaticData()) return "no newcomer scene";
         if (!Game::SceneClassStaticData::GetStaticData("1")) return "no chapter 1";
         if (!Game::EnergyCostStaticData::GetStaticData(1, 1)) return "no energy cost";
         return {};
     }},
    {"TheDialogTableIsGroupedIntoShows", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         const auto open = Game::DialogStaticData::GetShowData("S_S1_1_Open");
         if (!open) return "no show S_S1_1_Open";
         // The table has one row for each line of dialogue, and rows of the same show are gathered
         // under its name. Six is the number for this show, so a lost or split group is noticed.
         if (open->DialogueDatas.size() != 6)
             return std::to_string(open->DialogueDatas.size()) + " rows of S_S1_1_Open";
         if (!Game::DialogStaticData::GetShowData("S_S1_1_Area")) return "no show S_S1_1_Area";
         return {};
     }},
    {"ThePetAttackTableIsLoaded", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         // The level 1 row stands for the whole table.
         return Game::PetAttackStaticData::GetStaticData(1) ? std::string() : "no pet attack row of level 1";
     }},
    {"TheFirstRunFindsEveryPackageItLoads", Variant::FirstStart,
     [](StartupRun& run) -> std::string {
         const std::string log = run.client->LogText();
         const auto at = log.find("cannot be opened");
         // No such line in the log is the good case; the rest only cuts out the line for the
         // message.
         if (at == std::string::npos) return {};
         // The last line break before the match, or none when the match is in the log's first
         // line.
         const auto begin = log.rfind('\n', at);
         // With line breaks at 10 and 50 this takes 40 characters from position 11, the line with
         // its closing break. Without an earlier break it starts at 0, and without a later one the
         // length is larger than the log, so substr stops at the end.
         return "logged: " + log.substr(begin == std::string::npos ? 0 : begin + 1, log.find('\n', at) - begin);
     }},
    {"PanelsComeFromThePackagedSet", Variant::Packaged,
     [](StartupRun& run) { return run.seen.packagedMarker ? std::string() : "the built-in terms panel showed"; }},
    {"RequestsUseThePackagedShortKeys", Variant::Packaged,
     [](StartupRun& run) -> std::string {
         // The first device report decides. Its body must carry the short key that EditPackagedSet
         // added, which shows that client and server both used the packaged table.
         for (const auto& request : run.client->Requests())
             if (request.route == "AccountHandler.DeviceInfo")
                 return request.sentData.find("\"dm\":") != std::string::npos
                            ? std::string()
                            : "the device went as " + request.sentData;
         // Reached only when no report was sent, so an absent request is not taken for a pass.
         return "no device report";
     }},
    {"APatchInstalledInTheSessionChangesItsTextsInThatSession", Variant::Patched,
     [](StartupRun& run) -> std::string {
         // The full history of the caption in this session: the built-in text first, then the
         // patched one, with nothing before, between or after.
         const std::vector<std::string> expected{kBuiltInText, kPatchedText};
         std::string seen;
         for (const auto& text : run.seen.patchedKeyTexts)
             seen += "\"" + text + "\" ";
         if (run.seen.patchedKeyTexts != expected) return "the caption read " + seen;
         // The lookup giving the new text is not enough: a box opened after the patch must have
         // shown it on a label.
         if (!run.seen.boxTexts.count(kPatchedText)) return "no box showed the patched caption";
         return {};
     }},
    {"APreloadBuildReadsThePackagedSetFromTheWebRoot", Variant::Preload,
     [](StartupRun& run) -> std::string {
         // Two sightings are needed: the version table alone would mean that the client looked for
         // packages and then read them from elsewhere.
         bool md5 = false;
         bool package = false;
         std::string asked;
         // Reads the web root's own record, so only what really came over the connection counts.
         for (const auto& request : run.webRoot->Requests()) {
             asked += request.method + " " + request.path + " ";
             md5 = md5 || request.path.ends_with("MD5.txt");
             package = package || request.path.ends_with(".assetbundle");
         }
         return md5 && package ? std::string() : "the web root was asked for " + asked;
     }},
    // Templates name the screens' components: each folder's screen registration, which its install calls, has
    // registered them by the time the lobby shows (a component of another folder's screen included).
    {"EveryFoldersScreenComponentsAreRegistered", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         // One or two components stand for each folder. Templates name components by text, so a
         // registration that did not run is found only when a template is built; the remarks tell
         // which folder has to register the name.
         const char* const components[] = {
             "LoginUIControl",         // account
             "ActivityUIControl",      // activities
             "FirstFailGameControl",   // activities, reopened by the stage's defeat screen
             "AIPVPRecordPanel",       // challenges
             "AIPVPHUD",               // challenges, the stored-team fight's battle template
             "ExpeditionSceneUI",      // challenges, embedded in the stage entry's team screen
             "EquipmentInfo",          // equipment
             "SignInMonthPanel",       // events
             "BattlePassUIControl",    // events, opened from the lobby
             "GuildPanel",             // guilds
             "ItemInfo_FullScreen",    // items
             "LobbyMainUIControl",     // lobby
             "DescriptionPanel",       // lobby
             "PetInfoUIControl",       // pets
             "EndGameFailUIControl",   // progression
             "AdventureListUIControl", // progression
             "TeachingUIControl",      // quests
             "RoleSettingUIControl",   // roles, embedded in the stage entry's team screen
             "RuneInfoUI",             // runes
             "TreasureBoxPanel",       // shops
             "StoreUIControl",         // shops
         };
         std::string missing;
         // Goes through the whole list, so the failure shows whether one component or a whole
         // folder is concerned.
         for (const char* name : components)
             if (!eng::ComponentRegistry::Instance().Find(name)) missing += std::string(name) + " ";
         return missing.empty() ? std::string() : "not registered: " + missing;
     }},
    {"TheBannedWordsAndTheGuildActivityQuestsAreRead", Variant::FirstStart,
     [](StartupRun&) -> std::string {
         if (Game::FilterStaticData::FilterStringList().empty()) return "no banned words";
         // Each letter of the banned word is replaced by a star and the rest is kept: "idiot" has
         // five letters, so five stars follow "you ".
         if (Game::FilterStaticData::FilterChange("you idiot") != "you *****") return "a banned word is not masked";
         if (!Game::GuildActivityQuestStaticData::GetStaticData("1")) return "no guild activity quest 1";
         return {};
     }},
};

// GoogleTest finds this function by the type of its argument and prints the row's name in its
// messages. Without it the parameter would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Holds no state of its own: GoogleTest makes a new object for each row, so the shared run lives
// in the namespace variables above.
class StartupTest : public ::testing::TestWithParam<Row> {
protected:
    // Ends the last client while the test program is still whole, and does not leave it to the
    // destruction of static objects, whose order across source files is not fixed. If the suite
    // runs again, RunOf finds no run and boots anew.
    static void TearDownTestSuite() { current.reset(); }
};

} // namespace

TEST_P(StartupTest, ThePlayerAndTheServerSeeIt) {
    const Row& row = GetParam();
    // May take long, as it boots a client when the variant changes; time spent here belongs to the
    // row that happens to come first.
    StartupRun& run = RunOf(row.variant);
    // Stops the row before its check, because the checks use the engine and the account of a
    // client that has started. The log is added as the only trace of why it did not.
    ASSERT_TRUE(run.reachedLobby) << run.client->LogText();
    // The check returns its finding and does not use assertions itself, so helper functions can be
    // shared and the text can be built up from parts.
    const std::string failure = row.check(run);
    EXPECT_TRUE(failure.empty()) << failure;
}

// The name function replaces the default numbers by the rows' names, so a filter that ends in a
// row's name picks that row and keeps doing so when rows are moved.
INSTANTIATE_TEST_SUITE_P(Shipped, StartupTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& param) { return std::string(param.param.name); });

} // namespace app_test
