#pragma once

// Internal to the platform layer: what assistive technology is told of changes, gathered and
// told at the pace a person can follow. A search changes the tables, the labels and the map
// over a thousand times a second; a screen reader that heard each change would spend the
// program's time and its own on notices no one can listen to, and the user reads the widgets
// as they are whenever asked. So a change is only noted, and the notes are told:
//
// - during a run, at the event pump, once a quarter of a second has passed since they were
//   last told: at most four times a second, so a notice is never older than 250 ms;
// - whenever the event loop is about to wait (a run's end, a pause of a slow or stepped run,
//   a message box or menu waiting for the user) and when a handler ends: all of them, at once.
//
// Nothing is noted while nothing listens.

#include <chrono>

// A widget that has something to tell assistive technology once the program next tells it.
class AssistiveNotices
{
public:
    virtual ~AssistiveNotices() = default;
    // Tells what changed since it last told.
    virtual void TellChanges() = 0;
};

// The most often a run tells assistive technology.
inline constexpr std::chrono::milliseconds kAssistiveNoticeInterval{250};

// Marks the widget as having something to tell; cheap, and the same widget once however often
// it is noted. A widget that goes away forgets its notes first.
void NoteForAssistiveTechnology(AssistiveNotices& widget);
void ForgetAssistiveNotices(AssistiveNotices& widget);

// Tells what was noted, if a quarter of a second has passed since it was last told.
void TellAssistiveTechnologyIfDue();
// Tells everything noted, at once.
void TellAssistiveTechnologyEverything();
// For tests: when the notes were last told. A listener's own clock reads later, by however
// long the telling took to reach it, and so cannot tell the pace of the telling apart from
// the load of the machine.
std::chrono::steady_clock::time_point LastToldToAssistiveTechnology();

// The toolkit's own widgets tell assistive technology themselves: from now on the label
// captions they announce are noted like ours and told with them. Installed once.
void GatherToolkitNotices();
