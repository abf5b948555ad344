#pragma once

#include <vector>

namespace Game {

// The tutorial table. So far what the stage screens ask: the tutorials triggered at the end of a battle and those
// triggered by the return to the stage list, and those continued when the lobby is entered. Until the table lands
// with the tutorial, the return-to-stage and the lobby lists are what was set (none by default).
class TeachingStaticData {
public:
    static std::vector<int> GetStaticDataList_IsBattle() { return {}; }
    static std::vector<int> GetStaticDataList_BackToStage() { return BackToStageIDs(); }
    static void SetStaticDataList_BackToStage(std::vector<int> inIDs) { BackToStageIDs() = std::move(inIDs); }
    // The tutorials whose trigger is the lobby, in table order.
    static std::vector<int> ContinueOnLobbyList() { return LobbyIDs(); }
    static void SetContinueOnLobbyList(std::vector<int> inIDs) { LobbyIDs() = std::move(inIDs); }

private:
    static std::vector<int>& BackToStageIDs() {
        static std::vector<int> ids;
        return ids;
    }
    static std::vector<int>& LobbyIDs() {
        static std::vector<int> ids;
        return ids;
    }
};

} // namespace Game
