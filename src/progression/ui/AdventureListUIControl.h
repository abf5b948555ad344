#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/CenterScrollRect.h"
#include "core/widgets/SelectButtonGroup.h"

namespace Game {

class ClientServices;
class SceneAreaStaticData;
class SceneClassStaticData;
class SceneStaticData;

// One chapter card of the adventure map: title, background, lock, new and cleared marks, the stars earned on the
// chapter's normal stages out of those available, and a mark while a star reward of the normal kind can be
// claimed. A locked card ignores clicks.
class AdventureListObject final : public Panel<AdventureListObject> {
public:
    static constexpr const char* Name = "UI/Stage/AdventureListObject";

#define GC_ADVENTURE_LIST_OBJECT_FIELDS(F)                                                                             \
    F(eng::Ref<eng::GameObject>, RemindObj, DisableObj, LockObj, NewObj, ClearObj, SelectObj)                          \
    F(eng::Ref<eng::ui::Text>, TitleText, SubTitleText)                                                                \
    F(eng::Ref<eng::ui::Image>, Bg)                                                                                    \
    F(eng::Ref<eng::GameObject>, Star)                                                                                 \
    F(eng::Ref<eng::ui::Text>, StarText)                                                                               \
    F(eng::Ref<eng::ui::Button>, ClickButton)
    ENG_DECLARE_FIELDS(GC_ADVENTURE_LIST_OBJECT_FIELDS)
    std::function<void(const std::shared_ptr<SceneClassStaticData>&)> onClick;

    const std::shared_ptr<SceneClassStaticData>& StaticData() const {
        return _StaticData;
    }
    // Writing a chapter refreshes the card.
    void SetStaticData(std::shared_ptr<SceneClassStaticData> chapter);
    bool Select() const;
    void SetSelect(bool selected);
    // Shows the chapter's title, background, marks and stars against the account's records.
    void Refresh();
    void OnClick();

protected:
    void OnAwake() override {
        Listen(ClickButton, &AdventureListObject::OnClick);
    }

private:
    std::shared_ptr<SceneClassStaticData> _StaticData;
};
ENG_RECORD_DECLARE(AdventureListObject)
ENG_REGISTER_COMPONENT(AdventureListObject)

// The adventure map: a centre-snapping strip of chapter cards for one area, a bar of area buttons when there are
// two areas or more, and the countdown to a side-story area's end. It starts on the chapters without area; each
// area keeps its own strip, shown as "ScrollView" while listed and hidden as "ScrollView_" + area id otherwise.
// Touching an open card centres it and opens the chapter's stage list on its normal tab.
class AdventureListUIControl final : public Panel<AdventureListUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/AdventureListUIControl";

    eng::Ref<eng::GameObject> ResetTimeObj;
    eng::Ref<eng::ui::Text> ResetTime;
    bool isOutcast = false;
    std::string nowAreaID;
    std::vector<std::shared_ptr<SceneClassStaticData>> ClassDataList;
    // The template strip: never shown itself, each area gets its own copy.
    eng::Ref<Game::CenterScrollRect> CenterScrollRect;
    std::map<std::string, eng::Ref<Game::CenterScrollRect>> CenterScrollRectMap;
    std::map<int, eng::Ref<AdventureListObject>> ObjectMap;
    std::vector<std::shared_ptr<SceneAreaStaticData>> AreaDataList;
    // The area button bar: one button per area, keyed by the area id.
    eng::Ref<Game::SelectButtonGroup> SelectButtonGroup;
    double LastUpdateTime = 0;

    // Shows the map and, with a stage, opens the stage list on its chapter when that chapter is listed.
    static void ShowPanel(const std::shared_ptr<SceneStaticData>& inSceneStaticData,
                          std::function<void(AdventureListUIControl*)> inCallback);
    // The map without showing it (null when it cannot be made).
    static void GetPanel(std::function<void(AdventureListUIControl*)> inCallback);
    // Installs the adventure map (then its stage list) as the item screens' AdventureJump service.
    static void InstallItemLinks(ClientServices& services);

    // Lists the stage's area and centres its chapter; the area buttons and countdown stay as they are.
    void SetSelectClass(const std::shared_ptr<SceneStaticData>& inSceneStaticData);
    void SelectStage(const std::shared_ptr<SceneStaticData>& inSceneStaticData);
    void CreateAreaList();
    void CreateList(const std::string& inAreaID);
    Game::CenterScrollRect* GetCenterScrollRect(const std::string& inAreaID);
    int GetStartIndex() const;
    void DisplayItem(eng::GameObject& cell, int inIndex);
    void ChangeTarget(eng::GameObject& cell, int inIndex);
    void OnClickObj(const std::shared_ptr<SceneClassStaticData>& inStaticData);
    void OnClickAreaButton(const SelectButtonData& inData) { OnClickAreaButton(inData.Key); }
    void OnClickAreaButton(const std::string& inAreaID);
    // The area buttons made, in the order of AreaDataList.
    std::vector<eng::Ref<eng::ui::Button>> AreaButtons() const;

    bool WantsUpdate() const override { return true; }
    void Start() override;
    void OnEnable() override;
    void Update() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(AdventureListUIControl)
ENG_REGISTER_COMPONENT(AdventureListUIControl)

// The attribute panel the chapter panel's attribute button opens on the top canvas; it only shows its content.
class AdventureAttPanel final : public Panel<AdventureAttPanel> {
public:
    static constexpr const char* Name = "UI/Stage/AdventureAttPanel";

    static void ShowPanel(std::function<void(AdventureAttPanel*)> inCallback) {
        OpenOrNull(PanelCanvas::Top, std::move(inCallback));
    }
};
ENG_RECORD_DECLARE(AdventureAttPanel)
ENG_REGISTER_COMPONENT(AdventureAttPanel)

} // namespace Game
