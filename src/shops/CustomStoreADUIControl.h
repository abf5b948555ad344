#pragma once

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The gift-store advert and limited-offer popup, outside the lobby's history. The least form: it opens with the store
// ids it shows; the offers land with the gift store.
class CustomStoreADUIControl final : public Panel<CustomStoreADUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/CustomStoreADUIControl";

    // Opens the advert popup for the store ids (nothing for an empty list).
    static void ShowPanel(std::vector<std::string> inProductList);
    // Opens the limited-offer popup for the store ids (nothing for an empty list).
    static void ShowLimitPanel(std::vector<std::string> inProductList);

    // The store ids shown, and whether as limited offers.
    std::vector<std::string> ProductList;
    bool IsLimit = false;

private:
    static void Show(std::vector<std::string> inProductList, bool isLimit);
};
ENG_RECORD_DECLARE(CustomStoreADUIControl)
ENG_REGISTER_COMPONENT(CustomStoreADUIControl)

} // namespace Game
