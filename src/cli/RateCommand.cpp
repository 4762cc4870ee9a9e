// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "cli/Loops.h"
#include "cli/ScenarioOptions.h"
#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"
#include "rating/Rating.h"
#include "rating/RatedRuns.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

// A loop value (°C or kg/s) in the units in use.
double LoopShown(const TLoops& l, TLoopKey k) {
    // Converts the stored loop value through the quantity that LoopQuantity gives for k, so
    // temperature keys and flow keys each get their own unit.
    return SIInUse(LoopQuantity(k), LoopValue(l, k));
}
// Outlet temperatures arrive in °C and are converted as a temperature, the same way as the inlet
// loop temperatures.
double OutletShown(double celsius) { return SIInUse(TQuantity::Temperature, celsius); }

// Gives one entry per key of kLoopKeys, named by LoopKeyName; the ordered_json keeps the order of
// kLoopKeys.
json AtJson(const TLoops& l) {
    json j = json::object();
    for (TLoopKey k : kLoopKeys) j[std::string(LoopKeyName(k))] = Number(LoopShown(l, k));
    return j;
}

// The duties of a point, in the order they print (the HP ones for the double effects).
std::vector<std::pair<const char*, double>> Duties(const TRatingPoint& p, bool dbl) {
    // The list starts with QEvap, QAbs, QCond, QDes; the double effects add QDes_HP and QCond_HP;
    // then comes QHX, and QHX_HP for the double effects, giving 5 entries for the single effect
    // and 8 otherwise. Both the JSON results and the CSV header and rows use this list, so their
    // columns stay in the same order.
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

// Holds one rated condition: the loops it was rated at, what the rating returned and the panel
// read from its own flow.
struct TRated {
    TLoops at;
    TRatingPoint point;
    json panel;  // null when nothing was shown
};

json PointJson(const TRated& r, bool dbl) {
    const TRatingPoint& p = r.point;
    json j = {{"at", AtJson(r.at)}, {"valide", p.valide}};
    // The reason is null for TMapReason::None and otherwise the text ReasonCode gives, so a
    // consumer can test it for null.
    j["reason"] = p.reason == TMapReason::None ? json() : json(std::string(ReasonCode(p.reason)));
    if (p.solved) {
        // The internal temperatures are held in kelvin and are converted as a temperature into the
        // units in use.
        const auto t = [](double kelvin) { return Shown(TQuantity::Temperature, kelvin); };
        json internal = {{"TEvap", t(p.temps.TEvap)},
                         {"TCond", t(p.temps.TCond)},
                         {"TAbs", t(p.temps.TAbs)},
                         {"TDes", t(p.temps.TDes)}};
        if (dbl) {
            internal["TCond_HP"] = t(p.temps.TCond_HP);
            internal["TDes_HP"] = t(p.temps.TDes_HP);
        }
        j["internal"] = std::move(internal);
    } else {
        // An unsolved point has no temperatures at all, so "internal" is null rather than a set of
        // zeros.
        j["internal"] = nullptr;
    }
    // A point the cycle's check refuses (crystallisation, ...) keeps the
    // temperatures where it was found and its panel, which say why; its
    // duties and outlets are not a result.
    if (p.solved && p.valide) {
        j["outlets"] = {{"hot", Number(OutletShown(p.outlets.hot))},
                        {"cooling", Number(OutletShown(p.outlets.cooling))},
                        {"chilled", Number(OutletShown(p.outlets.chilled))}};
        json results = {{"COP", Number(p.COP)}};
        // Each duty of the point is converted as a heat rate. The pump work, and for the double
        // effects the HP pump work, are added after the duties.
        for (const auto& [name, v] : Duties(p, dbl)) results[name] = Shown(TQuantity::HeatRate, v);
        results["Wp"] = Shown(TQuantity::HeatRate, p.duties.Wp);
        if (dbl) results["Wp_HP"] = Shown(TQuantity::HeatRate, p.duties.Wp_HP);
        // The refrigerant flow is converted as a mass flow.
        results["DebitRef"] = Shown(TQuantity::MassFlow, p.debitRef);
        j["results"] = std::move(results);
    } else {
        j["outlets"] = nullptr;
        j["results"] = nullptr;
    }
    // The panel is copied as it stands; it stays null when RateOnFlow reported nothing shown.
    j["panel"] = r.panel;
    j["iterations"] = p.iterations;
    j["steps"] = p.steps;
    j["messages"] = ShownMessages(p.messages);
    return j;
}

// Builds the CSV in one string: a header row, then one row per rated condition in the order given
// by --at.
std::string Csv(const std::vector<TRated>& rated, bool dbl) {
    std::string out;
    for (TLoopKey k : kLoopKeys) out += std::string(LoopKeyName(k)) + ",";
    out += "valide,COP";
    // The header takes the duty names from an empty point; only the names are used, and they are
    // the same names each row gets from Duties.
    for (const auto& [name, v] : Duties(TRatingPoint{}, dbl)) out += std::string(",") + name;
    out += ",hot_out,cooling_out,chilled_out\n";
    for (const TRated& r : rated) {
        for (TLoopKey k : kLoopKeys) out += CsvNumber(LoopShown(r.at, k)) + ",";
        const TRatingPoint& p = r.point;
        // A point that is unsolved or refused still writes each comma, with the cell left empty,
        // so every row has as many columns as the header. For example, a refused single-effect
        // point gives "…,false" followed by 9 empty cells.
        const bool shown = p.solved && p.valide;
        auto cell = [&](double v) {
            std::string c(1, ',');
            if (shown) c.append(CsvNumber(v));
            return c;
        };
        // The "valide" column is always filled, even when the cells after it are empty.
        out += p.valide ? "true" : "false";
        out += cell(p.COP);
        for (const auto& [name, v] : Duties(p, dbl))
            out += cell(ToShown(TQuantity::HeatRate, UnitSystemInUse(), v));
        // The three outlets close the row, in the same order as the header's hot_out, cooling_out,
        // chilled_out.
        out += cell(OutletShown(p.outlets.hot)) + cell(OutletShown(p.outlets.cooling)) +
               cell(OutletShown(p.outlets.chilled)) + "\n";
    }
    return out;
}

}  // namespace

void AddRateCommand(CLI::App& app, RateArgs& args) {
    CLI::App* cmd = app.add_subcommand(
        "rate", "Size the water-lithium bromide machine at the design point, then rate it at other loop conditions");
    AddScenarioOptions(*cmd, args);
    AddLoopOptions(*cmd, args);
    // Because allow_extra_args is false, each --at takes one text, so several conditions need
    // repeated --at. Each text is parsed later against the design loops, and the help says that an
    // empty text stands for the design conditions.
    cmd->add_option("--at", args.at,
                    "comma-separated hot=T,cooling=T,chilled=T,hotflow=F,coolingflow=F,chilledflow=F "
                    "(\"\": the design conditions)")
        ->allow_extra_args(false);
    // Any value other than json or csv is refused by CLI11 during parsing, before RunRate starts.
    cmd->add_option("--format", args.format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
}

int RunRate(const RateArgs& a) {
    const TScenario scenario(a);  // the scenario's own mistakes first
    CheckRatedCycle(a, "rate");
    const TLoops design = ParseLoops(a);
    std::vector<TLoops> conditions;
    // All --at texts are parsed before the flow is played, so a bad one throws a UsageError before
    // any output.
    for (const std::string& text : a.at) conditions.push_back(ParseAt(text, design));

    MessageCollector messages;
    std::vector<std::string> notes;
    TMainFlow flow;
    // The status from Play is kept and returned at the end; it only changes to 1 when there is no
    // machine to rate.
    int status = scenario.Play(flow, notes);
    const TCycleKind kind = flow.CycleKind();
    // The kind is known only after Play, since --project may choose the cycle. A pair other than
    // water-lithium bromide throws before anything is printed, and the message gives the valid
    // indices as 0 to 3.
    if (CycleInfo(kind).pair != TWorkingPair::H2OLiBr)
        throw UsageError("rate: cycle " + std::to_string(CycleIndex(kind)) +
                         " is not a water-lithium bromide cycle (0 to 3)");
    // Any water-lithium bromide cycle other than the single effect counts as double, which adds
    // the HP temperatures, duties and pump work.
    const bool dbl = kind != TCycleKind::LiBrSingleEffect;
    // The design output is taken now from the messages collected during Play, before sizing or
    // rating can add their own.
    json designJson = CycleJson(flow, messages.Messages(), notes);

    std::optional<TMachine> machine;
    // With no current cycle, or a sizing that yields no machine, the machine stays empty and the
    // code takes the status-1 path below.
    if (const TSingleEffect* cycle = flow.CurrentCycle()) {
        TSizing sizing = SizeMachine(*cycle, kind, flow.DebitRef(), design);
        if (!sizing.machine) ShowMessage(sizing.message);
        machine = sizing.machine;
    }

    std::vector<TRated> rated;
    if (machine) {
        for (const TLoops& at : conditions) {
            // A new TMainFlow is used for each condition, so a point's panel shows only that point
            // and no state carries over from an earlier one.
            TMainFlow pointFlow;
            TRatedPoint shown = RateOnFlow(a, *machine, at, pointFlow);
            TRated r{at, std::move(shown.point), nullptr};
            if (shown.shown) {
                json panel = json::object();
                // One entry per control of kPanelControls, named by ControlName, with the
                // control's state and its effective enabled flag.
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

    // The CSV carries only the rated points. Messages go to standard error with the program prefix
    // so that standard output stays plain CSV, and the machine, design and notes are not printed.
    if (a.format == "csv") {
        std::cout << Csv(rated, dbl);
        for (const std::string& m : messages.Messages()) std::cerr << "kelvara-cli: " << m << "\n";
    } else {
        json points = json::array();
        for (const TRated& r : rated) points.push_back(PointJson(r, dbl));
        // The machine is null when sizing failed; the points list is then empty, since nothing was
        // rated.
        json out = {{"machine", machine ? MachineJson(*machine) : json()},
                    {"design", std::move(designJson)},
                    {"points", std::move(points)},
                    {"notes", notes},
                    {"messages", messages.Messages()}};
        MarkComposition(out);
        MarkUnits(out);
        std::cout << Dump(out);
    }
    // A point that fails or is refused does not change the status: it shows only in that point's
    // "valide" and reason.
    return status;
}

}  // namespace kelvara::cli
