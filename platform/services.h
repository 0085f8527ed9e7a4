#pragma once

// What the program sets up once at start-up, after the application object and before its
// windows: the parts of the platform that may not include one another are joined here. An
// error raised under a handler is shown in the standard error box, and the grids and the map
// are read by assistive technology.
void InstallPlatformServices();
