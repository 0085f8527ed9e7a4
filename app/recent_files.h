#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TMenuItem;

// The files opened or saved last, newest first, remembered between runs and offered in
// "Soubor" as "&1 name" … "&5 name", each with its whole path as the item's hint. Choosing
// one opens it; one that is gone meanwhile is said so and leaves the list.
class RecentFiles
{
public:
    static constexpr std::size_t Limit = 5;

    // Adds the items (hidden while unused) to the menu, and takes the list kept from the last
    // run, without the files that are gone since.
    RecentFiles(TMenuItem& menu, std::function<void(const std::string&)> open);

    // A file opened or saved: first in the list, and only there.
    void Add(const std::string& path);
    const std::vector<std::string>& Paths() const { return paths_; }

private:
    void choose(std::size_t index);
    void show();
    void remember();

    std::function<void(const std::string&)> open_;
    std::vector<std::string> paths_;
    std::vector<TMenuItem*> items_;
};
