// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/Map.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <ostream>

#include "common/NumberText.h"
#include "cycles/DoubleEffect.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/MainFlow.h"
#include "runs/ExergyQuantity.h"

namespace kelvara {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Unbalanced(const TMainFlow& flow) {
    const auto* c = dynamic_cast<const Tdoubleeffect*>(flow.CurrentCycle());
    return c && c->Unbalanced;
}

bool SplitImpossible(const TMainFlow& flow) {
    const auto* c = dynamic_cast<const Tdoubleeffect*>(flow.CurrentCycle());
    return c && c->SplitImpossible;
}

// The check's figures stand: the inputs were read and nothing failed but,
// at most, the balance the calculation judged.
bool CheckFiguresStand(const TMainFlow& flow) {
    return flow.CurrentCycle() && !flow.InputsRefused() &&
           (flow.NotComputedWhy().empty() || Unbalanced(flow));
}

bool BalanceComputed(const TMainFlow& flow) {
    // The balance comes from the calculation: its field is enabled exactly then.
    return CheckFiguresStand(flow) && flow.Control(C::LEditBilan).enabled;
}

bool PinchesComputed(const TMainFlow& flow) {
    // The ammonia-water pinches come from the calculation, which the GAX
    // check runs too once the concentrations and purity pass.
    if (!CheckFiguresStand(flow)) return false;
    const auto* c = dynamic_cast<const TNH3Cycle*>(flow.CurrentCycle());
    return c && (c->Valide || c->ProfileComputed);
}

// A limit as the control panel applies it: the control, the cycle field it
// shows (times scale) and when that field was computed.
struct TLimitRule {
    std::string_view name;
    C control;
    TWorkingPair pair;
    std::string_view field;
    double scale;
    bool ratio;  // a circulation ratio: its negative values mark concentrations in the wrong order
    bool (*computed)(const TMainFlow&);
};

constexpr TLimitRule kLimitRules[] = {
    {"DTcristMin", C::LEditDT1, TWorkingPair::H2OLiBr, "DTCrist", 1, false, CheckFiguresStand},
    {"DTcristMin", C::LEditDT2, TWorkingPair::H2OLiBr, "DTCrist_HP", 1, false, CheckFiguresStand},
    {"RCMax", C::LEditRC, TWorkingPair::H2OLiBr, "RC", 1, true, CheckFiguresStand},
    {"RCMax", C::LEditRC, TWorkingPair::NH3H2O, "RC", 1, true, CheckFiguresStand},
    {"RCMax", C::LEditRC_HP, TWorkingPair::H2OLiBr, "RC_HP", 1, true, CheckFiguresStand},
    {"PinchMin", C::LEditPinchAbs_Cond, TWorkingPair::H2OLiBr, "Pincement", 1, false, CheckFiguresStand},
    {"PinchMin", C::LEditDT1, TWorkingPair::NH3H2O, "PincementRect", 1, false, PinchesComputed},
    {"PinchMin", C::LEditDT2, TWorkingPair::NH3H2O, "PincementGAX", 1, false, PinchesComputed},
    {"ToleranceBilan", C::LEditBilan, TWorkingPair::H2OLiBr, "Bilan", 100, false, BalanceComputed},
};

double LimitOf(const TMainFlow& flow, std::string_view name) {
    if (name == "DTcristMin") return flow.DTcristMin();
    if (name == "RCMax") return flow.RCMax();
    if (name == "PinchMin") return flow.PinchMin();
    return flow.ToleranceBilan() * 100;  // as the balance field shows it, in %
}

// Where each asked name is found in a cell's flow.
struct TSource {
    std::size_t field = 0;  // index in CycleFields
    std::optional<C> control;
    std::optional<TExergyQuantity> exergy;
};

// The names a quantity may take besides the results' keys and the panel's controls.
std::string ExergyNamesText(const std::vector<std::string>& components) {
    std::string text;
    for (const std::string& name : ExergyQuantityNames(components)) text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::optional<std::size_t> FieldIndex(const std::vector<TNamedValue>& fields, std::string_view name) {
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k].name == name) return k;
    return std::nullopt;
}

// The number a field of the cycle holds, found where the played base found it.
double FieldValue(const std::vector<TNamedValue>& fields, std::size_t k, std::string_view name) {
    if (k < fields.size() && fields[k].name == name) return fields[k].value;
    const auto found = FieldIndex(fields, name);
    return found ? fields[*found].value : kNaN;
}

}  // namespace

std::string_view ReasonCode(TMapReason reason) {
    switch (reason) {
        case TMapReason::None:
            return "";
        case TMapReason::Cristallisation:
            return "cristallisation";
        case TMapReason::Recirculation:
            return "recirculation";
        case TMapReason::Pincement:
            return "pincement";
        case TMapReason::Bilan:
            return "bilan";
        case TMapReason::Titre:
            return "titre";
        case TMapReason::Solveur:
            return "solveur";
        case TMapReason::Domaine:
            return "domaine";
        case TMapReason::Autre:
            return "autre";
    }
    return "autre";
}

TMapReason DecideReason(const TCellFacts& f) {
    if (f.valide) return TMapReason::None;
    if (f.refused) return f.purityRefused ? TMapReason::Titre : TMapReason::Domaine;
    // The HP circulation is so large that the HP desorber would take all the rich solution.
    if (f.splitImpossible) return TMapReason::Recirculation;
    if (f.unbalanced && (!f.failure || *f.failure == MessageTopic::Balance)) return TMapReason::Bilan;
    if (f.failure) {
        switch (*f.failure) {
            case MessageTopic::Solver:
                return TMapReason::Solveur;
            case MessageTopic::Domain:
                return TMapReason::Domaine;
            case MessageTopic::Purity:
                return TMapReason::Titre;
            case MessageTopic::Balance:
                return TMapReason::Bilan;
            case MessageTopic::Other:
                return TMapReason::Autre;
        }
        return TMapReason::Autre;
    }
    // Only the check failed: the flags it raised say which limit.
    if (f.purityCorrected) return TMapReason::Titre;
    const bool libr = f.pair == TWorkingPair::H2OLiBr;
    auto error = [&](C c) { return f.LevelOf(c) == Level::Error; };
    if (f.negativeRatio || error(C::LEditRC) || error(C::LEditRC_HP)) return TMapReason::Recirculation;
    if (error(C::LEditDT1) || error(C::LEditDT2))
        return libr ? TMapReason::Cristallisation : TMapReason::Pincement;
    if (error(C::LEditPinchAbs_Cond)) return TMapReason::Pincement;
    // The double effect asks a margin a little above zero, which shows as a warning.
    if (libr && f.LevelOf(C::LEditDT1) != Level::Ok) return TMapReason::Cristallisation;
    return TMapReason::Autre;
}

TCellFacts FactsOf(const TMainFlow& flow, const std::vector<std::string>& messages) {
    TCellFacts f;
    const TSingleEffect* cycle = flow.CurrentCycle();
    f.valide = cycle && cycle->Valide;
    f.pair = flow.Fluide();
    f.refused = flow.InputsRefused();
    // A refused input is flagged as an error in its own field.
    f.purityRefused = f.refused && flow.Control(C::LeditWRef1).level == Level::Error;
    if (!flow.NotComputedWhy().empty()) f.failure = TopicOfMessage(flow.NotComputedWhy());
    f.unbalanced = Unbalanced(flow);
    f.splitImpossible = SplitImpossible(flow);
    for (const std::string& m : messages)
        if (KindOfMessage(m) == MessageKind::Warning && TopicOfMessage(m) == MessageTopic::Purity)
            f.purityCorrected = true;
    f.negativeRatio = cycle && cycle->RC < 0;
    for (std::size_t k = 0; k < kPanelControls.size(); ++k)
        f.levels[k] = flow.Control(kPanelControls[k]).level;
    return f;
}

namespace {

// Where each quantity of a map is read in a cell played as the scenario
// played on baseFlow; MapError for a name that is none of them, or given twice.
std::vector<TSource> Sources(const TMainFlow& baseFlow, const std::vector<std::string>& quantities) {
    const std::vector<TNamedValue> baseFields = baseFlow.CycleFields();
    // The components of the second-law figures follow from the cycle's
    // arrangement alone, which every cell shares with the scenario (an option
    // that a cell's check unticks renames none of them).
    const std::vector<std::string> components = baseFlow.ExergyComponents();
    std::vector<TSource> sources;
    for (std::size_t k = 0; k < quantities.size(); ++k) {
        const std::string& name = quantities[k];
        // Each name is a key of a cell's "q": one column each.
        for (std::size_t before = 0; before < k; ++before)
            if (quantities[before] == name) throw MapError("--quantity: '" + name + "' is given twice");
        TSource s;
        C c{};
        if (const auto k = FieldIndex(baseFields, name))
            s.field = *k;
        else if (ControlByName(name, c) && PanelIndex(c) < kPanelControls.size())
            s.control = c;
        else if (!(s.exergy = ExergyQuantityByName(name, components)))
            throw MapError("--quantity: unknown name '" + name +
                           "' (a key of the cycle's results, a panel control or a second-law figure: " +
                           ExergyNamesText(components) + ")");
        sources.push_back(std::move(s));
    }
    return sources;
}

TMap RunMapCells(const ScenarioArgs& base, const std::array<TMapAxis, 2>& axes,
                 const std::vector<std::string>& quantities, const TSweepControl& control,
                 const TCellPlayer* player) {
    const TScenario check(base);  // the scenario's own mistakes first
    if (axes[0].key == axes[1].key) throw MapError("--vary: '" + axes[0].key + "' is given twice");
    for (const TMapAxis& a : axes)
        if (a.values.size() < 2) throw MapError("--vary " + a.key + ": N must be 2 or more");
    const std::size_t n1 = axes[0].values.size(), n2 = axes[1].values.size();
    if (n1 > kMaxMapCells / n2)
        throw MapError("--vary: " + std::to_string(n1) + " x " + std::to_string(n2) + " cells, more than " +
                       std::to_string(kMaxMapCells));

    TMap map;
    map.axes = axes;
    map.quantities = quantities;

    // The scenario alone: its messages, its pair, the names its cycle has and
    // the limits its panel shows.
    TMainFlow baseFlow;
    TPlayedPoint played = PlayPoint(base, {}, baseFlow);
    map.messages = std::move(played.messages);
    map.status = played.status;
    const TWorkingPair pair = baseFlow.Fluide();
    for (const TMapAxis& a : axes)
        if (!player && !InputFieldByKey(pair, a.key))
            throw MapError("--vary: '" + a.key + "' is not a field of cycle " +
                           std::to_string(CycleIndex(baseFlow.CycleKind())));
    const std::vector<TNamedValue> baseFields = baseFlow.CycleFields();
    const std::vector<TSource> sources = Sources(baseFlow, quantities);
    const bool exergyAsked =
        std::any_of(sources.begin(), sources.end(), [](const TSource& s) { return s.exergy.has_value(); });
    struct TLimitSource {
        const TLimitRule* rule;
        std::size_t field;
    };
    std::vector<TLimitSource> limitSources;
    for (const TLimitRule& rule : kLimitRules) {
        if (rule.pair != pair || !baseFlow.Control(rule.control).visible) continue;
        const auto k = FieldIndex(baseFields, rule.field);
        if (!k) continue;
        limitSources.push_back({&rule, *k});
        map.limits.push_back({std::string(rule.name), rule.control, LimitOf(baseFlow, rule.name), {}});
    }

    const std::size_t cells = n1 * n2, nq = quantities.size(), nl = limitSources.size();
    map.cells.resize(cells);
    map.q.assign(cells * nq, kNaN);
    std::vector<double> limitValues(cells * nl, kNaN);
    std::array<std::vector<std::string>, 2> typed;
    for (std::size_t a = 0; a < 2; ++a)
        for (double v : axes[a].values) typed[a].push_back(axes[a].key + "=" + FloatToStrShortest(v));

    std::atomic<int> status{map.status};
    RunPoints(cells, control, [&](std::size_t cell) {
        TMainFlow flow;
        TMapCell& out = map.cells[cell];
        if (player) {
            flow.DrawDiagram = false;
            const TCellOutcome o = (*player)(axes[0].values[cell / n2], axes[1].values[cell % n2], flow);
            if (o.status) status = o.status;
            out.valide = o.valide;
            out.reason = o.reason;
            if (!o.shown) return;
            for (std::size_t k = 0; k < kPanelControls.size(); ++k)
                out.levels[k] = flow.Control(kPanelControls[k]).level;
        } else {
            const TPlayedPoint point = PlayPoint(base, {typed[0][cell / n2], typed[1][cell % n2]}, flow);
            if (point.status) status = point.status;
            const TCellFacts facts = FactsOf(flow, point.messages);
            out.valide = facts.valide;
            out.reason = DecideReason(facts);
            out.levels = facts.levels;
        }
        const std::vector<TNamedValue> fields = flow.CycleFields();
        const std::optional<TExergy> exergy = exergyAsked ? flow.Exergy() : std::nullopt;
        for (std::size_t k = 0; k < nq; ++k) {
            double v = kNaN;
            if (sources[k].exergy) {
                if (exergy) v = ExergyValue(*exergy, *sources[k].exergy);
            } else if (sources[k].control) {
                if (!TryStrToFloat(flow.Text(*sources[k].control), v)) v = kNaN;
            } else {
                v = FieldValue(fields, sources[k].field, quantities[k]);
            }
            map.q[cell * nq + k] = v;
        }
        for (std::size_t k = 0; k < nl; ++k) {
            const TLimitRule& rule = *limitSources[k].rule;
            if (!rule.computed(flow)) continue;
            const double v = FieldValue(fields, limitSources[k].field, rule.field) * rule.scale;
            if (rule.ratio && !(v > 0)) continue;
            limitValues[cell * nl + k] = v;
        }
    });
    map.status = status;

    std::vector<double> field(cells);
    for (std::size_t k = 0; k < nl; ++k) {
        for (std::size_t cell = 0; cell < cells; ++cell) field[cell] = limitValues[cell * nl + k];
        map.limits[k].lines = ContourLines(axes[0].values, axes[1].values, field, map.limits[k].value);
    }
    return map;
}

}  // namespace

void CheckMapQuantities(const ScenarioArgs& base, const std::vector<std::string>& quantities) {
    TMainFlow baseFlow;
    baseFlow.DrawDiagram = false;
    PlayPoint(base, {}, baseFlow);
    Sources(baseFlow, quantities);
}

TMap RunMap(const ScenarioArgs& base, const std::array<TMapAxis, 2>& axes,
            const std::vector<std::string>& quantities, const TSweepControl& control) {
    return RunMapCells(base, axes, quantities, control, nullptr);
}

TMap RunMapWith(const ScenarioArgs& base, const std::array<TMapAxis, 2>& axes,
                const std::vector<std::string>& quantities, const TSweepControl& control,
                const TCellPlayer& player) {
    return RunMapCells(base, axes, quantities, control, &player);
}

void WriteMapCsv(std::ostream& out, const TMap& map) {
    const std::size_t n2 = map.axes[1].values.size();
    out << CsvCell(map.axes[0].key) << ',' << CsvCell(map.axes[1].key) << ",valide,reason";
    for (const std::string& q : map.quantities) out << ',' << CsvCell(q);
    out << '\n';
    std::string line;
    for (std::size_t cell = 0; cell < map.cells.size(); ++cell) {
        const TMapCell& c = map.cells[cell];
        line = CsvNumber(map.axes[0].values[cell / n2]) + ',' + CsvNumber(map.axes[1].values[cell % n2]);
        line += c.valide ? ",true," : ",false,";
        line += ReasonCode(c.reason);
        for (std::size_t k = 0; k < map.quantities.size(); ++k)
            line += ',' + CsvNumber(map.Quantity(cell, k));
        line += '\n';
        out << line;
    }
}

}  // namespace kelvara
