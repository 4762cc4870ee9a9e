// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in English and in IP units: captions, panels, hints, the
// points table and the diagram follow the language and the units in use, a
// number typed in IP gives the cycle its SI text gives, and a change of units
// keeps what was typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/Units.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "mainwindow/FlowFixture.h"

namespace kelvara {
namespace {

using test::StartedFlow;

// Every test leaves the process in French and SI, as the others expect it.
class LanguageUnits : public ::testing::Test {
protected:
    void TearDown() override {
        SetTextLanguage(TTextLanguage::Source);
        SetUnitSystemInUse(TUnitSystem::SI);
    }
};

// Everything the flow shows as text.
struct TShown {
    std::vector<std::string> controls;  // text, caption and hint of every control
    std::vector<TPointsTable::Row> points;
    std::vector<std::string> diagram;  // series titles and the iso-lines' caption
    bool operator==(const TShown&) const = default;
};

// The first text that differs, for the failure's message.
std::string FirstDifference(const TShown& a, const TShown& b) {
    for (std::size_t i = 0; i < a.controls.size() && i < b.controls.size(); ++i)
        if (a.controls[i] != b.controls[i])
            return std::string(ControlName(static_cast<C>(i / 3))) + ": " + a.controls[i] + " / " + b.controls[i];
    for (std::size_t i = 0; i < a.points.size() && i < b.points.size(); ++i)
        if (a.points[i] != b.points[i]) return "points table row " + std::to_string(i);
    for (std::size_t i = 0; i < a.diagram.size() && i < b.diagram.size(); ++i)
        if (a.diagram[i] != b.diagram[i]) return a.diagram[i] + " / " + b.diagram[i];
    return "sizes";
}

TShown Shown(const TMainFlow& flow) {
    TShown s;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const TControlState& c = flow.Control(static_cast<C>(i));
        s.controls.insert(s.controls.end(), {c.text, c.caption, c.hint});
    }
    for (const TCheckItem& item : flow.CheckGroup1()) s.controls.push_back(item.caption);
    for (int r = 0; r < flow.PointsTable().RowCount(); ++r) s.points.push_back(flow.PointsTable().RowAt(r));
    for (const TDiagramSerie& serie : flow.Oldham().Series()) s.diagram.push_back(serie.title);
    s.diagram.push_back(flow.Oldham().IsoCaption());
    s.diagram.push_back(flow.Caption());
    return s;
}

// The cycles the tests look at: a water-lithium bromide double effect (both
// stages, the recovery balance) and the ammonia-water single effect.
constexpr int kLiBr = 1, kNH3 = 4;

TEST_F(LanguageUnits, EnglishTextsOfBothPairs) {
    struct Case {
        int cycle;
        C control;
        bool caption;  // the caption, else the text
        const char* english;
    };
    const Case cases[] = {
        {kLiBr, C::LeditTEvap, true, "Evaporation temperature (°C)"},
        {kLiBr, C::LeditEff, true, "Heat exchanger effectiveness [0..1]"},
        {kLiBr, C::LEditDT1, true, "Crystallisation margin (°C)"},
        {kLiBr, C::LEditPinchAbs_Cond, true, "HP cond./LP des. pinch (°C)"},
        {kLiBr, C::LEditRC, true, "Circulation ratio (-)"},
        {kLiBr, C::LEditFlowRef_BP, true, "Refrigerant (per stage)"},
        {kLiBr, C::LEditQdes, true, "Desorber "},
        {kLiBr, C::ButtonEq, false, "Balance"},
        {kLiBr, C::ButtonTab, false, "thermo. properties"},
        {kNH3, C::LeditTEvap1, true, "Evaporator outlet"},
        {kNH3, C::LeditWRef1, true, "Refrigerant purity (% NH3)"},
        {kNH3, C::LEditDT1, true, "Rectifier/absorber pinch (°C)"},
        {kNH3, C::LEditQDes_HP, true, "Rectifier"},
        {kNH3, C::ButtonEq, false, "Adjust GAX"},
        {kNH3, C::BtnCol, false, "Rectification column"},
    };
    for (int cycle : {kLiBr, kNH3}) {
        StartedFlow s;
        s.flow.SelectCycle(cycle);
        s.flow.ButtonTabClick();
        const TShown french = Shown(s.flow);
        const int tracer = s.tracer;
        const double cop = s.flow.CurrentCycle()->COP;

        SetTextLanguage(TTextLanguage::English);
        s.flow.RefreshTexts();
        for (const Case& c : cases) {
            if (c.cycle != cycle) continue;
            SCOPED_TRACE(ControlName(c.control));
            const TControlState& st = s.flow.Control(c.control);
            EXPECT_EQ(c.caption ? st.caption : st.text, c.english);
        }
        EXPECT_EQ(s.flow.CheckGroup1()[1].caption, "Rectifier heat recovery");
        EXPECT_EQ(s.flow.Caption(), cycle == kLiBr ? "H2O-LiBr, double effect, parallel" : "NH3-H2O, single effect");
        EXPECT_EQ(s.flow.PointsTable().Caption, s.flow.Caption());
        EXPECT_EQ(s.flow.PointsTable().Csv().substr(0, 6), "Point,");
        EXPECT_EQ(s.flow.Oldham().Serie(TSerieId::SerieRef).title, "Refrigerant");
        EXPECT_EQ(s.flow.Oldham().Serie(TSerieId::Serie1).title, cycle == kLiBr ? "1 to 4" : "10 to 14");
        EXPECT_EQ(TDiagram::XTitle(), "Solution temperature (°C)");
        // Only texts: the cycle was neither computed nor drawn from new inputs.
        EXPECT_EQ(s.flow.CurrentCycle()->COP, cop);
        EXPECT_EQ(s.tracer, tracer + 1);

        // Back in French, every text is what it was.
        SetTextLanguage(TTextLanguage::Source);
        s.flow.RefreshTexts();
        EXPECT_EQ(Shown(s.flow), french) << FirstDifference(Shown(s.flow), french);
    }
}

TEST_F(LanguageUnits, EnglishFlagHintsAndDomainMessages) {
    SetTextLanguage(TTextLanguage::English);
    StartedFlow s;
    s.flow.SelectCycle(0);
    s.Enter(C::LeditTCond, "500");
    EXPECT_EQ(s.flow.Control(C::LeditTCond).hint,
              "Condensation temperature: 500 °C outside the domain (2 excluded to 89.1 °C excluded, above the "
              "evaporation temperature and below the desorber outlet temperature)");
    EXPECT_EQ(s.flow.Control(C::LEditCOP).hint, s.flow.Control(C::LeditTCond).hint);
    EXPECT_EQ(s.flow.Control(C::LEditCOP).text, "N/A");
    s.Enter(C::LeditTCond, "34");
    s.Enter(C::LeditTEvap, "40");
    EXPECT_EQ(s.flow.Control(C::LeditTEvap).hint,
              "Evaporation temperature: 40 °C outside the domain (0.85 to 34 °C excluded, below the condensation "
              "temperature and below the absorber outlet temperature)");
    // A reason kept as written (the recovery balance of a double effect out
    // of balance) reads in English where it is shown.
    {
        StartedFlow d;
        d.flow.SelectCycle(2);
        d.Enter(C::LeditTDes_HP, "140");
        ASSERT_FALSE(d.flow.NotComputedWhy().empty());
        EXPECT_EQ(d.flow.NotComputedWhy().rfind("Bilan Récupération ", 0), 0u);
        EXPECT_EQ(d.flow.Control(C::LEditCOP).hint.rfind("Recovery balance ", 0), 0u)
            << d.flow.Control(C::LEditCOP).hint;
        EXPECT_NE(d.flow.Control(C::LEditCOP).hint.find("Use \"Balance\"."), std::string::npos);
        // Shown through the message sink as written: the sink translates it.
        ASSERT_FALSE(d.messages.texts.empty());
        EXPECT_EQ(d.messages.texts.back(), d.flow.NotComputedWhy());
    }
    // A crystallisation margin below the limit says what to change.
    s.Enter(C::LeditTEvap, "2");
    s.Enter(C::LeditTDes, "100");
    ASSERT_NE(s.LevelOf(C::LEditDT1), Level::Ok);
    EXPECT_EQ(s.flow.Control(C::LEditDT1).hint.rfind("Too close to crystallisation: ", 0), 0u);
}

// A field named after another inside an English message keeps the
// abbreviation its name starts with: "the HP condensation temperature",
// never "the hP condensation temperature".
TEST_F(LanguageUnits, EnglishDomainMessagesKeepTheStageOfTheFieldsTheyName) {
    SetTextLanguage(TTextLanguage::English);
    const struct {
        C field;
        const char *text, *hint;
    } cases[] = {
        {C::LeditTDes, "95",
         "Desorber outlet temperature: 95 °C outside the domain (34 excluded to 94.1 °C excluded, above the "
         "condensation temperature and above the absorber outlet temperature and below the HP condensation "
         "temperature)"},
        {C::LeditTDes_HP, "90",
         "HP desorber outlet temperature: 90 °C outside the domain (94.1 excluded to 200 °C, above the HP "
         "condensation temperature)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StartedFlow s;
        s.flow.SelectCycle(1);
        s.Enter(c.field, c.text);
        EXPECT_EQ(s.flow.Control(c.field).hint, c.hint);
    }
}

TEST_F(LanguageUnits, IPTextsFollowTheSITextsOfTheSameCycle) {
    for (int cycle : {kLiBr, kNH3}) {
        SCOPED_TRACE(cycle);
        StartedFlow s;
        s.flow.SelectCycle(cycle);
        const TShown si = Shown(s.flow);
        const bool modified = s.flow.Modified();
        const TPlotPoint siPoint = s.flow.Oldham().Serie(TSerieId::PointSerie).points.at(0);
        s.flow.ChangeUnits(TUnitSystem::IP);
        EXPECT_EQ(UnitSystemInUse(), TUnitSystem::IP);
        EXPECT_EQ(s.flow.Modified(), modified);

        // Every number of the panels is the SI one in IP units, to the
        // precision the two texts show (and the duty's own rounding in TR).
        for (std::size_t i = 0; i < kControlCount; ++i) {
            const C c = static_cast<C>(i);
            // The other pair's fields wait for its cycle to be chosen.
            const bool libRField = i < static_cast<std::size_t>(C::LeditTEvap1);
            if (InputFieldOf(c) && libRField != (cycle == kLiBr)) continue;
            double siValue = 0, ip = 0;
            if (!TryStrToFloat(si.controls[3 * i], siValue) || !TryStrToFloat(s.Text(c), ip)) {
                EXPECT_EQ(s.Text(c), si.controls[3 * i]) << ControlName(c);  // "N/A", "", a word
                continue;
            }
            const TQuantity q = PanelQuantity(c);
            const auto decimals = [](const std::string& t) {
                const auto dot = t.find('.');
                return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
            };
            const double siStep = std::pow(10.0, -decimals(si.controls[3 * i]));
            const double ipStep = std::abs(ConvertShown(q, TUnitSystem::IP, TUnitSystem::SI, std::pow(10.0, -decimals(s.Text(c)))) -
                                           ConvertShown(q, TUnitSystem::IP, TUnitSystem::SI, 0));
            EXPECT_NEAR(TMainFlow::FieldValue(c, s.Text(c)), siValue,
                        (siStep + ipStep) / 2 + 2e-4 * std::abs(siValue) + 1e-9)
                << ControlName(c) << ": " << si.controls[3 * i] << " / " << s.Text(c);
        }
        // Which unit each kind takes, and the captions with a unit.
        EXPECT_EQ(PanelUnit(C::LEditQEvap), "TR");
        EXPECT_EQ(PanelUnit(C::LEditQCond), "Btu/h");
        EXPECT_EQ(PanelUnit(C::LEditFlowRef), "lb/min");
        EXPECT_EQ(PanelUnit(C::LEditDT1), "°F");
        EXPECT_EQ(s.flow.Control(C::LEditDT1).caption,
                  cycle == kLiBr ? "Ecart à la cristallisation(°F)" : "Pincement Rectif./Abs. (°F)");
        if (cycle == kLiBr) {
            EXPECT_EQ(s.flow.Control(C::LeditTEvap).caption, "Température d'évaporation (°F)");
            EXPECT_EQ(s.Text(C::LeditTEvap), "35.6");  // 2 °C
            EXPECT_EQ(s.Text(C::LeditTCond_HP), "201.38");  // 94.1 °C, kept exactly
            EXPECT_EQ(s.flow.Control(C::LEditPinchAbs_Cond).caption, "Pincement Cond. HP/Des. BP (°F)");
        } else {
            EXPECT_EQ(s.Text(C::LeditTEvap1), "14.0");  // -10 °C
            EXPECT_EQ(s.Text(C::LeditDTEvap), "18.0");  // a glide of 10 K
            EXPECT_EQ(s.Text(C::LeditWRef1), "99.500");
        }
        EXPECT_EQ(s.Text(C::LEditQEvap), "28.43");  // 100 kW

        // The points table: headers and every number in IP.
        const TPointsTable& t = s.flow.PointsTable();
        EXPECT_EQ(t.RowAt(0), (TPointsTable::Row{"", "T (°F)", "p (psia)", "w (-)", "qv (-)", "h (Btu/lb)",
                                                 "s (Btu/(lb·°F))"}));
        ASSERT_EQ(static_cast<std::size_t>(t.RowCount()), si.points.size());
        const TQuantity columns[] = {TQuantity::Temperature, TQuantity::PressureKPa, TQuantity::Ratio,
                                     TQuantity::Ratio, TQuantity::SpecificEnthalpy, TQuantity::SpecificEntropy};
        const int siDecimals[] = {1, cycle == kLiBr ? 4 : 1, 4, 4, 1, 4};
        for (int r = 1; r < t.RowCount(); ++r)
            for (int col = 1; col < TPointsTable::kColumns; ++col) {
                const std::string& siCell = si.points[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
                const TQuantity q = columns[col - 1];
                const double shown = StrToFloat(t.Cell(col, r));
                const double fromSI = ConvertShown(q, TUnitSystem::SI, TUnitSystem::IP, StrToFloat(siCell));
                // The IP text is never coarser than the SI one.
                EXPECT_NEAR(shown, fromSI, std::abs(ConvertShown(q, TUnitSystem::SI, TUnitSystem::IP, 1) -
                                                    ConvertShown(q, TUnitSystem::SI, TUnitSystem::IP, 0)) *
                                               std::pow(10.0, -siDecimals[col - 1]))
                    << "row " << r << " column " << col << ": " << siCell << " / " << t.Cell(col, r);
            }

        // The diagram: °F on both axes, the pressure unit in psia.
        EXPECT_EQ(TDiagram::XTitle(), "Température de la solution (°F)");
        EXPECT_EQ(s.flow.Diagram().PUnitName, "psia");
        const TDiagramExtent& e = s.flow.Oldham().Extent();
        EXPECT_NEAR(e.xmax, 428, 1e-9);  // 220 °C
        const TPlotPoint& ipPoint = s.flow.Oldham().Serie(TSerieId::PointSerie).points.at(0);
        EXPECT_NEAR(ipPoint.x, siPoint.x * 1.8 + 32, 1e-9);
        EXPECT_NEAR(ipPoint.y, siPoint.y * 1.8 + 32, 1e-9);
        EXPECT_EQ(ipPoint.label, siPoint.label);

        // Back in SI, every text is what it was.
        s.flow.ChangeUnits(TUnitSystem::SI);
        EXPECT_EQ(Shown(s.flow), si) << FirstDifference(Shown(s.flow), si);
        EXPECT_EQ(s.flow.Modified(), modified);
    }
}

TEST_F(LanguageUnits, TypingInIPGivesTheCycleOfItsSIText) {
    struct Case {
        int cycle;
        C field;
        const char* si;
        const char* ip;  // the same value exactly
        const char* ipRounded;  // the same to the decimal shown
    };
    const Case cases[] = {
        {kLiBr, C::LeditTDes, "85.0", "185.0", "185.1"},
        {kNH3, C::LeditTDes1, "130.0", "266.0", "266.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ControlName(c.field));
        StartedFlow a;
        a.flow.SelectCycle(c.cycle);
        a.Enter(c.field, c.si);
        ASSERT_TRUE(a.Valide());
        const TShown si = Shown(a.flow);
        const std::vector<TNamedValue> fields = a.flow.CycleFields();

        StartedFlow b;
        b.flow.SelectCycle(c.cycle);
        b.flow.ChangeUnits(TUnitSystem::IP);
        b.Enter(c.field, c.ip);
        ASSERT_TRUE(b.Valide());
        const std::vector<TNamedValue> ipFields = b.flow.CycleFields();
        ASSERT_EQ(ipFields.size(), fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_NEAR(ipFields[i].value, fields[i].value, 1e-9 * (1 + std::abs(fields[i].value))) << fields[i].name;
        // Shown in SI, the IP cycle is the SI one to the last digit.
        b.flow.ChangeUnits(TUnitSystem::SI);
        EXPECT_EQ(Shown(b.flow), si) << FirstDifference(Shown(b.flow), si);

        // A text rounded to the IP decimal lands within half an SI step of the
        // value: the COP as shown.
        b.flow.ChangeUnits(TUnitSystem::IP);
        b.Enter(c.field, c.ipRounded);
        ASSERT_TRUE(b.Valide());
        EXPECT_NEAR(StrToFloat(b.Text(C::LEditCOP)), StrToFloat(si.controls[3 * static_cast<std::size_t>(C::LEditCOP)]),
                    0.0015);
        SetUnitSystemInUse(TUnitSystem::SI);
    }
}

TEST_F(LanguageUnits, DomainsCheckTheValueTypedInIP) {
    StartedFlow s;
    s.flow.SelectCycle(0);
    s.flow.ChangeUnits(TUnitSystem::IP);
    // 210 °F is 98.9 °C: a desorber the models hold (210 °C would not be).
    s.Enter(C::LeditTDes, "210");
    EXPECT_FALSE(s.flow.InputsRefused());
    EXPECT_EQ(s.flow.Control(C::LeditTDes).hint, "");
    EXPECT_NEAR(s.flow.CurrentCycle()->TDes, 98.8888888889 + kZeroCelsius, 1e-9);
    s.Enter(C::LeditTDes, "192.38");
    // 20 °F is below freezing water: refused, its bounds said in °F.
    s.Enter(C::LeditTEvap, "20");
    EXPECT_TRUE(s.flow.InputsRefused());
    EXPECT_EQ(s.flow.Control(C::LeditTEvap).hint,
              "Température d'évaporation : 20 °F hors du domaine (33.53 à 93.2 °F exclu, sous la température de "
              "condensation et sous la température sortie absorbeur)");
    // In English too, and again in SI once the units change.
    SetTextLanguage(TTextLanguage::English);
    s.flow.RefreshTexts();
    EXPECT_EQ(s.flow.Control(C::LeditTEvap).hint.rfind("Evaporation temperature: 20 °F outside the domain (33.53 to ", 0),
              0u);
    s.flow.ChangeUnits(TUnitSystem::SI);
    EXPECT_EQ(s.Text(C::LeditTEvap), "-6.7");
    EXPECT_EQ(s.flow.Control(C::LeditTEvap).hint.rfind("Evaporation temperature: -6.7 °C outside the domain", 0),
              0u)
        << s.flow.Control(C::LeditTEvap).hint;
    // The evaporator duty: tons typed, its domain in tons.
    s.flow.ChangeUnits(TUnitSystem::IP);
    s.Enter(C::LeditTEvap, "35.6");
    ASSERT_TRUE(s.Valide());
    EXPECT_TRUE(s.flow.TypeQEvap("10.00"));
    EXPECT_NEAR(TMainFlow::FieldValue(C::LEditQEvap, s.Text(C::LEditQEvap)), 35.16852842, 0.02);
    const std::size_t before = s.messages.texts.size();
    s.flow.TypeQEvap("0");
    ASSERT_EQ(s.messages.texts.size(), before + 1);
    EXPECT_EQ(s.messages.texts.back().rfind("Evaporator duty: 0 TR outside the domain (0.028435 to ", 0), 0u)
        << s.messages.texts.back();
}

TEST_F(LanguageUnits, ChangeUnitsKeepsWhatWasTyped) {
    for (int cycle : {kLiBr, kNH3}) {
        StartedFlow s;
        s.flow.SelectCycle(cycle);
        const std::span<const TInputField> fields = InputFields(CycleInfo(*CycleFromIndex(cycle)).pair);
        // Numbers with the field's decimals, a number with more of them, and a text that is no number.
        std::vector<std::string> typed;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string text = FloatToStrF(0.3 + 1.7 * static_cast<double>(i), fields[i].decimals);
            if (i == 1) text = "abc";
            typed.push_back(text);
            s.flow.SetFieldText(fields[i].control, text);
        }
        s.flow.ChangeUnits(TUnitSystem::IP);
        EXPECT_EQ(s.Text(fields[1].control), "abc");
        EXPECT_NE(s.Text(fields[0].control), typed[0]);
        s.flow.ChangeUnits(TUnitSystem::SI);
        for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(s.Text(fields[i].control), typed[i]) << fields[i].key;
    }
}

TEST_F(LanguageUnits, HistoryFollowsTheUnits) {
    StartedFlow s;
    s.flow.SelectCycle(0);
    s.Enter(C::LeditTEvap, "3.0");
    s.flow.ChangeUnits(TUnitSystem::IP);
    EXPECT_EQ(s.Text(C::LeditTEvap), "37.4");
    EXPECT_TRUE(s.flow.Modified());
    // Undone, the evaporator is back at the 2 °C it was selected with, in °F.
    s.flow.Undo();
    EXPECT_EQ(s.Text(C::LeditTEvap), "35.6");
    EXPECT_FALSE(s.flow.Modified());
    s.flow.Redo();
    EXPECT_EQ(s.Text(C::LeditTEvap), "37.4");
}

TEST_F(LanguageUnits, ProjectFileStaysSI) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kelvara-units-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir);
    const auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    for (int cycle : {kLiBr, kNH3}) {
        SCOPED_TRACE(cycle);
        const fs::path siFile = dir / "si.kvx", ipFile = dir / "ip.kvx";
        StartedFlow a;
        a.flow.SelectCycle(cycle);
        a.Enter(cycle == kLiBr ? C::LeditTEvap : C::LeditTEvap1, "5.0");
        ASSERT_TRUE(a.flow.MenuEnregistrerClick(siFile));

        StartedFlow b;
        b.flow.SelectCycle(cycle);
        b.flow.ChangeUnits(TUnitSystem::IP);
        b.Enter(cycle == kLiBr ? C::LeditTEvap : C::LeditTEvap1, "41.0");
        ASSERT_TRUE(b.flow.MenuEnregistrerClick(ipFile));
        // The record (its inputs in °C) is the same; the duty after it is
        // what the duty field reads: 28.43 TR in IP.
        const std::vector<char> ip = bytes(ipFile), si = bytes(siFile);
        ASSERT_GE(ip.size(), 104u);
        ASSERT_GE(si.size(), 104u);
        EXPECT_TRUE(std::equal(ip.begin(), ip.begin() + 104, si.begin()));

        // Opened in IP, the SI file shows its values in IP.
        StartedFlow c;
        ASSERT_TRUE(c.flow.MenuOpenClick(siFile));
        EXPECT_EQ(c.Text(cycle == kLiBr ? C::LeditTEvap : C::LeditTEvap1), "41.0");
        EXPECT_EQ(c.Text(C::LEditQEvap), "28.43");
        SetUnitSystemInUse(TUnitSystem::SI);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kelvara
