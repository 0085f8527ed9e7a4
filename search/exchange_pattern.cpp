/*
 * Each step swaps two rows through the callback, then compares the joined names with those kept
 * from the phase's start; a match ends the phase.
 */
#include "search/exchange_pattern.h"

#include <utility>

ExchangePattern::ExchangePattern(const CellTable& cities, Swap swap)
    : cities_(cities), swap_(std::move(swap)), sweepRow_(cityRows() + 1)
{
    signature(phaseSignature_);
}

void ExchangePattern::Advance()
{
    // The sweep would reach the header row.
    if (cityRows() < 2)
        return;
    // With four city rows the sweep row goes 4, 3, 2, then 4 again.
    sweepRow_ = sweepRow_ == 2 ? cityRows() : sweepRow_ - 1;
    swap_(sweepRow_, sweepRow_ - 1);
    signature(signature_);
    if (signature_ != phaseSignature_)
        return;
    if (phase_ < cityRows())
        ++phase_;
    swap_(1, phase_);
    signature(phaseSignature_);
}

void ExchangePattern::signature(std::string& out) const
{
    out.clear();
    const int m = cityRows();
    for (int r = 1; r <= m; ++r)
        out += cities_.Cell(0, r);
}
