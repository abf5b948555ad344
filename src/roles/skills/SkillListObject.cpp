/*
 * Fills a line of three skill icons and drives their swap marks. SetData first makes sure each
 * slot has an icon, copying the template under the slot's anchor when needed, then hands each icon
 * its skill. ProcessChange and HideChange work on the icons already there and make none, so they
 * have no effect on a slot that was never filled.
 */
#include "roles/skills/SkillListObject.h"

#include <utility>

#include "combat/data/SkillData.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "roles/data/UISkillData.h"

namespace Game {

void SkillListObject::SetData(std::shared_ptr<RoleData> role, const UISkillData& line,
                              const std::set<std::string>* endGenres, const std::set<std::string>* equipped,
                              const SkillManager::MaterialMap& materials, Click click) {
    SetData(std::move(role), line.LeftData, line.CenterData, line.RightData, endGenres, equipped, materials,
            std::move(click));
}

void SkillListObject::SetData(std::shared_ptr<RoleData> role, std::shared_ptr<Game::SkillData> left,
                              std::shared_ptr<Game::SkillData> center, std::shared_ptr<Game::SkillData> right,
                              const std::set<std::string>* endGenres, const std::set<std::string>* equipped,
                              const SkillManager::MaterialMap& materials, Click click) {
    // Icons and skills are kept in the same left, center, right order, since the loop pairs them
    // by index.
    SkillIconControl* icons[] = {EnsureIcon(LeftIcon, Left, "left"), EnsureIcon(CenterIcon, Center, "center"),
                                 EnsureIcon(RightIcon, Right, "right")};
    std::shared_ptr<Game::SkillData> skills[] = {std::move(left), std::move(center), std::move(right)};
    // Role and click are copied because all three icons need them, while each skill goes to one
    // icon and can be moved. A slot whose icon could not be made is skipped and the others still
    // fill.
    for (std::size_t i = 0; i < std::size(icons); ++i)
        if (icons[i]) icons[i]->SetData(role, std::move(skills[i]), endGenres, equipped, materials, click, true);
}

SkillIconControl* SkillListObject::EnsureIcon(eng::Ref<SkillIconControl>& icon, const eng::Ref<eng::GameObject>& anchor,
                                              std::string_view slot) {
    // An icon wired in the fields or made earlier is reused, so repeated fills do not copy the
    // template again.
    if (icon) return icon.Get();
    if (!SkillIconPrefab || !anchor) {
        eng::log::Error("SkillListObject {}: no icon template or no {} anchor", gameObject().name(), slot);
        return nullptr;
    }
    eng::GameObject* prefab = &SkillIconPrefab->gameObject();
    // Clears whatever stood under the anchor so the new copy is alone there. The template may
    // itself be a child of the anchor and must survive, as later copies come from it.
    for (eng::GameObject* child : anchor->Children())
        if (child != prefab) eng::Destroy(child);
    eng::GameObject* copy = eng::Instantiate(*prefab, anchor.Get());
    // A failed copy, or one without the component, leaves the Ref empty, so the next call tries
    // again.
    icon.Reset(copy ? copy->GetComponent<SkillIconControl>() : nullptr);
    return icon.Get();
}

void SkillListObject::ProcessChange(const std::shared_ptr<Game::SkillData>& waiting) {
    if (!waiting) return;
    for (const auto* icon : {&LeftIcon, &CenterIcon, &RightIcon}) {
        SkillIconControl* shown = icon->Get();
        // Level 0 means the skill is not learned, so such an icon gets no swap mark, and neither
        // does an empty one.
        if (!shown || !shown->SkillData() || shown->SkillData()->Level <= 0) continue;
        // Exactly one mark ends up on: with a waiting skill of genre "A", an icon of genre "A"
        // shows NoChange and one of genre "B" shows CanChange.
        const bool same = shown->Genre() == waiting->Genre;
        if (shown->CanChange) shown->CanChange->SetActive(!same);
        if (shown->NoChange) shown->NoChange->SetActive(same);
    }
}

void SkillListObject::HideChange() {
    for (const auto* icon : {&LeftIcon, &CenterIcon, &RightIcon}) {
        SkillIconControl* shown = icon->Get();
        if (!shown) continue;
        if (shown->CanChange) shown->CanChange->SetActive(false);
        if (shown->NoChange) shown->NoChange->SetActive(false);
    }
}

ENG_RECORD_DEFINE(SkillListObject, ENG_FIELD(SkillIconPrefab), ENG_FIELD(Left), ENG_FIELD(Center), ENG_FIELD(Right),
                  ENG_FIELD(LeftIcon), ENG_FIELD(CenterIcon), ENG_FIELD(RightIcon))

} // namespace Game
