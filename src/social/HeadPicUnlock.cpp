/*
 * Decides from a picture's row and the account's models whether the picture is unlocked.
 * IsUnlocked first passes a row without conditions, then refuses an account without data, then
 * tests the conditions that are set and stops at the first that fails. The quest and stage tests
 * have their own helpers; the item and role tests ask the models directly.
 */
#include "social/HeadPicUnlock.h"

#include <charconv>
#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/BaseBitData.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "progression/data/SceneData.h"
#include "quests/data/QuestProgress.h"
#include "social/data/HeadPicStaticData.h"

namespace Game {

namespace {

bool QuestDone(const std::string& condition, const AccountData& data) {
    int index = -1;
    const auto [end, error] = std::from_chars(condition.data(), condition.data() + condition.size(), index);
    // The whole text must be one number that is not negative: "12" gives index 12, while "12a"
    // leaves a character unread and "-1" is below zero, so both are logged and refused.
    if (error != std::errc() || end != condition.data() + condition.size() || index < 0) {
        eng::log::Error("head picture: the quest condition '{}' is not a quest number; the picture stays locked",
                        condition);
        return false;
    }
    return data.QuestProgress && BaseBitData(data.QuestProgress->Progress).IsContainIndex(index);
}

bool StageAtThreeStars(const std::string& sceneId, const AccountData& data) {
    // A scene of this id with fewer stars does not end the search; a later entry may still match.
    for (const auto& scene : data.Scenes)
        if (scene && scene->SceneID == sceneId && scene->Star() == 3) return true;
    return false;
}

} // namespace

bool HeadPicUnlock::IsUnlocked(const HeadPicStaticData& inRow, const AccountManager& inAccount) {
    const bool open = inRow.QuestCondition.empty() && inRow.StageCondition.empty() && inRow.ItemCondition.empty() &&
                      inRow.RoleCondition.empty();
    if (open) return true;
    const AccountData* data = inAccount.AccountData.get();
    if (!data) return false;
    if (!inRow.QuestCondition.empty() && !QuestDone(inRow.QuestCondition, *data)) return false;
    if (!inRow.StageCondition.empty() && !StageAtThreeStars(inRow.StageCondition, *data)) return false;
    if (!inRow.ItemCondition.empty() &&
        !(inAccount.ItemManager && inAccount.ItemManager->GetItemByID(inRow.ItemCondition)))
        return false;
    if (!inRow.RoleCondition.empty() && !data->GetRoleDataByID(inRow.RoleCondition)) return false;
    return true;
}

} // namespace Game
