/*
 * Presents Qt menus as a tree of items, each joining a QAction, the QMenu it opens if it is a
 * submenu, and the items inside that menu. Commands enter through Insert, which Add calls with the
 * end position; AddMenu and the popup's constructor fill an item's Impl themselves. Choosing a
 * command fires the action's triggered signal, which hands OnClick to Dispatch. Enabled, checked
 * and visible states are kept in the action and read back from it.
 */
#include "platform/windows/menu.h"

#include "platform/runtime/dispatch.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/qt_text.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <vector>

namespace {

// The caption as shown: "&Soubor" marks S as the key that opens the menu with Alt, and "&&"
// stands for "&" itself.
std::string shownCaption(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the marker and takes the next character as it is, so "A && B" gives "A & B"; an
        // "&" at the very end has nothing to mark and stays.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

} // namespace

struct TMenuItem::Impl
{
    std::string caption;
    QAction* action = nullptr; // owned by the menu that shows it
    QMenu* submenu = nullptr;
    std::unique_ptr<QMenu> ownedMenu; // a popup menu has no Qt parent
    std::vector<std::unique_ptr<TMenuItem>> items;
};

TMenuItem::TMenuItem(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::Caption() const
{
    return impl_->caption;
}

TMenuItem& TMenuItem::Add(std::string_view caption, std::function<void()> onClick)
{
    return Insert(Count(), caption, std::move(onClick));
}

TMenuItem& TMenuItem::Insert(int before, std::string_view caption, std::function<void()> onClick)
{
    // With three items, -1 becomes 0 and 9 becomes 3.
    const auto at = static_cast<std::size_t>(std::clamp(before, 0, Count()));
    auto impl = std::make_unique<Impl>();
    impl->caption = shownCaption(caption);
    impl->action = new QAction(toQString(caption), impl_->submenu);
    // Directly below the command before it, so that a separator below that one stays below;
    // at the end, below whatever the submenu shows last.
    const QList<QAction*> shown = impl_->submenu->actions();
    const qsizetype after = at == impl_->items.size() ? shown.size() - 1
                            : at == 0                 ? -1
                                      : shown.indexOf(impl_->items[at - 1]->impl_->action);
    impl_->submenu->insertAction(after + 1 < shown.size() ? shown[after + 1] : nullptr,
                                 impl->action);
    auto item = std::make_unique<TMenuItem>(std::move(impl));
    item->OnClick = std::move(onClick);
    TMenuItem* raw = item.get();
    // The item is captured rather than its handler, so an OnClick assigned later is the one that
    // runs.
    QObject::connect(raw->impl_->action, &QAction::triggered, [raw] {
        if (raw->OnClick)
            Dispatch(raw->OnClick);
    });
    // The vector holds pointers, so inserting moves no item: `raw` in the connection above and
    // references given out earlier stay valid.
    impl_->items.insert(impl_->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return *raw;
}

int TMenuItem::Count() const
{
    return static_cast<int>(impl_->items.size());
}

// Separators are not counted. An index out of range throws std::out_of_range, a negative one too,
// as it turns into a huge unsigned number.
TMenuItem& TMenuItem::Items(int index) const
{
    return *impl_->items.at(static_cast<std::size_t>(index));
}

void TMenuItem::AddSeparator()
{
    impl_->submenu->addSeparator();
}

void TMenuItem::SetEnabled(bool enabled)
{
    impl_->action->setEnabled(enabled);
}

bool TMenuItem::Enabled() const
{
    return impl_->action->isEnabled();
}

void TMenuItem::SetRadioGroup(int group)
{
    auto* parent = qobject_cast<QMenu*>(impl_->action->parent());
    if (!parent)
        return;
    // Each submenu keeps its groups as children of the menu: found by the number here.
    QActionGroup* found = nullptr;
    // Only this menu's direct children are searched, so the same number in another submenu names a
    // separate group.
    for (QActionGroup* candidate : parent->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly))
        if (candidate->property("trasimoGroup").toInt() == group)
            found = candidate;
    if (!found) {
        found = new QActionGroup(parent);
        found->setProperty("trasimoGroup", group);
        found->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    impl_->action->setCheckable(true);
    found->addAction(impl_->action);
}

// An action that is not checkable reads as unchecked, so it is made checkable first. Qt sends no
// triggered signal for this change, so OnClick does not run.
void TMenuItem::SetChecked(bool checked)
{
    impl_->action->setCheckable(true);
    impl_->action->setChecked(checked);
}

bool TMenuItem::Checked() const
{
    return impl_->action->isChecked();
}

// Replaces every combination the command had, so AddShortCut has to come after it.
void TMenuItem::SetShortCut(std::string_view keys)
{
    impl_->action->setShortcut(QKeySequence(toQString(keys), QKeySequence::PortableText));
    impl_->action->setShortcutContext(Qt::ApplicationShortcut);
}

void TMenuItem::AddShortCut(std::string_view keys)
{
    QList<QKeySequence> all = impl_->action->shortcuts();
    all.append(QKeySequence(toQString(keys), QKeySequence::PortableText));
    impl_->action->setShortcuts(all);
    impl_->action->setShortcutContext(Qt::ApplicationShortcut);
}

std::string TMenuItem::ShortCut() const
{
    return impl_->action->shortcut().toString(QKeySequence::PortableText).toStdString();
}

void TMenuItem::SetCaption(std::string_view caption)
{
    impl_->caption = shownCaption(caption);
    impl_->action->setText(toQString(caption));
}

void TMenuItem::SetVisible(bool visible)
{
    impl_->action->setVisible(visible);
}

bool TMenuItem::Visible() const
{
    return impl_->action->isVisible();
}

void TMenuItem::SetHint(std::string_view hint)
{
    impl_->action->setToolTip(toQString(hint));
    impl_->action->setStatusTip(toQString(hint));
    // Qt's menus show no tool tips by default; this turns them on for the whole menu.
    if (auto* menu = qobject_cast<QMenu*>(impl_->action->parent()))
        menu->setToolTipsVisible(true);
}

// Read from the status tip, because an unset tool tip falls back to the caption.
std::string TMenuItem::Hint() const
{
    return impl_->action->statusTip().toStdString();
}

void TMenuItem::Click()
{
    // The root item of a popup menu has no action.
    if (impl_->action)
        impl_->action->trigger();
}

// ---- TMainMenu ----

struct TMainMenu::Impl
{
    QMenuBar* bar = nullptr;
    std::vector<std::unique_ptr<TMenuItem>> menus;
};

TMainMenu::TMainMenu(TForm& owner) : impl_(std::make_unique<Impl>())
{
    impl_->bar = owner.window().menuBar();
}

TMainMenu::~TMainMenu() = default;

TMenuItem& TMainMenu::AddMenu(std::string_view caption)
{
    auto impl = std::make_unique<TMenuItem::Impl>();
    impl->caption = shownCaption(caption);
    impl->submenu = impl_->bar->addMenu(toQString(caption));
    // The submenu's own entry in the bar, so SetEnabled, SetCaption and SetVisible work on a whole
    // menu as on a command.
    impl->action = impl->submenu->menuAction();
    impl_->menus.push_back(std::make_unique<TMenuItem>(std::move(impl)));
    return *impl_->menus.back();
}

int TMainMenu::Count() const
{
    return static_cast<int>(impl_->menus.size());
}

TMenuItem& TMainMenu::Items(int index) const
{
    return *impl_->menus.at(static_cast<std::size_t>(index));
}

// ---- TPopupMenu ----

TPopupMenu::TPopupMenu()
{
    // The root stands for the popup itself, so that adding and counting commands works as in any
    // submenu.
    auto impl = std::make_unique<TMenuItem::Impl>();
    impl->ownedMenu = std::make_unique<QMenu>();
    impl->submenu = impl->ownedMenu.get();
    root_ = std::make_unique<TMenuItem>(std::move(impl));
}

TPopupMenu::~TPopupMenu() = default;

TMenuItem& TPopupMenu::Add(std::string_view caption, std::function<void()> onClick)
{
    return root_->Add(caption, std::move(onClick));
}

int TPopupMenu::Count() const
{
    return root_->Count();
}

TMenuItem& TPopupMenu::Items(int index) const
{
    return root_->Items(index);
}

void TPopupMenu::Popup(int screenX, int screenY)
{
    RequestPendingPaints(); // the menu's own event loop paints the windows as they stand now
    root_->impl().submenu->exec(QPoint(screenX, screenY));
}
