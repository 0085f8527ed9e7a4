#include "search/form7.h"

#include "app/form1.h"
#include "model/form2.h"
#include "model/grid_fitting.h"
#include "platform/runtime/application.h"
#include "platform/windows/message.h"
#include "search/form5.h"

#include <algorithm>
#include <atomic>

TForm7* Form7 = nullptr;

namespace {

// A few times a second: often enough to watch, seldom enough to cost the searches nothing.
constexpr std::chrono::milliseconds TickInterval{200};

// What a row without a round trip, and a cell without a value, show.
const std::string None = "není";
const std::string Dash = "—";

int cityCount()
{
    if (!Form1 || !Form2)
        return 0;
    return std::max(0, std::min(Form1->_PocMest.Position(), Form2->SG.RowCount() - 1));
}

} // namespace

TForm7::TForm7() : TForm("Porovnání"), SG(*this, 4, RowLimit, 1, 1), title_("Porovnání")
{
    Form7 = this;
    SetLeft(280);
    SetTop(560);
    SG.SetDefaultRowHeight(18);
    SG.SetColWidth(0, 150);
    SG.SetColWidth(1, 160);
    SG.SetColWidth(2, 90);
    SG.SetColWidth(3, 150);
    const char* headers[] = {"Řešení", "Délka", "Nad optimem", "Společné spoje"};
    for (int col = 0; col < 4; ++col) {
        SG.SetCell(col, 0, headers[col]);
        SG.SetAlignCell(col, 0, alCenter);
    }
    SG.SetRowBoldItalic(0);
    const char* names[] = {"Okružní cesta", "Řešení heuristické", "Řešení brutální silou",
                           "Okružní cesta ze souboru", "Optimum"};
    for (int row = CurrentRow; row < RowLimit; ++row)
        SG.SetCell(0, row, names[row - CurrentRow]);
    for (int col = 1; col < 4; ++col)
        SG.SetAlignCol(col, alRight);
    // Every row and column in view, whatever frame the window system draws around it: the
    // optimum's row is the one the window is for.
    SetClientSize(SG.WholeWidth(), SG.WholeHeight());
    OnResize = [this] { FitGridToClientArea(*this, SG); };
    ShowRows();
}

TForm7::~TForm7()
{
    timer_.Stop();
    if (Form7 == this)
        Form7 = nullptr;
}

Trip TForm7::CurrentTrip()
{
    return Form2 ? TripOf(Form2->SG, cityCount()) : Trip{};
}

void TForm7::NoteCurrent(Row row)
{
    trips_[row] = CurrentTrip();
    ShowRows();
}

void TForm7::SetCell(int col, int row, const std::string& text)
{
    // Rewritten a few times a second: only a change is worth telling the grid.
    if (SG.Cell(col, row) != text)
        SG.SetCell(col, row, text);
}

void TForm7::ForgetOtherCities(const Trip& cities)
{
    for (std::optional<Trip>& trip : trips_)
        if (trip && !SameCities(*trip, cities))
            trip.reset();
    if (unprovenCities_ && !SameCities(*unprovenCities_, cities))
        unprovenCities_.reset();
}

void TForm7::ShowRows()
{
    const Trip cities = CurrentTrip();
    ForgetOtherCities(cities);
    // The city table's round trip is there whenever there are cities to go round.
    trips_[CurrentRow] = cities.size() >= 2 ? std::optional<Trip>(cities) : std::nullopt;
    const std::optional<Trip>& optimum = trips_[OptimumRow];
    const long long optimumLength = optimum ? TripLength(*optimum) : 0;
    for (int row = CurrentRow; row < OptimumRow; ++row) {
        const std::optional<Trip>& trip = trips_[row];
        if (!trip) {
            SetCell(1, row, None);
            SetCell(2, row, Dash);
            SetCell(3, row, Dash);
            continue;
        }
        const long long length = TripLength(*trip);
        SetCell(1, row, std::to_string(length));
        SetCell(2, row, optimum ? ExcessText(length, optimumLength) : Dash);
        SetCell(3, row,
                optimum ? std::to_string(SharedLegs(*trip, *optimum)) + " z " +
                              std::to_string(optimum->size())
                        : Dash);
    }
    if (optimum) {
        SetCell(1, OptimumRow, std::to_string(optimumLength));
        SetCell(2, OptimumRow, ExcessText(optimumLength, optimumLength));
        SetCell(3, OptimumRow,
                std::to_string(optimum->size()) + " z " + std::to_string(optimum->size()));
    } else if (proving_ && SameCities(proofCities_, cities)) {
        SetCell(1, OptimumRow, "hledá se");
        SetCell(2, OptimumRow, Dash);
        SetCell(3, OptimumRow, Dash);
    } else if (unprovenCities_) {
        // Only a bound is known: shown as a bound, never as a length.
        SetCell(1, OptimumRow, "není známo, dolní mez " + std::to_string(unproven_.lowerBound));
        SetCell(2, OptimumRow, Dash);
        SetCell(3, OptimumRow, Dash);
    } else {
        SetCell(1, OptimumRow, None);
        SetCell(2, OptimumRow, Dash);
        SetCell(3, OptimumRow, Dash);
    }
}

void TForm7::ShowComparison()
{
    ShowRows();
    Show();
    if (!timer_.Active())
        timer_.Start(TickInterval, [this] { Tick(); });
}

std::optional<Trip> TForm7::Optimum() const
{
    const std::optional<Trip>& optimum = trips_[OptimumRow];
    if (optimum && SameCities(*optimum, CurrentTrip()))
        return optimum;
    return std::nullopt;
}

void TForm7::StartProof()
{
    // Once the program is ending, nobody is left to see a proof.
    if (Application && Application->Terminated())
        return;
    const Trip cities = CurrentTrip();
    worker_.Clear();
    proving_ = false;
    SetCaption(title_);
    trips_[OptimumRow].reset();
    unprovenCities_.reset();
    const std::vector<CityPoint> points = PointsOf(cities);
    if (cities.size() <= 3) {
        // Among so few cities there is one round trip at most, found at once.
        const std::atomic<bool> never{false};
        const OptimumResult result = FindOptimum(points, {}, never);
        trips_[OptimumRow] =
            result.tour.size() == cities.size() ? Reordered(cities, result.tour) : cities;
        ShowComparison();
        ShowNotice(cities.size() < 2
                       ? std::string("Méně než dvě města nemají okružní cestu: optimum je 0.")
                       : "Mezi " + std::to_string(cities.size()) +
                             " městy je jen jedna okružní cesta, a tedy nejkratší: měří " +
                             std::to_string(TripLength(*trips_[OptimumRow])) + " pixelů mapy.");
        Form1->ShowWhatCanBeStopped();
        return;
    }
    // The best round trip the searches recorded starts the proof when it is of these cities.
    std::vector<int> start;
    if (Form5)
        if (const auto order = IndicesIn(cities, TripOf(Form5->SGMin, cityCount())))
            start = *order;
    proofCities_ = cities;
    proving_ = true;
    worker_.Start(points, std::move(start));
    ShowComparison();
    ShowProgress();
    Form1->ShowWhatCanBeStopped();
}

void TForm7::StopProof()
{
    if (proving_)
        worker_.Stop();
}

void TForm7::Tick()
{
    // Once the program is ending, nothing waits for the proof.
    if (Application && Application->Terminated())
        StopProof();
    if (proving_ && !worker_.Running())
        ProofEnded();
    else if (proving_)
        ShowProgress();
    if (!proving_ && !Visible()) {
        timer_.Stop();
        return;
    }
    ShowRows();
}

void TForm7::ShowProgress()
{
    SetCaption(title_ + " – přesné optimum: " + OptimumProgressText(worker_.Progress()));
}

void TForm7::ProofEnded()
{
    proving_ = false;
    SetCaption(title_);
    Form1->ShowWhatCanBeStopped();
    const std::optional<OptimumResult> result = worker_.ResultFor(PointsOf(proofCities_));
    // Proved for cities the table no longer holds: of no use, and never shown for the new ones.
    if (!result || !SameCities(proofCities_, CurrentTrip())) {
        ShowRows();
        return;
    }
    if (result->outcome == OptimumOutcome::Proven) {
        trips_[OptimumRow] = Reordered(proofCities_, result->tour);
        ShowComparison();
        ShowNotice("Nejkratší okružní cesta měří " + std::to_string(result->length) +
                   " pixelů mapy; žádná kratší není.");
        return;
    }
    unprovenCities_ = proofCities_;
    unproven_ = *result;
    ShowComparison();
    ShowNotice(UnprovenNotice(*result));
}
