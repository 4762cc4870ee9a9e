// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli prop MODEL OPERATION ARG...: one property operation, JSON out.

#include <bit>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <span>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/Format.h"
#include "properties/H2OLiBr.h"
#include "properties/Mixture.h"
#include "properties/NH3H2O.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

// Result variables start with this NaN; an operation that returns without
// writing its results (an unavailable function, "T < TNH3") leaves it in place.
constexpr std::uint64_t kUnwrittenBits = 0x7FF8'5EA1'0000'0001ULL;
// The flag value written into every result variable before an operation runs.
const double kUnwritten = std::bit_cast<double>(kUnwrittenBits);
// Compares bit patterns because a NaN never compares equal, itself included; a NaN that the
// operation writes with other bits counts as written.
bool Written(double v) { return std::bit_cast<std::uint64_t>(v) != kUnwrittenBits; }

// Adds the named results to out, unless the operation wrote none of them.
void PutResults(json& out, std::initializer_list<std::pair<const char*, double>> results) {
    // All or nothing: if any one result is unwritten, none are added. For example, SatTP writing x
    // but not y adds neither key.
    for (const auto& r : results)
        if (!Written(r.second)) return;
    for (const auto& r : results) out[r.first] = Number(r.second);
}

// Any fixed N×M table becomes an array of N rows of M numbers; non-finite entries become null.
template <std::size_t N, std::size_t M>
json Points(const std::array<std::array<double, M>, N>& pts) {
    json a = json::array();
    for (const auto& rec : pts) {
        json row = json::array();
        for (double v : rec) row.push_back(Number(v));
        a.push_back(std::move(row));
    }
    return a;
}

// The name is matched exactly against the operation given, and the arity is checked by RunProp
// before run, so run may index arguments 0 to arity-1.
struct Operation {
    const char* name;
    std::size_t arity;
    std::function<void(TMixture&, std::span<const double>, json&)> run;
};

// The seventeen operations of a working-pair model.
const std::vector<Operation>& MixtureOperations() {
    // Built once, on first use; C++ makes the initialization of a static local thread-safe.
    static const std::vector<Operation> ops = {
        {"SatTP", 2, [](TMixture& m, std::span<const double> a, json& o) {
             // Each result starts as kUnwritten so that PutResults can tell whether the call
             // filled it.
             double x = kUnwritten, y = kUnwritten;
             m.SatTP(a[0], a[1], x, y);
             PutResults(o, {{"x", x}, {"y", y}});
         }},
        {"SatTX", 2, [](TMixture& m, std::span<const double> a, json& o) {
             double p = kUnwritten, y = kUnwritten;
             m.SatTX(a[0], a[1], p, y);
             PutResults(o, {{"p", p}, {"y", y}});
         }},
        {"SatPX", 2, [](TMixture& m, std::span<const double> a, json& o) {
             double T = kUnwritten, y = kUnwritten;
             m.SatPX(a[0], a[1], T, y);
             PutResults(o, {{"T", T}, {"y", y}});
         }},
        {"SatTY", 2, [](TMixture& m, std::span<const double> a, json& o) {
             double p = kUnwritten, x = kUnwritten;
             m.SatTY(a[0], a[1], p, x);
             PutResults(o, {{"p", p}, {"x", x}});
         }},
        {"SatPY", 2, [](TMixture& m, std::span<const double> a, json& o) {
             double T = kUnwritten, x = kUnwritten;
             m.SatPY(a[0], a[1], T, x);
             PutResults(o, {{"T", T}, {"x", x}});
         }},
        {"EtatPHW", 3, [](TMixture& m, std::span<const double> a, json& o) {
             double T = kUnwritten, x = kUnwritten, y = kUnwritten, q = kUnwritten;
             m.EtatPHW(a[0], a[1], a[2], T, x, y, q);
             PutResults(o, {{"T", T}, {"x", x}, {"y", y}, {"q", q}});
         }},
        {"EtatTHW", 3, [](TMixture& m, std::span<const double> a, json& o) {
             double p = kUnwritten, x = kUnwritten, y = kUnwritten, q = kUnwritten;
             m.EtatTHW(a[0], a[1], a[2], p, x, y, q);
             PutResults(o, {{"p", p}, {"x", x}, {"y", y}, {"q", q}});
         }},
        {"EtatPSW", 3, [](TMixture& m, std::span<const double> a, json& o) {
             double T = kUnwritten, x = kUnwritten, y = kUnwritten, q = kUnwritten;
             m.EtatPSW(a[0], a[1], a[2], T, x, y, q);
             PutResults(o, {{"T", T}, {"x", x}, {"y", y}, {"q", q}});
         }},
        {"EtatTPW", 3, [](TMixture& m, std::span<const double> a, json& o) {
             double x = kUnwritten, y = kUnwritten, q = kUnwritten;
             m.EtatTPW(a[0], a[1], a[2], x, y, q);
             PutResults(o, {{"x", x}, {"y", y}, {"q", q}});
         }},
        {"HLiq", 3, [](TMixture& m, std::span<const double> a, json& o) { o["h"] = Number(m.HLiq(a[0], a[1], a[2])); }},
        {"HVap", 3, [](TMixture& m, std::span<const double> a, json& o) { o["h"] = Number(m.HVap(a[0], a[1], a[2])); }},
        {"SLiq", 3, [](TMixture& m, std::span<const double> a, json& o) { o["s"] = Number(m.SLiq(a[0], a[1], a[2])); }},
        {"SVap", 3, [](TMixture& m, std::span<const double> a, json& o) { o["s"] = Number(m.SVap(a[0], a[1], a[2])); }},
        {"RhoLiq", 3, [](TMixture& m, std::span<const double> a, json& o) { o["rho"] = Number(m.RhoLiq(a[0], a[1], a[2])); }},
        {"IsobareHW", 1, [](TMixture& m, std::span<const double> a, json& o) {
             // Value-initialized, then filled by the model; Points prints every entry.
             TIsobareHW pts{};
             m.IsobareHW(a[0], pts);
             o["points"] = Points(pts);
         }},
        {"IsothermeHW", 1, [](TMixture& m, std::span<const double> a, json& o) {
             TIsothermeHW pts{};
             m.IsothermeHW(a[0], pts);
             o["points"] = Points(pts);
         }},
    };
    return ops;
}

// Only "libr" and "nh3" map to a working-pair model; any other name gives nullptr, which RunProp
// reports as a usage error.
std::unique_ptr<TMixture> MakeMixture(const std::string& model) {
    if (model == "libr") return std::make_unique<TH2OLiBr>();
    if (model == "nh3") return std::make_unique<TNH3H2O>();
    return nullptr;
}

void RequireArity(const PropArgs& a, std::size_t n) {
    // For example, "SatTP takes 2 arguments, got 1"; the "s" is dropped only when the count is 1.
    if (a.args.size() != n)
        throw UsageError(a.operation + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
                         ", got " + std::to_string(a.args.size()));
}

// Parses arguments from index from onward; a bad one is a usage error that names the operation.
std::vector<double> Numbers(const PropArgs& a, std::size_t from = 0) {
    std::vector<double> v;
    for (std::size_t i = from; i < a.args.size(); ++i) v.push_back(ParseNumber(a.args[i], a.operation));
    return v;
}

void Print(json out, const MessageCollector& messages) {
    // Added last, so "messages" follows the results in the printed object.
    out["messages"] = messages.Messages();
    std::cout << Dump(out);
}

int RunPureFluid(const PropArgs& a) {
    // The operation name is checked before the arity, so an unknown name is reported even with the
    // wrong argument count.
    if (a.operation != "PSat" && a.operation != "TSat")
        throw UsageError("unknown operation '" + a.operation + "' for model " + a.model);
    RequireArity(a, 1);
    const double arg = Numbers(a)[0];
    // "water" selects "H2O"; the only other model that reaches this point is "ammonia", which
    // selects "NH3".
    TPureFluid fluid(a.model == "water" ? "H2O" : "NH3");
    // Created after the arguments are parsed, so it captures only the messages shown during the
    // property call.
    MessageCollector messages;
    json out = json::object();
    if (a.operation == "PSat")
        out["p"] = Number(fluid.PSat(arg));
    else
        out["T"] = Number(fluid.TSat(arg));
    Print(std::move(out), messages);
    return 0;
}

}  // namespace

void AddPropCommand(CLI::App& app, PropArgs& args) {
    CLI::App* prop = app.add_subcommand("prop", "One property operation of a model (JSON out)");
    prop->add_option("model", args.model, "libr, nh3, water or ammonia")->required();
    prop->add_option("operation", args.operation, "SatTX, EtatPHW, PSat, ...")->required();
    prop->add_option("args", args.args, "the operation's arguments (K, kPa, kJ/kg, ...)");
}

int RunProp(const PropArgs& a) {
    // Dispatch order: pure fluids, then building the mixture, then LigneIsoTitre (both mixtures),
    // then crystallisation (libr only), then the table of operations.
    if (a.model == "water" || a.model == "ammonia") return RunPureFluid(a);
    std::unique_ptr<TMixture> model = MakeMixture(a.model);
    if (!model) throw UsageError("unknown model '" + a.model + "' (libr, nh3, water, ammonia)");

    json out = json::object();
    if (a.operation == "LigneIsoTitre") {
        RequireArity(a, 2);
        if (a.args[0] != "L" && a.args[0] != "V")
            throw UsageError("LigneIsoTitre: kind '" + a.args[0] + "' is not L or V");
        const double w = Numbers(a, 1)[0];
        MessageCollector messages;
        TLigneIsoTitre pts{};
        // The first character of the kind, 'L' or 'V', is passed to the model.
        model->LigneIsoTitre(a.args[0][0], w, pts);
        out["points"] = Points(pts);
        Print(std::move(out), messages);
        return 0;
    }
    if (auto* libr = dynamic_cast<TH2OLiBr*>(model.get());
        libr && (a.operation == "TCristallisation" || a.operation == "XCristallisation")) {
        RequireArity(a, 1);
        const double arg = Numbers(a)[0];
        MessageCollector messages;
        if (a.operation == "TCristallisation")
            out["T"] = Number(libr->TCristallisation(arg));
        else
            out["x"] = Number(libr->XCristallisation(arg));
        Print(std::move(out), messages);
        return 0;
    }
    for (const Operation& op : MixtureOperations()) {
        if (a.operation != op.name) continue;
        RequireArity(a, op.arity);
        // Every argument is numeric here, unlike LigneIsoTitre, whose first argument is the kind
        // letter.
        const std::vector<double> args = Numbers(a);
        MessageCollector messages;
        op.run(*model, args, out);
        Print(std::move(out), messages);
        return 0;
    }
    // Reached only when no table entry matches; a successful call returns 0, and every failure
    // leaves as an exception.
    throw UsageError("unknown operation '" + a.operation + "' for model " + a.model);
}

}  // namespace kelvara::cli
