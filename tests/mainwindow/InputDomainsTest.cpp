// SPDX-License-Identifier: GPL-3.0-or-later
// The domains of the inputs through the main window's flow: each bound of each
// field of each cycle, just inside and just outside; the orderings between
// fields and which field a refusal names; the evaporator duty; a refused input
// shows the cycle as not computed and nothing of an earlier calculation.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "mainwindow/FlowFixture.h"
#include "mainwindow/InputDomains.h"

namespace kelvara {
namespace {

using test::StartedFlow;

// Types text into a field and presses Enter there (the purity has its own key handler).
void EnterIn(StartedFlow& s, C field, const std::string& text) {
    s.flow.SetFieldText(field, text);
    if (field == C::LeditWRef1)
        s.flow.LeditWRef1KeyPress('\r');
    else
        s.flow.LeditKeyPress(field, '\r');
}

bool HasDomainMessage(const StartedFlow& s) {
    for (const std::string& m : s.messages.texts)
        if (m.find("hors du domaine") != std::string::npos) return true;
    return false;
}

// What a refused input shows: the one message, the field flagged with it, and
// nothing computed, neither now nor left from the inputs before.
void ExpectRefused(const StartedFlow& s, C field, const std::string& message) {
    ASSERT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(s.messages.texts[0], message);
    EXPECT_TRUE(s.flow.InputsRefused());
    EXPECT_FALSE(s.Valide());
    EXPECT_EQ(s.LevelOf(field), Level::Error);
    EXPECT_EQ(s.flow.Control(field).hint, message);
    EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
    for (C c : {C::LEditDT1, C::LEditDT2, C::LEditRC, C::LEditRC_HP, C::LEditPinchAbs_Cond}) {
        EXPECT_EQ(s.Text(c), "") << ControlName(c);
        EXPECT_EQ(s.LevelOf(c), Level::Ok) << ControlName(c);
    }
    EXPECT_FALSE(s.flow.EffectiveEnabled(C::ButtonEq));
    EXPECT_FALSE(s.flow.Control(C::PanelCycleRes).enabled);
    for (C c : {C::LEditQAbs, C::LEditQdes, C::LEditFlowRef, C::LEditFlowRiche}) EXPECT_EQ(s.Text(c), "");
    for (const TNamedValue& v : s.flow.CycleFields()) EXPECT_TRUE(std::isnan(v.value)) << v.name;
}

TEST(InputDomains, EveryBoundOfEveryFieldThroughTheFlow) {
    struct Case {
        int cycle;
        C field;
        const char* text;
        bool refused;
    };
    // Each cycle at its defaults but for the field typed. A bound that an
    // ordering sets comes from the defaults: cycle 0 evaporator 2, condenser
    // and absorber 34, desorber 89.1; cycle 1 HP condenser 94.1, HP desorber
    // 168; cycle 4 evaporator outlet -10 with a glide of 10, condenser and
    // absorber 30, desorber 140; cycle 5 evaporator outlet 2, glide 5,
    // desorber 160.
    const Case cases[] = {
        // Water-lithium bromide: the evaporator from 274 K, below condenser and absorber.
        {0, C::LeditTEvap, "-500", true},   {0, C::LeditTEvap, "0.84", true},  {0, C::LeditTEvap, "0.85", false},
        {0, C::LeditTEvap, "0.86", false},  {0, C::LeditTEvap, "33.9", false}, {0, C::LeditTEvap, "34", true},
        {0, C::LeditTEvap, "40", true},     {0, C::LeditTEvap, "1e5", true},   {0, C::LeditTEvap, "1e308", true},
        // The condenser between evaporator and desorber.
        {0, C::LeditTCond, "-1", true},     {0, C::LeditTCond, "2", true},     {0, C::LeditTCond, "2.1", false},
        {0, C::LeditTCond, "89", false},    {0, C::LeditTCond, "89.1", true},  {0, C::LeditTCond, "400", true},
        // The absorber between evaporator and desorber.
        {0, C::LeditTAbs, "2", true},       {0, C::LeditTAbs, "2.1", false},   {0, C::LeditTAbs, "89", false},
        {0, C::LeditTAbs, "89.1", true},    {0, C::LeditTAbs, "-5", true},
        // The desorber above condenser and absorber, up to 200 degC.
        {0, C::LeditTDes, "34", true},      {0, C::LeditTDes, "34.1", false},  {0, C::LeditTDes, "200", false},
        {0, C::LeditTDes, "200.1", true},   {0, C::LeditTDes, "250", true},
        // Efficiencies.
        {0, C::LeditEff, "-0.01", true},    {0, C::LeditEff, "0", false},      {0, C::LeditEff, "1", false},
        {0, C::LeditEff, "1.01", true},     {0, C::LeditRdtPompe, "0", true},  {0, C::LeditRdtPompe, "0.001", false},
        {0, C::LeditRdtPompe, "1", false},  {0, C::LeditRdtPompe, "1.01", true},
        // The single effect reads no HP field.
        {0, C::LeditTCond_HP, "-500", false}, {0, C::LeditRdtPompe_HP, "0", false},
        // Double effect: LP desorber < HP condenser < HP desorber <= 200 degC.
        {1, C::LeditTCond_HP, "89.1", true}, {1, C::LeditTCond_HP, "89.2", false},
        {1, C::LeditTCond_HP, "167.9", false}, {1, C::LeditTCond_HP, "168", true},
        {1, C::LeditTDes_HP, "94.1", true}, {1, C::LeditTDes_HP, "94.2", false}, {1, C::LeditTDes_HP, "200", false},
        {1, C::LeditTDes_HP, "200.1", true}, {1, C::LeditTDes, "94.1", true},  {1, C::LeditTDes, "94", false},
        {1, C::LeditEff_HP, "1.01", true},  {1, C::LeditEff_HP, "1", false},   {1, C::LeditRdtPompe_HP, "0", true},
        {1, C::LeditRdtPompe_HP, "1", false}, {3, C::LeditRdtPompe_HP, "-1", true},
        // The series HP-MP cycle has no HP pump: its efficiency is not checked.
        {2, C::LeditRdtPompe_HP, "0", false}, {2, C::LeditRdtPompe_HP, "-5", false},
        {3, C::LeditTCond_HP, "70", true},
        // Ammonia-water: every temperature from 230 K, the evaporator inlet included.
        {4, C::LeditTEvap1, "-33.15", false}, {4, C::LeditTEvap1, "-33.16", true},
        {4, C::LeditTEvap1, "29.9", false}, {4, C::LeditTEvap1, "30", true},
        {4, C::LeditDTEvap, "-0.1", true},  {4, C::LeditDTEvap, "0", false},   {4, C::LeditDTEvap, "33.15", false},
        {4, C::LeditDTEvap, "33.2", true},
        // The condenser within 50 bar, between evaporator and desorber.
        {4, C::LeditTCond1, "-10", true},   {4, C::LeditTCond1, "-9.9", false}, {4, C::LeditTCond1, "88.9", false},
        {4, C::LeditTCond1, "89", true},
        {4, C::LeditTAbs1, "-10", true},    {4, C::LeditTAbs1, "-9.9", false}, {4, C::LeditTAbs1, "139.9", false},
        {4, C::LeditTAbs1, "140", true},
        // The desorber up to 500 K.
        {4, C::LeditTDes1, "30", true},     {4, C::LeditTDes1, "30.1", false}, {4, C::LeditTDes1, "226.85", false},
        {4, C::LeditTDes1, "226.9", true},  {5, C::LeditTDes1, "250", true},   {5, C::LeditTDes1, "226.85", false},
        {5, C::LeditTEvap1, "-38.15", false}, {5, C::LeditTEvap1, "-38.2", true},
        {4, C::LeditEff_LV, "-0.1", true},  {4, C::LeditEff_LV, "0", false},   {4, C::LeditEff_LV, "1", false},
        {4, C::LeditEff_LV, "1.1", true},   {5, C::LeditEff_Sol, "-0.1", true}, {5, C::LeditEff_Sol, "0", false},
        {5, C::LeditEff_Sol, "1", false},   {5, C::LeditEff_Sol, "1.1", true}, {4, C::LeditRdtPompe1, "0", true},
        {4, C::LeditRdtPompe1, "1", false}, {4, C::LeditRdtPompe1, "1.01", true},
        // The purity strictly between pure water and pure ammonia (the cycle
        // may still correct a purity it cannot reach: that is its check).
        {4, C::LeditWRef1, "0", true},      {4, C::LeditWRef1, "0.001", false}, {4, C::LeditWRef1, "99.999", false},
        {4, C::LeditWRef1, "100", true},    {4, C::LeditWRef1, "100.5", true}, {5, C::LeditWRef1, "150", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cycle " + std::to_string(c.cycle) + ", " + std::string(ControlName(c.field)) + " = " + c.text);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        ASSERT_FALSE(s.flow.InputsRefused());
        s.messages.Discard();
        EnterIn(s, c.field, c.text);
        if (c.refused) {
            ASSERT_FALSE(s.messages.texts.empty());
            const std::string& m = s.messages.texts.back();
            // The message names the field, the value and the range.
            EXPECT_EQ(m.rfind(std::string(InputDomain(c.field)->name) + " : ", 0), 0u) << m;
            EXPECT_NE(m.find(" hors du domaine ("), std::string::npos) << m;
            ExpectRefused(s, c.field, m);
            EXPECT_EQ(s.Text(c.field), c.text);  // what was typed stays for correcting
        } else {
            EXPECT_FALSE(s.flow.InputsRefused());
            EXPECT_FALSE(HasDomainMessage(s));
            EXPECT_EQ(s.LevelOf(c.field), Level::Ok);
            EXPECT_EQ(s.flow.Control(c.field).hint, "");
        }
    }
}

TEST(InputDomains, TheMessagesOfTheCasesUsersMet) {
    struct Case {
        int cycle;
        C field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, C::LeditTEvap, "-500",
         "Température d'évaporation : -500 °C hors du domaine (0.85 à 34 °C exclu, sous la température de "
         "condensation et sous la température sortie absorbeur)"},
        {0, C::LeditTEvap, "1e308",
         "Température d'évaporation : 1e+308 °C hors du domaine (0.85 à 34 °C exclu, sous la température de "
         "condensation et sous la température sortie absorbeur)"},
        {0, C::LeditTDes, "250",
         "Température sortie désorbeur : 250 °C hors du domaine (34 exclu à 200 °C, au-dessus de la température "
         "de condensation et au-dessus de la température sortie absorbeur)"},
        {0, C::LeditEff, "1.5", "Efficacité échangeur : 1.5 hors du domaine (0 à 1)"},
        {1, C::LeditTCond_HP, "80",
         "Température de condensation HP : 80 °C hors du domaine (89.1 exclu à 168 °C exclu, au-dessus de la "
         "température sortie désorbeur et sous la température sortie désorbeur HP)"},
        {5, C::LeditTDes1, "250",
         "Température sortie désorbeur : 250 °C hors du domaine (30 exclu à 226.85 °C, au-dessus de la "
         "température sortie condenseur et au-dessus de la température sortie absorbeur)"},
        {4, C::LeditWRef1, "100.5", "Titre réfrigérant : 100.5 % hors du domaine (0 exclu à 100 % exclu)"},
        {4, C::LeditDTEvap, "40",
         "Glissement : 40 K hors du domaine (0 à 33.15 K, avec l'entrée évaporateur (sortie moins glissement) "
         "à -43.15 °C au moins)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        s.messages.Discard();
        EnterIn(s, c.field, c.text);
        ExpectRefused(s, c.field, c.message);
    }
}

TEST(InputDomains, EveryCycleOpensInsideItsDomainsAndAreturnInsideIsComputedAgain) {
    for (int cycle = 0; cycle < kCycleCount; ++cycle) {
        SCOPED_TRACE(cycle);
        StartedFlow s;
        s.flow.SelectCycle(cycle);
        EXPECT_FALSE(s.flow.InputsRefused());
        EXPECT_FALSE(HasDomainMessage(s));
        const std::vector<TNamedValue> fields = s.flow.CycleFields();
        const C first = CheckedInputs(*CycleFromIndex(cycle)).front();
        const std::string text = s.Text(first);
        EnterIn(s, first, "-1000");
        EXPECT_TRUE(s.flow.InputsRefused());
        s.messages.Discard();
        EnterIn(s, first, text);
        EXPECT_FALSE(s.flow.InputsRefused());
        EXPECT_EQ(s.LevelOf(first), Level::Ok);
        EXPECT_EQ(s.flow.Control(first).hint, "");
        EXPECT_FALSE(HasDomainMessage(s));
        const std::vector<TNamedValue> again = s.flow.CycleFields();
        ASSERT_EQ(again.size(), fields.size());
        // The cycle computed again from the same inputs (the series cycles
        // were balanced at their selection: their moved input stays moved).
        if (cycle == 2 || cycle == 3) continue;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (std::isfinite(fields[i].value)) {
                EXPECT_EQ(again[i].value, fields[i].value) << fields[i].name;
            }
        }
    }
}

TEST(InputDomains, TheCheckedFieldsAreThoseTheCycleShows) {
    for (int index = 0; index < kCycleCount; ++index) {
        SCOPED_TRACE(index);
        const TCycleKind cycle = *CycleFromIndex(index);
        std::vector<C> shown;
        for (const TInputField& f : InputFields(CycleInfo(cycle).pair))
            if (VisibleForCycle(f.control, cycle).value_or(true)) shown.push_back(f.control);
        const std::span<const C> checked = CheckedInputs(cycle);
        EXPECT_EQ(std::vector<C>(checked.begin(), checked.end()), shown);
        for (C c : checked) EXPECT_NE(InputDomain(c), nullptr) << ControlName(c);
        for (const TInputOrder& o : InputOrders(cycle)) {
            EXPECT_NE(InputDomain(o.low), nullptr);
            EXPECT_NE(InputDomain(o.high), nullptr);
        }
        // Every default of the cycle inside its domain.
        for (const TDefault& d : CycleInfo(cycle).defaults)
            for (const TInputField& f : InputFields(CycleInfo(cycle).pair))
                if (f.offset == d.offset && InputDomain(f.control)) {
                    const TInputDomain& dom = *InputDomain(f.control);
                    const double v = d.value * f.scale;
                    EXPECT_TRUE((dom.lo.inclusive ? v >= dom.lo.value : v > dom.lo.value) &&
                                (dom.hi.inclusive ? v <= dom.hi.value : v < dom.hi.value))
                        << ControlName(f.control) << " " << v;
                }
    }
}

TEST(InputDomains, AnOrderingBrokenNamesTheFieldTypedLast) {
    struct Case {
        int cycle;
        std::vector<std::pair<C, const char*>> typed;  // in this order, then Enter in the last
        C named;
        const char* message;
    };
    const Case cases[] = {
        {0, {{C::LeditTCond, "1"}}, C::LeditTCond,
         "Température de condensation : 1 °C hors du domaine (2 exclu à 89.1 °C exclu, au-dessus de la "
         "température d'évaporation et sous la température sortie désorbeur)"},
        {0, {{C::LeditTEvap, "40"}}, C::LeditTEvap, nullptr},
        // Typed in two fields: the last one is named.
        {0, {{C::LeditTCond, "50"}, {C::LeditTDes, "45"}}, C::LeditTDes,
         "Température sortie désorbeur : 45 °C hors du domaine (50 exclu à 200 °C, au-dessus de la "
         "température de condensation)"},
        {0, {{C::LeditTDes, "45"}, {C::LeditTCond, "50"}}, C::LeditTCond,
         "Température de condensation : 50 °C hors du domaine (2 exclu à 45 °C exclu, au-dessus de la "
         "température d'évaporation et sous la température sortie désorbeur)"},
        // Outside its own domain comes before an ordering, wherever it was typed.
        {0, {{C::LeditEff, "2"}, {C::LeditTEvap, "40"}}, C::LeditEff, nullptr},
        // The glide and the evaporator outlet share the evaporator inlet's bound.
        {4, {{C::LeditTEvap1, "-40"}}, C::LeditTEvap1,
         "Température sortie évaporateur : -40 °C hors du domaine (-33.15 à 30 °C exclu, avec l'entrée "
         "évaporateur (sortie moins glissement) à -43.15 °C au moins et sous la température sortie condenseur "
         "et sous la température sortie absorbeur)"},
        {4, {{C::LeditTEvap1, "-35"}, {C::LeditDTEvap, "9"}}, C::LeditDTEvap,
         "Glissement : 9 K hors du domaine (0 à 8.15 K, avec l'entrée évaporateur (sortie moins glissement) à "
         "-43.15 °C au moins)"},
        // On the bound itself, however the sum rounds.
        {4, {{C::LeditTEvap1, "-35"}, {C::LeditDTEvap, "8.15"}}, C::Count, nullptr},
        {4, {{C::LeditTEvap1, "-35"}, {C::LeditDTEvap, "8.1"}}, C::Count, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ControlName(c.named == C::Count ? c.typed.back().first : c.named)));
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        s.messages.Discard();
        for (const auto& [field, text] : c.typed) s.flow.SetFieldText(field, text);
        EnterIn(s, c.typed.back().first, c.typed.back().second);
        if (c.named == C::Count) {
            EXPECT_FALSE(s.flow.InputsRefused());
            EXPECT_FALSE(HasDomainMessage(s));
            continue;
        }
        ASSERT_EQ(s.messages.texts.size(), 1u);
        ExpectRefused(s, c.named, c.message ? c.message : s.messages.texts[0]);
        for (C f : CheckedInputs(*CycleFromIndex(c.cycle))) {
            if (f != c.named) {
                EXPECT_EQ(s.LevelOf(f), Level::Ok) << ControlName(f);
            }
        }
    }
}

TEST(InputDomains, FieldsSetWithoutTypingNameTheFirstInTheWindow) {
    // As a project opens: nothing typed, the first field at fault is named.
    TInputValues values = NoInputValues();
    for (auto [c, v] : std::initializer_list<std::pair<C, double>>{{C::LeditTEvap, 40},  {C::LeditTCond, 34},
                                                                  {C::LeditTAbs, 34},   {C::LeditTDes, 30},
                                                                  {C::LeditEff, 0.8},   {C::LeditRdtPompe, 0.6}})
        values[static_cast<std::size_t>(c)] = v;
    const TEditStamps unedited{};
    const auto r = CheckInputs(TCycleKind::LiBrSingleEffect, values, unedited);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->field, C::LeditTEvap);
    // A field whose neighbours leave it no room gives way to one that can be
    // put right by itself, even typed last: the condenser (above 45, below 30)
    // to the evaporator.
    values[static_cast<std::size_t>(C::LeditTAbs)] = 50;
    values[static_cast<std::size_t>(C::LeditTCond)] = 40;
    values[static_cast<std::size_t>(C::LeditTDes)] = 30;
    values[static_cast<std::size_t>(C::LeditTEvap)] = 45;
    EXPECT_TRUE(EffectiveDomain(TCycleKind::LiBrSingleEffect, C::LeditTCond, values).Empty());
    TEditStamps edited{};
    edited[static_cast<std::size_t>(C::LeditTCond)] = 2;
    const auto named = CheckInputs(TCycleKind::LiBrSingleEffect, values, edited);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->field, C::LeditTEvap);
}

TEST(InputDomains, TheEvaporatorDutyIsPositiveAndFiniteElseTheFieldKeepsItsDuty) {
    struct Case {
        const char* text;
        const char* message;  // nullptr: taken
    };
    const Case cases[] = {
        {"-100", "Puissance évaporateur : -100 kW hors du domaine (0.1 à 1000000000 kW)"},
        {"0", "Puissance évaporateur : 0 kW hors du domaine (0.1 à 1000000000 kW)"},
        {"1e-9", "Puissance évaporateur : 1e-09 kW hors du domaine (0.1 à 1000000000 kW)"},
        {"0.09", "Puissance évaporateur : 0.09 kW hors du domaine (0.1 à 1000000000 kW)"},
        {"1.5e9", "Puissance évaporateur : 1500000000 kW hors du domaine (0.1 à 1000000000 kW)"},
        {"1e308", "Puissance évaporateur : 1e+308 kW hors du domaine (0.1 à 1000000000 kW)"},
        {"1e9.5", "'1e9.5' is an invalid float"},
        {"abc", "'abc' is an invalid float"},
        {"", "'' is an invalid float"},
        {"0.1", nullptr},
        {"1e9", nullptr},
        {"250", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        for (int cycle : {0, 1, 4}) {
            SCOPED_TRACE(cycle);
            StartedFlow s;
            s.flow.SelectCycle(cycle);
            ASSERT_TRUE(s.flow.TypeQEvap("80"));
            std::vector<std::string> before;
            for (C k : kPanelControls) before.push_back(s.Text(k));
            s.messages.Discard();
            ASSERT_TRUE(s.flow.TypeQEvap(c.text));
            if (c.message) {
                ASSERT_EQ(s.messages.texts.size(), 1u);
                EXPECT_EQ(s.messages.texts[0], c.message);
                // The field back at the duty it had, every result with it.
                for (std::size_t i = 0; i < kPanelControls.size(); ++i)
                    EXPECT_EQ(s.Text(kPanelControls[i]), before[i]) << ControlName(kPanelControls[i]);
                // A recompute goes on from that duty, with no message.
                s.flow.LeditKeyPress(CheckedInputs(*CycleFromIndex(cycle)).front(), '\r');
                EXPECT_EQ(s.messages.texts.size(), 1u);
                EXPECT_EQ(s.Text(C::LEditQEvap), "80.0");
            } else {
                EXPECT_TRUE(s.messages.texts.empty());
                double shown = 0;
                ASSERT_TRUE(TryStrToFloat(s.Text(C::LEditQEvap), shown)) << s.Text(C::LEditQEvap);
                EXPECT_NEAR(shown, StrToFloat(c.text), 1e-3 * StrToFloat(c.text) + 0.05);
                // Every number shown is one, whole, within the field.
                for (C k : kPanelControls) {
                    const std::string& t = s.Text(k);
                    double v = 0;
                    if (!t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'))) {
                        EXPECT_LE(t.size(), 10u) << ControlName(k) << " " << t;
                        EXPECT_TRUE(TryStrToFloat(t, v)) << ControlName(k) << " " << t;
                    }
                }
            }
        }
    }
}

TEST(InputDomains, NumbersTooLongForAFieldAreWrittenInExponentForm) {
    EXPECT_EQ(FloatToStrFit(1234.5678, 1, 10), "1234.6");
    EXPECT_EQ(FloatToStrFit(1e9, 1, 10), "1.0000e+09");
    EXPECT_EQ(FloatToStrFit(-1e9, 1, 10), "-1.000e+09");
    EXPECT_EQ(FloatToStrFit(1.25e300, 3, 10), "1.250e+300");
    EXPECT_EQ(FloatToStrFit(-1.25e300, 3, 10), "-1.25e+300");
    EXPECT_EQ(FloatToStrFit(12345678.9, 3, 10), "1.2346e+07");
    EXPECT_EQ(FloatToStrFit(0.0001, 3, 10), "0.000");
    EXPECT_EQ(FloatToStrFit(std::nan(""), 1, 10), "NaN");
    for (double v : {1e9, -3.3e17, 4.2e-5, 7.77e300}) {
        const std::string t = FloatToStrFit(v, 3, 10);
        EXPECT_LE(t.size(), 10u) << t;
        EXPECT_NEAR(StrToFloat(t), v, std::fabs(v) * 1e-2 + 1e-3) << t;
    }
}

}  // namespace
}  // namespace kelvara
