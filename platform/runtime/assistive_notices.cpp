#include "platform/runtime/assistive_notices.h"

#include "platform/runtime/assistive_listening.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Notes
{
    std::vector<AssistiveNotices*> widgets;
    // Labels whose caption changed, told as the toolkit would have told them.
    std::vector<QPointer<QObject>> labels;
    // The widgets being told; one that goes away meanwhile is left out.
    std::vector<AssistiveNotices*> telling;
    bool busy = false; // telling: a telling inside it waits for the next
    Clock::time_point lastTold{};
    // The event dispatcher whose wait tells everything; a test may make a new application.
    QAbstractEventDispatcher* watched = nullptr;
    bool empty() const { return widgets.empty() && labels.empty(); }
};

Notes& notes()
{
    static Notes all;
    return all;
}

// Everything noted is told before the event loop waits, whoever runs that loop.
void watchTheLoop()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == notes().watched)
        return;
    notes().watched = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     &TellAssistiveTechnologyEverything);
    QObject::connect(dispatcher, &QObject::destroyed, [] { notes().watched = nullptr; });
}

void tellLabel(QObject* label)
{
    QAccessibleEvent event(label, QAccessible::NameChanged);
    TellAssistiveTechnology(event);
}

// A label's new caption is noted; everything else the toolkit tells goes on at once, an alert
// (a box that appears) through the one point where ours are told, so that whoever listens in
// the bridge's place hears it too.
void fromToolkit(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (event->type() == QAccessible::Alert) {
        if (!object || !object->property(TellsItsOwnAlertProperty).toBool())
            TellAssistiveTechnology(*event);
        return;
    }
    if (event->type() == QAccessible::NameChanged && event->child() < 0 &&
        qobject_cast<QLabel*>(object)) {
        watchTheLoop();
        auto& labels = notes().labels;
        if (std::find(labels.begin(), labels.end(), object) == labels.end())
            labels.emplace_back(object);
        return;
    }
    PassToBridge(*event);
}

} // namespace

void NoteForAssistiveTechnology(AssistiveNotices& widget)
{
    auto& widgets = notes().widgets;
    if (std::find(widgets.begin(), widgets.end(), &widget) != widgets.end())
        return;
    watchTheLoop();
    widgets.push_back(&widget);
}

void ForgetAssistiveNotices(AssistiveNotices& widget)
{
    std::erase(notes().widgets, &widget);
    std::replace(notes().telling.begin(), notes().telling.end(), &widget,
                 static_cast<AssistiveNotices*>(nullptr));
}

void TellAssistiveTechnologyIfDue()
{
    if (notes().empty() || Clock::now() - notes().lastTold < kAssistiveNoticeInterval)
        return;
    TellAssistiveTechnologyEverything();
}

void TellAssistiveTechnologyEverything()
{
    Notes& all = notes();
    if (all.empty() || all.busy)
        return;
    all.busy = true;
    all.lastTold = Clock::now();
    // Taken first: telling may note again (the reader asks a widget back, a caption changes).
    all.telling.swap(all.widgets);
    all.widgets.clear();
    const std::vector<QPointer<QObject>> labels = std::move(all.labels);
    all.labels.clear();
    for (std::size_t i = 0; i < all.telling.size(); ++i) {
        if (AssistiveNotices* widget = all.telling[i])
            widget->TellChanges();
    }
    all.telling.clear();
    for (const QPointer<QObject>& label : labels) {
        if (label)
            tellLabel(label);
    }
    all.busy = false;
}

std::chrono::steady_clock::time_point LastToldToAssistiveTechnology()
{
    return notes().lastTold;
}

void GatherToolkitNotices()
{
    static const bool installed = [] {
        QAccessible::installUpdateHandler(&fromToolkit);
        return true;
    }();
    (void)installed;
}
