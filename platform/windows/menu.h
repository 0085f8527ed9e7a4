#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TForm;

// A menu item: either a command with a click handler or a submenu holding items.
class TMenuItem
{
public:
    struct Impl;
    explicit TMenuItem(std::unique_ptr<Impl> impl);
    ~TMenuItem();
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    std::string Caption() const;
    // Adds a command to this submenu.
    TMenuItem& Add(std::string_view caption, std::function<void()> onClick);
    int Count() const;
    TMenuItem& Items(int index) const;
    // The keys that choose the command in the menu's window, as "Ctrl+O" names them.
    void SetShortCut(std::string_view keys);
    std::string ShortCut() const;
    // Chooses the command as the user would.
    void Click();
    std::function<void()> OnClick;

    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The menu bar of a window.
class TMainMenu
{
public:
    explicit TMainMenu(TForm& owner);
    ~TMainMenu();
    TMenuItem& AddMenu(std::string_view caption);
    int Count() const;
    TMenuItem& Items(int index) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A context menu, opened at a screen point; the chosen item's handler runs before Popup
// returns.
class TPopupMenu
{
public:
    TPopupMenu();
    ~TPopupMenu();
    TMenuItem& Add(std::string_view caption, std::function<void()> onClick);
    int Count() const;
    TMenuItem& Items(int index) const;
    void Popup(int screenX, int screenY);

private:
    std::unique_ptr<TMenuItem> root_;
};
