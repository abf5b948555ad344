#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game {

class EditorAccountInfoContainer;

// One known test account of the editor's account list. The list is process-wide; this client neither reads nor
// writes its file ("AllAccount.txt").
class EditorAccountInfo {
public:
    static constexpr const char* AllAccountFile = "AllAccount.txt";

    std::string XID;
    std::string ServerURL;
    std::string DBID;
    std::string Name;

    // The process-wide list, made on first use.
    static EditorAccountInfoContainer& AllAccountContainer();

    // A new list of the entries of that server address, in list order.
    static std::vector<std::shared_ptr<EditorAccountInfo>> GetAccountInfoMap(const std::string& serverURL);
    // The index of the first entry with that account id; 0 when none has it.
    static int GetNowIndex(const std::string& xid, const std::vector<std::shared_ptr<EditorAccountInfo>>& list);
    // Nothing when an entry has that account id; otherwise the last entry without an id (moved to the end) or a
    // new one gets the address, server id and account id and goes last.
    static void InsertAccount(const std::string& xid, const std::string& dbid, const std::string& serverURL);

    // The file is not kept by this client: these do nothing.
    static void OnInit() {}
    static void SaveAll() {}
    static void Clear(const std::string& /*serverURL*/) {}

    // ServerURL_DBID_Name_XID.
    std::string ToString() const;
};

class EditorAccountInfoContainer {
public:
    std::vector<std::shared_ptr<EditorAccountInfo>> Infos;

    // Appends the entry unless one with its DBID, ServerURL and XID is held.
    void AddAccount(std::shared_ptr<EditorAccountInfo> info);
    // Drops the held entry of the entry's DBID and ServerURL, then appends the entry; false only when the entry
    // itself was the one held (it moves to the end).
    bool AddUnitAccount(std::shared_ptr<EditorAccountInfo> info);
    // The current account's entry, its name refreshed from the held account; a new entry of the saved login and
    // the build's game-server address when there is none.
    std::shared_ptr<EditorAccountInfo> AddAccount();
    // The first entry of the saved account id, or none.
    std::shared_ptr<EditorAccountInfo> GetNowAccount() const;
};

} // namespace Game
