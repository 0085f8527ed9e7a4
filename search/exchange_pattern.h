#pragma once

#include "model/cell_table.h"

#include <functional>
#include <string>

// The order in which the brute-force search walks the city table. Each step exchanges the
// sweep row with the row above it; the sweep runs from the last city row up to row 1 and
// wraps, so every M - 1 steps the rows have turned once. When the arrangement is back at the
// start of the phase, the phase ends: the phase counter goes up, rows 1 and the counter's row
// are exchanged and the next phase starts from there. No phase is left once the counter
// reaches M.
//
// M is the city table's row count minus 1, read afresh at every use, because commands that
// run nested in a step may change the table. An arrangement is recognised by its signature,
// the names of the city rows joined without a separator, so two arrangements can share one
// once names repeat a letter ("A" then "AA" reads like "AA" then "A").
class ExchangePattern
{
public:
    using Swap = std::function<void(int first, int second)>;

    // The pattern starts from the arrangement the cities hold now. swap exchanges two rows of
    // the same table, with whatever else an exchange brings.
    ExchangePattern(const CellTable& cities, Swap swap);

    // The exchanges of one step: the sweep, and at a phase end the exchange that starts the
    // next phase. With fewer than two city rows there is nothing to exchange.
    void Advance();

    // No phase is left.
    bool Finished() const { return phase_ >= cityRows(); }

    // The steps of a whole walk over that many city rows, measured once each: M - 1 phases of
    // M turns of M - 1 exchanges; one for fewer than two rows. Names that repeat a letter may
    // end a phase early, never late.
    static long long WholeRun(int cityRows)
    {
        const long long m = cityRows;
        return m < 2 ? 1 : m * (m - 1) * (m - 1);
    }

private:
    int cityRows() const { return cities_.RowCount() - 1; }
    void signature(std::string& out) const;

    const CellTable& cities_;
    Swap swap_;
    int sweepRow_;
    int phase_ = 1;
    std::string phaseSignature_;
    std::string signature_; // kept to reuse its buffer from step to step
};
