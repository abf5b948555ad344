/*
 * Decides the mail, free-summon and quest badges from lists and managers the account model already
 * holds, without sending requests itself. Mail and free summon supply just a Check, while the
 * quest badge runs its own timed Update.
 */
#include "lobby/RedPointLocal.h"

#include <algorithm>

#include "account/model/AccountManager.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "engine/core/Time.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "shops/StoreManager.h"
#include "social/MailManager.h"
#include "social/data/MailData.h"

namespace Game {

void RedPoint_Mail::Check() {
    const Game::AccountManager* model = Model();
    if (!model || !model->MailManager) return;
    const auto& mails = model->MailManager->Mails;
    // Null entries are passed over, and an empty list hides the badge.
    Show(std::any_of(mails.begin(), mails.end(), [](const auto& mail) { return mail && !mail->Received; }));
}

void RedPoint_RoleStoreFreeFriend::Check() {
    const Game::AccountManager* model = Model();
    if (model && model->StoreManager) Show(model->StoreManager->AnyFreeFriendSummon());
}

// Adds up frame time instead of comparing with a due time. The timer stands still while account
// data or RedPoint is missing.
void RedPoint_Quest::Update() {
    GameControl* control = GameControl::Existing();
    if (!control || !control->AccountData() || !RedPoint) return;
    timer += eng::Time::deltaTime();
    // The comparison is strict: with NextRefresh at 2, a timer of exactly 2 waits one more frame.
    // The reset to 0 drops any overshoot.
    if (timer <= NextRefresh) return;
    timer = 0;
    EngineHelper::SetActivity(RedPoint.Get(), false);
    // Without a model or quest manager the answer is false, so this badge goes dark where the mail
    // badge would keep its state.
    if (AnyQuestToClaim()) EngineHelper::SetActivity(RedPoint.Get(), true);
}

bool RedPoint_Quest::AnyQuestToClaim() {
    GameControl* control = GameControl::Existing();
    const Game::AccountManager* model = control ? control->AccountManager.get() : nullptr;
    if (!model || !model->QuestManager) return false;
    for (const auto& quest : model->QuestManager->Quests) {
        if (!quest || !quest->IsComplated() || quest->Rewarded) continue;
        // A quest whose row is missing cannot be told to be of the carnival: it counts.
        const auto row = quest->QuestStaticData();
        if (!row || row->MainType != QuestStaticData::MainQuestType::Carnival) return true;
    }
    return false;
}

ENG_RECORD_DEFINE(RedPoint_Mail)
ENG_RECORD_DEFINE(RedPoint_RoleStoreFreeFriend)
ENG_RECORD_DEFINE(RedPoint_MainEquipCanLevelUp)
ENG_RECORD_DEFINE(RedPoint_Quest, ENG_FIELD(RedPoint), ENG_FIELD(NextRefresh), ENG_FIELD(timer))

} // namespace Game
