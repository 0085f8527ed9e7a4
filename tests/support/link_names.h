#pragma once

#include <string>
#include <utility>

// The names of the two cities a link joins, the earlier first: a link joins them either way.
using LinkNames = std::pair<std::string, std::string>;

inline LinkNames linkNames(const std::string& a, const std::string& b)
{
    return a < b ? LinkNames{a, b} : LinkNames{b, a};
}
