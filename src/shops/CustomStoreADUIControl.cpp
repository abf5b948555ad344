/*
 * Both public entry points pass through Show and differ only in the limit flag. The callback given
 * to Open writes the ids and the flag together, so neither remains from an earlier opening.
 */
#include "shops/CustomStoreADUIControl.h"

#include <utility>

namespace Game {

void CustomStoreADUIControl::ShowPanel(std::vector<std::string> inProductList) {
    Show(std::move(inProductList), false);
}

void CustomStoreADUIControl::ShowLimitPanel(std::vector<std::string> inProductList) {
    Show(std::move(inProductList), true);
}

void CustomStoreADUIControl::Show(std::vector<std::string> inProductList, bool isLimit) {
    if (inProductList.empty()) return;
    Open(PanelCanvas::Main, [ids = std::move(inProductList), isLimit](CustomStoreADUIControl& panel) {
        panel.ProductList = ids;
        panel.IsLimit = isLimit;
    });
}

ENG_RECORD_DEFINE(CustomStoreADUIControl)

} // namespace Game
