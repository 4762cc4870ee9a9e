// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/LoopDomains.h"

#include <cmath>

#include "common/NumberText.h"
#include "common/Translate.h"

namespace kelvara {

namespace {

// - Inlet temperature: liquid water, from brines below 0 °C to pressurised
//   water at 250 °C.
// - Flow: positive (a loop without flow has no capacity rate to exchange
//   with), at most 100 t/s, beyond the largest absorption plants.
// - Specific heat: positive, at most 20 kJ/(kg·K), some five times water's.
// Without an upper end a flow or a specific heat of 1e308 passes for a loop:
// its temperature changes by some 1e-306 K, and the rating gives valid
// points with every outlet equal to its inlet.
constexpr TLoopDomain kDomains[] = {
    {-50, 250, false, false, TQuantity::Temperature},
    {0, 1e5, false, true, TQuantity::MassFlow},
    {0, 20, false, true, TQuantity::SpecificEntropy},
};

const char* const kNames[] = {QT_TRANSLATE_NOOP("Loops", "Eau chaude"),
                              QT_TRANSLATE_NOOP("Loops", "Eau de refroidissement"),
                              QT_TRANSLATE_NOOP("Loops", "Eau glacée")};

// A bound converted to the units in use, without the noise of the conversion.
std::string Bound(TQuantity q, double si) {
    return FloatToStrShortest(WithoutNoise(ConvertShown(q, TUnitSystem::SI, UnitSystemInUse(), si)));
}

}  // namespace

const TLoopDomain& LoopDomain(TLoopValue v) { return kDomains[static_cast<int>(v)]; }

bool InLoopDomain(TLoopValue v, double value) {
    const TLoopDomain& d = LoopDomain(v);
    return (d.loIncluded ? value >= d.lo : value > d.lo) && (d.hiIncluded ? value <= d.hi : value < d.hi);
}

std::string LoopValueText(TLoopValue v, double value) { return Bound(LoopDomain(v).quantity, value); }

std::string LoopNameText(TLoopName loop) { return translate("Loops", kNames[static_cast<int>(loop)]); }

std::string LoopDomainMessage(TLoopName loop, TLoopValue v, double value, const std::string& typed) {
    const TLoopDomain& d = LoopDomain(v);
    const std::string unit(UnitText(d.quantity, UnitSystemInUse()));
    const std::string shown = typed.empty() ? Bound(d.quantity, value) + " " + unit : typed;
    const std::string name = LoopNameText(loop);
    switch (v) {
        case TLoopValue::Tin:
            return Arg(translate("Loops", "%1 : température d'entrée %2 hors du domaine (%3 à %4 %5 exclus)."),
                       {name, shown, Bound(d.quantity, d.lo), Bound(d.quantity, d.hi), unit});
        case TLoopValue::Flow:
            return Arg(translate("Loops", "%1 : débit %2 hors du domaine (positif, au plus %3)."),
                       {name, shown, Bound(d.quantity, d.hi) + " " + unit});
        case TLoopValue::Cp:
            return Arg(translate("Loops", "%1 : chaleur massique %2 hors du domaine (positive, au plus %3)."),
                       {name, shown, Bound(d.quantity, d.hi)});
    }
    return {};
}

std::optional<std::string> LoopsOutsideDomains(const TLoops& loops) {
    const std::pair<TLoopName, const TLoop*> all[] = {
        {TLoopName::Hot, &loops.hot}, {TLoopName::Cooling, &loops.cooling}, {TLoopName::Chilled, &loops.chilled}};
    for (const auto& [name, l] : all)
        for (const auto& [v, value] : {std::pair{TLoopValue::Tin, l->Tin}, std::pair{TLoopValue::Flow, l->flow},
                                       std::pair{TLoopValue::Cp, l->cp}})
            if (!InLoopDomain(v, value)) return LoopDomainMessage(name, v, value);
    return std::nullopt;
}

}  // namespace kelvara
