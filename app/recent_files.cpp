#include "app/recent_files.h"

#include "platform/runtime/file_io.h"
#include "platform/runtime/settings.h"
#include "platform/windows/menu.h"
#include "platform/windows/message.h"

#include <algorithm>

namespace {

constexpr std::string_view recentKey = "soubory/posledni";

// A caption shows "&" as the mark of its Alt key: a name's own "&" is doubled.
std::string captionText(const std::string& name)
{
    std::string caption;
    for (const char ch : name) {
        caption += ch;
        if (ch == '&')
            caption += '&';
    }
    return caption;
}

} // namespace

RecentFiles::RecentFiles(TMenuItem& menu, std::function<void(const std::string&)> open)
    : open_(std::move(open))
{
    // Kept by hand or by another version, the list may name anything: only whole paths of
    // files still there are taken, each once.
    for (const std::string& path : TSettings().Texts(recentKey, Limit)) {
        const std::string absolute = AbsolutePath(path);
        if (absolute == path && IsFile(path) &&
            std::find(paths_.begin(), paths_.end(), path) == paths_.end())
            paths_.push_back(path);
    }
    // A separator of its own: the menu shows two in a row as one while the list is empty.
    menu.AddSeparator();
    for (std::size_t i = 0; i < Limit; ++i)
        items_.push_back(&menu.Add("", [this, i] { choose(i); }));
    show();
}

void RecentFiles::Add(const std::string& path)
{
    const std::string absolute = AbsolutePath(path);
    if (absolute.empty())
        return;
    std::erase(paths_, absolute);
    paths_.insert(paths_.begin(), absolute);
    if (paths_.size() > Limit)
        paths_.resize(Limit);
    remember();
    show();
}

void RecentFiles::choose(std::size_t index)
{
    if (index >= paths_.size())
        return;
    const std::string path = paths_[index];
    if (!IsFile(path)) {
        paths_.erase(paths_.begin() + static_cast<std::ptrdiff_t>(index));
        remember();
        show();
        return ShowMessage("Soubor „" + FileName(path) + "“ už neexistuje (" + path +
                               "), proto byl vyřazen ze seznamu naposledy použitých souborů.",
                           MessageKind::Warning);
    }
    open_(path);
}

void RecentFiles::show()
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        TMenuItem& item = *items_[i];
        const bool used = i < paths_.size();
        item.SetVisible(used);
        std::string caption;
        if (used) {
            caption.append(1, '&').append(std::to_string(i + 1)).append(1, ' ');
            caption += captionText(FileName(paths_[i]));
        }
        item.SetCaption(caption);
        item.SetHint(used ? paths_[i] : std::string());
    }
}

void RecentFiles::remember()
{
    TSettings().SetTexts(recentKey, paths_);
}
