/*
 * Solves the linear programme with CLP's dual simplex. One model lives as long as the object and
 * takes columns, rows and bounds as they come; a solve works on its present state, and the getters
 * copy out what the last solve left there. Columns must be added before a row or a bound names
 * them.
 */
#include "search/tour_lp.h"

#include <coin/ClpConfig.h>
#include <coin/ClpSimplex.hpp>

#include <cmath>

namespace {

class ClpTourLp final : public TourLp
{
public:
    ClpTourLp()
    {
        model.setLogLevel(0);
        model.setOptimizationDirection(1);
    }

    void AddColumns(const std::vector<double>& costs) override
    {
        const int n = static_cast<int>(costs.size());
        std::vector<double> lower(n, 0.0), upper(n, 1.0);
        // All starts are 0, so the columns come in empty; their coefficients arrive with the rows.
        std::vector<CoinBigIndex> starts(n + 1, 0);
        model.addColumns(n, lower.data(), upper.data(), costs.data(), starts.data(), nullptr,
                         nullptr);
    }

    void AddRow(const std::vector<int>& columns, const std::vector<double>& coefficients,
                double lower, double upper) override
    {
        model.addRow(static_cast<int>(columns.size()), columns.data(), coefficients.data(),
                     std::isfinite(lower) ? lower : -COIN_DBL_MAX,
                     std::isfinite(upper) ? upper : COIN_DBL_MAX);
    }

    void SetBounds(int column, double lower, double upper) override
    {
        model.setColumnBounds(column, lower, upper);
    }

    Outcome Solve() override
    {
        // A new row or a tighter bound leaves the last optimal basis dual feasible, so the dual
        // simplex can go on from it.
        model.dual(0);
        if (model.isProvenOptimal())
            return Outcome::Optimal;
        // Only a proven end counts: a solve that stopped for another reason is a failure, not an
        // infeasible programme.
        if (model.isProvenPrimalInfeasible())
            return Outcome::Infeasible;
        return Outcome::Failed;
    }

    double Objective() const override { return model.objectiveValue(); }

    void Values(std::vector<double>& values) const override
    {
        const double* x = model.getColSolution();
        values.assign(x, x + model.getNumCols());
    }

    void ReducedCosts(std::vector<double>& costs) const override
    {
        const double* d = model.getReducedCost();
        costs.assign(d, d + model.getNumCols());
    }

private:
    ClpSimplex model;
};

} // namespace

std::unique_ptr<TourLp> MakeTourLp()
{
    return std::make_unique<ClpTourLp>();
}

std::string TourLpLibrary()
{
    return std::string("CLP ") + CLP_VERSION;
}
