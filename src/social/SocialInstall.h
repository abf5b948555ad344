#pragma once

namespace Game {

class ClientServices;

// The social folder's part of the composition root: the head-picture and head-frame tables, and the widgets'
// head-icon paths read from them (HeadIconPaths). Called once by the composition root; main thread only.
void InstallSocial(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallSocial calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterSocialManagers();

} // namespace Game
