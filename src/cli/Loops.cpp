// SPDX-License-Identifier: GPL-3.0-or-later
// The external loops on the command line, shared by rate, sweep and map.

#include "cli/Loops.h"

#include <CLI/CLI.hpp>
#include <map>

#include "cli/Format.h"
#include "rating/Rating.h"
#include "rating/RatedRuns.h"
#include "storage/LoopDomains.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

// Splits at the first sep, so "hot=85:2" with '=' gives ("hot", "85:2"). A missing separator or
// one at index 0 (an empty name) is a usage error. The expected form shown is NAME=VALUE for '='
// and TIN:FLOW for any other separator.
std::pair<std::string, std::string> Split(const std::string& text, char sep, const std::string& what) {
    const auto at = text.find(sep);
    if (at == std::string::npos || at == 0)
        throw UsageError(what + ": expected " + (sep == '=' ? "NAME=VALUE" : "TIN:FLOW") + ", got '" + text + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

TLoopValue LoopValueOf(TLoopKey key) { return IsFlowKey(key) ? TLoopValue::Flow : TLoopValue::Tin; }

double LoopNumber(const std::string& text, TLoopValue value, const std::string& what) {
    const TLoopDomain& d = LoopDomain(value);
    // The typed number is converted to SI before the domain check, so the loop domains are in SI
    // while the message below shows them in the units in use.
    const double v = TypedInUse(d.quantity, ParseNumber(text, what));
    if (InLoopDomain(value, v)) return v;
    const std::string unit(UnitText(d.quantity, UnitSystemInUse()));
    const std::string lo = LoopValueText(value, d.lo), hi = LoopValueText(value, d.hi);
    std::string range = lo + " to " + hi + " " + unit;
    // States which bounds are open; e.g. with only the low bound excluded, ", <lo> excluded" is
    // appended after the unit.
    if (!d.loIncluded && !d.hiIncluded)
        range += ", both excluded";
    else if (!d.loIncluded)
        range += ", " + lo + " excluded";
    else if (!d.hiIncluded)
        range += ", " + hi + " excluded";
    // Cp is the only value that reaches "specific heat".
    const char* kind = value == TLoopValue::Tin    ? "inlet temperature"
                       : value == TLoopValue::Flow ? "flow"
                                                   : "specific heat";
    throw UsageError(what + ": the " + kind + " '" + text + "' is out of range (" + range + ")");
}

void AddLoopOptions(CLI::App& cmd, LoopArgs& args) {
    // allow_extra_args(false) makes each --loop take one value, so the loops are given by
    // repeating the option.
    cmd.add_option("--loop", args.loops, "NAME=TIN:FLOW: hot, cooling or chilled loop, °C and kg/s (all three)")
        ->allow_extra_args(false);
    cmd.add_option("--cooling", args.cooling, "series (absorber then condenser) or parallel")
        ->check(CLI::IsMember({"series", "parallel"}));
    cmd.add_option("--cp", args.cp, "specific heat of the loops' water, kJ/(kg.K) (default 4.18)");
}

// Cooling counts as given only when it differs from "series".
bool LoopsGiven(const LoopArgs& a) { return !a.loops.empty() || !a.cp.empty() || a.cooling != "series"; }

TLoops ParseLoops(const LoopArgs& a) {
    TLoops loops;
    // Cp is read once, before the loops, and applied to all of them; without --cp each loop keeps
    // TLoop's default.
    const double cp = a.cp.empty() ? TLoop{}.cp : LoopNumber(a.cp, TLoopValue::Cp, "--cp");
    std::map<std::string, bool> given;
    for (const std::string& text : a.loops) {
        auto [name, values] = Split(text, '=', "--loop");
        // The unknown-name check comes before the duplicate check, so the map only ever holds the
        // three valid names.
        if (name != "hot" && name != "cooling" && name != "chilled")
            throw UsageError("--loop: unknown loop '" + name + "' (hot, cooling, chilled)");
        if (given[name]) throw UsageError("--loop: '" + name + "' is given twice");
        given[name] = true;
        auto [tin, flow] = Split(values, ':', "--loop " + name);
        TLoop& l = name == "hot" ? loops.hot : name == "cooling" ? loops.cooling : loops.chilled;
        l.Tin = LoopNumber(tin, TLoopValue::Tin, "--loop " + name);
        l.flow = LoopNumber(flow, TLoopValue::Flow, "--loop " + name);
        l.cp = cp;
    }
    // Each of the three loops must appear exactly once; a missing one is reported by name after
    // all given ones have been parsed.
    for (const char* name : {"hot", "cooling", "chilled"})
        if (!given[name]) throw UsageError(std::string("--loop ") + name + "=TIN:FLOW is required");
    loops.arrangement = a.cooling == "parallel" ? TCoolingArrangement::Parallel : TCoolingArrangement::Series;
    return loops;
}

TLoops ParseAt(const std::string& text, const TLoops& design) {
    // A copy of the design: names not listed keep their design values, and empty text returns the
    // design itself.
    TLoops l = design;
    if (text.empty()) return l;
    std::map<std::string, bool> given;
    std::size_t start = 0;
    for (;;) {
        // Items are separated by commas; "hot=85,coolingflow=3" is read as "hot=85" and then
        // "coolingflow=3", which has no comma and ends the loop. A trailing comma leaves an empty
        // last item, which Split rejects.
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto [key, value] = Split(item, '=', "--at");
        const std::optional<TLoopKey> k = LoopKeyByName(key);
        if (!k)
            throw UsageError("--at: unknown name '" + key +
                             "' (hot, cooling, chilled, hotflow, coolingflow, chilledflow)");
        if (given[key]) throw UsageError("--at: '" + key + "' is given twice in '" + text + "'");
        given[key] = true;
        // LoopValue returns a reference to the field in l that the key names, so this overwrites
        // that inlet temperature or flow.
        LoopValue(l, *k) = LoopNumber(value, LoopValueOf(*k), "--at " + key);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return l;
}

json MachineJson(const TMachine& m) {
    // Every cycle other than the single-effect one has the high-pressure stage and the
    // Recuperateur exchanger.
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
        // The parallel double-effect cycle prints its high-pressure split; the other double-effect
        // cycles print Bilan instead.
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
    // No --cycle given means there is nothing to check; otherwise only 0 to 3 pass.
    if (a.cycle.empty()) return;
    const int n = StrToInt(a.cycle);
    if (n < 0 || n > 3)
        throw UsageError(what + ": cycle " + a.cycle + " is not a water-lithium bromide cycle (0 to 3)");
}

}  // namespace kelvara::cli
