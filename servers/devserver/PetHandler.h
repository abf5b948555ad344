#pragma once

namespace devserver {

class DevRouteTable;

// The pet routes over the account's stored inventory, with the process's item and pet tables:
// "PetHandler.AddPetExp" ("PetUID", "ExpMaterialMap": material stacks whose rows give Exp_Lv1 affection a unit;
// answers the pet item), "PetHandler.TouchHead" (one touch for 100 money; answers the touches left, their time and
// the reward), "PetHandler.ResetTouchHead" (PetResetPrice premium currency, at most PetResetTimes; refills the
// touches to PetTouchHeadCheck and answers "ResetCount"), "PetHandler.SummonPet" ("PetID", "ItemUID": the Pet
// row's FragmentCount fragments become the pet; answers the reward body), "PetHandler.AddClass" and
// "PetHandler.Awakening" ("PetUID": the class row's fragments, first material and money, or the Pet row's
// awakening materials and money; answer {"NowMoney", "NewPetItem", "CostItems"}).
class PetHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
