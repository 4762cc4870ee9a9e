// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the menu selections and the recompute on Enter.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "mainwindow/FlowFixture.h"

namespace kelvara {
namespace {

using test::StartedFlow;

// The single-effect cycle computed directly, as the window should compute it.
struct Computed {
    // Owns the directly computed cycle, so the result returned by SingleEffect stays alive for the
    // whole test.
    std::unique_ptr<TSingleEffect> cycle;
    // Lets a test read the cycle's fields as expected->COP or expected->Valide.
    const TSingleEffect* operator->() const { return cycle.get(); }
};
// Takes temperatures in degC and adds kZeroCelsius before each setter, as the window's fields show
// degC. It calls InitCycle, then Verifier, then Calculer, in that order; Calculer runs only when
// Verifier leaves Valide true, so infeasible inputs give an uncomputed cycle with Valide false.
Computed SingleEffect(double tevap, double tcond, double tabs, double tdes, double eff, double rdt) {
    auto p = std::make_unique<TSingleEffect>(TWorkingPair::H2OLiBr);
    TSingleEffect& c = *p;
    c.SetTEvap(tevap + kZeroCelsius);
    c.SetTCond(tcond + kZeroCelsius);
    c.SetTAbs(tabs + kZeroCelsius);
    c.SetTDes(tdes + kZeroCelsius);
    c.SetEff(eff);
    c.SetRdtPompe(rdt);
    c.InitCycle();
    c.Verifier();
    // Results such as COP stay uncomputed on an invalid cycle, so a caller checks Valide first, as
    // ASSERT_TRUE(expected->Valide) does below.
    if (c.Valide) c.Calculer();
    return {std::move(p)};
}

// At start there are no messages, the default single effect is selected and computed, its fields
// are filled, the diagram is set up once, and the points table is hidden until ButtonTabClick.
TEST(MainFlowStart, ShowsTheSingleEffectComputedFromItsDefaults) {
    StartedFlow s;
    const TMainFlow& f = s.flow;
    EXPECT_TRUE(s.messages.texts.empty());
    EXPECT_EQ(f.Caption(), "H20-LiBr, Simple Effet");
    EXPECT_EQ(f.Fluide(), TWorkingPair::H2OLiBr);
    EXPECT_EQ(f.CycleKind(), TCycleKind::LiBrSingleEffect);
    EXPECT_EQ(f.Picture(), 0);
    EXPECT_FALSE(f.Opening());

    // The first column from the defaults; the hidden HP column from a record
    // whose HP places the single effect leaves at zero (but for the exchanger).
    const std::pair<C, const char*> fields[] = {
        {C::LeditTEvap, "2.0"},     {C::LeditTCond, "34.0"},   {C::LeditTAbs, "34.0"},
        {C::LeditTDes, "89.1"},     {C::LeditEff, "0.8"},      {C::LeditRdtPompe, "0.60"},
        {C::LeditTCond_HP, "0.0"},  {C::LeditTDes_HP, "0.0"},  {C::LeditEff_HP, "0.8"},
        {C::LeditRdtPompe_HP, "0.00"}};
    // SCOPED_TRACE names the control, so a failing text says which field it was.
    for (const auto& [c, text] : fields) {
        SCOPED_TRACE(std::string(ControlName(c)));
        EXPECT_EQ(s.Text(c), text);
    }

    // Same inputs as the texts above: "0.60" is read as 0.6.
    const Computed expected = SingleEffect(2.0, 34.0, 34.0, 89.1, 0.8, 0.6);
    ASSERT_TRUE(expected->Valide);
    ASSERT_TRUE(s.Valide());
    // Exact equality, not EXPECT_NEAR: the window must compute the cycle from the same doubles in
    // the same order, or the COP may differ in its last bits.
    EXPECT_EQ(f.CurrentCycle()->COP, expected->COP);
    EXPECT_EQ(s.Text(C::LEditCOP), FloatToStrF(expected->COP, 3));
    EXPECT_EQ(s.Text(C::LEditQEvap), "100.0");
    // DebitRef scales the unit cycle to the shown duty: DebitRef times QEvap gives the 100.0 kW in
    // LEditQEvap.
    EXPECT_NEAR(f.DebitRef() * expected->QEvap, 100.0, 1e-9);
    // Duties are shown with one decimal and flows with three, each scaled by DebitRef.
    EXPECT_EQ(s.Text(C::LEditQdes), FloatToStrF(expected->QDes * f.DebitRef(), 1));
    EXPECT_EQ(s.Text(C::LEditFlowRiche), FloatToStrF(expected->FlowRiche * f.DebitRef(), 3));
    EXPECT_TRUE(f.Control(C::ButtonTab).enabled);
    EXPECT_TRUE(f.Control(C::PanelCycleRes).enabled);

    // The pair's set-up: diagram, labels, one background and one cycle drawn.
    EXPECT_EQ(s.oldham, 1);
    // tracer counts the cycle drawings: one for the start.
    EXPECT_EQ(s.tracer, 1);
    const TDiagramSettings& d = f.Diagram();
    // The diagram settings of the water-lithium bromide pair, checked field by field.
    EXPECT_EQ(d.TMinDiag, -10);
    EXPECT_EQ(d.TMaxDiag, 135);
    EXPECT_EQ(d.XRefDiag, 0.0001);
    EXPECT_EQ(d.PUnitName, "kPa");
    EXPECT_EQ(d.PUnitDiv, 1);
    EXPECT_EQ(d.Left, -10);
    EXPECT_EQ(d.Bottom, -10);
    EXPECT_EQ(d.Right, 220);
    EXPECT_EQ(d.Top, 145);
    EXPECT_EQ(d.VapRefSerie, "Cristallisation");
    EXPECT_EQ(d.liqRefSerie, "Eau ");
    ASSERT_NE(f.FluidModel(), nullptr);
    EXPECT_EQ(f.Control(C::LEditDT1).caption, "Ecart à la cristallisation(°C)");
    EXPECT_EQ(f.Control(C::LEditFlowRef_BP).caption, "Réfrigérant (par étage)");
    EXPECT_EQ(s.Text(C::ButtonEq), "Equilibrer");
    // Both BtnCol and ButtonCalc are hidden for this pair, and ButtonCalc is disabled as well.
    EXPECT_FALSE(f.Control(C::BtnCol).visible);
    EXPECT_FALSE(f.Control(C::ButtonCalc).visible);
    EXPECT_FALSE(f.Control(C::ButtonCalc).enabled);

    // The options of the ammonia-water panel are out of reach here.
    s.flow.CheckGroup1ItemClick(0, true);
    // Clicking the item with true still leaves it unchecked, and no cycle is redrawn (tracer stays
    // 1).
    EXPECT_FALSE(f.CheckGroup1()[0].checked);
    EXPECT_EQ(s.tracer, 1);

    // A reference, so it shows the effect of the ButtonTabClick that follows.
    const TPointsTable& t = f.PointsTable();
    EXPECT_FALSE(t.Visible);
    s.flow.ButtonTabClick();
    EXPECT_TRUE(t.Visible);
    EXPECT_EQ(t.Caption, "H20-LiBr, Simple Effet");
    // A header row plus rows for points 1 to 10.
    ASSERT_EQ(t.RowCount(), 11);
    EXPECT_EQ(t.Cell(0, 1), "1");
    EXPECT_EQ(t.Cell(0, 10), "10");
    // Row r shows Points[r]: row 4's column 1 is point 4's temperature in degC, with one decimal.
    EXPECT_EQ(t.Cell(1, 4), FloatToStrF(expected->Points[4].T - kZeroCelsius, 1));
}

// Selecting each water-lithium bromide cycle sets its caption, picture, row count, field texts and
// visible controls, and leaves it valid.
TEST(MainFlowSelection, EachLiBrCycleGetsItsDefaultsCaptionPictureRowsAndControls) {
    struct Case {
        int index;
        const char* caption;
        int picture;
        int rows;
        // TEvap TCond TAbs TDes Eff RdtPompe TCond_HP TDes_HP(before balancing) Eff_HP RdtPompe_HP
        std::array<const char*, 10> texts;
    };
    // Rows 11, 20, 18, 18: a header plus the points each arrangement shows. A nullptr text is
    // skipped, as that field is rewritten when the series cycle is balanced.
    const Case cases[] = {
        // The single effect leaves the HP values of the record as they were:
        // here those of the parallel cycle selected before it.
        {0,
         "H20-LiBr, Simple Effet",
         0,
         11,
         {"2.0", "34.0", "34.0", "89.1", "0.8", "0.60", "94.1", "168.0", "0.8", "0.60"}},
        {1,
         "H20-LiBr, Double Effet parallèle",
         1,
         20,
         {"2.0", "34.0", "34.0", "89.1", "0.8", "0.60", "94.1", "168.0", "0.8", "0.60"}},
        // The series arrangements have no row for the two points they lack.
        {2,
         "H20-LiBr, Double Effet Serie HP-->MP",
         2,
         18,
         {"2.0", "34.0", "34.0", "89.1", "0.8", "0.60", "94.1", nullptr, "0.8", "0.60"}},
        {3,
         "H20-LiBr, Double Effet Serie MP-->HP",
         3,
         18,
         {"2.0", "34.0", "34.0", nullptr, "0.8", "0.60", "82.9", "146.8", "0.8", "0.80"}},
    };
    // Which controls each of cycles 0..3 shows.
    const std::pair<C, std::array<bool, 4>> shown[] = {
        {C::PanelCycleH2O, {true, true, true, true}},     {C::PanelCycleNH3, {false, false, false, false}},
        {C::Label4, {false, true, true, true}},           {C::LeditTDes_HP, {false, true, true, true}},
        {C::LEditRC_HP, {false, true, true, true}},       {C::LEditBilan, {false, true, true, true}},
        {C::LEditQCond_HP, {false, true, true, true}},    {C::LEditQDes_HP, {false, true, true, true}},
        {C::LEditFlowRef_BP, {false, true, true, true}},  {C::LeditRdtPompe_HP, {false, true, false, true}},
        {C::LEditWp_HP, {false, true, false, true}},      {C::LEditFlowRiche_HP, {false, true, false, true}},
        {C::LEditFlowPauvre_HP, {false, true, true, false}}, {C::LEditDT2, {false, true, false, false}},
        {C::ButtonEq, {false, false, true, true}},        {C::BtnGAX, {false, false, false, false}},
        {C::LEditReflux, {false, false, false, false}},   {C::BtnCol, {false, false, false, false}},
    };
    // One flow for every case, so each selection is checked over the fields left by the one
    // before.
    StartedFlow s;
    // From the last cycle back to the first, so that every field is rewritten
    // over another cycle's values.
    for (int k = 3; k >= 0; --k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.caption);
        s.flow.SelectCycle(c.index);
        EXPECT_TRUE(s.messages.texts.empty());
        EXPECT_EQ(CycleIndex(s.flow.CycleKind()), c.index);
        EXPECT_EQ(s.flow.Caption(), c.caption);
        EXPECT_EQ(s.flow.Picture(), c.picture);
        EXPECT_EQ(s.flow.PointsTable().RowCount(), c.rows);
        // InputFields is read in the order of the texts array: TEvap first, RdtPompe_HP last.
        const auto fields = InputFields(TWorkingPair::H2OLiBr);
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (c.texts[i]) {
                EXPECT_EQ(s.Text(fields[i].control), c.texts[i]) << fields[i].key;
            }
        // Each control's flags are indexed by cycle index, so index 2 reads the third flag.
        for (const auto& [control, cycles] : shown)
            EXPECT_EQ(s.flow.Control(control).visible, cycles[static_cast<std::size_t>(c.index)])
                << ControlName(control);
        EXPECT_TRUE(s.Valide());
    }
    // The pair never changed: its background was drawn once.
    EXPECT_EQ(s.oldham, 1);
    // Read after the last case, the single effect, the field has an empty caption.
    EXPECT_EQ(s.flow.Control(C::LEditQHX_HP).caption, "");
}

// Selecting a series cycle balances it: index 2 moves the HP desorber temperature and index 3 the
// desorber temperature, and the moved value is written back with two decimals.
TEST(MainFlowSelection, SeriesCyclesAreShownBalancedWithTheMovedTemperatureWrittenBack) {
    for (int index : {2, 3}) {
        SCOPED_TRACE(index);
        StartedFlow s;
        s.flow.SelectCycle(index);
        const auto& c = static_cast<const Tdoubleeffect&>(*s.flow.CurrentCycle());
        ASSERT_TRUE(c.Valide);
        EXPECT_NEAR(c.Bilan, 0, 1e-6);
        if (index == 2) {
            EXPECT_EQ(s.Text(C::LeditTDes_HP), FloatToStrF(c.GetTDes_HP() - kZeroCelsius, 2));
            EXPECT_NE(s.Text(C::LeditTDes_HP), "149.2");  // the default is not balanced
        } else {
            EXPECT_EQ(s.Text(C::LeditTDes), FloatToStrF(c.TDes - kZeroCelsius, 2));
            EXPECT_EQ(s.Text(C::LeditRdtPompe_HP), "0.80");
        }
        EXPECT_EQ(s.Text(C::LEditBilan), FloatToStrF(c.Bilan * 100, 1));
        EXPECT_TRUE(s.flow.EffectiveEnabled(C::ButtonEq));
        // Each busy-on is matched by a busy-off, so balancing leaves no busy state behind.
        EXPECT_EQ(s.busyOn, s.busyOff);
        EXPECT_TRUE(s.messages.texts.empty());
        // Enter on the temperature as written keeps the cycle balanced (one
        // decimal moved Bilan by up to 0.8 %, near the 1 % tolerance).
        const C moved = index == 2 ? C::LeditTDes_HP : C::LeditTDes;
        // Re-entering the text, already rounded to two decimals, recomputes without balancing
        // again; Bilan stays under 0.2 %.
        s.Enter(moved, s.Text(moved));
        EXPECT_TRUE(c.Valide);
        EXPECT_LT(std::abs(c.Bilan), 0.002);
    }
}

// A fresh selection from the menu rewrites the defaults, dropping both the confirmed value and the
// one only typed.
TEST(MainFlowSelection, SelectingACycleAgainDiscardsWhatWasTyped) {
    StartedFlow s;
    const double cop = s.flow.CurrentCycle()->COP;
    const std::string qdes = s.Text(C::LEditQdes);
    s.Enter(C::LeditTDes, "85");
    // Typed only, with no Enter, so nothing is recomputed.
    s.flow.SetFieldText(C::LeditTEvap, "5");  // typed, not confirmed
    // The Enter on TDes did change the cycle, so the restored COP below means something.
    ASSERT_NE(s.flow.CurrentCycle()->COP, cop);
    // The COP and the desorber duty text come back exactly as they were at start.
    s.flow.MenuItemLiBrSEClick();
    EXPECT_EQ(s.Text(C::LeditTDes), "89.1");
    EXPECT_EQ(s.Text(C::LeditTEvap), "2.0");
    EXPECT_EQ(s.flow.CurrentCycle()->COP, cop);
    EXPECT_EQ(s.Text(C::LEditQdes), qdes);
}

// The field a double effect leaves without a caption gets the ammonia-water
// one back whichever cycle came before.
TEST(MainFlowSelection, AmmoniaWaterCaptionsAfterADoubleEffect) {
    // For each double effect before and after cycle 4, the caption is swapped in both directions.
    for (int before : {1, 2, 3}) {
        SCOPED_TRACE(before);
        StartedFlow s;
        s.flow.SelectCycle(before);
        EXPECT_EQ(s.flow.Control(C::LEditQHX_HP).caption, "");
        s.flow.SelectCycle(4);
        EXPECT_EQ(s.flow.Control(C::LEditQHX_HP).caption, "L/V");
        s.flow.SelectCycle(before);
        EXPECT_EQ(s.flow.Control(C::LEditQHX_HP).caption, "");
    }
}

// A key other than '\r' leaves both the drawing count and the results as they were.
TEST(MainFlowEnter, OnlyEnterRecomputesAndTheResultIsTheCycleOfTheFields) {
    StartedFlow s;
    const std::string cop = s.Text(C::LEditCOP);
    s.flow.SetFieldText(C::LeditTDes, "85");
    s.flow.LeditKeyPress(C::LeditTDes, 'a');
    EXPECT_EQ(s.tracer, 1);
    EXPECT_EQ(s.Text(C::LEditCOP), cop);

    // Enter recomputes from the field texts, so the 85 typed before is used.
    s.flow.LeditKeyPress(C::LeditTDes, '\r');
    EXPECT_EQ(s.tracer, 2);
    // The same defaults but with TDes at 85, as now typed in the field.
    const Computed expected = SingleEffect(2.0, 34.0, 34.0, 85, 0.8, 0.6);
    EXPECT_EQ(s.flow.CurrentCycle()->COP, expected->COP);
    EXPECT_EQ(s.Text(C::LEditCOP), FloatToStrF(expected->COP, 3));
    EXPECT_EQ(s.Text(C::LEditQEvap), "100.0");
    EXPECT_EQ(s.Text(C::LEditQAbs), FloatToStrF(expected->QAbs * s.flow.DebitRef(), 1));
    // Row 4's temperature follows the 85 typed.
    EXPECT_EQ(s.flow.PointsTable().Cell(1, 4), "85.0");
    // oldham counts background drawings; a recompute does not add one.
    EXPECT_EQ(s.oldham, 1);  // only the cycle is redrawn
    EXPECT_TRUE(s.messages.texts.empty());
}

// On the series cycle, Enter puts 152 degC into TDes_HP and the text is kept as typed; only
// ButtonEqClick balances.
TEST(MainFlowEnter, DoubleEffectReadsTheHPColumnAndEnterDoesNotRebalance) {
    StartedFlow s;
    s.flow.SelectCycle(2);
    s.Enter(C::LeditTDes_HP, "152");
    const auto& c = static_cast<const Tdoubleeffect&>(*s.flow.CurrentCycle());
    EXPECT_DOUBLE_EQ(c.TDes_HP, 152 + kZeroCelsius);
    ASSERT_TRUE(c.Valide);
    // Still valid, but off balance: Enter alone leaves Bilan away from zero.
    EXPECT_GT(std::abs(c.Bilan), 1e-3);
    EXPECT_EQ(s.Text(C::LeditTDes_HP), "152");

    const int tracer = s.tracer;
    // Balancing moves TDes_HP, writes it back with two decimals, shows Bilan as 0.0 and draws the
    // cycle once.
    s.flow.ButtonEqClick();
    EXPECT_NEAR(c.Bilan, 0, 1e-6);
    EXPECT_EQ(s.Text(C::LeditTDes_HP), FloatToStrF(c.GetTDes_HP() - kZeroCelsius, 2));
    EXPECT_EQ(s.Text(C::LEditBilan), "0.0");
    // Exactly one redraw for the balance.
    EXPECT_EQ(s.tracer, tracer + 1);
    EXPECT_EQ(s.busyOn, s.busyOff);
}

}  // namespace
}  // namespace kelvara
