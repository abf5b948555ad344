#pragma once

namespace Game {

class ClientServices;

// Binds the parse entries of the tables the client core owns or reads first to the design-table registry:
// "StaticData/PUBLIC_VARIABLE", "StaticData/VersionControl", "StaticData/VersionItemLv" and
// "StaticData/LocalizationImage" (the language texts are parsed by the registry's language map itself).
// Idempotent; start-up calls it before the tables load.
void RegisterCoreTables();

// Binds the parse entries of the subsystems' own tables (items, account, character, fight, equipment, shops, runes,
// pets) as their installs do, for a process that reads the tables without installing the subsystems (a
// development server of its own, the demo-table fixtures). Idempotent.
void RegisterSubsystemTables();

// Installs what core base reads of core's tables: the loading pictures (LoadingPictures, over the loading-picture
// table) and the typed-name check (TypedNameFilter, over the name-filter table).
void InstallCoreTableLinks(ClientServices& services);

// Registers the core's template components (localized texts and images, the font fixer, the switch-driven
// visibility) with the component registry, for templates loaded before any code names those types. Idempotent.
void RegisterCoreComponents();

// Installs the client object's languages (StartupLanguages): a language's texts load through the design-table
// registry; on a change the image table's current-language map is rebuilt, then every active localized text and
// image under the main canvas applies the new language.
void InstallLocalizationSteps(ClientServices& services);

} // namespace Game
