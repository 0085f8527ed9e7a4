#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TForm;

// The application object: initialises the toolkit, runs the event loop and offers the
// event pump. One exists at a time, reachable through the global Application.
class TApplication
{
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Shows the main window and dispatches events until the quit request has been taken
    // in and the handler running then has returned.
    int Run();
    // What the event loop does first: show the main window.
    void ShowMainForm();

    // Handles every pending event, also those that arrive meanwhile, then returns.
    void ProcessMessages();

    // Runs the event loop, asleep while no event comes, until `released` holds after an
    // event, the time given has passed (without one, no time ends it) or the quit request has
    // been taken in. Paints, moves, menus and commands run meanwhile as in the event loop.
    void WaitUntil(const std::function<bool()>& released,
                   std::optional<std::chrono::milliseconds> timeout);

    // The keys the program answers in any of its windows, before the focused control.
    enum class Key
    {
        Escape,
        Space,
        Enter
    };
    // Told of each of those keys pressed in a window of the program while no menu or message
    // box is open; true takes the key, so the focused control never sees it, false leaves it
    // to that control as usual.
    std::function<bool(Key)> OnKey;

    // The quit request: marks the program as ending. The event loop ends once the handler
    // that is running has returned.
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }

    // The arguments the program was started with, in UTF-8, without the program's own name and
    // the toolkit's options (such as -platform), which the toolkit has taken.
    std::vector<std::string> Arguments() const;
    // Runs the handler once every handler running now has returned, a handler that pumps
    // events included; when none runs, from the event loop, after the main window is shown.
    void RunAfterHandlers(std::function<void()> handler);

private:
    friend class TForm;
    friend class FormWindow;
    friend void SetPumpHook(TApplication& application, std::function<void()> hook);
    friend void SetWaitHook(TApplication& application, std::function<bool(int pass)> hook);
    // A window made; show brings it to the front. The first one becomes the main window.
    void formCreated(TForm& form, std::function<void()> show);
    void formDestroyed(TForm& form);
    // Which window is in front of the others of the program, as far as it is known: the one
    // last brought there by Show, until a window of ours is hidden, minimised or activated,
    // or the program loses the activation to another one.
    bool inFront(const TForm& form) const { return front_ == &form; }
    void broughtToFront(TForm& form) { front_ = &form; }
    void stackingChanged() { front_ = nullptr; }

    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    TForm* mainForm_ = nullptr;
    std::function<void()> showMainForm_;
    const TForm* front_ = nullptr;
    bool terminated_ = false;
    std::function<void()> pumpHook_;
    std::function<bool(int pass)> waitHook_;
};

extern TApplication* Application;
