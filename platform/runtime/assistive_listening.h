#pragma once

// Internal to the platform layer: whether anything hears what the widgets tell assistive
// technology, and the telling. Telling costs a search step time, so nothing is told while
// nothing listens.

class QAccessibleEvent;

bool AssistiveTechnologyListens();
// Hands the event to the desktop's bridge, or to the listener a test put in its place.
void TellAssistiveTechnology(QAccessibleEvent& event);
