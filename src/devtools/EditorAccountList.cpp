/*
 * Keeps one in-memory list of account entries that the static lookups, the insertions and the
 * container's own methods share. Entries are held by shared pointer, so the lists and entries
 * handed out refer to the same objects, and a change to one shows everywhere. Each way of adding
 * uses its own test for a duplicate: account id alone, server and DBID, or all three. Null entries
 * are skipped in every search.
 */
#include "devtools/EditorAccountList.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "net/http/NetworkSetting.h"

namespace Game {

namespace {
std::string HeldAccountName() {
    // Each link of the chain can be null, so an empty name stands for no held account as well as
    // for missing data.
    AccountManager* account = GameControl::HeldAccountManager();
    return account && account->AccountData && account->AccountData->Info ? account->AccountData->Info->Name
                                                                         : std::string();
}
} // namespace

EditorAccountInfoContainer& EditorAccountInfo::AllAccountContainer() {
    static EditorAccountInfoContainer container;
    return container;
}

std::vector<std::shared_ptr<EditorAccountInfo>> EditorAccountInfo::GetAccountInfoMap(const std::string& serverURL) {
    std::vector<std::shared_ptr<EditorAccountInfo>> out;
    for (const auto& info : AllAccountContainer().Infos)
        if (info && info->ServerURL == serverURL) out.push_back(info);
    return out;
}

int EditorAccountInfo::GetNowIndex(const std::string& xid,
                                   const std::vector<std::shared_ptr<EditorAccountInfo>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->XID == xid) return static_cast<int>(i);
    // A miss and a match at the front both give 0, and so does an empty list, where 0 is not a
    // valid index.
    return 0;
}

void EditorAccountInfo::InsertAccount(const std::string& xid, const std::string& dbid, const std::string& serverURL) {
    auto& infos = AllAccountContainer().Infos;
    if (std::any_of(infos.begin(), infos.end(), [&](const auto& info) { return info && info->XID == xid; })) return;
    std::shared_ptr<EditorAccountInfo> entry;
    // Searching from the back picks the last entry with a blank id. With the ids A, blank, B,
    // blank, the fourth entry is reused and the list stays at four.
    for (auto it = infos.rbegin(); it != infos.rend() && !entry; ++it)
        if (*it && (*it)->XID.empty()) entry = *it;
    // The local shared pointer keeps the entry alive while it is out of the list. Its Name is not
    // touched below, so a reused entry keeps the old one.
    if (entry)
        infos.erase(std::find(infos.begin(), infos.end(), entry)); // moved to the end, not held twice
    else
        entry = std::make_shared<EditorAccountInfo>();
    entry->ServerURL = serverURL;
    entry->DBID = dbid;
    entry->XID = xid;
    infos.push_back(entry);
}

std::string EditorAccountInfo::ToString() const {
    return ServerURL + "_" + DBID + "_" + Name + "_" + XID;
}

void EditorAccountInfoContainer::AddAccount(std::shared_ptr<EditorAccountInfo> info) {
    if (!info) return;
    const bool held = std::any_of(Infos.begin(), Infos.end(), [&](const auto& entry) {
        return entry && entry->DBID == info->DBID && entry->ServerURL == info->ServerURL && entry->XID == info->XID;
    });
    if (!held) Infos.push_back(std::move(info));
}

bool EditorAccountInfoContainer::AddUnitAccount(std::shared_ptr<EditorAccountInfo> info) {
    if (!info) return false;
    // The XID is left out of the match, so an entry with a new account id replaces the one held
    // for the same server and DBID.
    const auto same = std::find_if(Infos.begin(), Infos.end(), [&](const auto& entry) {
        return entry && entry->DBID == info->DBID && entry->ServerURL == info->ServerURL;
    });
    if (same == Infos.end()) {
        Infos.push_back(std::move(info));
        return true;
    }
    // The held entry leaves its place either way, so the list never holds one entry twice.
    const bool other = *same != info;
    // The comparison above must come before this, since erasing invalidates the iterator and the
    // next line moves the pointer away.
    Infos.erase(same);
    Infos.push_back(std::move(info));
    return other;
}

std::shared_ptr<EditorAccountInfo> EditorAccountInfoContainer::GetNowAccount() const {
    const std::string saved = SavedLogin::SavedID();
    for (const auto& info : Infos)
        if (info && info->XID == saved) return info;
    return nullptr;
}

std::shared_ptr<EditorAccountInfo> EditorAccountInfoContainer::AddAccount() {
    if (auto current = GetNowAccount()) {
        // Only the name is refreshed; the server address and DBID stay as first recorded.
        current->Name = HeldAccountName();
        return current;
    }
    auto entry = std::make_shared<EditorAccountInfo>();
    entry->DBID = SavedLogin::SavedDBID();
    entry->XID = SavedLogin::SavedID();
    entry->ServerURL = NetworkSetting::Instance().IP;
    entry->Name = HeldAccountName();
    Infos.push_back(entry);
    return entry;
}

} // namespace Game
