// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/InputDomains.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "common/NumberText.h"
#include "common/Units.h"
#include "properties/NH3H2O.h"

namespace kelvara {

namespace {

// --- the domains ----------------------------------------------------------------------
//
// Water-lithium bromide (cycles 0 to 3).
// - Water evaporating or condensing (evaporator, condensers) lies on the water
//   saturation line of Ziegler and Trepp's pure-water equations. The solution
//   model takes pure water's pressure no lower than 274 K (0.85 °C): its
//   saturation search finds the liquid-vapour branch only a little above the
//   triple point (273.16 K), so a colder evaporator would be computed at the
//   pressure of 0.85 °C. The line ends at water's critical point, 647 K
//   (373.85 °C).
// - The solution (absorber and desorber outlets) is Yuan and Herold's (2005)
//   Gibbs function, which its authors' routines give from 0 °C (and quote up to
//   300 °C). We stop at 200 °C: there a desorber at the default condenser
//   pressure already asks for 98 % LiBr, far beyond the concentrations the
//   correlation was fitted to (pure water to crystallisation, about 70 %), and
//   at 250 °C its equilibrium solve no longer converges.
constexpr double kWaterMin = 0.85;     // °C, 274 K
constexpr double kWaterMax = 373.85;   // °C, 647 K, critical point
constexpr double kSolutionMin = 0;     // °C
constexpr double kSolutionMax = 200;   // °C
// Ammonia-water (cycles 4 and 5): the mixture model's fitted range
// (kNH3H2OTMin..kNH3H2OTMax, up to kNH3H2OPMax, beside the model).
// - Every temperature from 230 K (-43.15 °C), the evaporator inlet (the outlet
//   less the glide) included; ammonia's triple point, 195.4 K, lies below.
// - The solution (absorber and desorber outlets) up to 500 K (226.85 °C).
// - The refrigerant condensing sets the high pressure, which stays within 50 bar:
//   pure ammonia reaches it at 362.1 K in the model (88.95 °C), so the condenser
//   stops at 88.9 °C, well below ammonia's critical point (405.5 K); the
//   evaporator, below the condenser, likewise.
constexpr double kNH3Min = kNH3H2OTMin - kZeroCelsius;  // °C, -43.15
constexpr double kNH3Max = kNH3H2OTMax - kZeroCelsius;  // °C, 226.85
constexpr double kNH3RefMax = 88.9;    // °C, ammonia at 50 bar
// The glide: along an evaporator at one pressure the mixture warms as it boils
// (outlet at or above inlet); at most what keeps the inlet at 230 K with the
// outlet at its highest.
constexpr double kGlideMax = kNH3RefMax - kNH3Min;  // K
// Both pairs:
// - An exchanger efficiency is the share of the largest exchange its two
//   streams allow: 0 (no exchanger) to 1 (an endless one); beyond 1 the
//   streams would cross.
// - A pump's isentropic efficiency sets its work, (h2s - h1) / efficiency:
//   infinite at 0, negative below, less than the isentropic work above 1.
// - The refrigerant purity lies strictly between pure water and pure ammonia:
//   at either end the property solves sit on the edge of their composition
//   transformation, where the first step cannot be taken.
// - The evaporator duty scales every duty and flow shown: positive, and finite
//   with room to spare. The field shows it with one decimal and the results
//   follow the duty shown, so it starts at 0.1 kW (less would show, and
//   compute, as 0.0). A terawatt lies far above any absorption machine (the
//   largest give some tens of megawatts) and keeps every duty and flow derived
//   from it, the duty times ratios of the cycle, a finite number.
constexpr double kQEvapMin = 0.1;  // kW
constexpr double kQEvapMax = 1e9;  // kW

constexpr TDomainEnd In(double v) { return {v, true}; }
constexpr TDomainEnd Out(double v) { return {v, false}; }

// clang-format off
constexpr TInputDomain kDomains[] = {
    // Water-lithium bromide.
    {C::LeditTEvap,       QT_TRANSLATE_NOOP("InputDomains", "Température d'évaporation"),           In(kWaterMin),    In(kWaterMax)},
    {C::LeditTCond,       QT_TRANSLATE_NOOP("InputDomains", "Température de condensation"),         In(kWaterMin),    In(kWaterMax)},
    {C::LeditTAbs,        QT_TRANSLATE_NOOP("InputDomains", "Température sortie absorbeur"),        In(kSolutionMin), In(kSolutionMax)},
    {C::LeditTDes,        QT_TRANSLATE_NOOP("InputDomains", "Température sortie désorbeur"),        In(kSolutionMin), In(kSolutionMax)},
    {C::LeditEff,         QT_TRANSLATE_NOOP("InputDomains", "Efficacité échangeur"),                In(0),            In(1)},
    {C::LeditRdtPompe,    QT_TRANSLATE_NOOP("InputDomains", "Rendement pompe"),                     Out(0),           In(1)},
    {C::LeditTCond_HP,    QT_TRANSLATE_NOOP("InputDomains", "Température de condensation HP"),      In(kWaterMin),    In(kWaterMax)},
    {C::LeditTDes_HP,     QT_TRANSLATE_NOOP("InputDomains", "Température sortie désorbeur HP"),     In(kSolutionMin), In(kSolutionMax)},
    {C::LeditEff_HP,      QT_TRANSLATE_NOOP("InputDomains", "Efficacité échangeur HP"),             In(0),            In(1)},
    {C::LeditRdtPompe_HP, QT_TRANSLATE_NOOP("InputDomains", "Rendement pompe HP"),                  Out(0),           In(1)},
    // Ammonia-water.
    {C::LeditTEvap1,      QT_TRANSLATE_NOOP("InputDomains", "Température sortie évaporateur"),      In(kNH3Min),      In(kNH3RefMax)},
    {C::LeditDTEvap,      QT_TRANSLATE_NOOP("InputDomains", "Glissement"),                          In(0),            In(kGlideMax)},
    {C::LeditTCond1,      QT_TRANSLATE_NOOP("InputDomains", "Température sortie condenseur"),       In(kNH3Min),      In(kNH3RefMax)},
    {C::LeditTAbs1,       QT_TRANSLATE_NOOP("InputDomains", "Température sortie absorbeur"),        In(kNH3Min),      In(kNH3Max)},
    {C::LeditTDes1,       QT_TRANSLATE_NOOP("InputDomains", "Température sortie désorbeur"),        In(kNH3Min),      In(kNH3Max)},
    {C::LeditEff_LV,      QT_TRANSLATE_NOOP("InputDomains", "Efficacité échangeur liquide/vapeur"), In(0),            In(1)},
    {C::LeditEff_Sol,     QT_TRANSLATE_NOOP("InputDomains", "Efficacité échangeur solution"),       In(0),            In(1)},
    {C::LeditRdtPompe1,   QT_TRANSLATE_NOOP("InputDomains", "Rendement pompe"),                     Out(0),           In(1)},
    {C::LeditWRef1,       QT_TRANSLATE_NOOP("InputDomains", "Titre réfrigérant"),                   Out(0),           Out(100)},
    // The result panel.
    {C::LEditQEvap,       QT_TRANSLATE_NOOP("InputDomains", "Puissance évaporateur"),               In(kQEvapMin),    In(kQEvapMax)},
};
// clang-format on

// --- the orderings ----------------------------------------------------------------------
//
// - Evaporator below condenser: the machine lifts the refrigerant from the
//   evaporator's pressure to the condenser's; the other way round it refrigerates
//   nothing (and the models would still give a COP).
// - Evaporator below absorber, condenser below desorber: a solution boils above
//   its refrigerant at the same pressure. An absorber no warmer than the
//   evaporator, or a desorber no warmer than the condenser, has no solution in
//   equilibrium at its pressure (the models report "T < TNH3", or drive the
//   concentration to its end).
// - Absorber below desorber: the solution leaving the desorber must be poorer in
//   refrigerant than the one leaving the absorber, at a higher pressure: it
//   must be hotter.
// - Double effect: the HP condenser heats the LP desorber (above it), and the HP
//   desorber lies above its condenser as the LP one does.
// - Ammonia-water: the evaporator inlet (outlet less the glide) within the
//   model's range.
// The patterns of a domain message, translated where the message is made.
constexpr const char* kBelow = QT_TRANSLATE_NOOP("InputDomains", "sous la %1");
constexpr const char* kAbove = QT_TRANSLATE_NOOP("InputDomains", "au-dessus de la %1");
constexpr const char* kAnd = QT_TRANSLATE_NOOP("InputDomains", "%1 et %2");
constexpr const char* kExcluded = QT_TRANSLATE_NOOP("InputDomains", "%1 exclu");
constexpr const char* kFromTo = QT_TRANSLATE_NOOP("InputDomains", "%1 à %2");
constexpr const char* kOutside = QT_TRANSLATE_NOOP("InputDomains", "%1 : %2 hors du domaine (%3)");
// A pattern: %1 is the bound with its unit.
constexpr std::string_view kInletSays =
    QT_TRANSLATE_NOOP("InputDomains", "avec l'entrée évaporateur (sortie moins glissement) à %1 au moins");

constexpr TInputOrder kLiBrSingle[] = {
    {C::LeditTEvap, C::LeditTCond},
    {C::LeditTEvap, C::LeditTAbs},
    {C::LeditTCond, C::LeditTDes},
    {C::LeditTAbs, C::LeditTDes},
};
constexpr TInputOrder kLiBrDouble[] = {
    {C::LeditTEvap, C::LeditTCond},   {C::LeditTEvap, C::LeditTAbs},     {C::LeditTCond, C::LeditTDes},
    {C::LeditTAbs, C::LeditTDes},     {C::LeditTDes, C::LeditTCond_HP},  {C::LeditTCond_HP, C::LeditTDes_HP},
};
constexpr TInputOrder kNH3[] = {
    {C::LeditDTEvap, C::LeditTEvap1, kNH3Min, true, kInletSays},
    {C::LeditTEvap1, C::LeditTCond1},
    {C::LeditTEvap1, C::LeditTAbs1},
    {C::LeditTCond1, C::LeditTDes1},
    {C::LeditTAbs1, C::LeditTDes1},
};

// --- the inputs each cycle uses ---------------------------------------------------------
// The series HP-MP arrangement has no HP pump: its efficiency is read but divides nothing.
std::size_t Index(C c) { return static_cast<std::size_t>(c); }

// An included end admits what rounding leaves of a value typed on it: the
// evaporator inlet's bound, -43.15 + glide, seldom falls on the double that
// the typed text reads as. Far below any decimal a field shows.
constexpr double kEndSlack = 1e-9;

bool Contains(TDomainEnd lo, TDomainEnd hi, double v) {
    return (lo.inclusive ? v >= lo.value - kEndSlack : v > lo.value) &&
           (hi.inclusive ? v <= hi.value + kEndSlack : v < hi.value);
}

bool InsideOwn(C c, double v) {
    const TInputDomain* d = InputDomain(c);
    return d && Contains(d->lo, d->hi, v);
}

// "Température de condensation" -> "température de condensation"; a name that
// starts with an abbreviation ("HP condensation temperature") keeps it.
std::string Lower(std::string_view name) {
    std::string s(name);
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (!s.empty() && upper(s[0]) && !(s.size() > 1 && upper(s[1])))
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

std::string Number(double v);
std::string WithUnit(const std::string& number, std::string_view unit);

// A value of a field's SI units written in the units in use, with the unit.
std::string InUse(double si, TQuantity q) {
    const TUnitSystem system = UnitSystemInUse();
    const std::string number = Number(ConvertShown(q, TUnitSystem::SI, system, si));
    return q == TQuantity::Ratio ? number : WithUnit(number, UnitText(q, system));
}

// What an ordering says in the message of one of its two fields.
std::string Says(const TInputOrder& o, bool forLow, TTextLanguage language) {
    if (!o.says.empty())
        return Arg(translate("InputDomains", o.says, language), {InUse(kNH3Min, TQuantity::Temperature)});
    return forLow ? Arg(translate("InputDomains", kBelow, language),
                        {Lower(DomainName(*InputDomain(o.high), language))})
                  : Arg(translate("InputDomains", kAbove, language),
                        {Lower(DomainName(*InputDomain(o.low), language))});
}

// end becomes e when e is tighter (upper: a smaller value, or the same one
// excluded); when it is as tight, e's reason is added to the end's.
void Tighten(TDomainEnd& end, std::vector<std::string>& says, TDomainEnd e, std::string why, bool upper) {
    const bool tighter = upper ? e.value < end.value : e.value > end.value;
    if (tighter || (e.value == end.value && end.inclusive && !e.inclusive)) {
        end = e;
        says = {std::move(why)};
    } else if (e.value == end.value && e.inclusive == end.inclusive) {
        says.push_back(std::move(why));
    }
}

// A number in a message: plain decimals where they read well, else the
// shortest exact form ("1e+308").
std::string Number(double v) {
    const double a = std::fabs(v);
    if (v != 0 && (a < 1e-6 || a >= 1e15)) return FloatToStrShortest(v);
    std::string s = FloatToStrF(v, 6);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string WithUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

}  // namespace

const TInputDomain* InputDomain(C control) {
    for (const TInputDomain& d : kDomains)
        if (d.control == control) return &d;
    return nullptr;
}

std::span<const TInputOrder> InputOrders(TCycleKind cycle) {
    switch (cycle) {
        case TCycleKind::LiBrSingleEffect: return kLiBrSingle;
        case TCycleKind::LiBrDoubleParallel:
        case TCycleKind::LiBrDoubleSeriesHPMP:
        case TCycleKind::LiBrDoubleSeriesMPHP: return kLiBrDouble;
        case TCycleKind::NH3SingleEffect:
        case TCycleKind::NH3GAX: return kNH3;
    }
    return {};
}

std::span<const C> CheckedInputs(TCycleKind cycle) {
    // The fields of the pair's panel that the cycle's selection shows, in the
    // window's order: the cycle table says which, once for all cycles.
    static const std::array<std::vector<C>, kCycleCount> fields = [] {
        std::array<std::vector<C>, kCycleCount> out;
        for (int i = 0; i < kCycleCount; ++i) {
            const TCycleKind kind = *CycleFromIndex(i);
            for (const TInputField& f : InputFields(CycleInfo(kind).pair))
                if (VisibleForCycle(f.control, kind).value_or(true))
                    out[static_cast<std::size_t>(i)].push_back(f.control);
        }
        return out;
    }();
    return fields[static_cast<std::size_t>(CycleIndex(cycle))];
}

TInputValues NoInputValues() {
    TInputValues v;
    v.fill(std::numeric_limits<double>::quiet_NaN());
    return v;
}

bool TEffectiveDomain::Empty() const {
    return lo.value > hi.value || (lo.value == hi.value && !(lo.inclusive && hi.inclusive));
}

bool TEffectiveDomain::Contains(double value) const { return kelvara::Contains(lo, hi, value); }

namespace {
// The effective domain; its reasons only when asked (they are for messages).
TEffectiveDomain Narrowed(TCycleKind cycle, C field, const TInputValues& values, bool withSays,
                          TTextLanguage language = TextLanguage()) {
    TEffectiveDomain r;
    const TInputDomain* own = InputDomain(field);
    if (!own) return r;
    r.lo = own->lo;
    r.hi = own->hi;
    std::vector<std::string> loSays, hiSays;
    for (const TInputOrder& o : InputOrders(cycle)) {
        if (o.low != field && o.high != field) continue;
        const C other = o.low == field ? o.high : o.low;
        const double v = values[Index(other)];
        // An input outside its own domain bounds nothing: it is refused first.
        if (!InsideOwn(other, v)) continue;
        const bool upper = field == o.low;
        const TDomainEnd e = upper ? TDomainEnd{v - o.gap, o.inclusive} : TDomainEnd{v + o.gap, o.inclusive};
        Tighten(upper ? r.hi : r.lo, upper ? hiSays : loSays, e, withSays ? Says(o, upper, language) : std::string(), upper);
    }
    for (auto* says : {&loSays, &hiSays})
        for (const std::string& s : *says)
            if (!s.empty())
                r.says = r.says.empty() ? s : Arg(translate("InputDomains", kAnd, language), {r.says, s});
    return r;
}
}  // namespace

TEffectiveDomain EffectiveDomain(TCycleKind cycle, C field, const TInputValues& values) {
    return Narrowed(cycle, field, values, true);
}

std::optional<TInputRefusal> CheckInputs(TCycleKind cycle, const TInputValues& values, const TEditStamps& edited) {
    const std::span<const C> fields = CheckedInputs(cycle);
    // One pass: the inputs outside their own domain; a second: the orderings.
    for (const bool ordering : {false, true}) {
        std::optional<C> named;
        bool namedOpen = false;  // its range in this cycle is not empty
        for (C f : fields) {
            const double v = values[Index(f)];
            if (!ordering && InsideOwn(f, v)) continue;
            const TEffectiveDomain range = Narrowed(cycle, f, values, false);
            if (ordering && range.Contains(v)) continue;
            // Name the input typed last, and one that can be put right by
            // itself before one whose neighbours leave it no room.
            const bool open = !range.Empty();
            if (!named || (ordering && open && !namedOpen) ||
                ((!ordering || open == namedOpen) && edited[Index(f)] > edited[Index(*named)])) {
                named = f;
                namedOpen = open;
            }
        }
        if (!named) continue;
        const TInputDomain& d = *InputDomain(*named);
        TEffectiveDomain range = EffectiveDomain(cycle, *named, values);
        if (range.Empty()) range = {d.lo, d.hi, {}};
        return TInputRefusal{*named, DomainMessage(d, values[Index(*named)], range)};
    }
    return std::nullopt;
}

std::string DomainName(const TInputDomain& d, TTextLanguage language) {
    return translate("InputDomains", d.name, language);
}

std::string DomainMessage(const TInputDomain& d, double value, const TEffectiveDomain& range, TTextLanguage language) {
    const TQuantity q = PanelQuantity(d.control);
    const TUnitSystem system = UnitSystemInUse();
    const auto excluded = [&](std::string text, bool inclusive) {
        return inclusive ? text : Arg(translate("InputDomains", kExcluded, language), {text});
    };
    // The lower end without its unit: the upper one carries it.
    const std::string lo = Number(ConvertShown(q, TUnitSystem::SI, system, range.lo.value));
    std::string ends =
        Arg(translate("InputDomains", kFromTo, language),
            {excluded(lo, range.lo.inclusive), excluded(InUse(range.hi.value, q), range.hi.inclusive)});
    if (!range.says.empty()) ends += ", " + range.says;
    return Arg(translate("InputDomains", kOutside, language),
               {DomainName(d, language), InUse(value, q), ends});
}

std::optional<std::string> CheckQEvap(double duty) {
    const TInputDomain& d = *InputDomain(C::LEditQEvap);
    if (Contains(d.lo, d.hi, duty)) return std::nullopt;
    return DomainMessage(d, duty, {d.lo, d.hi, {}});
}

}  // namespace kelvara
