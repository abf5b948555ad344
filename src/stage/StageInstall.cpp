/*
 * Hands the stage's component types to the engine's shared component registry and the parse
 * functions of three static data tables to StaticDataControl. InstallStage drives it all: battle
 * components first, then the story player's templates, the continue-fight panel and the tables.
 */
#include "stage/StageInstall.h"

#include "content/StaticDataControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "presentation/RenderToTexturePuppetModel.h"
#include "presentation/data/PetAttackStaticData.h"
#include "stage/BattleRegistration.h"
#include "stage/ContinueFightPanel.h"
#include "stage/DialogObject.h"
#include "stage/ShowEffectList.h"
#include "stage/ShowPanel.h"
#include "stage/data/DialogStaticData.h"
#include "stage/data/StarConditionStaticData.h"

namespace Game {

namespace {
// The story player's templates: the panel, its dialog frames, the effect library and the role models.
void RegisterShowComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<ShowPanel>();
    registry.Register<DialogObject>();
    registry.Register<ShowEffectList>();
    registry.Register<RenderToTexturePuppetModel>();
}
} // namespace

void InstallStage(ClientServices& /*services*/) {
    RegisterBattleComponents();
    RegisterShowComponents();
    eng::ComponentRegistry::Instance().Register<ContinueFightPanel>();
    // Each table name is paired with the address of that type's own InitStaticData, so a table's
    // rows are parsed by the type that declares the name. Keep name and function from the same
    // class when adding a table.
    StaticDataControl::RegisterParseEntry(StarConditionStaticData::TableName, &StarConditionStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(DialogStaticData::TableName, &DialogStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(PetAttackStaticData::TableName, &PetAttackStaticData::InitStaticData);
}

} // namespace Game
