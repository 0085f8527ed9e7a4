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

    // The caption as shown, without the marker of its Alt key: a caption given as "&Soubor"
    // reads "Soubor", and Alt+S chooses it.
    std::string Caption() const;
    // Adds a command to this submenu.
    TMenuItem& Add(std::string_view caption, std::function<void()> onClick);
    // Adds a command as the one numbered `before` (counted as Items counts them), shown directly
    // below the command before it, above a separator that follows that one; at the end from
    // Count() on.
    TMenuItem& Insert(int before, std::string_view caption, std::function<void()> onClick);
    int Count() const;
    TMenuItem& Items(int index) const;
    // Adds a separator line to this submenu.
    void AddSeparator();
    // Chooses the command as the user would.
    void Click();

    // A command that can be unavailable, checked, one of a group of which one is checked
    // (radio items: those marked with the same group number in one submenu), or chosen by a
    // key combination written as the toolkit's portable text, such as "Ctrl+N".
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetRadioGroup(int group);
    void SetChecked(bool checked);
    bool Checked() const;
    // Works in every window of the program.
    void SetShortCut(std::string_view keys);
    // One more key combination for the same command, beside those set.
    void AddShortCut(std::string_view keys);
    std::string ShortCut() const;
    // A caption given after the item was added (with "&" marking its Alt key, as in Add).
    void SetCaption(std::string_view caption);
    // An item left out of its menu while hidden, and the text that tells more of it: its tool
    // tip in the menu and its status text.
    void SetVisible(bool visible);
    bool Visible() const;
    void SetHint(std::string_view hint);
    std::string Hint() const;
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
