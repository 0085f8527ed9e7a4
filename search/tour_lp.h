#pragma once

#include <memory>
#include <string>
#include <vector>

// The linear programme behind the proof: one column per leg, its length as the cost, bounds
// between 0 and 1; rows added as they are found. Kept open between solves, so that each
// solve after a change of bounds or a new row starts from the last basis.
class TourLp
{
public:
    enum class Outcome
    {
        Optimal,
        Infeasible,
        Failed
    };

    virtual ~TourLp() = default;

    virtual void AddColumns(const std::vector<double>& costs) = 0;
    // A row lower <= sum coefficient * column <= upper; an infinite bound is left open.
    virtual void AddRow(const std::vector<int>& columns, const std::vector<double>& coefficients,
                        double lower, double upper) = 0;
    virtual void SetBounds(int column, double lower, double upper) = 0;
    virtual Outcome Solve() = 0;
    virtual double Objective() const = 0;
    virtual void Values(std::vector<double>& values) const = 0;
    virtual void ReducedCosts(std::vector<double>& costs) const = 0;
};

// The programme on the library the program is built with.
std::unique_ptr<TourLp> MakeTourLp();
// That library's name and version, for the figures.
std::string TourLpLibrary();
