#pragma once

// Internal to the platform layer: our texts are UTF-8 in standard strings, the toolkit's are
// QStrings. Every text handed to the toolkit goes through here.

#include <QString>

#include <string_view>

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
