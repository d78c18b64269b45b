#pragma once

// Giving memory back to the system once the program goes idle in the tray, as tray programs do
// after hiding their window: what the window's start-up freed stays with the process otherwise.
namespace qelmora::platform {

// Returns freed heap memory to the system (Linux: the C library's free pages) and, on Windows,
// trims the working set, so that pages the idle program does not touch leave it (they come back
// on use). Costs a few milliseconds; changes nothing the program sees.
void ReleaseIdleMemory();

}  // namespace qelmora::platform
