#pragma once

namespace Game {

class ClientServices;

// Content delivery's part of the composition root: the patch-list check and the patch download of the start-up
// sequence, the toolkit's and the requests' texts over the text tables, and the toolkit's templates and the
// widgets' pictures through the generic asset loader. Called once by the composition root; main thread only.
void InstallContent(ClientServices& services);

} // namespace Game
