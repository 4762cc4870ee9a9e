// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SecondLaw.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/Units.h"
#include "exergy/BoundaryOrder.h"
#include "mainwindow/MainFlow.h"

namespace kelvara {

// Entry i must describe field i: BoundaryCaption and InKelvin turn an index into a TBoundaryField
// by casting, so reordering the rows would attach captions and temperatures to the wrong exchange.
// Captions are only marked for translation here and translated when used.
const std::array<TBoundaryFieldInfo, kBoundaryFieldCount>& BoundaryFields() {
    static const std::array<TBoundaryFieldInfo, kBoundaryFieldCount> fields = {{
        {TBoundaryField::Source, QT_TRANSLATE_NOOP("SecondLaw", "Source chaude (désorbeur)"), "source"},
        {TBoundaryField::Absorber, QT_TRANSLATE_NOOP("SecondLaw", "Eau de refroidissement absorbeur"), "absorbeur"},
        {TBoundaryField::Condenser, QT_TRANSLATE_NOOP("SecondLaw", "Eau de refroidissement condenseur"), "condenseur"},
        {TBoundaryField::Chilled, QT_TRANSLATE_NOOP("SecondLaw", "Eau glacée (évaporateur)"), "evaporateur"},
    }};
    return fields;
}

namespace {
// The temperatures held by field (°C, TBoundaryField order) as the figures take them, K.
TExergyBoundaries InKelvin(const std::array<std::optional<double>, kBoundaryFieldCount>& celsius) {
    // Fields without a value keep the defaults of TExergyBoundaries; a field holding 7 °C becomes
    // 7 + kZeroCelsius kelvins.
    TExergyBoundaries b;
    for (std::size_t i = 0; i < celsius.size(); ++i)
        if (celsius[i]) b.At(static_cast<TBoundaryField>(i)) = *celsius[i] + kZeroCelsius;
    return b;
}
}  // namespace

std::string BoundaryCaption(TBoundaryField f) {
    return translate("SecondLaw", BoundaryFields()[static_cast<std::size_t>(f)].caption);
}

std::string BoundaryGroupTitle() {
    return WithUnit(translate("SecondLaw", "Températures extérieures"), TQuantity::Temperature, UnitSystemInUse());
}

// The text is stored even when refused, so the field keeps what the user typed; only Check, on
// acceptance, changes the value in force.
std::string TSecondLaw::TypeText(TBoundaryField f, std::string text) {
    const std::size_t i = Index(f);
    texts_[i] = std::move(text);
    Check(i);
    return problems_[i];
}

void TSecondLaw::Check(std::size_t i) {
    std::string& problem = problems_[i];
    problem.clear();
    // A blank text is never refused: the problem is already cleared, and the value is dropped so
    // the field falls back to the internal stream's temperature.
    if (texts_[i].find_first_not_of(" \t") == std::string::npos) {
        values_[i].reset();
        return;
    }
    const TUnitSystem system = UnitSystemInUse();
    double v = 0;
    // A text that is not a number returns before values_ is touched, so the previous value stays
    // in force.
    if (!TryStrToFloat(texts_[i], v)) {
        problem = Arg(translate("SecondLaw", "« %1 » n'est pas un nombre."), {texts_[i]});
        return;
    }
    // The bound is tested in °C whatever the units typed: in °F, −500 converts below −kZeroCelsius
    // and is refused. The negated comparison also refuses a NaN.
    const double celsius = ConvertShown(TQuantity::Temperature, system, TUnitSystem::SI, v);
    if (!(celsius > -kZeroCelsius)) {
        problem = Arg(translate("SecondLaw", "La température doit être supérieure à %1."),
                      {FormatQuantity(TQuantity::Temperature, system, 0, 2) + " " +
                       std::string(UnitText(TQuantity::Temperature, system))});
        return;
    }
    // With the others in force, the temperatures must keep the order that
    // gives a reversible COP: the field typed is the one refused.
    std::array<std::optional<double>, kBoundaryFieldCount> values = values_;
    values[i] = celsius;
    if (const std::optional<TBoundaryPair> p = MisorderedBoundaries(InKelvin(values))) {
        // The message names the other field of the misordered pair and gives its value in force,
        // converted back to the units shown with one decimal.
        const bool warmer = Index(p->warmer) == i;
        const std::size_t other = Index(warmer ? p->colder : p->warmer);
        constexpr TQuantity kT = TQuantity::Temperature;
        const std::string shown =
            FloatToStrF(ConvertShown(kT, TUnitSystem::SI, system, *values[other]), Decimals(kT, system, 1)) + " " +
            std::string(UnitText(kT, system));
        const std::string name = BoundaryCaption(BoundaryFields()[other].field);
        problem = Arg(warmer ? translate("SecondLaw", "La température doit être supérieure à celle de « %1 » (%2) : "
                                                      "sinon pas de COP réversible ni de rendement exergétique.")
                             : translate("SecondLaw", "La température doit être inférieure à celle de « %1 » (%2) : "
                                                      "sinon pas de COP réversible ni de rendement exergétique."),
                      {name, shown});
        return;
    }
    // Reached only when the text passes every check.
    values_[i] = celsius;
}

// Only the texts are rewritten; values_ stays in °C. For example, 10 typed in SI becomes 50 with
// one decimal in IP.
void TSecondLaw::ConvertTypedTexts(TUnitSystem from, TUnitSystem to) {
    if (from == to) return;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        double v = 0;
        if (!TryStrToFloat(texts_[i], v)) continue;
        texts_[i] = FloatToStrF(ConvertShown(TQuantity::Temperature, from, to, v),
                                Decimals(TQuantity::Temperature, to, 1));
    }
}

// Only refused fields are checked again, so their messages follow the language and units now in
// use. A text that still fails gets its previous value back; one that now passes takes force.
void TSecondLaw::RefreshTexts() {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (problems_[i].empty()) continue;
        const std::optional<double> inForce = values_[i];
        Check(i);
        if (!problems_[i].empty()) values_[i] = inForce;
    }
    MakeTexts();
}

TExergyBoundaries TSecondLaw::Boundaries() const { return InKelvin(values_); }

bool TSecondLaw::LoopTemperaturesAvailable(const TMainFlow& flow) { return flow.LoopBoundaries().has_value(); }

// Each field goes through TypeText in BoundaryFields order, so each new value is checked against
// those already taken.
bool TSecondLaw::TakeLoopTemperatures(const TMainFlow& flow) {
    const std::optional<TExergyBoundaries> loops = flow.LoopBoundaries();
    if (!loops) return false;
    const TUnitSystem system = UnitSystemInUse();
    // Two decimals: the mean of a loop lies between its inlet and outlet, a
    // few kelvins apart.
    for (const TBoundaryFieldInfo& info : BoundaryFields())
        TypeText(info.field, FormatQuantity(TQuantity::Temperature, system, *loops->At(info.field), 2));
    return true;
}

std::vector<std::string> TSecondLaw::Header() {
    return MakeExergyTable(TExergy()).header;
}

// Caption, table, status and bars are rebuilt at once, so the accessors reflect these figures as
// soon as this returns.
void TSecondLaw::Remplir(const std::optional<TExergy>& figures, const std::string& why, double T0) {
    figures_ = figures;
    why_ = why;
    T0_ = T0;
    MakeTexts();
}

void TSecondLaw::MakeTexts() {
    bars_.clear();
    // Without figures, the caption is still built from T0_ and the boundaries in force; the table
    // is emptied and the status gives the reason, if any.
    if (!figures_) {
        TExergy none;
        none.T0 = T0_;
        none.external = Boundaries().External();
        caption_ = MakeExergyTable(none).caption;
        table_ = TExergyTable();
        status_ = why_.empty() ? translate("SecondLaw", "Cycle non calculé")
                               : Arg(translate("SecondLaw", "Cycle non calculé : %1"), {why_});
        return;
    }
    status_.clear();
    table_ = MakeExergyTable(*figures_);
    caption_ = table_.caption;
    const TUnitSystem system = UnitSystemInUse();
    for (const TExergyComponent& c : figures_->components) {
        // Non-finite destructions and those too small to show get no bar. A large negative
        // destruction is kept and sorts last.
        if (!std::isfinite(c.ExD) || std::abs(c.ExD) < kNoDestruction) continue;
        // Shares of a negative total (outside temperatures on the wrong side) mean nothing.
        std::string label = FormatQuantity(TQuantity::HeatRate, system, c.ExD, 3) + " " +
                            std::string(UnitText(TQuantity::HeatRate, system));
        // The share is added only when the total destroyed is positive.
        if (figures_->destroyed > 0) label += " (" + FloatToStrF(100 * c.share, 1) + " %)";
        bars_.push_back({translate("Exergy", c.name.c_str()), c.ExD, c.share, std::move(label)});
    }
    // Largest first; the order of the cycle among equals.
    std::stable_sort(bars_.begin(), bars_.end(),
                     [](const TExergyBar& a, const TExergyBar& b) { return a.ExD > b.ExD; });
}

void TSecondLaw::Remplir(const TMainFlow& flow) {
    Remplir(flow.Exergy(), flow.NotComputedWhy(), flow.T0());
}

// The figures' own warnings come first, followed by the reason no second-law efficiency is given,
// when there is one.
std::vector<std::string> TSecondLaw::Warnings() const {
    if (!figures_) return {};
    std::vector<std::string> warnings = figures_->warnings;
    if (const std::optional<std::string> why = NoSecondLawEfficiency(*figures_)) warnings.push_back(*why);
    return warnings;
}

// With no figures, only the status line is copied, followed by a newline.
std::string TSecondLaw::CopyText() const {
    return figures_ ? ExergyTableTsv(table_) : status_ + "\n";
}

}  // namespace kelvara
