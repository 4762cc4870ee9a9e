// SPDX-License-Identifier: GPL-3.0-or-later
// The second-law window's model: the outside temperatures typed, the table and
// bars of the cycle on show, what it says when there are no figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/NumberText.h"
#include "common/Units.h"
#include "exergy/ExergyTable.h"
#include "mainwindow/FlowFixture.h"
#include "windows/LanguageUnits.h"
#include "windows/SecondLaw.h"

namespace kelvara {
namespace {

using test::StartedFlow;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SecondLaw, OutsideTemperaturesAreCheckedAndARefusedTextKeepsTheValueInForce) {
    const struct {
        const char* text;
        bool accepted;
        std::optional<double> inForce;  // °C, after 80 was in force
        const char* why;
    } cases[] = {
        {"95", true, 95.0, "a temperature"},
        {" 12,5 ", true, 12.5, "a decimal comma and blanks"},
        {"-20", true, -20.0, "below 0 °C"},
        {"", true, std::nullopt, "empty: the internal stream's"},
        {"  ", true, std::nullopt, "blanks only"},
        {"abc", false, 80.0, "not a number"},
        {"95 °C", false, 80.0, "a unit typed along"},
        {"nan", false, 80.0, "not finite"},
        {"-273.15", false, 80.0, "absolute zero"},
        {"-300", false, 80.0, "below absolute zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TSecondLaw m;
        ASSERT_TRUE(m.TypeText(TBoundaryField::Absorber, "80").empty());
        const std::string problem = m.TypeText(TBoundaryField::Absorber, c.text);
        EXPECT_EQ(problem.empty(), c.accepted) << problem;
        EXPECT_EQ(m.Problem(TBoundaryField::Absorber), problem);
        EXPECT_EQ(m.Text(TBoundaryField::Absorber), c.text);  // kept as typed
        EXPECT_EQ(m.Value(TBoundaryField::Absorber), c.inForce);
        const TExergyBoundaries b = m.Boundaries();
        ASSERT_EQ(b.absorber.has_value(), c.inForce.has_value());
        if (c.inForce) {
            EXPECT_NEAR(*b.absorber, *c.inForce + kZeroCelsius, 1e-12);
        }
        EXPECT_FALSE(b.source || b.condenser || b.chilled);  // the other fields untouched
    }
    TSecondLaw m;
    EXPECT_EQ(m.TypeText(TBoundaryField::Source, "abc"), "« abc » n'est pas un nombre.");
    EXPECT_TRUE(Has(m.TypeText(TBoundaryField::Source, "-300"), "-273.15 °C"));
    EXPECT_FALSE(m.Boundaries().External());
    // Each field reaches its own exchange.
    m.TypeText(TBoundaryField::Source, "95");
    m.TypeText(TBoundaryField::Condenser, "30");
    m.TypeText(TBoundaryField::Chilled, "12");
    const TExergyBoundaries b = m.Boundaries();
    EXPECT_NEAR(*b.source, 368.15, 1e-9);
    EXPECT_NEAR(*b.condenser, 303.15, 1e-9);
    EXPECT_NEAR(*b.chilled, 285.15, 1e-9);
    EXPECT_FALSE(b.absorber);
}

// The source above each cooling water, the cooling water above the chilled
// water: a temperature typed out of that order is refused, the one in force
// before it stays, and the message names the field it collides with.
TEST(SecondLaw, OutsideTemperaturesOutOfOrderAreRefused) {
    TSecondLaw m;
    ASSERT_EQ(m.TypeText(TBoundaryField::Absorber, "20"), "");
    ASSERT_EQ(m.TypeText(TBoundaryField::Condenser, "20"), "");
    EXPECT_EQ(m.TypeText(TBoundaryField::Source, "20"),
              "La température doit être supérieure à celle de « Eau de refroidissement absorbeur » (20.0 °C) : "
              "sinon pas de COP réversible ni de rendement exergétique.");
    EXPECT_FALSE(m.Value(TBoundaryField::Source));
    EXPECT_EQ(m.TypeText(TBoundaryField::Chilled, "25"),
              "La température doit être inférieure à celle de « Eau de refroidissement absorbeur » (20.0 °C) : "
              "sinon pas de COP réversible ni de rendement exergétique.");
    EXPECT_FALSE(m.Value(TBoundaryField::Chilled));
    EXPECT_EQ(m.TypeText(TBoundaryField::Source, "90"), "");
    EXPECT_EQ(m.TypeText(TBoundaryField::Chilled, "12"), "");
    // Moving a cooling water above the source is refused in its turn.
    EXPECT_NE(m.TypeText(TBoundaryField::Condenser, "95"), "");
    EXPECT_EQ(m.Value(TBoundaryField::Condenser), 20.0);

    // Temperatures in order that still leave no reversible COP with the
    // cycle's own (chilled water above its condenser): no η_II, and why.
    StartedFlow s;
    TSecondLaw w;
    w.TypeText(TBoundaryField::Chilled, "40");
    s.flow.SetExergyBoundaries(w.Boundaries());
    w.Remplir(s.flow);
    ASSERT_TRUE(w.Computed());
    ASSERT_FALSE(w.Warnings().empty());
    EXPECT_TRUE(Has(w.Warnings().back(), "Pas de rendement exergétique")) << w.Warnings().back();
    EXPECT_EQ(w.Table().totals.back().second, "N/A");
}

TEST(SecondLaw, TableAndBarsOfEachComputedCycle) {
    for (int cycle : {0, 1, 4, 5}) {
        SCOPED_TRACE(cycle);
        StartedFlow s;
        s.flow.SelectCycle(cycle);
        if (cycle == 5) s.flow.ButtonEqClick();  // "Ajuster GAX": the profiles no longer cross
        ASSERT_TRUE(s.Valide());
        TSecondLaw m;
        m.Remplir(s.flow);
        ASSERT_TRUE(m.Computed());
        EXPECT_EQ(m.Status(), "");
        const TExergy& e = *m.Figures();
        ASSERT_EQ(m.Table().rows.size(), e.components.size());
        EXPECT_EQ(m.Table().header, TSecondLaw::Header());
        EXPECT_EQ(m.Caption(), m.Table().caption);
        EXPECT_TRUE(Has(m.Caption(), "internes"));
        EXPECT_EQ(m.CopyText(), ExergyTableTsv(m.Table()));
        // Bars: the components that destroy exergy, largest first, shares adding up.
        const auto& bars = m.Bars();
        ASSERT_FALSE(bars.empty());
        EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end(),
                                   [](const TExergyBar& a, const TExergyBar& b) { return a.ExD > b.ExD; }));
        double share = 0;
        for (const TExergyBar& b : bars) {
            EXPECT_GE(std::abs(b.ExD), TSecondLaw::kNoDestruction) << b.name;
            share += b.share;
        }
        std::size_t destroying = 0;
        double all = 0;
        for (const TExergyComponent& c : e.components) {
            destroying += std::abs(c.ExD) >= TSecondLaw::kNoDestruction;
            all += c.share;
        }
        EXPECT_EQ(bars.size(), destroying);
        EXPECT_NEAR(share, all, 1e-3);
        EXPECT_EQ(bars.front().label.find(' '), bars.front().label.find(" kW ("));
    }
}

TEST(SecondLaw, OutsideTemperaturesChangeCaptionFiguresAndWarn) {
    StartedFlow s;
    TSecondLaw m;
    m.Remplir(s.flow);
    const TExergy internal = *m.Figures();
    m.TypeText(TBoundaryField::Absorber, "25");
    s.flow.SetExergyBoundaries(m.Boundaries());
    m.Remplir(s.flow);
    EXPECT_TRUE(Has(m.Caption(), "extérieures"));
    const TExergy outside = *m.Figures();
    EXPECT_GT(outside.destroyed, internal.destroyed + 1);  // the absorber's 15 K or more to the water
    EXPECT_TRUE(m.Warnings().empty());

    // A source colder than the desorber: a warning, and that negative destruction comes last.
    m.TypeText(TBoundaryField::Source, "40");
    s.flow.SetExergyBoundaries(m.Boundaries());
    m.Remplir(s.flow);
    ASSERT_FALSE(m.Warnings().empty());
    EXPECT_TRUE(Has(m.Warnings().front(), "Désorbeur"));
    ASSERT_FALSE(m.Bars().empty());
    EXPECT_EQ(m.Bars().back().name, "Désorbeur");
    EXPECT_LT(m.Bars().back().ExD, 0);
    // A negative total: the bars say no share.
    ASSERT_LT(m.Figures()->destroyed, 0);
    EXPECT_EQ(m.Bars().back().label.find('%'), std::string::npos);
}

TEST(SecondLaw, NothingButTheReasonWhenTheCycleIsNotComputed) {
    StartedFlow s;
    s.Enter(C::LeditTAbs, "60");  // the solutions cross: not computed
    ASSERT_FALSE(s.Valide());
    TSecondLaw m;
    m.Remplir(s.flow);
    EXPECT_FALSE(m.Computed());
    EXPECT_EQ(m.Status().rfind("Cycle non calculé", 0), 0u);
    EXPECT_TRUE(m.Table().rows.empty());
    EXPECT_TRUE(m.Table().totals.empty());
    EXPECT_TRUE(m.Bars().empty());
    EXPECT_TRUE(m.Warnings().empty());
    EXPECT_EQ(m.CopyText(), m.Status() + "\n");
    // The caption still says what the figures would be measured against.
    EXPECT_TRUE(Has(m.Caption(), "T0 = 25.0 °C"));

    m.Remplir(std::nullopt, "", 283.15);
    EXPECT_EQ(m.Status(), "Cycle non calculé");
    EXPECT_TRUE(Has(m.Caption(), "T0 = 10.0 °C"));
    m.Remplir(std::nullopt, "pincement négatif", 283.15);
    EXPECT_EQ(m.Status(), "Cycle non calculé : pincement négatif");
}

TEST(SecondLaw, EnglishAndIPTextsKeepTheValuesInForce) {
    StartedFlow s;  // the LiBr single effect, computed
    test::LanguageUnits use(TTextLanguage::English, TUnitSystem::IP);
    EXPECT_EQ(BoundaryCaption(TBoundaryField::Source), "Heat source (desorber)");
    EXPECT_EQ(BoundaryGroupTitle(), "Outside temperatures (°F)");
    TSecondLaw m;
    EXPECT_EQ(m.TypeText(TBoundaryField::Absorber, "86"), "");
    EXPECT_NEAR(*m.Value(TBoundaryField::Absorber), 30, 1e-12);  // held in °C
    EXPECT_EQ(m.TypeText(TBoundaryField::Condenser, "-500"), "The temperature must be above -459.67 °F.");
    EXPECT_EQ(m.TypeText(TBoundaryField::Chilled, "x"), "\"x\" is not a number.");
    m.Remplir(std::nullopt);
    EXPECT_EQ(m.Status(), "Cycle not computed");

    m.Remplir(s.flow);
    ASSERT_FALSE(m.Bars().empty());
    for (const TExergyBar& b : m.Bars())
        EXPECT_EQ(b.label.substr(0, b.label.find(" (")),
                  FormatQuantity(TQuantity::HeatRate, TUnitSystem::IP, b.ExD, 3) + " Btu/h");

    // Back to French and SI: the texts typed are converted, the values in force stay.
    m.ConvertTypedTexts(TUnitSystem::IP, TUnitSystem::SI);
    SetUnitSystemInUse(TUnitSystem::SI);
    SetTextLanguage(TTextLanguage::Source);
    m.RefreshTexts();
    EXPECT_EQ(m.Text(TBoundaryField::Absorber), "30.0");
    EXPECT_NEAR(*m.Value(TBoundaryField::Absorber), 30, 1e-12);
    EXPECT_EQ(m.Text(TBoundaryField::Condenser), "-295.6");
    EXPECT_EQ(m.Problem(TBoundaryField::Condenser), "La température doit être supérieure à -273.15 °C.");
    EXPECT_FALSE(m.Value(TBoundaryField::Condenser));
    EXPECT_EQ(m.Problem(TBoundaryField::Chilled), "« x » n'est pas un nombre.");
    for (const TExergyBar& b : m.Bars()) EXPECT_EQ(b.label.substr(0, b.label.find(" (")), FloatToStrF(b.ExD, 3) + " kW");
}

}  // namespace
}  // namespace kelvara
