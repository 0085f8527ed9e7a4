#include "app/form1.h"
#include "map/form3.h"
#include "platform/runtime/application.h"
#include "search/pace.h"
#include "search/remembered_pace.h"

void TForm1::ChoosePace(Pace pace)
{
    SearchPace = pace;
    TMenuItem& chosen = pace == Pace::Full   ? Plntempo1
                        : pace == Pace::Slow ? Pomaltempo1
                                             : Pokrocch1;
    chosen.SetChecked(true);
    RememberPace(pace);
}

void TForm1::Dalkrok1Click()
{
    StepRequested = true;
}

void TForm1::Zastavit1Click()
{
    _minDblClick();
    StopOptimum();
}

bool TForm1::WaitAtPace(bool (*cut)())
{
    const Pace pace = SearchPace;
    const PaceWait wait = WaitFor(pace);
    if (!wait.waits || !Application)
        return true;
    // A step has drawn the round trip and then, measuring, redrawn the cities alone: while
    // the arrangement stays on screen, its round trip stays with it.
    DrawTour();
    Form3->I1.Refresh();
    // A run nested in the wait of another keeps that one waiting when its own wait is over.
    const bool outerWaiting = StepWaiting;
    StepWaiting = pace == Pace::Stepped;
    // "Další krok" can be chosen only while a step waits for it.
    Dalkrok1.SetEnabled(StepWaiting);
    StepRequested = false;
    // A pace chosen anew takes over at the next arrangement: the one shown now is let go.
    Application->WaitUntil([&] { return cut() || StepRequested || SearchPace != pace; },
                           wait.timeout);
    StepWaiting = outerWaiting;
    Dalkrok1.SetEnabled(StepWaiting);
    StepRequested = false;
    return !Application->Terminated();
}

void TForm1::ListenToProgramKeys()
{
    if (!Application)
        return;
    Application->OnKey = [this](TApplication::Key key) {
        if (key == TApplication::Key::Escape) {
            // The key goes on to the control as well: it still closes a menu or a box.
            _minDblClick();
            StopOptimum();
            return false;
        }
        // Space and Enter keep their meaning on buttons and menus unless a step is awaited.
        if (!StepWaiting)
            return false;
        StepRequested = true;
        return true;
    };
}
