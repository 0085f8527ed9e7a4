#pragma once

// Internal to the platform layer: whether anything hears what the widgets tell assistive
// technology, and the telling. Telling costs a search step time, so nothing is told while
// nothing listens, and what changes is told at a pace a person can follow
// (assistive_notices.h).

#include <functional>

class QAccessibleEvent;

bool AssistiveTechnologyListens();
// Hands the event to the desktop's bridge, or to the listener a test put in its place.
void TellAssistiveTechnology(QAccessibleEvent& event);
// Hands the event to the desktop's bridge alone, as the toolkit would.
void PassToBridge(QAccessibleEvent& event);

// For tests: takes the place of the desktop's bridge to assistive technology, absent
// offscreen, so that the grids and images tell the listener what they would tell a screen
// reader. An empty one ends it.
void ListenAsAssistiveTechnology(std::function<void(QAccessibleEvent&)> listener);

// A control read as a whole number between bounds (a screen reader's Value interface) carries
// them as these properties of its widget; it tells each change of the number as a value change.
inline constexpr char AccessibleValueProperty[] = "trasimoValue";
inline constexpr char AccessibleMinimumProperty[] = "trasimoMinimum";
inline constexpr char AccessibleMaximumProperty[] = "trasimoMaximum";

// A box marked with this property tells assistive technology itself that it appeared, also
// where the toolkit would not (with no reader listening, or a test listening in its place);
// the toolkit's own alert for it is not passed on, so a reader hears it once.
inline constexpr char TellsItsOwnAlertProperty[] = "trasimoTellsItsOwnAlert";
