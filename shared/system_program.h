// Starting one of the suite's programs from the system directory, where the installer puts them.
#pragma once

namespace pz {

// ShellExecute "open" of the system directory followed by `fileName` (which starts with a backslash),
// shown normally. The outcome is not reported: a missing program is silently not started.
void StartSystemProgram(const char* fileName, const char* parameters);

}  // namespace pz
