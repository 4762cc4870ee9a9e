// SPDX-License-Identifier: GPL-3.0-or-later
// The property calculator: unit conversions of either pair, the saturation and
// state buttons, and what each button leaves in the boxes it does not compute.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/NumberText.h"
#include "common/Units.h"
#include "messages/MessageText.h"
#include "messages/Messages.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"
#include "windows/Calculette.h"
#include "windows/LanguageUnits.h"

namespace kelvara {
namespace {

using F = TCalculette::F;

double Num(const TCalculette& c, F f) { return StrToFloat(c.Text(f)); }

TEST(Calculette, WaterLithiumBromideShowsTheWaterFraction) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    TH2OLiBr model, reference;
    TCalculette c;
    c.SetFluid(&model);
    EXPECT_EQ(c.PressureTitle(), "p (kPa)");
    EXPECT_EQ(c.CompositionTitle(), "w (kgH2O/kg)");
    EXPECT_FALSE(c.VapourButtonsEnabled());
    // Opens on a saturated liquid at 30 degC of water fraction 0.5, i.e. 50 % LiBr.
    double p = 0, y = 0;
    reference.SatTX(303.15, 50, p, y);
    EXPECT_EQ(c.Text(F::EditTsol), "30.00");
    EXPECT_EQ(c.Text(F::Editx), "0.5000");
    EXPECT_EQ(c.Text(F::EditPsol), FloatToStrF(p, 4));
    EXPECT_EQ(c.Text(F::Edithl), FloatToStrF(reference.HLiq(303.15, p, 50), 2));

    // A water fraction of 0.4 reaches the model as 60 % LiBr and shows back as 0.4000.
    c.SetText(F::Editx, "0.4");
    c.SetText(F::EditTsol, "40");
    c.ButtonTxClick();
    reference.SatTX(313.15, 60, p, y);
    EXPECT_EQ(c.Text(F::EditPsol), FloatToStrF(p, 4));
    EXPECT_EQ(c.Text(F::Editx), "0.4000");
    EXPECT_EQ(c.Text(F::Editwsol), "0.4000");  // qv 0: the state is the liquid
    EXPECT_TRUE(quiet.Empty());
}

// With % LiBr chosen, the composition boxes are typed and shown as the
// model's percentage; the ammonia-water calculator does not change.
TEST(Calculette, WaterLithiumBromideInLiBrPercent) {
    test::ShownComposition shown(TComposition::LiBrPercent);
    ScopedMessageSink messages(ScopedMessageSink::Policy::Capture);
    TH2OLiBr model, reference;
    TCalculette c;
    c.SetFluid(&model);
    EXPECT_EQ(c.CompositionTitle(), "w (% LiBr)");
    // The same opening state: 50 % LiBr is a water fraction of 0.5.
    double p = 0, y = 0;
    reference.SatTX(303.15, 50, p, y);
    EXPECT_EQ(c.Text(F::Editx), "50.00");
    EXPECT_EQ(c.Text(F::EditPsol), FloatToStrF(p, 4));
    EXPECT_EQ(c.Text(F::Edity), "0.00");  // the vapour is pure water

    c.SetText(F::Editx, "60");
    c.SetText(F::EditTsol, "40");
    c.ButtonTxClick();
    reference.SatTX(313.15, 60, p, y);
    EXPECT_EQ(c.Text(F::EditPsol), FloatToStrF(p, 4));
    EXPECT_EQ(c.Text(F::Editx), "60.00");
    EXPECT_EQ(c.Text(F::Editwsol), "60.00");
    c.SetText(F::Editwsol, "62.5");
    c.SetText(F::Edithsol, FloatToStrF(reference.HLiq(313.15, p, 62.5), 2));
    c.ButtonPhwClick();
    EXPECT_EQ(c.Text(F::Editx), "62.50");
    EXPECT_TRUE(messages.Empty());

    // Refused with the reason in the form typed; every box stays.
    struct Case {
        const char* typed;
        const char* message;
    };
    for (const Case& k : {Case{"101", "w = 101 : une teneur en LiBr est comprise entre 0 et 100 %."},
                          Case{"-1", "w = -1 : une teneur en LiBr est comprise entre 0 et 100 %."},
                          Case{"90", "Cristallisation : une solution à 90.0 % LiBr est solide en dessous de "}}) {
        SCOPED_TRACE(k.typed);
        ScopedMessageSink refused(ScopedMessageSink::Policy::Capture);
        const std::string pressure = c.Text(F::EditPsol);
        c.SetText(F::Editx, k.typed);
        c.ButtonTxClick();
        ASSERT_EQ(refused.Messages().size(), 1u);
        EXPECT_EQ(refused.Messages()[0].rfind(k.message, 0), 0u) << refused.Messages()[0];
        EXPECT_EQ(c.Text(F::EditPsol), pressure);
        // And in English, by its pattern.
        test::LanguageUnits english(TTextLanguage::English, TUnitSystem::SI);
        EXPECT_NE(MessageText(refused.Messages()[0]), refused.Messages()[0]);
    }

    TNH3H2O nh3;
    TCalculette a;
    a.SetFluid(&nh3);
    EXPECT_EQ(a.CompositionTitle(), "w (kgNH3/kg)");
    EXPECT_EQ(a.Text(F::Editx), "0.5000");
}

TEST(Calculette, AmmoniaWaterPressureInBar) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    TNH3H2O model, reference;
    TCalculette c;
    c.SetFluid(&model);
    EXPECT_EQ(c.PressureTitle(), "p (bar)");
    EXPECT_TRUE(c.VapourButtonsEnabled());
    c.SetText(F::EditPsol, "2");
    c.SetText(F::Editx, "0.4");
    c.SetText(F::Editqv, "0.25");
    c.ButtonpxClick();
    double T = 0, y = 0;
    reference.SatPX(200, 0.4, T, y);
    EXPECT_EQ(c.Text(F::EditPsol), "2.0000");
    EXPECT_EQ(c.Text(F::EditTsol), FloatToStrF(T - kZeroCelsius, 2));
    EXPECT_EQ(c.Text(F::Edity), FloatToStrF(y, 4));
    // The state mixes the phases with the vapour fraction typed.
    const double hl = reference.HLiq(T, 200, 0.4), hv = reference.HVap(T, 200, y);
    EXPECT_NEAR(Num(c, F::Edithsol), 0.75 * hl + 0.25 * hv, 0.006);
    EXPECT_NEAR(Num(c, F::Editwsol), 0.75 * 0.4 + 0.25 * y, 6e-5);
    EXPECT_EQ(c.Text(F::Editqv), "0.2500");

    // The dew point of that vapour (shown to 4 decimals) at the same pressure is
    // the same state.
    c.SetText(F::Editqv, "0");
    c.ButtonpyClick();
    EXPECT_NEAR(Num(c, F::EditTsol), T - kZeroCelsius, 0.1);
    EXPECT_NEAR(Num(c, F::Editx), 0.4, 1e-3);
    EXPECT_TRUE(quiet.Empty());
}

TEST(Calculette, StateButtonsCorrectSubcooledAndSuperheated) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    TNH3H2O model;
    TCalculette c;
    c.SetFluid(&model);
    c.SetText(F::EditPsol, "10");
    c.SetText(F::Editwsol, "0.5");
    c.SetText(F::Edithsol, "-100");  // far below the bubble point
    c.ButtonPhwClick();
    EXPECT_EQ(c.Text(F::Editqv), "0.0000");
    EXPECT_EQ(c.Text(F::Edithv), "0.00");
    EXPECT_EQ(c.Text(F::Editsv), "0.0000");
    EXPECT_EQ(c.Text(F::Edithsol), "-100.00");  // the enthalpy typed stays
    EXPECT_GT(Num(c, F::Editrhol), 500);

    // Above the dew point, and below the 500 K where the model stops (2500
    // kJ/kg would be 564 K, now refused).
    c.SetText(F::Edithsol, "2200");
    c.ButtonPhwClick();
    EXPECT_EQ(c.Text(F::Editqv), "1.0000");
    EXPECT_EQ(c.Text(F::Edithl), "0.00");
    EXPECT_EQ(c.Text(F::Editsl), "0.0000");
    EXPECT_EQ(c.Text(F::Editrhol), "0.00");

    // Through the entropy: the enthalpy follows from the phases.
    const std::string s = c.Text(F::Editssol);
    c.ButtonPswClick();
    EXPECT_EQ(c.Text(F::Editssol), s);
    EXPECT_NEAR(Num(c, F::Edithsol), 2200, 1.0);
    EXPECT_TRUE(quiet.Empty());
}

TEST(Calculette, SinglePhaseButtonsAndBadText) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    TNH3H2O model;
    TCalculette c;
    c.SetFluid(&model);
    const std::string h = c.Text(F::Edithsol);
    c.SetText(F::Editx, "0.3");
    c.ButtonhliqClick();
    EXPECT_EQ(c.Text(F::Editqv), "0.0000");
    EXPECT_EQ(c.Text(F::Editwsol), "0.3000");
    EXPECT_EQ(c.Text(F::Edity), "0.0000");
    EXPECT_EQ(c.Text(F::Edithsol), h);  // the state's enthalpy is left as it was

    c.SetText(F::Edity, "0.95");
    c.ButtonVapClick();
    EXPECT_EQ(c.Text(F::Editqv), "1.0000");
    EXPECT_EQ(c.Text(F::Editwsol), "0.9500");
    EXPECT_EQ(c.Text(F::Edithl), "0.00");

    const std::string before = c.Text(F::Edithv);
    c.SetText(F::EditTsol, "3O");
    try {
        c.ButtonVapClick();
        FAIL() << "a letter in a number was read";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'3O' is an invalid float");
    }
    EXPECT_EQ(c.Text(F::Edithv), before);
}

// The domains of the models and of each operation, each bound with a value
// just inside (computed, no message) and one just outside (a message, every
// box as it was, never a NaN).
TEST(Calculette, InputsOutsideTheDomainsAreRefusedWithAMessage) {
    enum class Pair { NH3, LiBr };
    struct Case {
        const char* what;
        Pair pair;
        void (TCalculette::*button)();
        std::vector<std::pair<F, const char*>> typed;
        bool refused;
    };
    const Case cases[] = {
        // Sat(T,x) at 500 degC gave 413 bar and a vapour leaner than its liquid.
        {"NH3 T 500 degC", Pair::NH3, &TCalculette::ButtonTxClick, {{F::EditTsol, "500"}}, true},
        {"NH3 T at 500 K", Pair::NH3, &TCalculette::ButtonTxClick, {{F::EditTsol, "226.85"}, {F::Editx, "0.3"}}, false},
        {"NH3 T above 500 K", Pair::NH3, &TCalculette::ButtonTxClick, {{F::EditTsol, "226.9"}, {F::Editx, "0.3"}}, true},
        {"NH3 T at 230 K", Pair::NH3, &TCalculette::ButtonTxClick, {{F::EditTsol, "-43.15"}}, false},
        {"NH3 T below 230 K", Pair::NH3, &TCalculette::ButtonTxClick, {{F::EditTsol, "-43.2"}}, true},
        // x = 1.5 filled every box with NaN.
        {"NH3 x 1.5", Pair::NH3, &TCalculette::ButtonTxClick, {{F::Editx, "1.5"}}, true},
        {"NH3 x just above 1", Pair::NH3, &TCalculette::ButtonpxClick, {{F::Editx, "1.0001"}}, true},
        {"NH3 x just below 1", Pair::NH3, &TCalculette::ButtonpxClick, {{F::EditPsol, "10"}, {F::Editx, "0.999"}}, false},
        {"NH3 x just below 0", Pair::NH3, &TCalculette::ButtonhliqClick, {{F::Editx, "-0.0001"}}, true},
        {"NH3 x 0", Pair::NH3, &TCalculette::ButtonhliqClick, {{F::Editx, "0"}}, false},
        {"NH3 y above 1", Pair::NH3, &TCalculette::ButtonTyClick, {{F::Edity, "1.01"}}, true},
        {"NH3 w below 0", Pair::NH3, &TCalculette::ButtonPhwClick, {{F::Editwsol, "-0.5"}}, true},
        {"NH3 qv above 1", Pair::NH3, &TCalculette::ButtonTxClick, {{F::Editqv, "1.2"}}, true},
        {"NH3 qv 1", Pair::NH3, &TCalculette::ButtonTxClick, {{F::Editqv, "1"}}, false},
        {"NH3 p 0", Pair::NH3, &TCalculette::ButtonpxClick, {{F::EditPsol, "0"}}, true},
        // The model was fitted up to 50 bar.
        {"NH3 p above 50 bar", Pair::NH3, &TCalculette::ButtonpxClick, {{F::EditPsol, "50.01"}}, true},
        {"NH3 p at 50 bar", Pair::NH3, &TCalculette::ButtonpxClick, {{F::EditPsol, "50"}, {F::Editx, "0.3"}}, false},
        // 90 % LiBr answered with no crystallisation warning.
        {"LiBr 90 %", Pair::LiBr, &TCalculette::ButtonTxClick, {{F::Editx, "0.1"}}, true},
        {"LiBr 75 %", Pair::LiBr, &TCalculette::ButtonTxClick, {{F::EditTsol, "160"}, {F::Editx, "0.25"}}, false},
        {"LiBr above 75 %", Pair::LiBr, &TCalculette::ButtonTxClick, {{F::EditTsol, "160"}, {F::Editx, "0.2499"}},
         true},
        {"LiBr water fraction above 1", Pair::LiBr, &TCalculette::ButtonhliqClick, {{F::Editx, "1.01"}}, true},
        {"LiBr T below the triple point", Pair::LiBr, &TCalculette::ButtonTxClick, {{F::EditTsol, "-0.1"}, {F::Editx, "1"}},
         true},
        {"LiBr T at the triple point", Pair::LiBr, &TCalculette::ButtonTxClick, {{F::EditTsol, "0.01"}, {F::Editx, "1"}},
         false},
        // Results outside the domains: no answer from the model, or beyond it.
        {"NH3 Sat(T,p) below the boiling ammonia", Pair::NH3, &TCalculette::ButtonPTClick,
         {{F::EditTsol, "10"}, {F::EditPsol, "10"}}, true},
        {"NH3 Sat(T,p) between the pure fluids", Pair::NH3, &TCalculette::ButtonPTClick,
         {{F::EditTsol, "80"}, {F::EditPsol, "10"}}, false},
        {"LiBr Sat(T,p) beyond 75 %", Pair::LiBr, &TCalculette::ButtonPTClick,
         {{F::EditTsol, "150"}, {F::EditPsol, "1"}}, true},
        {"LiBr Sat(T,p) at 60 %", Pair::LiBr, &TCalculette::ButtonPTClick, {{F::EditTsol, "85"}, {F::EditPsol, "7.38"}},
         false},
        {"LiBr p above the critical point", Pair::LiBr, &TCalculette::ButtonpxClick, {{F::EditPsol, "22065"}}, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TNH3H2O nh3;
        TH2OLiBr libr;
        TCalculette c;
        c.SetFluid(k.pair == Pair::NH3 ? static_cast<TMixture*>(&nh3) : &libr);
        ScopedMessageSink messages(ScopedMessageSink::Policy::Capture);
        for (const auto& [f, text] : k.typed) c.SetText(f, text);
        std::array<std::string, TCalculette::kFieldCount> before;
        for (std::size_t i = 0; i < before.size(); ++i) before[i] = c.Text(static_cast<F>(i));
        (c.*k.button)();
        // A refusal is said once by the calculator, after what the model said of it
        // ("T < TNH3" of Sat(T,p)).
        if (k.refused) {
            ASSERT_FALSE(messages.Empty());
            EXPECT_LE(messages.Messages().size(), 2u);
        } else {
            EXPECT_TRUE(messages.Empty()) << messages.Messages()[0];
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            const std::string& text = c.Text(static_cast<F>(i));
            EXPECT_EQ(text.find("NaN"), std::string::npos) << TCalculette::FieldName(static_cast<F>(i));
            if (k.refused) {
                EXPECT_EQ(text, before[i]) << TCalculette::FieldName(static_cast<F>(i));
            }
        }
    }
}

TEST(Calculette, RefusalsSayWhy) {
    TNH3H2O nh3;
    TH2OLiBr libr;
    TCalculette a, l;
    a.SetFluid(&nh3);
    l.SetFluid(&libr);
    ScopedMessageSink messages(ScopedMessageSink::Policy::Capture);
    a.SetText(F::EditTsol, "500");
    a.ButtonTxClick();
    a.SetText(F::EditTsol, "30");
    a.SetText(F::Editx, "1.5");
    a.ButtonTxClick();
    l.SetText(F::Editx, "0.1");
    l.ButtonTxClick();
    ASSERT_EQ(messages.Messages().size(), 3u);
    EXPECT_EQ(messages.Messages()[0], "T = 500.00 °C hors du domaine du modèle NH3-H2O (-43.15 °C à 226.85 °C).");
    EXPECT_EQ(messages.Messages()[1], "w = 1.5 : une fraction massique est comprise entre 0 et 1.");
    EXPECT_EQ(messages.Messages()[2].rfind("Cristallisation : une solution à 90.0 % LiBr", 0), 0u);
}

// A solution within the model but colder than its crystallisation line is
// computed, with a warning; 1 K warmer, no warning.
TEST(Calculette, SupercooledLithiumBromideSolutionIsWarned) {
    TH2OLiBr libr;
    TCalculette c;
    c.SetFluid(&libr);
    const double tc = libr.TCristallisation(60) - kZeroCelsius;  // about 17.2 degC
    for (auto [dt, warned] : {std::pair{-1.0, true}, {1.0, false}}) {
        SCOPED_TRACE(dt);
        ScopedMessageSink messages(ScopedMessageSink::Policy::Capture);
        c.SetText(F::EditTsol, FloatToStrF(tc + dt, 2));
        c.SetText(F::Editx, "0.4");
        c.ButtonhliqClick();
        EXPECT_EQ(c.Text(F::EditTsol), FloatToStrF(tc + dt, 2));  // computed either way
        ASSERT_EQ(messages.Messages().size(), warned ? 1u : 0u);
        if (warned) {
            EXPECT_EQ(messages.Messages()[0].rfind("Cristallisation : à 60.0 % LiBr", 0), 0u);
        }
    }
}

// Each operation reads one composition box (or none); the view greys the
// others. The water-lithium bromide vapour is pure water: its box is closed.
TEST(Calculette, EachOperationSaysWhichCompositionItReads) {
    TNH3H2O nh3;
    TCalculette c;
    c.SetFluid(&nh3);
    struct Case {
        void (TCalculette::*button)();
        bool w, x, y;
    };
    const Case cases[] = {
        {&TCalculette::ButtonPTClick, false, false, false}, {&TCalculette::ButtonpxClick, false, true, false},
        {&TCalculette::ButtonTxClick, false, true, false},  {&TCalculette::ButtonTyClick, false, false, true},
        {&TCalculette::ButtonpyClick, false, false, true},  {&TCalculette::ButtonhliqClick, false, true, false},
        {&TCalculette::ButtonVapClick, false, false, true}, {&TCalculette::ButtonPhwClick, true, false, false},
        {&TCalculette::ButtonPswClick, true, false, false},
    };
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    for (const auto& k : cases) {
        c.SetText(F::EditPsol, "10");
        c.SetText(F::EditTsol, "60");
        c.SetText(F::Editx, "0.4");
        c.SetText(F::Edity, "0.95");
        c.SetText(F::Editwsol, "0.5");
        c.SetText(F::Editqv, "0");
        (c.*k.button)();
        EXPECT_EQ(c.Read(F::Editwsol), k.w);
        EXPECT_EQ(c.Read(F::Editx), k.x);
        EXPECT_EQ(c.Read(F::Edity), k.y);
        EXPECT_TRUE(c.Enabled(F::Edity));
    }
    EXPECT_TRUE(c.Read(F::EditPsol));

    TH2OLiBr libr;
    TCalculette l;
    l.SetFluid(&libr);
    EXPECT_FALSE(l.Enabled(F::Edity));
    EXPECT_TRUE(l.Enabled(F::Editx));
    l.SetText(F::Edity, "0.3");  // whatever stays there, the vapour is water
    l.ButtonVapClick();
    EXPECT_FALSE(l.Read(F::Edity));
    EXPECT_EQ(l.Text(F::Edity), "1.0000");
    EXPECT_EQ(l.Text(F::Editwsol), "1.0000");
}

TEST(Calculette, TitlesAndBoxesFollowTheUnitsInUse) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    const struct {
        TUnitSystem units;
        bool libr;
        const char *t, *p, *h, *s, *rho, *T30;
    } cases[] = {
        {TUnitSystem::SI, true, "T (°C)", "p (kPa)", "h (kJ/kg)", "s (kJ/kg.K)", "rho (kg/m^3)", "30.00"},
        {TUnitSystem::SI, false, "T (°C)", "p (bar)", "h (kJ/kg)", "s (kJ/kg.K)", "rho (kg/m^3)", "30.00"},
        {TUnitSystem::IP, true, "T (°F)", "p (psia)", "h (Btu/lb)", "s (Btu/(lb·°F))", "rho (lb/ft^3)", "86.00"},
        {TUnitSystem::IP, false, "T (°F)", "p (psia)", "h (Btu/lb)", "s (Btu/(lb·°F))", "rho (lb/ft^3)", "86.00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.p) + (k.libr ? " LiBr" : " NH3"));
        test::LanguageUnits use(TTextLanguage::English, k.units);
        TH2OLiBr libr;
        TNH3H2O nh3;
        TCalculette c;
        c.SetFluid(k.libr ? static_cast<TMixture*>(&libr) : &nh3);
        EXPECT_EQ(c.TemperatureTitle(), k.t);
        EXPECT_EQ(c.PressureTitle(), k.p);
        EXPECT_EQ(c.EnthalpyTitle(), k.h);
        EXPECT_EQ(c.EntropyTitle(), k.s);
        EXPECT_EQ(c.DensityTitle(), k.rho);
        // Opens at 30 degC whatever the units.
        EXPECT_EQ(c.Text(F::EditTsol), k.T30);
    }
    EXPECT_TRUE(quiet.Empty());
}

// A state typed in IP is the state of its SI text: the same boxes once written back in SI.
TEST(Calculette, AStateTypedInIPIsTheStateOfItsSIText) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    const struct {
        const char* what;
        bool libr;
        void (TCalculette::*button)();
        std::vector<std::pair<F, const char*>> si, ip;
    } cases[] = {
        {"LiBr Sat(T,x)", true, &TCalculette::ButtonTxClick, {{F::EditTsol, "40"}, {F::Editx, "0.4"}},
         {{F::EditTsol, "104"}, {F::Editx, "0.4"}}},
        {"NH3 Sat(p,x), 2 bar = 29.0075 psia", false, &TCalculette::ButtonpxClick,
         {{F::EditPsol, "2"}, {F::Editx, "0.4"}}, {{F::EditPsol, "29.007547546041845"}, {F::Editx, "0.4"}}},
        {"NH3 Etat(p,h,w), 200 kJ/kg = 85.985 Btu/lb", false, &TCalculette::ButtonPhwClick,
         {{F::EditPsol, "10"}, {F::Edithsol, "200"}, {F::Editwsol, "0.5"}},
         {{F::EditPsol, "145.03773773020922"}, {F::Edithsol, "85.98452278589854"}, {F::Editwsol, "0.5"}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TH2OLiBr libr;
        TNH3H2O nh3;
        TMixture* model = k.libr ? static_cast<TMixture*>(&libr) : &nh3;
        TCalculette si;
        si.SetFluid(model);
        for (const auto& [f, text] : k.si) si.SetText(f, text);
        (si.*k.button)();

        test::LanguageUnits use(TTextLanguage::English, TUnitSystem::IP);
        TCalculette ip;
        ip.SetFluid(model);
        for (const auto& [f, text] : k.ip) ip.SetText(f, text);
        (ip.*k.button)();
        // The IP boxes are the SI values converted.
        EXPECT_NEAR(Num(ip, F::EditTsol), Num(si, F::EditTsol) * 1.8 + 32, 0.01);
        EXPECT_NEAR(Num(ip, F::Edithl), Num(si, F::Edithl) / 2.326, 0.01);
        ip.ConvertTypedTexts(TUnitSystem::IP, TUnitSystem::SI);
        for (std::size_t i = 0; i < TCalculette::kFieldCount; ++i) {
            const F f = static_cast<F>(i);
            EXPECT_EQ(ip.Text(f), si.Text(f)) << TCalculette::FieldName(f);
        }
    }
    EXPECT_TRUE(quiet.Empty());
}

TEST(Calculette, TypedTextsAreConvertedAndMessagesSayTheUnitsInUse) {
    test::LanguageUnits use(TTextLanguage::English, TUnitSystem::IP);
    ScopedMessageSink captured(ScopedMessageSink::Policy::Capture);
    TNH3H2O model;
    TCalculette c;
    c.SetFluid(&model);
    c.SetText(F::EditTsol, "212");
    c.SetText(F::Edithsol, "abc");  // no number: stays as typed
    c.ConvertTypedTexts(TUnitSystem::IP, TUnitSystem::SI);
    EXPECT_EQ(c.Text(F::EditTsol), "100.00");
    EXPECT_EQ(c.Text(F::Edithsol), "abc");
    c.ConvertTypedTexts(TUnitSystem::SI, TUnitSystem::IP);
    EXPECT_EQ(c.Text(F::EditTsol), "212.00");

    // 500 K is 440.33 degF: 441 is beyond the model.
    c.SetText(F::EditTsol, "441");
    c.ButtonTxClick();
    c.SetText(F::EditTsol, "86");
    c.SetText(F::EditPsol, "800");
    c.ButtonPTClick();
    ASSERT_EQ(captured.Messages().size(), 2u);
    EXPECT_EQ(captured.Messages()[0],
              "T = 441.00 °F hors du domaine du modèle NH3-H2O (-45.67 °F à 440.33 °F).");
    EXPECT_EQ(MessageText(captured.Messages()[0]),
              "T = 441.00 °F outside the range of the NH3-H2O model (-45.67 °F to 440.33 °F).");
    EXPECT_EQ(MessageText(captured.Messages()[1]), "p = 800 psia outside the range of the model (0 to 725 psia, 0 excluded).");
}

}  // namespace
}  // namespace kelvara
