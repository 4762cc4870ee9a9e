#include "windows/SecondLaw.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "common/Units.h"
#include "mainwindow/MainFlow.h"

namespace kelvara {

const std::array<TBoundaryFieldInfo, kBoundaryFieldCount>& BoundaryFields() {
    static const std::array<TBoundaryFieldInfo, kBoundaryFieldCount> fields = {{
        {TBoundaryField::Source, "Source chaude (désorbeur)", "source"},
        {TBoundaryField::Absorber, "Eau de refroidissement absorbeur", "absorbeur"},
        {TBoundaryField::Condenser, "Eau de refroidissement condenseur", "condenseur"},
        {TBoundaryField::Chilled, "Eau glacée (évaporateur)", "evaporateur"},
    }};
    return fields;
}

std::string TSecondLaw::TypeText(TBoundaryField f, std::string text) {
    const std::size_t i = Index(f);
    texts_[i] = std::move(text);
    std::string& problem = problems_[i];
    problem.clear();
    if (texts_[i].find_first_not_of(" \t") == std::string::npos) {
        values_[i].reset();
        return problem;
    }
    double v = 0;
    if (!TryStrToFloat(texts_[i], v))
        problem = "« " + texts_[i] + " » n'est pas un nombre.";
    else if (!(v > -kZeroCelsius))
        problem = "La température doit être supérieure à -273.15 °C.";
    else
        values_[i] = v;
    return problem;
}

TExergyBoundaries TSecondLaw::Boundaries() const {
    auto kelvin = [this](TBoundaryField f) -> std::optional<double> {
        const std::optional<double> v = Value(f);
        if (!v) return std::nullopt;
        return *v + kZeroCelsius;
    };
    TExergyBoundaries b;
    b.source = kelvin(TBoundaryField::Source);
    b.absorber = kelvin(TBoundaryField::Absorber);
    b.condenser = kelvin(TBoundaryField::Condenser);
    b.chilled = kelvin(TBoundaryField::Chilled);
    return b;
}

std::vector<std::string> TSecondLaw::Header() {
    return MakeExergyTable(TExergy()).header;
}

void TSecondLaw::Remplir(const std::optional<TExergy>& figures, const std::string& why, double T0) {
    figures_ = figures;
    bars_.clear();
    if (!figures_) {
        TExergy none;
        none.T0 = T0;
        none.external = Boundaries().External();
        caption_ = MakeExergyTable(none).caption;
        table_ = TExergyTable();
        status_ = why.empty() ? std::string("Cycle non calculé") : "Cycle non calculé : " + why;
        return;
    }
    status_.clear();
    table_ = MakeExergyTable(*figures_);
    caption_ = table_.caption;
    for (const TExergyComponent& c : figures_->components) {
        if (!std::isfinite(c.ExD) || std::abs(c.ExD) < kNoDestruction) continue;
        // Shares of a negative total (outside temperatures on the wrong side) mean nothing.
        std::string label = FloatToStrF(c.ExD, 3) + " kW";
        if (figures_->destroyed > 0) label += " (" + FloatToStrF(100 * c.share, 1) + " %)";
        bars_.push_back({c.name, c.ExD, c.share, std::move(label)});
    }
    // Largest first; the order of the cycle among equals.
    std::stable_sort(bars_.begin(), bars_.end(),
                     [](const TExergyBar& a, const TExergyBar& b) { return a.ExD > b.ExD; });
}

void TSecondLaw::Remplir(const TMainFlow& flow) {
    Remplir(flow.Exergy(), flow.NotComputedWhy(), flow.T0());
}

std::vector<std::string> TSecondLaw::Warnings() const {
    return figures_ ? figures_->warnings : std::vector<std::string>{};
}

std::string TSecondLaw::CopyText() const {
    return figures_ ? ExergyTableTsv(table_) : status_ + "\n";
}

}  // namespace kelvara
