#pragma once

namespace Game {

class ClientServices;

// The social folder's part of the composition root: the head-picture and head-frame tables, and the widgets'
// head-icon paths read from them (HeadIconPaths) and what the other folders ask of the social folder (SocialLinks).
// Called once by the composition root; main thread only.
void InstallSocial(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallSocial calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterSocialManagers();

// Registers the screens of this folder that other folders open (social/data/Screens.h) on the set's screen
// router; InstallSocial calls it.
void RegisterSocialScreens(ClientServices& services);

} // namespace Game
