#include "devserver/DevStore.h"

#include <fmt/format.h>

namespace devserver {

namespace {

// An inventory entry of a demo equipment piece with the record a new piece of it has (no sub-attributes), worn by
// the role on the part, or free.
std::string DemoPiece(const std::string& uid, const std::string& itemId, int holes, const std::string& role = {},
                      const std::string& part = {}) {
    std::string gems;
    for (int i = 0; i < holes; ++i)
        gems += i == 0 ? "\"\"" : ",\"\"";
    return fmt::format(R"({{"_id":"{}","_StaticID":"{}","Count":1,"EquipRoleID":"{}","EquipPart":"{}",)"
                       R"("EquipData":{{"ItemID":"{}","EquipID":"E{}","Exp":0,"Level":1,"GemItemIDList":[{}]}}}})",
                       uid, itemId, role, part, itemId, itemId, gems);
}

// An inventory entry of a demo rune at a level with its main attribute and one sub-attribute, worn by the role or
// free.
std::string DemoRune(const std::string& uid, const std::string& itemId, int level, const std::string& role = {}) {
    return fmt::format(
        R"({{"_id":"{}","_StaticID":"{}","Count":1,"EquipRoleID":"{}","EquipPart":"",)"
        R"("RuneData":{{"RuneID":"R{}","Level":{},"MainAttrID":"RM_ATK","SubAttrMap":{{"RSUB_CRT":0.8}},)"
        R"("Exp":0}}}})",
        uid, itemId, role, itemId, level);
}

std::string DemoStack(const std::string& uid, const std::string& itemId, int count) {
    return fmt::format(R"({{"_id":"{}","_StaticID":"{}","Count":{}}})", uid, itemId, count);
}

} // namespace

DevStore::DevStore(unsigned seed) : draws(seed), random_(seed) {
    DevAccount known;
    known.id = KnownAccountID;
    known.name = KnownAccountName;
    known.cuid = "C" + known.id;
    known.level = 5;
    known.money = 5000;
    known.freeGold = 300;
    known.gm = true;
    known.guild = "G1";
    known.scenes.push_back({"1", "111"}); // the first stage cleared: the login enters the lobby
    known.scenes.push_back({"6", "110", 2, 0});
    known.scenes.push_back({"7", "100", 3, 1}); // the elite stage's daily entries used up once already
    known.roles = {"1002"};
    // Skills of roles the account does not hold as role records, for the skill routes; "x" is not a number.
    known.skills["1005"] = {{"SK1001_A", 1}, {"SK1001_B", 1}};
    known.skills["x"] = {{"SK1001_A", 1}};
    known.starDKP = 200;
    known.teams["0"] = {"1002", "", "", "", "", ""};
    known.teams["1"] = {"", "1002", "", "", "", ""}; // a second preset: the role as the first helper
    known.items = {DemoPiece("k-sword", "1101", 2, "1002", "20"),
                   DemoPiece("k-armour", "1102", 1, "1002", "2"),
                   DemoPiece("k-sword-2", "1101", 2),
                   DemoPiece("k-sword-3", "1101", 2),
                   DemoPiece("k-glove", "1103", 1),
                   DemoStack("k-stone", "1901", 20),
                   DemoStack("k-crystal", "1903", 5),
                   DemoStack("k-exp", "7004", 10),
                   DemoStack("k-ore", "7003", 5),
                   DemoRune("k-rune-1", "3201", 3, "1002"),
                   DemoRune("k-rune-2", "3202", 1, "1002"),
                   DemoRune("k-rune-6", "3206", 0),
                   DemoRune("k-rune-3", "3203", 2),
                   DemoStack("k-rune-exp", "3301", 10),
                   DemoStack("k-gem-red", "3601", 6),
                   DemoStack("k-gem-blue", "3602", 2),
                   DemoStack("k-gem-generic", "3604", 1)};
    accounts_[known.id] = known;
    DevAccount offset;
    offset.id = BadOffsetAccountID;
    offset.name = "OffsetTester";
    offset.cuid = "C" + offset.id;
    offset.utcOffset = "x";
    accounts_[offset.id] = offset;
    const char* twinNames[2] = {"Twin A", "Twin B"};
    for (int i = 0; i < 2; ++i) {
        DevAccount twin;
        twin.id = TwinAccountIDs[i];
        twin.name = twinNames[i];
        twin.cuid = "C" + twin.id;
        twin.level = 3 + 4 * i;
        twin.socialId = TwinSocialID;
        accounts_[twin.id] = twin;
    }
}

std::vector<DevAccount*> DevStore::FindBySocial(const std::string& socialId) {
    std::vector<DevAccount*> found;
    if (socialId.empty()) return found;
    for (auto& [id, account] : accounts_)
        if (account.socialId == socialId) found.push_back(&account);
    return found;
}

bool DevStore::IsNameTaken(const std::string& name, const std::string& exceptId) const {
    for (const auto& [id, account] : accounts_)
        if (id != exceptId && account.name == name) return true;
    return false;
}

DevAccount* DevStore::Find(const std::string& id) {
    auto it = accounts_.find(id);
    return it == accounts_.end() ? nullptr : &it->second;
}

DevAccount& DevStore::Create(const std::string& dbid) {
    DevAccount account;
    account.id = std::to_string(nextId_++);
    account.dbid = dbid.empty() ? "1" : dbid;
    account.cuid = "C" + account.id;
    account.money = 1000;
    if (!newAccountSwitches.empty()) account.versionControlInfo = newAccountSwitches;
    return accounts_[account.id] = account;
}

std::string DevStore::NewSession() {
    return fmt::format("{:016x}", random_());
}

} // namespace devserver
