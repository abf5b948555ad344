/*
 * Holds the logged-in player's root model: it builds the feature managers, sends the account
 * requests and applies their replies to the held AccountData. The constructor builds managers from
 * registered factories in the order of one macro list, and the destructor drops them in reverse.
 * Requests go out through Request, whose alive token discards replies once the model is gone, so
 * reply callbacks may use `this`. A login reply replaces AccountData, and AccountModelLinks then
 * passes the change on to the features; the money, gold, energy and exp methods report through the
 * same links. Several methods use AccountData->Info unchecked, relying on replacements being
 * non-null.
 */
#include "account/model/AccountManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/DBInfoContainer.h"
#include "account/data/DataAnalysis.h"
#include "account/data/DeviceInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/data/LoginBulletinData.h"
#include "account/data/LoginInfo.h"
#include "account/data/NetDeviceInfo.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountModelLinks.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/ActivityStaticDataList.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "content/DataTable.h"
#include "content/GamePatchList.h"
#include "content/PublicVariableStaticData.h"
#include "core/MiscSetting.h"
#include "core/RunState.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "devtools/data/TestPlayerData.h"
#include "devtools/data/TestPlayerDataEditor.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/math/Mathf.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/RecoverItemData.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/TeachingData.h"
#include "social/data/PlayerCard.h"

namespace Game {

using Json = nlohmann::ordered_json;

namespace {

// The address comes with the run's login bulletin: a new run (RunState) starts without one.
[[maybe_unused]] const bool kCustomerServiceEndsWithTheRun =
    RunState::AtNewRun(&AccountManager::CustomerServiceURL, [] { AccountManager::CustomerServiceURL.clear(); });

// Kept as a 64-bit value so that sums can be compared with the cap before they are narrowed to
// int.
constexpr std::int64_t kMaxCurrency = AccountInfo::MaxCurrency;

// Takes a 64-bit sum so that the addition at the caller cannot overflow before the range check. A
// sum of -150 becomes 0, and one above kMaxCurrency becomes kMaxCurrency.
int ClampCurrency(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxCurrency));
}

// The server's activity overrides: a list {"Datas": [rows]}, or an object of rows keyed by activity id.
std::vector<std::shared_ptr<ActivityStaticData>> ServerActivityRows(const Json& value) {
    // "Datas" selects the list form only when it is an array. With any other type under that name,
    // the value is read as an object of rows keyed by id.
    if (auto datas = value.find("Datas"); datas != value.end() && datas->is_array()) {
        auto list = JsonSerializer::Deserialize<ActivityStaticDataList>(value);
        if (!list) eng::log::Warning("AccountHandler.Login: the activity overrides do not map");
        // A list that does not map yields no rows at all, whereas the keyed form below loses only
        // the rows that fail.
        return list ? std::move(list->Datas) : std::vector<std::shared_ptr<ActivityStaticData>>{};
    }
    std::vector<std::shared_ptr<ActivityStaticData>> rows;
    for (const auto& [id, row] : value.items()) {
        auto mapped = JsonSerializer::Deserialize<ActivityStaticData>(row);
        // One row that does not map is skipped, so the remaining overrides still apply.
        if (!mapped) continue;
        // The object key is only a fallback: under key "a1", a row without an ID gets "a1", while
        // a row that carries its own ID keeps it.
        if (mapped->ID.empty()) mapped->ID = id;
        rows.push_back(std::move(mapped));
    }
    return rows;
}

} // namespace

// Gives a loose reply member as text whatever its JSON type. A missing or null member gives an
// empty string, a string comes back without its quotes, and anything else comes back as its JSON
// text, so the number 12 gives "12".
std::string AccountManager::ReplyText(const JsonReply& data, const char* key) {
    const auto value = data.Member(key);
    if (!value || value->is_null()) return {};
    if (value->is_string()) return value->get<std::string>();
    return value->dump();
}

// These names are sent to the server by LoginProcessRecord and are matched by GetGetStepIndex, so
// a changed spelling affects both.
const char* AccountKeys::LoginStepName(LoginStep step) {
    switch (step) {
    case LoginStep::OpenApp:
        return "OpenApp";
    case LoginStep::PlayCG:
        return "PlayCG";
    case LoginStep::HotPatch:
        return "HotPatch";
    case LoginStep::Logined:
        return "Logined";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer; it
    // is reported as OpenApp.
    return "OpenApp";
}

// Returns the enumerator's own integer value, not its position in the list below. The match is
// exact and case-sensitive, and since the four names differ, the order tried does not change the
// result.
int AccountKeys::GetGetStepIndex(const std::string& stepName) {
    for (LoginStep step : {LoginStep::HotPatch, LoginStep::OpenApp, LoginStep::PlayCG, LoginStep::Logined})
        if (stepName == LoginStepName(step)) return static_cast<int>(step);
    return -1;
}

// Lists the type names of GC_ACCOUNT_MANAGERS in build order, whether or not a manager was built.
// BuiltOrder, by contrast, holds only those whose factory gave an object at construction.
const std::vector<const char*>& AccountManager::ManagerOrder() {
#define GC_ACCOUNT_MANAGER_NAME(member, type, getter) #type,
    static const std::vector<const char*> order{GC_ACCOUNT_MANAGERS(GC_ACCOUNT_MANAGER_NAME)};
#undef GC_ACCOUNT_MANAGER_NAME
    return order;
}

namespace {

// The switches read the switch text of the root's account data, none before the account has arrived. The switch
// manager lives below the account model, which therefore registers it itself.
void RegisterOwnManagers() {
    // The static's initializer runs once per process, so building a second AccountManager does not
    // register the factory again.
    static const bool registered = [] {
        ManagerRegistry::Register<VersionControlManager>([](AccountManager& root) {
            // The text is read from the root on each call instead of being copied here, so a later
            // login's AccountData is picked up. Capturing the root by reference holds because the
            // root owns the manager and drops it in its own destructor.
            return std::make_unique<VersionControlManager>([&root]() -> std::optional<std::string> {
                if (!root.AccountData) return std::nullopt;
                return root.AccountData->VersionControlInfo;
            });
        });
        return true;
    }();
    (void)registered;
}

} // namespace

// The HTTP manager and the alive token are set up before the body runs, so they exist when the
// factories receive this object. The factories see a root that is still being built: managers
// later in the list are not there yet, and AccountData has not arrived.
AccountManager::AccountManager()
    : HttpManager(std::make_unique<Game::HttpManager>(this)), alive_(std::make_shared<bool>(true)) {
    // Must come before the builds below, because Build finds only factories that are already
    // registered.
    RegisterOwnManagers();
#define GC_ACCOUNT_MANAGER_BUILD(member, type, getter)                                                                 \
    member.ptr_ = static_cast<Game::type*>(Build(ManagerRegistry::KeyOf<Game::type>(), #type));                        \
    if (member.ptr_) BuiltOrder.push_back(#type);
    // Each list entry expands to a Build call and a cast back from void*. The cast is right only
    // if the factory under a type's key hands over the address of exactly that type. A manager
    // that could not be built leaves its member null and is left out of BuiltOrder.
    GC_ACCOUNT_MANAGERS(GC_ACCOUNT_MANAGER_BUILD)
#undef GC_ACCOUNT_MANAGER_BUILD
}

// The token is cleared first, so a reply that arrives while the managers are being torn down is
// dropped by Request. Managers are popped one at a time because a vector does not promise to
// destroy its elements from back to front.
AccountManager::~AccountManager() {
    *alive_ = false;
    // Managers go in the reverse of their build order, as members would.
    while (!built_.empty())
        built_.pop_back();
}

// Runs the factory registered under the key and keeps the result in built_, which owns it. The
// returned address is borrowed and ends when that entry is removed. Returns null when there is no
// factory or when the factory gives nothing.
void* AccountManager::Build(const void* key, const char* name) {
    const auto* factory = ManagerRegistry::Find(key);
    if (!factory) {
        // Shared by every AccountManager in the process, so a missing factory is logged once per
        // key and not again each time the model is rebuilt.
        static std::vector<const void*> reported;
        if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
            reported.push_back(key);
            eng::log::Error("AccountManager: no folder registered the manager {}; it stays none", name);
        }
        return nullptr;
    }
    ManagerRegistry::Owned owned = (*factory)(*this);
    void* address = owned.get();
    // The address is taken before the move because `owned` is empty afterwards. A null result is
    // not stored, so the entries in built_ always hold an object.
    if (address) built_.push_back({key, std::move(owned)});
    return address;
}

// Returns the first entry with the key, which is why LoginBulletin removes the old key manager
// before it builds the new one.
void* AccountManager::FindBuilt(const void* key) const {
    for (const auto& manager : built_)
        if (manager.key == key) return manager.owned.get();
    return nullptr;
}

// The common way out for the requests here. The callback is wrapped with a weak reference to the
// alive token, which is what allows the other methods to capture `this` in their reply handlers.
// An empty callback is accepted, for sends whose reply does not matter.
void AccountManager::Request(const std::string& route, Json data, WWWCallback callback) {
    std::weak_ptr<bool> alive = alive_;
    HttpManager->Request(
        route, std::move(data),
        [alive, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            // Both tests are needed: the lock fails once the model is destroyed, while a false
            // value covers the time its destructor is still running and the token still exists.
            auto token = alive.lock();
            if (!token || !*token) return; // the account model was dropped meanwhile
            if (callback) callback(std::move(error), std::move(reply));
        });
}

const eng::reflect::RecordDesc& AccountManager::AcknowledgementType() {
    return eng::reflect::RecordOf<EmptyReply>();
}

// Sends a record described only by its reflection data and maps the reply the same way. The
// request is serialized before this returns, so the pointer need only be valid during the call.
// `replyType` is captured by reference and must live until the reply arrives.
void AccountManager::SendRecord(const std::string& route, const eng::reflect::RecordDesc& requestType,
                                const void* request, const eng::reflect::RecordDesc& replyType,
                                std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<void>)> done,
                                std::function<void()> unmapped) {
    Json body = JsonSerializer::SerializeToJson(JsonSerializer::RecordRef(requestType, request));
    // A request that does not serialize to an object, such as one that gives null, is sent as an
    // empty object.
    if (!body.is_object()) body = Json::object();
    Request(route, std::move(body),
            [route, &replyType, done = std::move(done),
             unmapped = std::move(unmapped)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
                if (error || !reply || reply->IsNull()) {
                    if (!done) return;
                    // An absent or null reply without an error is given one here, so `done`
                    // receives either an error or a record and never two nulls.
                    if (!error) error = std::make_shared<WWWError>(WWWError::WWW_ERROR, "an empty reply");
                    done(std::move(error), nullptr);
                    return;
                }
                std::shared_ptr<void> record = reply->Deserialize(replyType);
                if (!record) {
                    eng::log::Warning("{}: the reply is not a {}", route, replyType.Name());
                    // When `unmapped` is given it replaces `done` for this case, so a caller that
                    // supplies both gets exactly one of them called.
                    if (unmapped) {
                        unmapped();
                        return;
                    }
                    if (done) done(std::make_shared<WWWError>(WWWError::WWW_ERROR, "the reply does not map"), nullptr);
                    return;
                }
                if (done) done(nullptr, std::move(record));
            });
}

// ---- login ----

Json AccountManager::CreateLoginBody(LoginInfo& inInfo) const {
    inInfo.Version = Version;
    Json body = JsonSerializer::SerializeToJson(inInfo);
    if (!body.is_object()) body = Json::object();
    // The flag is sent only when no account is held; a refresh login goes out without it.
    if (!AccountData) body[IsGetNewSessionKey] = 1;
    return body;
}

void AccountManager::Login(LoginInfo inInfo, LoginCallback inCallback) {
    Login(CreateLoginBody(inInfo), std::move(inCallback));
}

void AccountManager::Login(Json inBody, LoginCallback inCallback) {
    // The key assignment below throws on a body that is, for example, an array or a string, so
    // such a body is replaced by an empty object first.
    if (!inBody.is_object()) inBody = Json::object();
    inBody[PlatformKey] = AndroidKey;
    Request("AccountHandler.Login", std::move(inBody),
            [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> data) {
                OnLoginReply(std::move(error), std::move(data), callback);
            });
}

void AccountManager::OnLoginReply(std::shared_ptr<WWWError> inError, std::shared_ptr<JsonReply> inData,
                                  const LoginCallback& inCallback) {
    if (inError || !inData || !inData->IsObject()) {
        if (!inError && inData) eng::log::Warning("AccountHandler.Login: the reply is not an object");
        if (inCallback) inCallback(std::move(inError), nullptr);
        return;
    }
    // The account record is mapped straight from the parsed reply; the few loose members are read one by one.
    const JsonReply& body = *inData;
    // A reply with an account list goes to the caller and changes nothing here; the held account,
    // its items and the command parameters stay as they were.
    if (body.Contains(AccountInfoListKey)) {
        auto list = JsonSerializer::Deserialize<AccountInfoList>(body);
        if (!list) eng::log::Warning("AccountHandler.Login: the account list does not map");
        if (inCallback) inCallback(nullptr, std::move(list));
        return;
    }
    // The type is qualified because inside this class the plain name AccountData means the held
    // member.
    auto account = JsonSerializer::Deserialize<Game::AccountData>(body);
    // The held record is replaced only when the new one has an Info, since ProcessItems, AddMoney
    // and others use Info without checking it.
    if (!account || !account->Info) {
        eng::log::Error("AccountHandler.Login: the reply is not an account record; the held account stays");
        if (inCallback) inCallback(std::make_shared<WWWError>(WWWError::WWW_ERROR, "bad login reply"), nullptr);
        return;
    }
    // Local tutorial progress survives a refresh login.
    if (AccountData && AccountData->TeachingData && !AccountData->TeachingData->Progress.empty())
        account->TeachingData = AccountData->TeachingData;
    // Comes after the tutorial progress is carried over, as this drops the model's hold on the old
    // record. ProcessItems works on the held record, so it has to follow.
    AccountData = std::move(account);
    ProcessItems();

    // Set from the new record before LoginApplied starts the follow-up queries, so the parameters
    // already hold the new account's ids by then.
    HttpManager->CommandParameter()[IDKey] = AccountData->Info->ID();
    HttpManager->CommandParameter()[DBIDKey] = AccountData->Info->DBID;

    if (body.Contains(CUIDKeyName)) {
        // Kept both on the manager and in the summary. A reply without this member leaves the
        // manager's CUID as it was.
        CUID = ReplyText(body, CUIDKeyName);
        AccountData->Info->CUID = CUID;
    }
    if (body.Contains(UtcOffsetKey)) TimeHelper::ApplyUtcOffsetText(ReplyText(body, UtcOffsetKey));
    if (const auto it = body.Member(ActivityStaticData::ServerActivityKey); it && it->is_object())
        ActivityStaticData::MergeServerActivity(ServerActivityRows(*it));
    // The members that belong to feature managers, then the follow-up queries.
    AccountModelLinks::Current().LoginApplied(*this, body);

    // The callback comes last, so it sees the new account with its items, time offset and activity
    // overrides already applied. Two nulls here mean that the account was taken over and there is
    // no list to choose from.
    if (inCallback) inCallback(nullptr, nullptr);
}

// Prepares a freshly received item list: new marks are cleared, unusable entries are removed, the
// bag is counted, and the links are told. With five items, of which one has no static row, one is
// worn and one does not count for the bag, four remain and BagItemCount is 2.
void AccountManager::ProcessItems() {
    if (!AccountData) return;
    auto& items = AccountData->Items;
    for (const auto& item : items)
        if (item) item->IsNew = false;
    // Removes null entries and items without a static row. The count below dereferences both
    // without a check, so it must come after this.
    std::erase_if(items, [](const std::shared_ptr<ItemData>& item) { return !item || !item->ItemStaticData(); });
    int bag = 0;
    // Items worn by a role take no bag space, so only those with an empty EquipRoleID are counted.
    for (const auto& item : items)
        if (item->ItemStaticData()->IsCountBag && item->EquipRoleID.empty()) ++bag;
    AccountData->Info->BagItemCount = bag;
    AccountModelLinks::Current().ItemsReplaced(*this, items);
}

// Swaps in a new summary and ignores null, which keeps the held Info non-null. A summary without
// bindings takes over the held ones; this writes into the record passed in, which becomes the held
// one.
void AccountManager::ReplaceAccountInfo(std::shared_ptr<AccountInfo> inInfo) {
    if (!AccountData || !inInfo) return;
    if (!inInfo->SocialInfo && AccountData->Info) inInfo->SocialInfo = AccountData->Info->SocialInfo;
    AccountData->Info = std::move(inInfo);
}

// ---- local rules ----

void AccountManager::AddMoney(int amount) {
    if (!AccountData) return;
    auto& info = *AccountData->Info;
    // Widened before adding so that the sum cannot overflow. With Money at 100, an amount of -250
    // gives -150, which is stored as 0.
    info.Money = ClampCurrency(static_cast<std::int64_t>(info.Money) + amount);
    // Reports the amount asked for, not the change made: in a case where 100 falls to 0 for an
    // amount of -250, the listeners still get -250.
    AccountModelLinks::Current().CurrencyChanged(*this, AccountModelLinks::Currency::Money, amount);
}

void AccountManager::AddGold(int amount) {
    if (!AccountData) return;
    auto& info = *AccountData->Info;
    info.SetGold(info.Gold() + amount);
    // The excess is taken from FreeGold, and RealGold is cut only when it exceeds the cap by
    // itself. If the cap were 1000, a RealGold of 700 would leave a FreeGold of 300, while a
    // RealGold of 1200 would end as 1000 with no FreeGold.
    if (info.Gold() > kMaxCurrency) {
        const std::int64_t free = kMaxCurrency - info.RealGold;
        if (free < 0) {
            info.FreeGold = 0;
            info.RealGold = static_cast<int>(kMaxCurrency);
        } else {
            info.FreeGold = static_cast<int>(free);
        }
    }
    AccountModelLinks::Current().CurrencyChanged(*this, AccountModelLinks::Currency::Gold, amount);
}

void AccountManager::AddEnergy(int amount) {
    if (!AccountData) return;
    AccountData->Info->AddEnergy(amount);
    AccountModelLinks::Current().CurrencyChanged(*this, AccountModelLinks::Currency::Energy, amount);
}

void AccountManager::AddExp(int amount, const std::string& versionInfo) {
    if (!AccountData) return;
    // A false result ends the method: the level-up notice and the battle point refill below happen
    // only when AddExp returns true.
    if (!AccountData->Info->AddExp(amount, versionInfo)) return;
    AccountModelLinks::Current().LevelRose(*this);
    ResetBP();
}

// Limits the count only to the int range and not to BPMax, so added points may exceed the normal
// maximum. Does nothing when the links supply no battle points.
void AccountManager::AddBP(int amount) {
    const auto points = AccountModelLinks::Current().BattlePoints(*this);
    if (!points) return;
    const std::int64_t sum = static_cast<std::int64_t>(points->Count) + amount;
    points->Count = eng::Mathf::ClampToInt(sum);
}

void AccountManager::ResetBP() {
    const auto points = AccountModelLinks::Current().BattlePoints(*this);
    if (!points) return;
    const int max = PublicVariableStaticData::BPMax();
    // Only ever raises the count. With a maximum of 100, a count of 40 becomes 100, while 130
    // stays 130, so points gained above the maximum are not lost on a level-up.
    if (points->Count < max) points->Count = max;
}

void AccountManager::AddBattlePass(int amount) {
    const auto pass = AccountModelLinks::Current().BattlePass(*this);
    if (!pass) return;
    // Added in 64 bits and then clamped, so a large amount stops at the int limit instead of
    // wrapping around.
    const std::int64_t sum = static_cast<std::int64_t>(pass->Value) + amount;
    pass->Value = eng::Mathf::ClampToInt(sum);
}

std::string AccountManager::AccountFileName() {
    return eng::Folders::PersistentData() + "/" + SaveFileName;
}

bool AccountManager::IsAccountFileExit() {
    return eng::FileUtil::Exists(AccountFileName());
}

// ---- account requests ----

std::shared_ptr<LoginBulletinData> AccountManager::ReadLoginBulletin(const std::shared_ptr<WWWError>& inError,
                                                                     const std::shared_ptr<Json>& inData) {
    // Gives null for a failed request, an absent reply and an unmappable reply alike; the log
    // entry is what tells the first and last apart.
    if (inError) {
        eng::log::Warning("LoginBulletin error: {}", inError->ToString());
        return nullptr;
    }
    if (!inData) return nullptr;
    auto data = JsonSerializer::Deserialize<LoginBulletinData>(*inData);
    if (!data) eng::log::Warning("LoginBulletin: the reply is not a bulletin record");
    return data;
}

void AccountManager::LoginBulletin(std::function<void(std::shared_ptr<LoginBulletinData>)> inCallback) {
    // A new key manager for each bulletin, as the account model's other managers are built: from its registration.
    const void* key = ManagerRegistry::KeyOf<Game::SdkKeyManager>();
    // The old entry goes first because FindBuilt returns the first match for a key. Pointers to
    // the previous key manager end here. The new one is added at the back of built_, so the
    // destructor drops it before the managers built at construction.
    std::erase_if(built_, [key](const BuiltManager& manager) { return manager.key == key; });
    SdkKeyManager.ptr_ = static_cast<Game::SdkKeyManager*>(Build(key, "SdkKeyManager"));
    Request("AccountHandler.LoginBulletin", Json::object(),
            [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                auto bulletin = ReadLoginBulletin(error, data);
                if (callback) callback(std::move(bulletin));
            });
}

// The type is written as Game::GamePatchList because the method's own name hides it inside the
// class. The callback gets null for an error, an absent reply or one that does not map.
void AccountManager::GamePatchList(std::function<void(std::shared_ptr<Game::GamePatchList>)> inCallback) {
    Request("ServerSettingsHandler.GamePatchList", Json{{PlatformKey, AndroidKey}},
            [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                std::shared_ptr<Game::GamePatchList> list;
                if (!error && data) list = JsonSerializer::Deserialize<Game::GamePatchList>(*data);
                if (callback) callback(std::move(list));
            });
}

void AccountManager::GetDBList(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<DBInfoContainer>)> inCallback) {
    Request("AccountHandler.GetDBList", Json::object(),
            [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                if (!callback) return;
                if (error) return callback(std::move(error), nullptr);
                // A null list without an error is possible, when the reply is absent or does not
                // map, so the caller must check both arguments.
                auto list = data ? JsonSerializer::Deserialize<DBInfoContainer>(*data) : nullptr;
                callback(nullptr, std::move(list));
            });
}

// Identifies the player by device and not by account, so steps can be reported before any login.
void AccountManager::LoginProcessRecord(LoginStep inStep, std::function<void()> inCallback) {
    Json data = {{DeviceIDKey, eng::device::Services::Get().device().Info().uniqueId},
                 {LoginStepKey, LoginStepName(inStep)}};
    Request("AccountHandler.LoginLog", std::move(data),
            [callback = std::move(inCallback)](std::shared_ptr<WWWError>, std::shared_ptr<Json>) {
                // Runs whether or not the report succeeded, so a failed log request does not hold
                // up the step that follows.
                if (callback) callback();
            });
}

void AccountManager::SendDeviceInfo() {
    Json body = JsonSerializer::SerializeToJson(DeviceInfo::CreateNetDeviceInfo());
    if (!body.is_object()) body = Json::object();
    // An empty id is sent when no account is held yet.
    body[IDKey] = AccountData ? AccountData->ID() : std::string();
    body[PlatformKey] = AndroidKey;
    Request("AccountHandler.DeviceInfo", std::move(body), {});
}

void AccountManager::SendDataAnalysis() {
    // Returning before ElapsedTime is touched means the time is not lost: the next report that
    // does go out includes it.
    if (!GameControl::Existing()) return;
    auto& record = DataAnalysis::Instance();
    const int now = static_cast<int>(std::trunc(GameTime));
    // Reports the whole seconds since the previous report. With ElapsedTime at 120 and GameTime at
    // 185.7, `now` is 185 and 65 is sent; a next report at 200.2 sends 15, so the dropped fraction
    // is counted later.
    record.AddPlayTime = now - ElapsedTime;
    ElapsedTime = now;
    Json body = JsonSerializer::SerializeToJson(record);
    if (!body.is_object()) body = Json::object();
    body[IDKey] = AccountData ? AccountData->ID() : std::string();
    Request("AccountHandler.DataAnalysis", std::move(body), {});
    // Cleared only after the record has been serialized, otherwise the body would carry empty
    // counts. It does not wait for the reply.
    record.QuestUICount.Clear();
}

void AccountManager::GetCNVrid() {
    Request("AccountHandler.GetCNVrid", Json{{IDKey, AccountData ? AccountData->ID() : std::string()}}, {});
}

namespace {

// The held bindings record, made when the summary has none.
SocialInfo* Bindings(AccountData* account) {
    if (!account || !account->Info) return nullptr;
    if (!account->Info->SocialInfo) account->Info->SocialInfo = std::make_shared<SocialInfo>();
    // A borrowed pointer, valid until the summary or its bindings are replaced, so the callers use
    // it at once and do not keep it.
    return account->Info->SocialInfo.get();
}

} // namespace

// The id is written to the held bindings only after the server reports no error. The account is
// looked up when the reply arrives, so a record replaced in the meantime gets the id, and with no
// account held nothing is written.
void AccountManager::BindGoogleID(const std::string& inId, ErrorCallback inCallback) {
    Request("AccountHandler.BindGoogleID", Json{{IDKey, AccountData ? AccountData->ID() : ""}, {GoogleIDKey, inId}},
            [this, inId, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json>) {
                if (!error)
                    if (auto* social = Bindings(AccountData.get())) social->GoogleID = inId;
                if (callback) callback(std::move(error));
            });
}

// Works like BindGoogleID, but the callback learns only whether the request succeeded.
void AccountManager::BindAppleID(const std::string& inId, std::function<void(bool)> inCallback) {
    Request("AccountHandler.BindAppleID", Json{{IDKey, AccountData ? AccountData->ID() : ""}, {AppleIDKey, inId}},
            [this, inId, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json>) {
                if (!error)
                    if (auto* social = Bindings(AccountData.get())) social->AppleID = inId;
                if (callback) callback(!error);
            });
}

// Sends the binding as a LoginInfo record. The reply is an account list: exactly one entry becomes
// the held summary, while several leave the held account alone and are handed to the callback.
void AccountManager::BindFBID(const std::string& inFBID, const std::string& inFBName, LoginCallback inCallback) {
    LoginInfo info;
    info.AID = AccountData ? AccountData->ID() : std::string();
    info.FBID = inFBID;
    info.FBName = inFBName;
    Json body = JsonSerializer::SerializeToJson(info);
    Request("AccountHandler.BindFBID", body.is_object() ? std::move(body) : Json::object(),
            [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                if (error) {
                    if (callback) callback(std::move(error), nullptr);
                    return;
                }
                auto list = data ? JsonSerializer::Deserialize<AccountInfoList>(*data) : nullptr;
                // The null check on the entry keeps the rule that a held account has an Info. The
                // summary is shared with the list passed to the callback, so a change through one
                // is seen through the other.
                if (list && list->Accounts.size() == 1 && list->Accounts[0] && AccountData)
                    AccountData->Info = list->Accounts[0];
                if (callback) callback(nullptr, std::move(list));
            });
}

void AccountManager::SetHeadPic(const std::string& inHeadPic, std::function<void()> inCallback) {
    Request("AccountHandler.SetHeadPic", Json{{IDKey, AccountData ? AccountData->ID() : ""}, {HeadPicKey, inHeadPic}},
            [this, inHeadPic, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                                std::shared_ptr<Json> data) {
                // Stores the value that was requested, not one read from the reply, and only when
                // the reply carries data. The callback runs in either case and is not told which
                // it was.
                if (!error && data && AccountData) AccountData->Info->HeadPic = inHeadPic;
                if (callback) callback();
            });
}

void AccountManager::SetHeadFrame(const std::string& inHeadFrame, std::function<void()> inCallback) {
    Request("AccountHandler.SetHeadFrame",
            Json{{IDKey, AccountData ? AccountData->ID() : ""}, {HeadFrameKey, inHeadFrame}},
            [this, inHeadFrame, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                                  std::shared_ptr<Json> data) {
                // The same rule as for the head picture: the held summary changes only after a
                // reply with data and no error.
                if (!error && data && AccountData) AccountData->Info->HeadFrame = inHeadFrame;
                if (callback) callback();
            });
}

void AccountManager::SetName(const std::string& inName,
                             std::function<void(std::shared_ptr<WWWError>, std::optional<std::string>)> inCallback) {
    Request("AccountHandler.SetName", Json{{NameKey, inName}},
            [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                if (error) {
                    if (callback) callback(std::move(error), std::nullopt);
                    return;
                }
                auto info = data ? JsonSerializer::Deserialize<AccountInfo>(*data) : nullptr;
                if (info && AccountData) {
                    // The reply's summary replaces the held one; the bindings are kept when it carries none.
                    ReplaceAccountInfo(info);
                }
                std::optional<std::string> name;
                // The name comes from the held summary, so the caller gets what the server
                // returned and not what was typed. If the reply does not map, this is the name
                // held before; with no account it is nullopt.
                if (AccountData) name = AccountData->Info->Name;
                if (callback) callback(nullptr, std::move(name));
            });
}

// Only passes on the summary from the reply. The held account is not changed here, so the caller
// decides whether to apply it, for instance through ReplaceAccountInfo.
void AccountManager::SetLeader(
    const std::string& inRoleId,
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AccountInfo>)> inCallback) {
    Request("AccountHandler.SetLeader", Json{{LeaderKey, inRoleId}},
            [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                if (!callback) return;
                if (error) return callback(std::move(error), nullptr);
                callback(nullptr, data ? JsonSerializer::Deserialize<AccountInfo>(*data) : nullptr);
            });
}

void AccountManager::GetPlayerCard(
    const std::string& inCardId, const std::optional<std::vector<std::string>>& inRoleIds,
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PlayerCard>)> inCallback,
    const std::optional<std::string>& inDBID) {
    Json body = {{PlayerCard::CardIDKey, inCardId}};
    if (inDBID) body[CardDBIDKey] = *inDBID;
    // An absent list leaves the member out, while a present but empty one is sent as an empty
    // array, so the two reach the server as different requests.
    if (inRoleIds) body["RoleIDs"] = *inRoleIds;
    Request("AccountHandler.GetPlayerCard", std::move(body),
            [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                if (!callback) return;
                if (error) return callback(std::move(error), nullptr);
                callback(nullptr, data ? JsonSerializer::Deserialize<PlayerCard>(*data) : nullptr);
            });
}

// On failure the callback gets false and the error's message; on success it gets true and an empty
// string.
void AccountManager::LockSelfAccount(std::function<void(bool, std::string)> inCallback) {
    Request("AccountHandler.LockSelfAccount", Json{{IDKey, AccountData ? AccountData->ID() : ""}},
            [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json>) {
                if (!callback) return;
                if (error) return callback(false, error->Message);
                callback(true, std::string());
            });
}

// Leaves the held AccountData and the command parameters as they are; only the outcome is passed
// on.
void AccountManager::RemoveSession(ErrorCallback inCallback) {
    Request("AccountHandler.RemoveSession", Json::object(),
            [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json>) {
                if (callback) callback(std::move(error));
            });
}

void AccountManager::GMAddMoney(int inAmount) {
    Request("AccountHandler.GMAddMoney", Json{{MoneyKey, inAmount}},
            [this, inAmount](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                // The balance changes only after the server has answered, and it goes through
                // AddMoney so that the cap and the change notice apply as usual.
                if (!error && data) AddMoney(inAmount);
            });
}

void AccountManager::GMAddGold(int inAmount, ErrorCallback inCallback) {
    // The server's GM money route takes the premium currency under "Gold".
    Request("AccountHandler.GMAddMoney", Json{{GoldKey, inAmount}},
            [this, inAmount, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                               std::shared_ptr<Json> data) {
                // Done before the callback, so the caller already sees the new balance.
                if (!error && data) AddGold(inAmount);
                if (callback) callback(std::move(error));
            });
}

void AccountManager::GMSetEnergy(int inValue) {
    Request("AccountHandler.GMSetEnergy", Json{{EnergyKey, inValue}},
            [this](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
                if (error || !data) return;
                // The reply carries a whole summary, so it goes through ReplaceAccountInfo, which
                // keeps the bindings if the reply has none. No currency notice is sent on this
                // path.
                if (auto info = JsonSerializer::Deserialize<AccountInfo>(*data)) ReplaceAccountInfo(info);
            });
}

namespace {

// One test fighter: the character row's defaults, then the entry's model, skills and hot keys.
std::shared_ptr<CharacterData> CreateTestFighter(const std::string& characterId, const std::string& modelName,
                                                 std::vector<std::string> normalSkills, const std::string& hotKeys,
                                                 const std::string& chargeSkill, const std::string& changeSkill) {
    auto data = std::make_shared<CharacterData>();
    // Init fills in the character's defaults, so it must run before the entry's own values are set
    // over them.
    data->Init(characterId);
    if (!modelName.empty()) data->SetModelName(modelName);
    // A blank slot is no skill: the combo is the filled slots, so the A button wraps after the last of them.
    std::erase(normalSkills, std::string());
    data->SetNormalSkillList(std::move(normalSkills));
    // Blank keys at the end are no hot keys; a blank key between two skills keeps its place.
    auto keys = DataTable::SplitList(hotKeys, ',');
    // For the slots k1, blank, k2, blank, only the last is removed and three remain, so k2 keeps
    // its third place.
    while (!keys.empty() && keys.back().empty())
        keys.pop_back();
    data->_SkillHotKeyList = std::move(keys);
    data->ChargeSkillID = chargeSkill;
    data->ChangeSkillID = changeSkill;
    return data;
}

} // namespace

// Builds a new fighter on each call from the static row of the character set in MiscSetting. The
// result is never null: without a row it is the record as Init left it, and the error is logged.
std::shared_ptr<CharacterData> AccountManager::S1_0_CharacterData() const {
    auto data = std::make_shared<CharacterData>();
    const std::string& characterId = MiscSetting::Instance().S1_0_CharacterID;
    data->Init(characterId);
    const auto row = data->CharacterStaticData();
    if (!row) {
        eng::log::Error("AccountManager: the prologue character \"{}\" has no character row", characterId);
        return data;
    }
    data->SetNormalSkillList(row->NormalSkillList());
    data->_SkillHotKeyList = row->SkillList();
    // The row gives a genre while ChargeSkillID holds a single skill's id, so the first skill of
    // that genre is used. When none is found, the value from Init stays; the change skill below
    // works the same way.
    if (const auto charge = SkillStaticData::GetFirstStaticDataByGenre(row->DashSkill))
        data->ChargeSkillID = charge->ID;
    if (const auto change = SkillStaticData::GetFirstStaticDataByGenre(row->ChangeSkill)) {
        data->ChangeSkillID = change->ID;
    }
    return data;
}

// Loads the two test fighters from the settings asset: its JSON holds the players by key, and
// CurrentKey picks one. Each early return comes before either fighter is assigned, so a missing
// asset, bad JSON or an unknown key leaves both as they were.
void AccountManager::LoadTestPlayer() {
    const auto asset = eng::Resources::TryLoadSettings<TestPlayerData>(TestPlayerData::AssetName);
    if (!asset) {
        eng::log::Warning("AccountManager: no settings asset \"{}\"; the test fighters stay as they are",
                          TestPlayerData::AssetName);
        return;
    }
    std::shared_ptr<TestPlayerDataListEditor> list;
    try {
        // The parser throws on malformed text, and the handler turns that into a log entry, so a
        // badly edited asset does not end the program.
        list = JsonSerializer::Deserialize<TestPlayerDataListEditor>(nlohmann::ordered_json::parse(asset->JsonData));
    } catch (const std::exception& error) {
        eng::log::Error("AccountManager: the test players of \"{}\" are not valid JSON: {}", TestPlayerData::AssetName,
                        error.what());
        return;
    }
    std::shared_ptr<TestPlayerDataEditor> player;
    if (list) {
        const auto entry = list->PlayerList.find(asset->CurrentKey);
        // A key whose entry is null is treated like a key that is not there, and both end in the
        // warning below.
        if (entry != list->PlayerList.end()) player = entry->second;
    }
    if (!player) {
        eng::log::Warning("AccountManager: no test player \"{}\"", asset->CurrentKey);
        return;
    }
    const auto& p = *player;
    // The numeric ids become text because Init takes a string id. The five A slots are passed in
    // combo order, and CreateTestFighter drops the blank ones.
    TestCharacterData1 = CreateTestFighter(
        std::to_string(p.FirstBattleCharStaticID), p.FirstBattleCharModelName,
        {p.FirstBattleCharA, p.FirstBattleCharAA, p.FirstBattleCharAAA, p.FirstBattleCharAAAA, p.FirstBattleCharAAAAA},
        p.FirstBattleCharHotKeyList(), p.FirstBattleCharChargeSkillID, p.FirstBattleCharChangeSkillID);
    TestCharacterData2 = CreateTestFighter(std::to_string(p.SecondBattleCharStaticID), p.SecondBattleCharModelName,
                                           {p.SecondBattleCharA, p.SecondBattleCharAA, p.SecondBattleCharAAA,
                                            p.SecondBattleCharAAAA, p.SecondBattleCharAAAAA},
                                           p.SecondBattleCharHotKeyList(), p.SecondBattleCharChargeSkillID,
                                           p.SecondBattleCharChangeSkillID);
}

} // namespace Game
