#pragma once

#include <memory>

class TForm1;
class TForm4;
class TForm5;
class TForm7;

// Every window of a run, created in the start-up order and destroyed together at the end.
// The main window creates the windows it owns itself.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm7> form7_;
};
