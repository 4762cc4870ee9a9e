// SPDX-License-Identifier: GPL-3.0-or-later
// The external loops on the command line, shared by rate, sweep and map.

#include "cli/Loops.h"

#include <CLI/CLI.hpp>
#include <map>

#include "cli/Format.h"
#include "rating/Rating.h"
#include "rating/RatedRuns.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

std::pair<std::string, std::string> Split(const std::string& text, char sep, const std::string& what) {
    const auto at = text.find(sep);
    if (at == std::string::npos || at == 0)
        throw UsageError(what + ": expected " + (sep == '=' ? "NAME=VALUE" : "TIN:FLOW") + ", got '" + text + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

double LoopNumber(const std::string& text, bool flow, const std::string& what) {
    const double v = TypedInUse(flow ? TQuantity::MassFlow : TQuantity::Temperature, ParseNumber(text, what));
    if (flow && !(v > 0)) throw UsageError(what + ": the flow must be positive, got '" + text + "'");
    if (!flow && !(v > -273.15))
        throw UsageError(what + ": '" + text + "' is not a temperature in " +
                         std::string(UnitText(TQuantity::Temperature, UnitSystemInUse())));
    return v;
}

void AddLoopOptions(CLI::App& cmd, LoopArgs& args) {
    cmd.add_option("--loop", args.loops, "NAME=TIN:FLOW: hot, cooling or chilled loop, °C and kg/s (all three)")
        ->allow_extra_args(false);
    cmd.add_option("--cooling", args.cooling, "series (absorber then condenser) or parallel")
        ->check(CLI::IsMember({"series", "parallel"}));
    cmd.add_option("--cp", args.cp, "specific heat of the loops' water, kJ/(kg.K) (default 4.18)");
}

bool LoopsGiven(const LoopArgs& a) { return !a.loops.empty() || !a.cp.empty() || a.cooling != "series"; }

TLoops ParseLoops(const LoopArgs& a) {
    TLoops loops;
    double cp = 4.18;
    if (!a.cp.empty()) {
        cp = TypedInUse(TQuantity::SpecificEntropy, ParseNumber(a.cp, "--cp"));
        if (!(cp > 0)) throw UsageError("--cp: the specific heat must be positive, got '" + a.cp + "'");
    }
    std::map<std::string, bool> given;
    for (const std::string& text : a.loops) {
        auto [name, values] = Split(text, '=', "--loop");
        if (name != "hot" && name != "cooling" && name != "chilled")
            throw UsageError("--loop: unknown loop '" + name + "' (hot, cooling, chilled)");
        if (given[name]) throw UsageError("--loop: '" + name + "' is given twice");
        given[name] = true;
        auto [tin, flow] = Split(values, ':', "--loop " + name);
        TLoop& l = name == "hot" ? loops.hot : name == "cooling" ? loops.cooling : loops.chilled;
        l.Tin = LoopNumber(tin, false, "--loop " + name);
        l.flow = LoopNumber(flow, true, "--loop " + name);
        l.cp = cp;
    }
    for (const char* name : {"hot", "cooling", "chilled"})
        if (!given[name]) throw UsageError(std::string("--loop ") + name + "=TIN:FLOW is required");
    loops.arrangement = a.cooling == "parallel" ? TCoolingArrangement::Parallel : TCoolingArrangement::Series;
    return loops;
}

TLoops ParseAt(const std::string& text, const TLoops& design) {
    TLoops l = design;
    if (text.empty()) return l;
    std::map<std::string, bool> given;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto [key, value] = Split(item, '=', "--at");
        const std::optional<TLoopKey> k = LoopKeyByName(key);
        if (!k)
            throw UsageError("--at: unknown name '" + key +
                             "' (hot, cooling, chilled, hotflow, coolingflow, chilledflow)");
        if (given[key]) throw UsageError("--at: '" + key + "' is given twice in '" + text + "'");
        given[key] = true;
        LoopValue(l, *k) = LoopNumber(value, IsFlowKey(*k), "--at " + key);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return l;
}

json MachineJson(const TMachine& m) {
    const bool dbl = m.cycle != TCycleKind::LiBrSingleEffect;
    json ua = json::object();
    for (TExchanger e : kExchangers)
        if (e != TExchanger::Recuperateur || dbl)
            ua[std::string(ExchangerKey(e))] = Shown(TQuantity::Conductance, m.UAOf(e));
    ua["Echangeur"] = Shown(TQuantity::Conductance, m.UAEch);
    if (dbl) ua["Echangeur_HP"] = Shown(TQuantity::Conductance, m.UAEch_HP);
    json j = {{"cycle", CycleIndex(m.cycle)},
              {"UA", std::move(ua)},
              {"pumpFlow", Shown(TQuantity::MassFlow, m.pumpFlow)},
              {"Eff", Number(m.Eff)}, {"RdtPompe", Number(m.RdtPompe)}};
    if (dbl) {
        j["Eff_HP"] = Number(m.Eff_HP);
        j["RdtPompe_HP"] = Number(m.RdtPompe_HP);
        if (m.cycle == TCycleKind::LiBrDoubleParallel)
            j["splitHP"] = Number(m.splitHP);
        else
            j["Bilan"] = Number(m.bilan);
    }
    const bool parallel = m.design.arrangement == TCoolingArrangement::Parallel;
    j["cooling"] = parallel ? "parallel" : "series";
    j["coolingToAbsorber"] = Number(m.coolingToAbsorber);
    json loops = json::object();
    for (const auto& [name, l] : {std::pair<const char*, const TLoop*>{"hot", &m.design.hot},
                                  {"cooling", &m.design.cooling}, {"chilled", &m.design.chilled}})
        loops[name] = {{"Tin", Number(SIInUse(TQuantity::Temperature, l->Tin))},
                       {"flow", Number(SIInUse(TQuantity::MassFlow, l->flow))},
                       {"cp", Number(SIInUse(TQuantity::SpecificEntropy, l->cp))}};
    j["loops"] = std::move(loops);
    return j;
}

void CheckRatedCycle(const ScenarioArgs& a, const std::string& what) {
    if (a.cycle.empty()) return;
    const int n = StrToInt(a.cycle);
    if (n < 0 || n > 3)
        throw UsageError(what + ": cycle " + a.cycle + " is not a water-lithium bromide cycle (0 to 3)");
}

}  // namespace kelvara::cli
