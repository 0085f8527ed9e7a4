#pragma once

// Internal to the platform layer: the event pump's way in for tests and benchmarks.

#include <functional>

class TApplication;

// Called once at every pass of the application's event pump, before the pending events are
// handled: tests watch the brute-force steps through it.
void SetPumpHook(TApplication& application, std::function<void()> hook);
