/*
 * Decides two badges in different ways. The chapter badge is worked out within Check from static
 * tables and account data, while the room badge sends a query in Check and is set later, in
 * OnRoomList, from the reply.
 */
#include "lobby/RedPointStages.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "engine/core/Ref.h"
#include "guilds/data/PVEBossInfo.h"
#include "net/http/WWWError.h"
#include "progression/StageManager.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/map/ClassStars.h"

namespace Game {

bool RedPoint_Adventure::AnyStepToClaim(const AccountData& inAccount) {
    for (const auto& chapter : SceneClassStaticData::GetStaticDataList("", inAccount.VersionControlInfo)) {
        if (!chapter) continue;
        const SceneStaticData::eType type = chapter->SceneNormalType();
        const auto row = SceneClassStarRewardStaticData::GetStaticData(chapter->ClassID, type);
        if (!row) continue;
        const int earned = ClassStars::Earned(inAccount, chapter->ClassID, type);
        for (int step = 1; step <= 3; ++step)
            if (ClassStars::Claimable(inAccount, *row, step, earned)) return true;
        // Sits inside the loop, so the first chapter with a row settles the answer: if chapter 1
        // has no row, chapter 2 has nothing to claim and chapter 3 has, the result is still false.
        return false;
    }
    return false;
}

void RedPoint_Adventure::Check() {
    Show(AnyStepToClaim(*Account()));
}

void RedPoint_CoGameRoomHaveMyRoom::Check() {
    Game::AccountManager* model = Model();
    if (!model || !model->StageManager) return;
    // The reply can outlive the badge; a captured Ref can be tested then, a raw pointer could not.
    eng::Ref<RedPoint_CoGameRoomHaveMyRoom> self(this);
    model->StageManager->QueryPVERoomList([self](std::shared_ptr<WWWError>, std::shared_ptr<PVEBossInfoList> list) {
        if (self) self->OnRoomList(list);
    });
}

void RedPoint_CoGameRoomHaveMyRoom::OnRoomList(const std::shared_ptr<PVEBossInfoList>& inList) {
    if (!inList) return;
    // Fetched again because the account may have changed or gone since the request.
    const Game::AccountManager* model = Model();
    const AccountData* account = model ? model->AccountData.get() : nullptr;
    if (!account || !account->Info) return;
    const std::string& name = account->Info->Name;
    // An empty list gives false and hides the badge; null rooms are passed over.
    Show(std::any_of(inList->theInfoList.begin(), inList->theInfoList.end(),
                     [&](const auto& room) { return room && room->MasterName == name; }));
}

ENG_RECORD_DEFINE(RedPoint_Adventure)
ENG_RECORD_DEFINE(RedPoint_CoGameRoomHaveMyRoom)

} // namespace Game
