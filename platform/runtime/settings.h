#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program remembers from one run to the next, kept where the desktop keeps each
// program's settings: on Linux in ~/.config/Trasimo/Trasimo.conf (or under $XDG_CONFIG_HOME),
// on Windows under the registry key HKEY_CURRENT_USER\Software\Trasimo\Trasimo. Texts are
// UTF-8. What is read back may have been edited by hand or left by another version: a value
// of the wrong kind, a text longer than a path can be or a list longer than asked for comes
// back as nothing or cut, and the caller checks the rest (a file that is gone, a number out
// of range).
class TSettings
{
public:
    TSettings();
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    // The longest text kept or read back, in bytes: a long path and then some.
    static constexpr std::size_t MaxText = 4096;

    std::optional<std::string> Text(std::string_view key) const;
    void SetText(std::string_view key, std::string_view text);
    std::optional<int> Number(std::string_view key) const;
    void SetNumber(std::string_view key, int value);
    // At most the first `limit` texts of the list kept under the key, in its order; texts
    // that are too long are left out.
    std::vector<std::string> Texts(std::string_view key, std::size_t limit) const;
    void SetTexts(std::string_view key, const std::vector<std::string>& texts);

private:
    struct Store;
    std::unique_ptr<Store> store_;
};
