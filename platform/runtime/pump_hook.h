#pragma once

// Internal to the platform layer: the event pump's way in for tests and benchmarks.

#include <functional>

class TApplication;

// Called once at every pass of the application's event pump, before the pending events are
// handled: tests watch the brute-force steps through it.
void SetPumpHook(TApplication& application, std::function<void()> hook);

// Takes the place of the clock and of the sleep in WaitUntil: at every pass of a wait (counted
// from 0 in each wait), with the pending events handled without sleeping, the hook is asked
// whether the time given has passed. A test drives the waits of a slow or stepped search
// through it. An empty one ends it.
void SetWaitHook(TApplication& application, std::function<bool(int pass)> hook);
