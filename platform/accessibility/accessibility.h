#pragma once

// From now on every grid shows itself to assistive technology as a table and every image as a
// picture. Installed once, by the program at start-up, before its windows are made; later
// calls do nothing.
void InstallAccessibility();
