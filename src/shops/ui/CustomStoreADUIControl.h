#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/ui/RawImage.h"

namespace eng {
class Template;
}

namespace Game {

class CustomStoreGroup;
class CustomStoreProduct;

// The gift store's advert popup: one free-standing panel per product group on the main canvas (not a registered
// panel, so several can be up; the last made lies on top), with the group's name, slogan and background and a
// list of product cells. ShowPanel shows adverts and reports each product shown; ShowLimitPanel shows the running
// limited products and reports nothing. Closing a panel destroys it.
class CustomStoreADUIControl final : public Panel<CustomStoreADUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/CustomStoreADUIControl";

#define GC_CUSTOM_STORE_AD_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::ui::Text>, GroupName, GroupSlogan)                                                                 \
    F(eng::Ref<eng::ui::RawImage>, BG)                                                                                 \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_AD_FIELDS)

    // Adverts: nothing while the tutorial overlay is up, the gift store is switched off or no catalogue is held.
    static void ShowPanel(std::vector<std::string> inProductList);
    // The limited products: no tutorial or switch test, no report.
    static void ShowLimitPanel(std::vector<std::string> inProductList);

    // The panel's products in catalogue order, and their store ids.
    std::vector<std::shared_ptr<CustomStoreProduct>> _ProductList;
    std::vector<std::string> ProductList;
    bool IsLimit = false;

    void SetData(const std::shared_ptr<CustomStoreGroup>& inGroup,
                 std::vector<std::shared_ptr<CustomStoreProduct>> inProducts);
    // The background: the group's Base64 picture, else the picture at its path, else none.
    void LoadImage(const std::shared_ptr<CustomStoreGroup>& inGroup);
    void DisplayItem(eng::GameObject& cell, int index);
    void OnClose();

protected:
    void OnAwake() override;

private:
    // Groups the catalogue's products of the ids in catalogue order and makes a panel per group; `report` sends the
    // advert report of each group's products once its panel is made or its load started.
    static bool Show(const std::vector<std::string>& inProductList, bool isLimit, bool report);
    static void MakePanel(std::shared_ptr<CustomStoreGroup> inGroup,
                          std::vector<std::shared_ptr<CustomStoreProduct>> inProducts, bool isLimit);
    static std::weak_ptr<const eng::Template> _CustomStoreADUIControlPrefab;
};
ENG_RECORD_DECLARE(CustomStoreADUIControl)
ENG_REGISTER_COMPONENT(CustomStoreADUIControl)

} // namespace Game
