#pragma once

#include "platform/grid/grid.h"
#include "platform/runtime/timer.h"
#include "platform/windows/form.h"
#include "search/optimum_worker.h"
#include "search/tour_comparison.h"

#include <array>
#include <optional>
#include <string>

// The window "Porovnání": the round trips of the current cities measured against their proven
// optimum, and the proof of that optimum, which runs beside the windows on a copy of the
// cities. Every row belongs to the cities it was made for: once the city table holds other
// cities, the row is emptied, and a proof of other cities is dropped when it ends.
class TForm7 : public TForm
{
public:
    TForm7();
    ~TForm7() override;

    TStringAlignGrid SG;

    // The rows of the table, in its order.
    enum Row
    {
        CurrentRow = 1, // the city table's round trip as it stands
        HeuristicRow,
        BruteForceRow,
        OpenedRow, // a round trip opened from a file
        OptimumRow,
        RowLimit
    };

    // The cities of the city table in its order: the first N rows.
    static Trip CurrentTrip();

    // Keeps the city table's round trip as it stands as the row's (the searches' results and a
    // round trip opened from a file).
    void NoteCurrent(Row row);
    // Fills the table for the cities of the city table, emptying what no longer belongs to them.
    void ShowRows();
    // Shows the window with its rows brought up to date, and keeps them so while it is visible.
    void ShowComparison();

    // Starts proving the optimum of the city table's cities, in place of a proof running; the
    // best round trip the searches found starts it when it goes through the same cities.
    // Among fewer than four cities the answer is there at once.
    void StartProof();
    // Asks a running proof to stop; it ends with its bound and best trip, the optimum unknown.
    void StopProof();
    bool Proving() const { return proving_; }
    // The proven optimum of the city table's cities, if one is known.
    std::optional<Trip> Optimum() const;

private:
    void Tick();
    void ProofEnded();
    void ShowProgress();
    void SetCell(int col, int row, const std::string& text);
    // Empties what belongs to other cities than these.
    void ForgetOtherCities(const Trip& cities);

    std::array<std::optional<Trip>, RowLimit> trips_;
    // A proof that ended without proving: its cities and what it reached.
    std::optional<Trip> unprovenCities_;
    OptimumResult unproven_;
    // The cities of the running proof, in the order the worker has them.
    Trip proofCities_;
    bool proving_ = false;
    std::string title_;
    OptimumWorker worker_;
    TTimer timer_;
};

extern TForm7* Form7;
