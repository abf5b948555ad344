/*
 * Draws one stage cell from two sources: the static stage row, which decides the kind, name and
 * icons, and the account's record, which decides stars, lock and chip. SetSceneStaticData redraws
 * the whole cell when it is given a stage. Update then runs each frame, easing the scale towards
 * the target set by SetSelect and repeating the element and chip refresh. The last requested icon
 * is remembered, so the repeats do not load it again.
 */
#include "progression/ui/map/AdventureSubListObject.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "core/ui/ShowObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

namespace {

using Type = SceneStaticData::eType;

// Takes references to objects as well as to components, and skips a null one, so a template may
// lack any of these parts.
template <class C> void Show(const eng::Ref<C>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

// Story, newcomer and skill-test stages show no element, stars or energy.
bool IsPlainKind(Type type) {
    return type == Type::Story || type == Type::Newbie || type == Type::SkillTest;
}

} // namespace

void AdventureSubListObject::OnAwake() {
    if (!Rect) Rect.Reset(gameObject().GetComponent<eng::ui::RectTransform>());
    Listen(ClickButton, &AdventureSubListObject::OnClick);
    Listen(ChipButton, &AdventureSubListObject::OnChipInfo);
}

bool AdventureSubListObject::Select() const {
    return SelectObj && SelectObj->activeSelf();
}

void AdventureSubListObject::SetSelect(bool value) {
    Show(SelectObj, value);
    // Only the target changes here; Update moves the real scale towards it over the next frames.
    TargetScale = value ? SelectScale : 1.0f;
}

std::shared_ptr<SceneData> AdventureSubListObject::SceneData() const {
    const AccountData* account = AccountRecord();
    return account && _SceneStaticData ? account->GetSceneData(_SceneStaticData->ID) : nullptr;
}

void AdventureSubListObject::SetSceneStaticData(std::shared_ptr<Game::SceneStaticData> inData) {
    _SceneStaticData = std::move(inData);
    if (!_SceneStaticData) return;
    // Inside this class the plain names SceneStaticData and SceneData mean the accessors, so the
    // types need the Game:: prefix.
    const Game::SceneStaticData& scene = *_SceneStaticData;
    const Type type = scene.Type();
    const auto record = SceneData();
    if (TitleText) TitleText->text = scene.SceneName();

    Show(Bg_Normal, type == Type::Normal || type == Type::SideStoryNormal);
    Show(Bg_Elite, type == Type::Elite || type == Type::SideStoryElite);
    Show(Bg_Story, type == Type::Story);
    if (type == Type::Story && Bg_Story) {
        const auto chapter = SceneClassStaticData::GetStaticData(scene.ClassID);
        if (chapter && !chapter->StoryBg.empty()) ItemIconControl::GetIconSrpite(chapter->StoryBg, Bg_Story.Get());
    }
    Show(Bg_Teaching, type == Type::Newbie);
    Show(Bg_TestSkill, type == Type::SkillTest);
    const bool plain = IsPlainKind(type);
    // A plain kind is never treated as a boss stage, so it gets the normal title background and
    // neither element background.
    const bool boss = !plain && scene.IsBossBattle();
    Show(TitleBg_Normal, plain || !boss);
    Show(ElemBg_Normal, !plain && !boss);
    Show(TitleBg_Boss, boss);
    Show(ElemBg_Boss, boss);

    RefreshElement();
    Show(TitleIcon_Story, type == Type::Story);
    Show(TitleIcon_Teaching, type == Type::Newbie);
    Show(TitleIcon_TestSkill, type == Type::SkillTest);

    Show(StarObj, !plain);
    const int stars = record ? record->Star() : 0;
    int n = 1;
    for (eng::ui::Image* star : {Star1.Get(), Star2.Get(), Star3.Get()}) {
        // The n-th star is lit from n stars on: with 2 stars the first and second take
        // StarGetColor and the third StarNoColor. Without a record all three take StarNoColor.
        if (star) star->color = record && stars >= n ? StarGetColor : StarNoColor;
        ++n;
    }
    Show(ClearObj, false);

    Show(EnergyObj, !plain);
    if (EnergyText) EnergyText->text = std::to_string(scene.GetEnergy(record.get(), 1));

    RefreshChip();
    Show(NewObj, false);
    // A missing record means locked, except for newcomer and skill-test stages, which stay
    // clickable without one. OnClick reads this cover to decide whether a click counts.
    Show(HideObj, !record && type != Type::Newbie && type != Type::SkillTest);
    // The cell may have shown a selected stage before, so the mark and the enlarged target must
    // not carry over to the new one.
    SetSelect(false);
}

void AdventureSubListObject::RefreshElement() {
    if (!_SceneStaticData) return;
    const bool shown = !IsPlainKind(_SceneStaticData->Type());
    Show(Elem, shown);
    if (!shown || !Elem) return;
    const auto& elements = _SceneStaticData->BossTypeList();
    const int element = elements.empty() ? -1 : static_cast<int>(elements.front());
    // Update comes here each frame; the icon is asked for only when the first boss element differs
    // from the last one requested.
    if (element < 0 || element == requestedElement_) return;
    requestedElement_ = element;
    ItemIconControl::GetIconElementSprites(element, [self = Self()](int loaded, std::optional<std::string> sprite) {
        AdventureSubListObject* entry = self.Get();
        // The reply may come after the cell is gone or has moved on to another stage. If element 2
        // was asked for and then element 4, a late reply for 2 no longer matches requestedElement_
        // and is dropped.
        if (!entry || !sprite || !entry->Elem || loaded != entry->requestedElement_) return;
        entry->Elem->sprite = *sprite;
    });
}

void AdventureSubListObject::RefreshChip() {
    if (!_SceneStaticData) return;
    const auto item = _SceneStaticData->ProtectionItem.empty()
                          ? nullptr
                          : ItemStaticData::GetStaticData(_SceneStaticData->ProtectionItem);
    if (!item) {
        Show(ChipObject, false);
        // Forgetting the name makes the next stage with a chip request its icon anew, even if it
        // is the same one.
        requestedChip_.clear();
        return;
    }
    const auto record = SceneData();
    // The chip stays until the first star is earned: "000" or no record shows it, any other star
    // string hides it. Since Update repeats this, a changed record shows without a new
    // SetSceneStaticData.
    Show(ChipObject, !record || record->StarString == "000");
    if (!ChipIcon || requestedChip_ == item->IconFullName()) return;
    requestedChip_ = item->IconFullName();
    ItemIconControl::GetIconSrpite(requestedChip_, ChipIcon.Get());
}

void AdventureSubListObject::Update() {
    if (Rect) {
        eng::Transform& transform = Rect->transform();
        // Moves a share of the remaining distance per frame. At 1/60 s the share is 1/3, so 1.0
        // goes to about 1.033 and then 1.056 on the way to 1.1. From 0.05 s up the clamp gives 1,
        // which lands on the target without overshooting.
        const float t = std::clamp(eng::Time::deltaTime() * 20.0f, 0.0f, 1.0f);
        const float scale = transform.localScale.x + (TargetScale - transform.localScale.x) * t;
        transform.localScale = eng::Vector3{scale, scale, scale};
    }
    RefreshElement();
    RefreshChip();
}

void AdventureSubListObject::OnClick() {
    if (HideObj && HideObj->activeSelf()) return;
    if (onClick) onClick(*this);
}

void AdventureSubListObject::OnChipInfo() {
    if (!_SceneStaticData) return;
    const auto row = ItemStaticData::GetStaticData(_SceneStaticData->ProtectionItem);
    if (!row) return;
    auto item = std::make_shared<ItemData>(row, 0, 0);
    item->Count = 0;
    OpenScreen(ItemInfoScreen, {.item = item});
}

ENG_RECORD_DEFINE(AdventureSubListObject, ENG_FIELD(Rect), ENG_FIELD(StarObj), ENG_FIELD(Star1), ENG_FIELD(Star2),
                  ENG_FIELD(Star3), ENG_FIELD(EnergyObj), ENG_FIELD(EnergyText), ENG_FIELD(ChipObject),
                  ENG_FIELD(ChipIcon), ENG_FIELD(ClearObj), ENG_FIELD(NewObj), ENG_FIELD(TitleText), ENG_FIELD(HideObj),
                  ENG_FIELD(ClickButton), ENG_FIELD(ChipButton), ENG_LISTED_FIELDS(GC_ADVENTURE_SUB_LIST_OBJECT_FIELDS))

} // namespace Game
