#include "search/tour_lp.h"

#include <glpk.h>

#include <cmath>
#include <csetjmp>

namespace {

// The library keeps an environment for each thread that uses it, until told to let it go in
// that thread; a proof on a worker thread that ends would otherwise leave it behind. It is let
// go when the thread's last programme is deleted.
thread_local int programmesInThisThread = 0;

// On a fault of its own (a broken invariant, memory exhausted) the library calls its error
// hook and, if the hook returns, aborts the whole program. The hook here lets the library go in
// this thread and jumps back to the call that failed, which then reports a failure: the proof
// ends with the optimum unknown and the program goes on. Only library frames lie between the
// jump's two ends.
thread_local std::jmp_buf* failurePoint = nullptr;

void onLibraryFault(void*)
{
    glp_free_env();
    if (failurePoint)
        std::longjmp(*failurePoint, 1);
}

class GlpkTourLp final : public TourLp
{
public:
    GlpkTourLp() : problem(glp_create_prob())
    {
        ++programmesInThisThread;
        glp_error_hook(onLibraryFault, nullptr);
        glp_set_obj_dir(problem, GLP_MIN);
        glp_init_smcp(&parameters);
        parameters.msg_lev = GLP_MSG_OFF;
        parameters.meth = GLP_DUALP;
    }
    ~GlpkTourLp() override
    {
        // After a fault the library has let every programme of this thread go already.
        if (!failed)
            glp_delete_prob(problem);
        if (--programmesInThisThread == 0)
            glp_free_env();
    }
    GlpkTourLp(const GlpkTourLp&) = delete;
    GlpkTourLp& operator=(const GlpkTourLp&) = delete;

    void AddColumns(const std::vector<double>& costs) override
    {
        if (costs.empty())
            return;
        guarded([this, &costs] {
            const int first = glp_add_cols(problem, static_cast<int>(costs.size()));
            for (std::size_t i = 0; i < costs.size(); ++i) {
                const int j = first + static_cast<int>(i);
                glp_set_col_bnds(problem, j, GLP_DB, 0.0, 1.0);
                glp_set_obj_coef(problem, j, costs[i]);
            }
        });
    }

    void AddRow(const std::vector<int>& columns, const std::vector<double>& coefficients,
                double lower, double upper) override
    {
        const bool hasLower = std::isfinite(lower), hasUpper = std::isfinite(upper);
        const int type = hasLower && hasUpper ? (lower == upper ? GLP_FX : GLP_DB)
                         : hasLower           ? GLP_LO
                         : hasUpper           ? GLP_UP
                                              : GLP_FR;
        // The library counts from 1 and leaves the first place of each array unused.
        std::vector<int> index(columns.size() + 1);
        std::vector<double> value(columns.size() + 1);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            index[k + 1] = columns[k] + 1;
            value[k + 1] = coefficients[k];
        }
        const int count = static_cast<int>(columns.size());
        guarded([&] {
            const int i = glp_add_rows(problem, 1);
            glp_set_row_bnds(problem, i, type, hasLower ? lower : 0.0, hasUpper ? upper : 0.0);
            glp_set_mat_row(problem, i, count, index.data(), value.data());
        });
    }

    void SetBounds(int column, double lower, double upper) override
    {
        guarded([&] {
            glp_set_col_bnds(problem, column + 1, lower == upper ? GLP_FX : GLP_DB, lower, upper);
        });
    }

    Outcome Solve() override
    {
        int code = 0;
        const bool ran = guarded([&] {
            code = glp_simplex(problem, &parameters);
            if (code == GLP_EBADB || code == GLP_ESING || code == GLP_ECOND) {
                // The kept basis no longer serves: start again from the library's own.
                glp_adv_basis(problem, 0);
                code = glp_simplex(problem, &parameters);
            }
        });
        if (!ran || code != 0)
            return Outcome::Failed;
        switch (glp_get_status(problem)) {
        case GLP_OPT:
            return Outcome::Optimal;
        case GLP_NOFEAS:
            return Outcome::Infeasible;
        default:
            return Outcome::Failed;
        }
    }

    double Objective() const override { return failed ? 0.0 : glp_get_obj_val(problem); }

    void Values(std::vector<double>& values) const override
    {
        if (failed)
            return values.clear();
        values.resize(static_cast<std::size_t>(glp_get_num_cols(problem)));
        for (std::size_t j = 0; j < values.size(); ++j)
            values[j] = glp_get_col_prim(problem, static_cast<int>(j) + 1);
    }

    void ReducedCosts(std::vector<double>& costs) const override
    {
        if (failed)
            return costs.clear();
        costs.resize(static_cast<std::size_t>(glp_get_num_cols(problem)));
        for (std::size_t j = 0; j < costs.size(); ++j)
            costs[j] = glp_get_col_dual(problem, static_cast<int>(j) + 1);
    }

private:
    // Runs calls of the library; false, and nothing more done with the programme, once one of
    // them has failed. The calls hold nothing that needs a destructor: the jump leaves them.
    template <typename Calls> bool guarded(const Calls& calls)
    {
        if (failed)
            return false;
        std::jmp_buf here;
        std::jmp_buf* const outer = failurePoint;
        failurePoint = &here;
        if (setjmp(here) != 0) {
            failurePoint = outer;
            failed = true;
            problem = nullptr;
            return false;
        }
        calls();
        failurePoint = outer;
        return true;
    }

    glp_prob* problem;
    glp_smcp parameters;
    bool failed = false;
};

} // namespace

std::unique_ptr<TourLp> MakeTourLp()
{
    // The library writes to the terminal unless told not to; the program has none to write to.
    glp_term_out(GLP_OFF);
    return std::make_unique<GlpkTourLp>();
}

std::string TourLpLibrary()
{
    return std::string("GLPK ") + glp_version();
}
