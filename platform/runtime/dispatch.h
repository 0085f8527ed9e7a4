#pragma once

// Internal to the platform layer.

#include <functional>
#include <string_view>

// Runs an event handler of our own code. An exception raised underneath it goes to the error
// handler and the event loop goes on with the next event; this is the one place that catches.
void Dispatch(const std::function<void()>& handler);

// Where Dispatch reports an error: the program installs the standard error box once at
// start-up. Until then (and after an empty one) the error is written to stderr.
void SetErrorHandler(std::function<void(std::string_view)> handler);

// Runs the handler, as Dispatch does, once every handler running now has returned: those a
// nested event pump or a box's own loop runs, and the one they run in. When none runs, from
// the event loop.
void DispatchAfterHandlers(std::function<void()> handler);
