#include "devserver/DevStore.h"

#include <fmt/format.h>

namespace devserver {

DevStore::DevStore(unsigned seed) : random_(seed) {
    DevAccount known;
    known.id = KnownAccountID;
    known.name = KnownAccountName;
    known.cuid = "C" + known.id;
    known.level = 5;
    known.money = 5000;
    known.freeGold = 300;
    accounts_[known.id] = known;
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
    return accounts_[account.id] = account;
}

std::string DevStore::NewSession() { return fmt::format("{:016x}", random_()); }

} // namespace devserver
