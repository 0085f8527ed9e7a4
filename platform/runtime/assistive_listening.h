#pragma once

// Internal to the platform layer: whether anything hears what the widgets tell assistive
// technology, and the telling. Telling costs a search step time, so nothing is told while
// nothing listens.

#include <functional>

class QAccessibleEvent;

bool AssistiveTechnologyListens();
// Hands the event to the desktop's bridge, or to the listener a test put in its place.
void TellAssistiveTechnology(QAccessibleEvent& event);

// For tests: takes the place of the desktop's bridge to assistive technology, absent
// offscreen, so that the grids and images tell the listener what they would tell a screen
// reader. An empty one ends it.
void ListenAsAssistiveTechnology(std::function<void(QAccessibleEvent&)> listener);
