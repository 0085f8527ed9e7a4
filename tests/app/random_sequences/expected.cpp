/*
 * Predicts what a drawn link leaves in the link table, and forgets exact lengths that the headers
 * can no longer confirm.
 */
#include "expected.h"

#include "reading.h"

LinkCells Expected::linkDrawn(const std::string& from, const std::string& to, int length)
{
    const LinkNames names = linkNames(from, to);
    if (onlyHeader(from) > 0 && onlyHeader(to) > 0 && citiesNamed(from) == 1 &&
        citiesNamed(to) == 1) {
        drawnLinks[names].insert(length);
        knownLinks[names] = length;
        return LinkCells::Written;
    }
    if (!anyHeader(from) || !anyHeader(to))
        return LinkCells::Unchanged;
    drawnLinks[names].insert(length);
    // With a shared name the new length may have overwritten the known cell or landed in another,
    // so only the set of drawn lengths still holds.
    knownLinks.erase(names);
    return LinkCells::Either;
}

void Expected::linkTablePrepared()
{
    // Only exact lengths go; drawnLinks keeps its entries until linksEmptied().
    std::erase_if(knownLinks, [](const auto& link) {
        return onlyHeader(link.first.first) < 0 || onlyHeader(link.first.second) < 0;
    });
}
