// Telling the tray program whether to show its taskbar icon.
#pragma once

namespace pzui {

// On: starts the tray program from the system directory (a second copy ends itself) and asks a running
// one to show its icon; off: asks a running one to remove it. Failures are silent.
void NotifyTrayProgram(bool showIcon);

}  // namespace pzui
