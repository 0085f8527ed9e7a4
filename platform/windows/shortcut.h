#pragma once

#include <functional>
#include <memory>
#include <string_view>

class TForm;

// Keys that run a command while the window is active, as "Ctrl+C" names them.
class TShortCut
{
public:
    TShortCut(TForm& owner, std::string_view keys, std::function<void()> onPress);
    ~TShortCut();
    TShortCut(const TShortCut&) = delete;
    TShortCut& operator=(const TShortCut&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
