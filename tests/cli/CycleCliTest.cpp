// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli cycle against the main window's flow run in-process with the
// same user actions: the command line must show exactly what the window shows.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "cli/CliRunner.h"
#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

// Scenarios name only the actions they take; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::RunCli;

using KeyTexts = std::vector<std::pair<std::string, std::string>>;

// Describes one run for both sides. A non-empty project replaces the cycle choice, qevap is typed
// only when present, and a non-empty save names the file to write.
struct Scenario {
    int cycle = 0;
    std::string project;  // opened instead of selecting the cycle
    KeyTexts sets;
    std::optional<std::string> qevap;
    bool equilibrer = false;
    KeyTexts prefs;
    std::string save;
};

// Builds the CLI arguments in the order the actions happen, using the "--opt=key=text" form.
std::vector<std::string> Args(const Scenario& s, const std::string& format = "json") {
    std::vector<std::string> a = {"cycle", "--format", format};
    // A project, when given, is opened instead of selecting a cycle, so cycle is then ignored.
    if (s.project.empty())
        a.insert(a.end(), {"--cycle", std::to_string(s.cycle)});
    else
        a.insert(a.end(), {"--project", s.project});
    for (const auto& [k, t] : s.sets) a.push_back("--set=" + k + "=" + t);
    if (s.qevap) a.push_back("--qevap=" + *s.qevap);
    if (s.equilibrer) a.push_back("--equilibrer");
    for (const auto& [k, t] : s.prefs) a.push_back("--pref=" + k + "=" + t);
    if (!s.save.empty()) a.insert(a.end(), {"--save", s.save});
    return a;
}

// The same actions on the flow, as a window would run them.
struct FlowRun {
    // Declared before flow, so the sink exists before the flow is built and catches every message
    // the flow shows.
    test::CapturedMessages messages;
    TMainFlow flow;
    // Becomes false when the project open or the save fails.
    bool fileOk = true;

    explicit FlowRun(const Scenario& s) {
        TPreferences prefs;
        // An unknown preference key fails the test. A text SetText throws on becomes a shown
        // message, the way the CLI reports it.
        for (const auto& [k, t] : s.prefs) {
            PrefField f{};
            EXPECT_TRUE(PrefFieldByKey(k, f));
            try {
                prefs.SetText(f, t);
            } catch (const std::exception& e) {
                ShowMessage(e.what());
            }
        }
        // Preferences are applied at creation, before any cycle is chosen.
        flow.FormCreate(prefs);
        if (s.project.empty())
            flow.SelectCycle(s.cycle);
        else
            fileOk = flow.MenuOpenClick(s.project);
        // The key is resolved for the current fluid, and the result is dereferenced without a
        // check.
        for (const auto& [k, t] : s.sets) flow.SetFieldText(InputFieldByKey(flow.Fluide(), k)->control, t);
        // Enter always goes to the evaporation temperature once all fields are typed, whichever
        // fields they were.
        if (!s.sets.empty()) flow.LeditKeyPress(C::LeditTEvap, '\r');
        if (s.qevap) flow.TypeQEvap(*s.qevap);
        // Equilibrer is clicked only when shown and effectively enabled. Otherwise the CLI leaves
        // a note and does nothing.
        if (s.equilibrer && flow.Control(C::ButtonEq).visible && flow.EffectiveEnabled(C::ButtonEq))
            flow.ButtonEqClick();
        // The save result is combined with fileOk, so a failed open stays recorded.
        if (!s.save.empty()) fileOk = flow.MenuEnregistrerClick(s.save) && fileOk;
    }
};

// Non-finite values become JSON null. For example, NaN or infinity gives null.
json Num(double v) { return std::isfinite(v) ? json(v) : json(); }

void ExpectSame(const json& j, const FlowRun& run) {
    const TMainFlow& f = run.flow;
    // The cycle is printed as its index, not its kind.
    EXPECT_EQ(j.at("cycle"), CycleIndex(f.CycleKind()));
    EXPECT_EQ(j.at("caption"), f.Caption());
    EXPECT_EQ(j.at("valide"), f.CurrentCycle()->Valide);

    const auto fields = InputFields(f.Fluide());
    // The input count must match too, so the JSON may hold no extra inputs.
    EXPECT_EQ(j.at("inputs").size(), fields.size());
    for (const auto& field : fields) EXPECT_EQ(j.at("inputs").at(std::string(field.key)), f.Text(field.control));

    const auto values = f.CycleFields();
    EXPECT_EQ(j.at("results").size(), values.size());
    // Each result is compared by name after the same null mapping for non-finite values.
    for (const auto& v : values) EXPECT_EQ(j.at("results").at(std::string(v.name)), Num(v.value)) << v.name;

    const Tcycle& pts = f.CurrentCycle()->Points;
    ASSERT_EQ(j.at("points").size(), pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const TEtat& e = pts[i];
        // Each point is the array [T, P, x, h, s, q], in that order.
        EXPECT_EQ(j["points"][i], json({Num(e.T), Num(e.P), Num(e.x), Num(e.h), Num(e.s), Num(e.q)})) << i;
    }

    // For each panel control: its text, its level as an integer, its visibility and its effective
    // enabled state.
    for (C c : kPanelControls) {
        const std::string name(ControlName(c));
        SCOPED_TRACE(name);
        const json& p = j.at("panel").at(name);
        EXPECT_EQ(p.at("text"), f.Text(c));
        EXPECT_EQ(p.at("level"), static_cast<int>(f.Control(c).level));
        EXPECT_EQ(p.at("visible"), f.Control(c).visible);
        EXPECT_EQ(p.at("enabled"), f.EffectiveEnabled(c));
    }

    const TPointsTable& t = f.PointsTable();
    // Row 0 of the table is its header, which the JSON leaves out, so JSON row r - 1 is table row
    // r.
    ASSERT_EQ(j.at("table").size(), static_cast<std::size_t>(t.RowCount() - 1));
    for (int r = 1; r < t.RowCount(); ++r) EXPECT_EQ(j["table"][r - 1], json(t.RowAt(r))) << r;

    EXPECT_EQ(j.at("messages"), json(run.messages.texts));
}

class CycleCli : public ::testing::Test {
protected:
    // The directory is named after the process id and the test, so tests and parallel runs never
    // share files. It is removed first in case an earlier run left it.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kelvara-cycle-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    // Reads the whole file as bytes. A missing file gives an empty string.
    static std::string Bytes(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(CycleCli, JsonShowsWhatTheFlowShowsForEveryCycleAndAction) {
    // A changed temperature per cycle that keeps it feasible.
    const KeyTexts change[] = {{{"TDes", "85"}}, {{"TDes_HP", "160"}}, {{"TDes_HP", "152"}}, {{"TCond_HP", "84"}}};
    for (int cycle = 0; cycle < 4; ++cycle) {
        // The scenarios cover: no action, a full run with a preference, a refused text then
        // Equilibrer, two typed fields, a temperature with a duty, and a negative duty with a
        // refused and an accepted preference.
        std::vector<Scenario> scenarios = {
            {.cycle = cycle},
            {.cycle = cycle, .sets = change[cycle], .qevap = "75.55", .equilibrer = true, .prefs = {{"RCMax", "8"}}},
            {.cycle = cycle, .sets = {{"TEvap", "abc"}}, .equilibrer = true},
            {.cycle = cycle, .sets = {{"RdtPompe", "0"}, {"Eff", "0.7"}}},
            {.cycle = cycle, .sets = {{"TAbs", "60"}}, .qevap = "50"},
            {.cycle = cycle, .qevap = "-20", .prefs = {{"ToleranceBilan", "abc"}, {"DTcristMin", "5"}}},
        };
        for (std::size_t k = 0; k < scenarios.size(); ++k) {
            SCOPED_TRACE("cycle " + std::to_string(cycle) + ", scenario " + std::to_string(k));
            const auto r = RunCli(Args(scenarios[k]));
            ASSERT_EQ(r.status, 0) << r.err;
            // A successful run must print nothing on standard error.
            EXPECT_TRUE(r.err.empty()) << r.err;
            FlowRun run(scenarios[k]);
            ExpectSame(r.Json(), run);
        }
    }
}

// The HP desorber of the series HP-MP cycle at 140 degC leaves its LP
// desorber short of 98 % of its heat: not valid, the reason among the
// messages, "Equilibrer" the way out to a cycle checked afresh.
TEST_F(CycleCli, AnUnbalancedSeriesCycleIsNotValidAndSaysWhy) {
    // Setting TDes_HP to 140 leaves cycle 2 computed but not valid.
    const auto r = RunCli({"cycle", "--cycle", "2", "--set", "TDes_HP=140", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = r.Json();
    EXPECT_EQ(j["valide"], false);
    ASSERT_EQ(j["messages"].size(), 1u);
    EXPECT_EQ(j["messages"][0].get<std::string>().rfind("Bilan Récupération 98.1 % au-delà de la tolérance (1.0 %)", 0),
              0u);
    // COP shows N/A, the balance field is at level 2, and Equilibrer stays enabled, so it can be
    // pressed.
    EXPECT_EQ(j["panel"]["LEditCOP"]["text"], "N/A");
    EXPECT_EQ(j["panel"]["LEditBilan"]["level"], 2);
    EXPECT_EQ(j["panel"]["ButtonEq"]["enabled"], true);

    // The same input with --equilibrer ends valid and without notes.
    const auto b = RunCli({"cycle", "--cycle", "2", "--set", "TDes_HP=140", "--equilibrer", "--format", "json"});
    const json k = b.Json();
    EXPECT_EQ(k["valide"], true);
    EXPECT_EQ(k["notes"], json::array());
    // After balancing, the panel shows the new recirculation ratio, formatted with one decimal.
    EXPECT_EQ(k["panel"]["LEditRC_HP"]["text"], FloatToStrF(k["results"]["RC_HP"].get<double>(), 1));
    EXPECT_NE(k["panel"]["LEditRC_HP"]["text"], "368.3");
}

TEST_F(CycleCli, ExergyObjectFollowsTheReferenceTemperatureAndIsNullForAnInvalidCycle) {
    const json a = RunCli({"cycle", "--cycle", "0", "--format", "json"}).Json()["exergy"];
    // T0 is given in °C and reported in K: 25 °C is 298.15 K and 10 °C is 283.15 K.
    const json b = RunCli({"cycle", "--cycle", "0", "--pref", "T0=10", "--format", "json"}).Json()["exergy"];
    ASSERT_TRUE(a.is_object());
    EXPECT_DOUBLE_EQ(a["T0"].get<double>(), 298.15);
    EXPECT_DOUBLE_EQ(b["T0"].get<double>(), 283.15);
    EXPECT_EQ(a["boundary"], "internal");
    for (const json& e : {a, b}) {
        double destroyed = 0;
        for (const json& c : e["components"]) {
            destroyed += c["ExD"].get<double>();
            // Each component's exergy destroyed equals T0 times its entropy generation, within
            // 1e-9.
            EXPECT_NEAR(c["ExD"].get<double>(), e["T0"].get<double>() * c["Sgen"].get<double>(), 1e-9);
        }
        EXPECT_NEAR(destroyed, e["destroyed"].get<double>(), 1e-9);
        // The balance closes: supplied minus produced minus rejected equals the sum of the
        // destroyed exergy.
        EXPECT_NEAR(e["supplied"].get<double>() - e["produced"].get<double>() - e["rejected"].get<double>(),
                    destroyed, 1e-9);
    }
    // The heats and their boundary temperatures do not depend on T0; the
    // exergy of the cooling does (less of it against a colder reference).
    EXPECT_EQ(a["components"][0]["name"], "Absorbeur");
    EXPECT_DOUBLE_EQ(a["components"][0]["Tb"].get<double>(), b["components"][0]["Tb"].get<double>());
    // Component 2 carries no boundary temperature.
    EXPECT_FALSE(a["components"][2].contains("Tb"));  // the solution exchanger
    // A colder reference gives less produced exergy, while the reversible COP is unchanged.
    EXPECT_LT(b["produced"].get<double>(), a["produced"].get<double>());
    EXPECT_DOUBLE_EQ(a["COPrev"].get<double>(), b["COPrev"].get<double>());

    // The invalid cycle from the earlier test prints null for exergy.
    const json invalid = RunCli({"cycle", "--cycle", "2", "--set", "TDes_HP=140", "--format", "json"}).Json();
    ASSERT_EQ(invalid["valide"], false);
    EXPECT_TRUE(invalid["exergy"].is_null());
    // A bad T0 ends with the same status as another bad preference.
    EXPECT_EQ(RunCli({"cycle", "--pref", "T0=abc"}).status, RunCli({"cycle", "--pref", "PinchMin=abc"}).status);

    // The ammonia-water cycles have their account too; outside temperatures
    // make it "external" and are printed in the text table's caption.
    const json nh3 = RunCli({"cycle", "--cycle", "4", "--option", "recup", "--format", "json"}).Json()["exergy"];
    ASSERT_TRUE(nh3.is_object());
    EXPECT_EQ(nh3["boundary"], "internal");
    EXPECT_FALSE(nh3.contains("warnings"));
    // Any --boundary makes the account external.
    const json ext = RunCli({"cycle", "--cycle", "4", "--boundary", "source=150", "--boundary", "evaporateur=-5",
                             "--format", "json"})
                         .Json()["exergy"];
    EXPECT_EQ(ext["boundary"], "external");
    // The desorber's boundary is the source: 150 °C gives 423.15 K.
    EXPECT_DOUBLE_EQ(ext["components"][4]["Tb"].get<double>(), 150 + 273.15);  // the desorber
    EXPECT_NE(RunCli({"cycle", "--cycle", "4"}).out.find("Second principe"), std::string::npos);
    // An unknown boundary name is a usage error.
    EXPECT_EQ(RunCli({"cycle", "--boundary", "cuve=20"}).status, 2);
    // A source at 50 °C is accepted but yields one warning.
    const auto wrong = RunCli({"cycle", "--boundary", "source=50", "--format", "json"});
    EXPECT_EQ(wrong.status, 0);
    EXPECT_EQ(wrong.Json()["exergy"]["warnings"].size(), 1u);
}

// Outside temperatures that leave no reversible COP: refused when they say so
// by themselves; otherwise the figures have no etaII and say why.
TEST_F(CycleCli, OutsideTemperaturesWithoutAReversibleCOP) {
    // These three boundaries contradict each other, so they are refused before anything runs.
    const auto refused = RunCli({"cycle", "--boundary", "source=20", "--boundary", "absorbeur=20", "--boundary",
                                 "condenseur=20", "--format", "json"});
    test::ExpectUsageError(refused);
    EXPECT_NE(refused.err.find("--boundary: source=20 °C must be warmer than absorbeur=20 °C"), std::string::npos)
        << refused.err;

    // An evaporator at 40 °C is accepted. etaII is null, COPrev is negative, and one warning says
    // why, in French or, with --lang en, in English.
    const auto r = RunCli({"cycle", "--boundary", "evaporateur=40", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json e = r.Json()["exergy"];
    EXPECT_TRUE(e["etaII"].is_null());
    EXPECT_LT(e["COPrev"].get<double>(), 0);  // computed, and what the reason quotes
    ASSERT_EQ(e["warnings"].size(), 1u);
    EXPECT_TRUE(e["warnings"][0].get<std::string>().starts_with("Pas de rendement exergétique")) << e["warnings"];
    const auto en = RunCli({"--lang", "en", "cycle", "--boundary", "evaporateur=40", "--format", "json"});
    EXPECT_TRUE(en.Json()["exergy"]["warnings"][0].get<std::string>().starts_with("No second-law efficiency"))
        << en.out;
}

TEST_F(CycleCli, InputsOutsideTheirDomainAreRefusedWithOneMessage) {
    // The shared tail of the evaporation-temperature refusal. Each case prefixes the value as
    // printed, for example 1e5 as 100000.
    const std::string evap = " °C hors du domaine (0.85 à 34 °C exclu, sous la température de condensation et "
                             "sous la température sortie absorbeur)";
    // The shared tail of the refused-duty messages.
    const std::string duty = " kW hors du domaine (0.1 à 1000000000 kW)";
    const struct {
        Scenario s;
        bool valide;
        std::string message;
    } cases[] = {
        {{.cycle = 0, .sets = {{"TEvap", "-500"}}}, false, "Température d'évaporation : -500" + evap},
        {{.cycle = 0, .sets = {{"TEvap", "40"}}}, false, "Température d'évaporation : 40" + evap},
        {{.cycle = 0, .sets = {{"TEvap", "1e5"}}}, false, "Température d'évaporation : 100000" + evap},
        {{.cycle = 0, .sets = {{"TEvap", "1e308"}}}, false, "Température d'évaporation : 1e+308" + evap},
        {{.cycle = 5, .sets = {{"TDes", "250"}}},
         false,
         "Température sortie désorbeur : 250 °C hors du domaine (30 exclu à 226.85 °C, au-dessus de la "
         "température sortie condenseur et au-dessus de la température sortie absorbeur)"},
        // A duty refused leaves the cycle computed with the duty it had.
        {{.cycle = 0, .qevap = "-100"}, true, "Puissance évaporateur : -100" + duty},
        {{.cycle = 1, .qevap = "1e308"}, true, "Puissance évaporateur : 1e+308" + duty},
        {{.cycle = 4, .qevap = "abc"}, true, "'abc' is an invalid float"},
    };
    // Each case must print exactly one message and match the in-process replay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = RunCli(Args(c.s));
        ASSERT_EQ(r.status, 0) << r.err;
        const json j = r.Json();
        EXPECT_EQ(j["valide"], c.valide);
        EXPECT_EQ(j["messages"], json::array({c.message}));
        if (!c.valide) {
            EXPECT_TRUE(j["results"]["COP"].is_null());
        }
        // A refused duty leaves the field showing the duty it had, 100.0.
        if (c.s.qevap) {
            EXPECT_EQ(j["panel"]["LEditQEvap"]["text"], "100.0");
        }
        ExpectSame(j, FlowRun(c.s));
    }
}

TEST_F(CycleCli, NotesSayWhenAnActionCouldNotBeDone) {
    struct Case {
        Scenario s;
        std::string note;
    };
    // Each action that cannot be done leaves one note, both in JSON and as a "note: " line in the
    // text format.
    const Case cases[] = {
        {{.cycle = 0, .equilibrer = true}, "--equilibrer: \"Equilibrer\" is not shown for this cycle; nothing done"},
        {{.cycle = 2, .sets = {{"TAbs", "60"}}, .equilibrer = true},
         "--equilibrer: \"Equilibrer\" is disabled (cycle not computed); nothing done"},
        {{.cycle = 0, .sets = {{"TAbs", "60"}}, .qevap = "50"},
         "--qevap: \"Evaporateur\" is disabled (cycle not computed); nothing typed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const auto r = RunCli(Args(c.s));
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(r.Json()["notes"], json::array({c.note}));
        const auto text = RunCli(Args(c.s, "text"));
        EXPECT_NE(text.out.find("note: " + c.note), std::string::npos) << text.out;
    }
    // Asking for the column option on cycle 0 also leaves one note.
    const auto option = RunCli({"cycle", "--option", "column", "--format", "json"});
    ASSERT_EQ(option.status, 0);
    EXPECT_EQ(option.Json()["notes"].size(), 1u);
}

// For each cycle, the CLI and the flow save the same scenario, and the two files must be
// byte-identical.
TEST_F(CycleCli, ProjectsSavedAndOpenedAsTheWindowDoes) {
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        const std::string cliFile = File("cli" + std::to_string(cycle) + ".kvx");
        const std::string flowFile = File("flow" + std::to_string(cycle) + ".kvx");
        Scenario save{.cycle = cycle, .sets = {{"TEvap", "3.5"}, {"Eff", "0.75"}}, .save = cliFile};
        const auto r = RunCli(Args(save));
        ASSERT_EQ(r.status, 0) << r.err;
        save.save = flowFile;
        FlowRun saved(save);
        ASSERT_TRUE(saved.fileOk);
        // More than the 104-byte record, so the section after it was written too.
        EXPECT_GT(Bytes(cliFile).size(), 104u);  // the record, then the section
        EXPECT_EQ(Bytes(cliFile), Bytes(flowFile));

        // The saved file is reopened with a new duty, and the CLI must show what the window shows.
        const Scenario open{.project = cliFile, .qevap = "42"};
        const auto o = RunCli(Args(open));
        ASSERT_EQ(o.status, 0) << o.err;
        FlowRun opened(open);
        ExpectSame(o.Json(), opened);
        EXPECT_EQ(o.Json()["inputs"]["Eff"], "0.8");  // %.1f of 0.75 rounds to even: 0.8
    }
}

TEST_F(CycleCli, FilesThatCannotBeReadOrWrittenExitWithOne) {
    // A missing project exits with status 1, keeps the start-up cycle, and gives the
    // file-not-found message.
    const Scenario missing{.project = File("missing.kvx")};
    const auto r = RunCli(Args(missing));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.Json()["messages"], json::array({"File handling error occurred. Details: File not found"}));
    EXPECT_EQ(r.Json()["cycle"], 0);  // the start-up cycle stays
    FlowRun run(missing);
    ExpectSame(r.Json(), run);

    // A file that is no project (a cycle byte naming no cycle) is refused too.
    {
        // The file's first byte names cycle 9 and is followed by 103 zero bytes. The message says
        // cycles run from 0 to 5.
        std::ofstream nine(File("nine.kvx"), std::ios::binary);
        const std::string record(104, '\0');
        nine.put('\x09');
        nine.write(record.data(), 103);
    }
    const auto n = RunCli(Args({.project = File("nine.kvx")}));
    EXPECT_EQ(n.status, 1);
    EXPECT_EQ(n.Json()["messages"], json::array({"« nine.kvx » n'est pas un projet Kelvara : cycle 9 inconnu (0 à 5)."}));

    // Saving into a folder that does not exist exits with 1 and one message.
    const auto w = RunCli(Args({.cycle = 1, .save = File("no/folder/p.kvx")}));
    EXPECT_EQ(w.status, 1);
    ASSERT_EQ(w.Json()["messages"].size(), 1u);
    // A refused input before the save makes the save fail, so no file is written.
    const auto bad = RunCli(Args({.cycle = 1, .sets = {{"TCond_HP", "x"}}, .save = File("p.kvx")}));
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(fs::exists(File("p.kvx")));
}

TEST_F(CycleCli, UsageErrorsPrintOneLineAndNothingOnStandardOutput) {
    // Covers bad cycle values, unknown or valueless keys, a field of the other fluid, bad formats
    // and options, a cycle with a project, a missing value, and stray arguments.
    const std::vector<std::vector<std::string>> cases = {
        {"cycle", "--cycle", "7"},
        {"cycle", "--cycle", "x"},
        {"cycle", "--cycle", "1.5"},
        {"cycle", "--set", "Foo=1"},
        {"cycle", "--set", "TEvap"},
        {"cycle", "--set", "Glissement=5"},  // a field of the ammonia-water panel
        {"cycle", "--pref", "Foo=1"},
        {"cycle", "--format", "xml"},
        {"cycle", "--option", "both"},
        {"cycle", "--cycle", "0", "--project", "p.kvx"},
        {"cycle", "--cycle"},
        {"cycle", "extra"},
        {"cycle", "--set", "TEvap=3", "extra"},
        {"cycle", "--bogus"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        test::ExpectUsageError(RunCli(args));
    }
}

// Cycle 2 with RCMax 8 shows a flagged field, which the text must mark with "[attention]".
TEST_F(CycleCli, TextAndCsvShowThePanelsAndTheTable) {
    const Scenario s{.cycle = 2, .prefs = {{"RCMax", "8"}}};
    const auto text = RunCli(Args(s, "text"));
    ASSERT_EQ(text.status, 0) << text.err;
    // The panels, the flags and the table as the window shows them.
    for (const char* piece : {"H20-LiBr, Double Effet Serie HP-->MP", "Taux de recirculation (-)",
                              "[attention]", "COP", "Puissance (kW)", "Points caractéristiques", "p (kPa)"})
        EXPECT_NE(text.out.find(piece), std::string::npos) << piece << "\n" << text.out;
    // A field refused: flagged where it is shown, and the message.
    const auto refused = RunCli(Args({.cycle = 2, .sets = {{"TEvap", "abc"}}}, "text"));
    // A refused text is shown with "[erreur]", the results show N/A, and the message line starts
    // with "! ".
    for (const char* piece : {"abc [erreur]", "N/A", "(cycle non calculé)", "! 'abc' is an invalid float"})
        EXPECT_NE(refused.out.find(piece), std::string::npos) << piece << "\n" << refused.out;

    const auto bad = RunCli(Args({.cycle = 0, .sets = {{"TAbs", "60"}}}, "text"));
    // Setting TAbs to 60 on cycle 0 flags the composition check with an error.
    EXPECT_NE(bad.out.find("xr < xp ! [erreur]"), std::string::npos) << bad.out;

    const auto csv = RunCli(Args({.cycle = 0}, "csv"));
    ASSERT_EQ(csv.status, 0);
    const auto all = test::Lines(csv.out);
    // One header line and ten point rows for cycle 0.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0], "Point,T (°C),p (kPa),w (-),qv (-),h (kJ/kg),s (kJ/kg/K)");
    // The first row is point 1 at 34.0 °C.
    EXPECT_EQ(all[1].rfind("1,34.0,", 0), 0u) << all[1];
    // Seven columns give six commas on the last row too.
    EXPECT_EQ(std::count(all[10].begin(), all[10].end(), ','), 6);
}

// A limit outside its domain is a usage error, said before anything runs.
TEST_F(CycleCli, PreferencesOutsideTheirDomainAreRefused) {
    // Absolute zero and below, a huge T0, a very negative DTcristMin and an RCMax of 0.5 are all
    // refused.
    for (const char* pref : {"T0=-300", "T0=-273.15", "T0=1e308", "DTcristMin=-300", "RCMax=0.5"}) {
        const auto r = RunCli({"cycle", "--cycle", "0", "--pref", pref, "--format", "json"});
        EXPECT_EQ(r.status, 2) << pref;
        EXPECT_NE(r.err.find("is outside its domain"), std::string::npos) << pref << ": " << r.err;
        EXPECT_EQ(r.out, "") << pref;
    }
    // In IP units T0 is read in °F, and the domain is stated as -58 to 140 °F, so 150 is refused.
    const auto ip = RunCli({"--units", "ip", "cycle", "--cycle", "0", "--pref", "T0=150", "--format", "json"});
    EXPECT_EQ(ip.status, 2);
    EXPECT_NE(ip.err.find("(-58 to 140 °F)"), std::string::npos) << ip.err;
    EXPECT_EQ(RunCli({"cycle", "--cycle", "0", "--pref", "T0=40", "--format", "json"}).status, 0);
}

// --boundary loops: the outside temperatures of the project's water loops,
// as the second-law window's button takes them.
TEST_F(CycleCli, OutsideTemperaturesFromTheProjectsLoops) {
    // Filled only in the iteration that has loops. It is then the boundaries the window's button
    // would take.
    TExergyBoundaries expected;
    // Two projects are saved on cycle 0, one with water loops and one without.
    for (bool withLoops : {true, false}) {
        test::CapturedMessages messages;
        TMainFlow flow;
        flow.FormCreate(TPreferences());
        flow.SelectCycle(0);
        if (withLoops) {
            TLoops loops;
            loops.hot = {100, 1.0};
            loops.cooling = {25, 5.0};
            loops.chilled = {12, 4.0};
            flow.SetLoops(loops);
            // LoopBoundaries is dereferenced because loops were just set.
            expected = *flow.LoopBoundaries();
        }
        ASSERT_TRUE(flow.MenuEnregistrerClick(File(withLoops ? "loops.kvx" : "none.kvx")));
    }
    const auto r = RunCli({"cycle", "--project", File("loops.kvx"), "--boundary", "loops", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json e = r.Json()["exergy"];
    EXPECT_EQ(e["boundary"], "external");
    for (const json& c : e["components"]) {
        if (c["name"] == "Désorbeur") {
            // The desorber's boundary temperature must equal the loops' source, in kelvin.
            EXPECT_NEAR(c["Tb"].get<double>(), *expected.source, 1e-9);  // K
        }
    }
    // With external boundaries, the total destroyed exceeds the internal part.
    EXPECT_LT(e["destroyedInternal"].get<double>(), e["destroyed"].get<double>());
    EXPECT_EQ(e.count("warnings"), 0u);

    // A project without loops falls back to the internal account and leaves one note.
    const auto none = RunCli({"cycle", "--project", File("none.kvx"), "--boundary", "loops", "--format", "json"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.Json()["exergy"]["boundary"], "internal");
    EXPECT_EQ(none.Json()["notes"].size(), 1u);
    // "loops" together with an explicit boundary is a usage error.
    const auto both = RunCli({"cycle", "--boundary", "loops", "--boundary", "source=95"});
    EXPECT_EQ(both.status, 2);
}

}  // namespace
}  // namespace kelvara
