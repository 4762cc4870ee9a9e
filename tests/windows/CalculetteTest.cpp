// The property calculator: unit conversions of either pair, the saturation and
// state buttons, and what each button leaves in the boxes it does not compute.

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "common/Units.h"
#include "messages/Messages.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"
#include "windows/Calculette.h"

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

    c.SetText(F::Edithsol, "2500");  // far above the dew point
    c.ButtonPhwClick();
    EXPECT_EQ(c.Text(F::Editqv), "1.0000");
    EXPECT_EQ(c.Text(F::Edithl), "0.00");
    EXPECT_EQ(c.Text(F::Editsl), "0.0000");
    EXPECT_EQ(c.Text(F::Editrhol), "0.00");

    // Through the entropy: the enthalpy follows from the phases.
    const std::string s = c.Text(F::Editssol);
    c.ButtonPswClick();
    EXPECT_EQ(c.Text(F::Editssol), s);
    EXPECT_NEAR(Num(c, F::Edithsol), 2500, 1.0);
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

}  // namespace
}  // namespace kelvara
