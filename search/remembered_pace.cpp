#include "search/remembered_pace.h"

#include "platform/runtime/settings.h"

namespace {

constexpr std::string_view paceKey = "reseni/tempo";

// Kept as numbers of their own, so that the order of the enumeration may change.
constexpr int fullNumber = 0;
constexpr int slowNumber = 1;
constexpr int steppedNumber = 2;

} // namespace

Pace RememberedPace()
{
    switch (TSettings().Number(paceKey).value_or(fullNumber)) {
    case slowNumber:
        return Pace::Slow;
    case steppedNumber:
        return Pace::Stepped;
    default:
        return Pace::Full;
    }
}

void RememberPace(Pace pace)
{
    TSettings().SetNumber(paceKey, pace == Pace::Slow      ? slowNumber
                                   : pace == Pace::Stepped ? steppedNumber
                                                           : fullNumber);
}
