// kelvara-cli rate: the machine sized at the scenario's design point with the
// external loops given, then rated at other loop conditions (rating/Rating.h).
// Each rated point is shown on a flow of its own, replayed from the scenario,
// so that its panels are what the window would show for those temperatures.

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "cli/Commands.h"
#include "cli/CycleOutput.h"
#include "cli/Format.h"
#include "cli/ScenarioOptions.h"
#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"
#include "rating/Rating.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

// The six values of a condition, in the order they print.
constexpr const char* kAtKeys[] = {"hot", "cooling", "chilled", "hotflow", "coolingflow", "chilledflow"};

double& AtValue(TLoops& l, const std::string& key) {
    if (key == "hot") return l.hot.Tin;
    if (key == "cooling") return l.cooling.Tin;
    if (key == "chilled") return l.chilled.Tin;
    if (key == "hotflow") return l.hot.flow;
    if (key == "coolingflow") return l.cooling.flow;
    return l.chilled.flow;
}

std::pair<std::string, std::string> Split(const std::string& text, char sep, const std::string& what) {
    const auto at = text.find(sep);
    if (at == std::string::npos || at == 0)
        throw UsageError(what + ": expected " + (sep == '=' ? "NAME=VALUE" : "TIN:FLOW") + ", got '" + text + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

double PositiveFlow(const std::string& text, const std::string& what) {
    const double v = ParseNumber(text, what);
    if (!(v > 0)) throw UsageError(what + ": the flow must be positive, got '" + text + "'");
    return v;
}

double Temperature(const std::string& text, const std::string& what) {
    const double v = ParseNumber(text, what);
    if (!(v > -273.15)) throw UsageError(what + ": '" + text + "' is not a temperature in °C");
    return v;
}

TLoops ParseLoops(const RateArgs& a) {
    TLoops loops;
    double cp = 4.18;
    if (!a.cp.empty()) {
        cp = ParseNumber(a.cp, "--cp");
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
        l.Tin = Temperature(tin, "--loop " + name);
        l.flow = PositiveFlow(flow, "--loop " + name);
        l.cp = cp;
    }
    for (const char* name : {"hot", "cooling", "chilled"})
        if (!given[name]) throw UsageError(std::string("--loop ") + name + "=TIN:FLOW is required");
    loops.arrangement = a.cooling == "parallel" ? TCoolingArrangement::Parallel : TCoolingArrangement::Series;
    return loops;
}

// A condition: the design loops with the values it names.
TLoops ParseAt(const std::string& text, const TLoops& design) {
    TLoops l = design;
    if (text.empty()) return l;
    std::map<std::string, bool> given;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto [key, value] = Split(item, '=', "--at");
        bool known = false;
        for (const char* k : kAtKeys) known = known || key == k;
        if (!known)
            throw UsageError("--at: unknown name '" + key +
                             "' (hot, cooling, chilled, hotflow, coolingflow, chilledflow)");
        if (given[key]) throw UsageError("--at: '" + key + "' is given twice in '" + text + "'");
        given[key] = true;
        const bool flow = key.find("flow") != std::string::npos;
        AtValue(l, key) = flow ? PositiveFlow(value, "--at " + key) : Temperature(value, "--at " + key);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return l;
}

json AtJson(TLoops l) {
    json j = json::object();
    for (const char* k : kAtKeys) j[k] = Number(AtValue(l, k));
    return j;
}

json MachineJson(const TMachine& m) {
    const bool dbl = m.cycle != TCycleKind::LiBrSingleEffect;
    json ua = json::object();
    for (TExchanger e : kExchangers)
        if (e != TExchanger::Recuperateur || dbl) ua[std::string(ExchangerKey(e))] = Number(m.UAOf(e));
    ua["Echangeur"] = Number(m.UAEch);
    if (dbl) ua["Echangeur_HP"] = Number(m.UAEch_HP);
    json j = {{"cycle", CycleIndex(m.cycle)}, {"UA", std::move(ua)}, {"pumpFlow", Number(m.pumpFlow)},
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
        loops[name] = {{"Tin", Number(l->Tin)}, {"flow", Number(l->flow)}, {"cp", Number(l->cp)}};
    j["loops"] = std::move(loops);
    return j;
}

// The duties of a point, in the order they print (the HP ones for the double effects).
std::vector<std::pair<const char*, double>> Duties(const TRatingPoint& p, bool dbl) {
    const TDuties& q = p.duties;
    std::vector<std::pair<const char*, double>> d = {
        {"QEvap", q.QEvap}, {"QAbs", q.QAbs}, {"QCond", q.QCond}, {"QDes", q.QDes}};
    if (dbl) {
        d.emplace_back("QDes_HP", q.QDes_HP);
        d.emplace_back("QCond_HP", q.QCond_HP);
    }
    d.emplace_back("QHX", q.QHX);
    if (dbl) d.emplace_back("QHX_HP", q.QHX_HP);
    return d;
}

struct TRated {
    TLoops at;
    TRatingPoint point;
    json panel;  // null when nothing was shown
};

json PointJson(const TRated& r, bool dbl) {
    const TRatingPoint& p = r.point;
    json j = {{"at", AtJson(r.at)}, {"valide", p.valide}};
    j["reason"] = p.reason == TMapReason::None ? json() : json(std::string(ReasonCode(p.reason)));
    if (p.solved) {
        json internal = {{"TEvap", Number(p.temps.TEvap)},
                         {"TCond", Number(p.temps.TCond)},
                         {"TAbs", Number(p.temps.TAbs)},
                         {"TDes", Number(p.temps.TDes)}};
        if (dbl) {
            internal["TCond_HP"] = Number(p.temps.TCond_HP);
            internal["TDes_HP"] = Number(p.temps.TDes_HP);
        }
        j["internal"] = std::move(internal);
    } else {
        j["internal"] = nullptr;
    }
    // A point the cycle's check refuses (crystallisation, ...) keeps the
    // temperatures where it was found and its panel, which say why; its
    // duties and outlets are not a result.
    if (p.solved && p.valide) {
        j["outlets"] = {{"hot", Number(p.outlets.hot)},
                        {"cooling", Number(p.outlets.cooling)},
                        {"chilled", Number(p.outlets.chilled)}};
        json results = {{"COP", Number(p.COP)}};
        for (const auto& [name, v] : Duties(p, dbl)) results[name] = Number(v);
        results["Wp"] = Number(p.duties.Wp);
        if (dbl) results["Wp_HP"] = Number(p.duties.Wp_HP);
        results["DebitRef"] = Number(p.debitRef);
        j["results"] = std::move(results);
    } else {
        j["outlets"] = nullptr;
        j["results"] = nullptr;
    }
    j["panel"] = r.panel;
    j["iterations"] = p.iterations;
    j["steps"] = p.steps;
    j["messages"] = p.messages;
    return j;
}

std::string Csv(const std::vector<TRated>& rated, bool dbl) {
    std::string out;
    for (const char* k : kAtKeys) out += std::string(k) + ",";
    out += "valide,COP";
    for (const auto& [name, v] : Duties(TRatingPoint{}, dbl)) out += std::string(",") + name;
    out += ",hot_out,cooling_out,chilled_out\n";
    for (const TRated& r : rated) {
        TLoops at = r.at;
        for (const char* k : kAtKeys) out += CsvNumber(AtValue(at, k)) + ",";
        const TRatingPoint& p = r.point;
        const bool shown = p.solved && p.valide;
        auto cell = [&](double v) {
            std::string c(1, ',');
            if (shown) c.append(CsvNumber(v));
            return c;
        };
        out += p.valide ? "true" : "false";
        out += cell(p.COP);
        for (const auto& [name, v] : Duties(p, dbl)) out += cell(v);
        out += cell(p.outlets.hot) + cell(p.outlets.cooling) + cell(p.outlets.chilled) + "\n";
    }
    return out;
}

}  // namespace

void AddRateCommand(CLI::App& app, RateArgs& args) {
    CLI::App* cmd = app.add_subcommand(
        "rate", "Size the water-lithium bromide machine at the design point, then rate it at other loop conditions");
    AddScenarioOptions(*cmd, args);
    cmd->add_option("--loop", args.loops, "NAME=TIN:FLOW: hot, cooling or chilled loop, °C and kg/s (all three)")
        ->allow_extra_args(false);
    cmd->add_option("--cooling", args.cooling, "series (absorber then condenser) or parallel")
        ->check(CLI::IsMember({"series", "parallel"}));
    cmd->add_option("--cp", args.cp, "specific heat of the loops' water, kJ/(kg.K) (default 4.18)");
    cmd->add_option("--at", args.at,
                    "comma-separated hot=T,cooling=T,chilled=T,hotflow=F,coolingflow=F,chilledflow=F "
                    "(\"\": the design conditions)")
        ->allow_extra_args(false);
    cmd->add_option("--format", args.format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
}

int RunRate(const RateArgs& a) {
    const TScenario scenario(a);  // the scenario's own mistakes first
    if (!a.cycle.empty()) {
        const int n = StrToInt(a.cycle);
        if (n < 0 || n > 3) throw UsageError("rate: cycle " + a.cycle + " is not a water-lithium bromide cycle (0 to 3)");
    }
    const TLoops design = ParseLoops(a);
    std::vector<TLoops> conditions;
    for (const std::string& text : a.at) conditions.push_back(ParseAt(text, design));

    MessageCollector messages;
    std::vector<std::string> notes;
    TMainFlow flow;
    int status = scenario.Play(flow, notes);
    const TCycleKind kind = flow.CycleKind();
    if (CycleInfo(kind).pair != TWorkingPair::H2OLiBr)
        throw UsageError("rate: cycle " + std::to_string(CycleIndex(kind)) +
                         " is not a water-lithium bromide cycle (0 to 3)");
    const bool dbl = kind != TCycleKind::LiBrSingleEffect;
    json designJson = CycleJson(flow, messages.Messages(), notes);

    std::optional<TMachine> machine;
    if (const TSingleEffect* cycle = flow.CurrentCycle()) {
        TSizing sizing = SizeMachine(*cycle, kind, flow.DebitRef(), design);
        if (!sizing.machine) ShowMessage(sizing.message);
        machine = sizing.machine;
    }

    std::vector<TRated> rated;
    if (machine) {
        for (const TLoops& at : conditions) {
            TRated r{at, RateMachine(*machine, at), nullptr};
            if (r.point.solved) {
                // A flow of its own, as the scenario leaves it; its messages
                // were those of the design.
                TMainFlow pointFlow;
                {
                    ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
                    std::vector<std::string> ignored;
                    scenario.Play(pointFlow, ignored);
                }
                {
                    ScopedMessageSink own(ScopedMessageSink::Policy::Capture);
                    ShowInFlow(pointFlow, r.point);
                }
                json panel = json::object();
                for (C c : kPanelControls)
                    panel[std::string(ControlName(c))] =
                        ControlStateJson(pointFlow.Control(c), pointFlow.EffectiveEnabled(c));
                r.panel = std::move(panel);
            }
            rated.push_back(std::move(r));
        }
    } else {
        status = 1;  // nothing to rate: the messages say why
    }

    if (a.format == "csv") {
        std::cout << Csv(rated, dbl);
        for (const std::string& m : messages.Messages()) std::cerr << "kelvara-cli: " << m << "\n";
    } else {
        json points = json::array();
        for (const TRated& r : rated) points.push_back(PointJson(r, dbl));
        json out = {{"machine", machine ? MachineJson(*machine) : json()},
                    {"design", std::move(designJson)},
                    {"points", std::move(points)},
                    {"notes", notes},
                    {"messages", messages.Messages()}};
        std::cout << Dump(out);
    }
    return status;
}

}  // namespace kelvara::cli
