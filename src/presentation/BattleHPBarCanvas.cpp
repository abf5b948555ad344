/*
 * Builds and runs the floating layer of a battle: HP bars that follow fighters and breakables, and
 * the numbers that pop up on hits. GetCanvas makes the canvas, and Init must then have finished
 * before any number can be shown, since until then the pools are empty and show requests do
 * nothing. Numbers are recycled from the pools, while bars are made one by one on request.
 * Everything is held through references that read as null once the object is gone, so the lists
 * are purged before use.
 */
#include "presentation/BattleHPBarCanvas.h"

#include <algorithm>
#include <memory>

#include "combat/CharacterControl.h"
#include "combat/DamageInfo.h"
#include "content/AssetBundleControl.h"
#include "content/FileSystem.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/BloodControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HitValueControl.h"
#include "stage/BattleStageControl.h"
#include "stage/BreakObjectControl.h"

namespace Game {

namespace {

// Instantiates a bar template under the bar root (local placement) at scale 0.7, shown.
eng::GameObject* MakeBar(eng::GameObject* prefab, eng::GameObject* root) {
    eng::GameObject* bar = FileSystem::InstantiateObject(prefab);
    if (!bar) return nullptr;
    if (root) bar->SetParent(root, false);
    bar->transform().localScale = {0.7f, 0.7f, 0.7f};
    bar->SetActive(true);
    return bar;
}

} // namespace

void BattleHPBarCanvas::GetCanvas(std::function<void(BattleHPBarCanvas*)> inCallback) {
    FileSystem* files = FileSystem::Instance();
    // The callback, if given, is also run on failure, with null, so a waiting caller can always
    // carry on.
    if (!files) {
        eng::log::Error("{}  Load失敗", Name);
        if (inCallback) inCallback(nullptr);
        return;
    }
    files->LoadGameObjectAsync(Name, [inCallback](std::shared_ptr<const eng::Template> loaded) {
        eng::GameObject* copy = loaded ? FileSystem::InstantiateObject(loaded.get()) : nullptr;
        BattleHPBarCanvas* canvas = copy ? copy->GetComponent<BattleHPBarCanvas>() : nullptr;
        if (!canvas) {
            eng::log::Error("{}  Load失敗", Name);
            // A copy without the component is of no use and would otherwise stay in the scene.
            if (copy) eng::Destroy(copy);
        }
        if (inCallback) inCallback(canvas);
    });
}

void BattleHPBarCanvas::Awake() {
    eng::Camera* main = eng::Camera::main();
    if (auto* canvas = gameObject().GetComponent<eng::ui::Canvas>(); canvas && main)
        canvas->worldCamera.Reset(&main->gameObject());
}

eng::Routine BattleHPBarCanvas::Init() {
    // The routine runs on the client object: the canvas may be gone when the template arrives.
    const eng::Ref<BattleHPBarCanvas> self(this);
    if (HitValueRoot) HitValueRoot->SetActive(true);
    FileSystem* files = FileSystem::Instance();
    if (!files) co_return;
    // The load callback writes into this holder and the routine reads it after the wait. Shared
    // ownership keeps it alive for whichever of the two ends last.
    auto loaded = std::make_shared<std::shared_ptr<const eng::Template>>();
    eng::Routine load = files->CoLoadGameObjectAsync(
        HitValueName, [loaded](std::shared_ptr<const eng::Template> t) { *loaded = std::move(t); });
    co_yield std::move(load);
    // From here on members are reached through this pointer, not through the implicit this, which
    // may have been destroyed during the wait.
    BattleHPBarCanvas* canvas = self.Get();
    if (!canvas) co_return;
    if (!*loaded) {
        eng::log::Error("{}  Load失敗", HitValueName);
        co_return;
    }
    // Adds one hidden number to a pool. A copy without the number component is destroyed and
    // skipped, so a pool can end up shorter than planned.
    const auto make = [canvas, &loaded](std::vector<eng::Ref<Game::HitValueControl>>& pool) {
        eng::GameObject* copy = FileSystem::InstantiateObject(loaded->get());
        Game::HitValueControl* number = copy ? copy->GetComponent<Game::HitValueControl>() : nullptr;
        if (!number) {
            if (copy) eng::Destroy(copy);
            return;
        }
        AssetBundleControl::ResetFont(copy);
        if (canvas->HitValueRoot) copy->SetParent(canvas->HitValueRoot.Get(), false);
        copy->SetActive(false);
        pool.emplace_back(number);
    };
    // Each round adds two normal numbers, one critical and one for the main player. Nothing
    // empties the pools first, so Init is to be run once per canvas; a second run would add
    // another 40.
    for (int group = 0; group < 10; ++group) {
        make(canvas->HitValueList);
        make(canvas->HitValueList);
        make(canvas->CrtHitValueList);
        make(canvas->PlayerHitValueList);
        eng::log::Info("Init 傷害數字成功!!!!!!!!!!");
    }
}

Game::BloodControl* BattleHPBarCanvas::CreateBloodUI(Game::CharacterControl* inCharacterControl, float inShowHeight) {
    if (!BloodUIPrefab || !inCharacterControl) return nullptr;
    eng::GameObject* object = MakeBar(BloodUIPrefab.Get(), HPBarRoot.Get());
    Game::BloodControl* bar = object ? object->GetComponent<Game::BloodControl>() : nullptr;
    if (!bar) {
        if (object) eng::Destroy(object);
        return nullptr;
    }
    bar->Follow3D.Reset(&inCharacterControl->gameObject());
    bar->TargetCharacter.Reset(inCharacterControl);
    bar->Height = inShowHeight;
    bar->MoveNameOut();
    object->SetName(inCharacterControl->gameObject().name());
    // Listed for the distance sort. This method does not write the fighter's BloodUI itself, and
    // OnCharacterDestory finds the bar through that field, so it has to be set from the returned
    // pointer.
    BloodList.emplace_back(bar);
    return bar;
}

Game::ObjectBloodControl* BattleHPBarCanvas::CreateBreakBloodUI(Game::BreakObjectControl* inBreakObject,
                                                                float inShowHeight) {
    if (!ObjectBloodUIPrefab || !inBreakObject) return nullptr;
    eng::GameObject* object = MakeBar(ObjectBloodUIPrefab.Get(), HPBarRoot.Get());
    Game::ObjectBloodControl* bar = object ? object->GetComponent<Game::ObjectBloodControl>() : nullptr;
    if (!bar) {
        if (object) eng::Destroy(object);
        return nullptr;
    }
    bar->SetBreakObject(inBreakObject);
    bar->Height = inShowHeight;
    return bar;
}

void BattleHPBarCanvas::OnCharacterDestory(Game::CharacterControl* inCharacter) {
    if (!inCharacter || !inCharacter->BloodUI) return;
    const Game::BloodControl* bar = inCharacter->BloodUI.Get();
    // The bar is known to exist here, so references whose bar has gone read as null and do not
    // match; BloodUISort clears those.
    std::erase_if(BloodList, [bar](const eng::Ref<Game::BloodControl>& held) { return held.Get() == bar; });
}

float BattleHPBarCanvas::BloodSqrMagnitude(eng::Vector3 inPosition) const {
    BattleStageControl* stage = BattleStageControl::Instance();
    const Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    // Without a camera every distance is 0, and the stable sort then leaves the bars in their
    // order.
    return camera ? (camera->transform().position() - inPosition).SqrMagnitude() : 0.0f;
}

void BattleHPBarCanvas::BloodUISort() {
    const auto now = static_cast<float>(eng::Time::time());
    if (now <= LastBloodSort) return;
    LastBloodSort = now + 1;
    // Must come before the sort, as the distance function dereferences each bar unchecked.
    std::erase_if(BloodList, [](const eng::Ref<Game::BloodControl>& held) { return !held; });
    const auto distance = [this](const eng::Ref<Game::BloodControl>& bar) {
        const Game::CharacterControl* fighter = bar->TargetCharacter.Get();
        return fighter ? BloodSqrMagnitude(fighter->transform().position()) : 0.0f;
    };
    // Farthest first: squared distances of 4, 100 and 25 are ordered 100, 25, 4 and take sibling
    // indices 0, 1 and 2, later siblings being drawn over earlier ones. Stability keeps bars at
    // equal distance from swapping places at each sort.
    std::stable_sort(BloodList.begin(), BloodList.end(),
                     [&distance](const auto& a, const auto& b) { return distance(a) > distance(b); });
    for (std::size_t i = 0; i < BloodList.size(); ++i)
        BloodList[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

std::vector<eng::Ref<Game::HitValueControl>>&
BattleHPBarCanvas::GetHitValueList(const Game::CharacterControl* inCharacter, bool isCritical) {
    BattleStageControl* stage = BattleStageControl::Instance();
    // Tested before the critical flag, so a critical hit on the main player still uses the
    // player's pool.
    if (stage && inCharacter && stage->MainPlayerControl.Get() == inCharacter) return PlayerHitValueList;
    return isCritical ? CrtHitValueList : HitValueList;
}

// Hands out numbers in turn: from A, B, C it returns A and leaves B, C, A. The number handed out
// longest ago comes next even if it is still on screen, so a burst of hits reuses old numbers
// instead of creating objects. Null when the pool is empty.
Game::HitValueControl* BattleHPBarCanvas::TakeFirst(std::vector<eng::Ref<Game::HitValueControl>>& pool) {
    std::erase_if(pool, [](const eng::Ref<Game::HitValueControl>& held) { return !held; });
    if (pool.empty()) return nullptr;
    eng::Ref<Game::HitValueControl> first = pool.front();
    pool.erase(pool.begin());
    pool.push_back(first);
    return first.Get();
}

void BattleHPBarCanvas::OnShowHitText(const std::string& inText, Game::CharacterControl* inCharacter) {
    // A hidden fighter is turned away before a number is taken, so the rotation is not disturbed.
    if (!inCharacter || !inCharacter->Visible()) return;
    if (Game::HitValueControl* number = TakeFirst(GetHitValueList(inCharacter, false)))
        number->OnShow(inText, inCharacter);
}

void BattleHPBarCanvas::OnShowHitValue(const Game::DamageInfo& inDamageInfo, Game::CharacterControl* inCharacter) {
    if (!inCharacter || !inCharacter->Visible()) return;
    auto& pool = GetHitValueList(inCharacter, inDamageInfo.IsCriticalHit);
    Game::HitValueControl* number = TakeFirst(pool);
    if (!number) return;
    number->OnShow(inDamageInfo, inCharacter);
    Game::CharacterControl* source = inDamageInfo.GetSourceCharacter();
    // The steal number depends on the hit being shown: if the struck fighter is hidden or no
    // number is left, this point is not reached.
    if (!source || inDamageInfo.VampireValue <= 0) return;
    Game::DamageInfo steal;
    steal.Damage = inDamageInfo.VampireValue;
    steal.IsBUFF = true;
    // Taken from the pool chosen for the struck fighter, although it is shown over the source. The
    // first number has already moved to the end, so a pool of two or more gives a different one.
    if (Game::HitValueControl* stolen = TakeFirst(pool)) stolen->OnShow(steal, source);
}

ENG_RECORD_DEFINE(BattleHPBarCanvas, ENG_FIELD(HitValueRoot), ENG_FIELD(HPBarRoot), ENG_FIELD(BloodUIPrefab),
                  ENG_FIELD(ObjectBloodUIPrefab))

} // namespace Game
