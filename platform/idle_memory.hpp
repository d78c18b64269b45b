#pragma once

// Giving memory back to the system once the program goes idle in the tray, as tray programs do
// after hiding their window: what the window's start-up freed stays with the process otherwise.
namespace qelmora::platform {

// Returns freed heap memory to the system and trims the resident set: on Linux the C library's
// free pages and the unchanged pages of read-only file data (the fonts above all), on Windows the
// heap's free blocks and the working set. Pages the idle program does not touch leave it; they
// stay in the system's cache and come back on use. Costs a few milliseconds; changes nothing the
// program sees.
void ReleaseIdleMemory();

}  // namespace qelmora::platform
