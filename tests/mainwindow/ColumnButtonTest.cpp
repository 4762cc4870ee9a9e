// SPDX-License-Identifier: GPL-3.0-or-later
// "Colonne de Rectification": which column the button hands to the column
// window, and the recompute once the window has closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/NumberText.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/FlowFixture.h"
#include "windows/FicheColonneModel.h"

namespace kelvara {
namespace {

using test::StartedFlow;

TNH3Cycle& NH3(StartedFlow& s) {
    return dynamic_cast<TNH3Cycle&>(*s.flow.CurrentCycle());
}

TEST(ColumnButton, OpensOnTheCycleColumnOnlyWhenAUserCould) {
    struct Case {
        int index;
        const char* tDes;  // typed before the option is ticked (nullptr: default)
        bool option;
        bool opens;
        const char* message;
        const char* why;
    };
    const Case cases[] = {
        {0, nullptr, false, false, nullptr, "water-lithium bromide: the button is hidden"},
        {4, nullptr, false, false, nullptr, "column option not ticked: the button is disabled"},
        {4, "35", true, false, kMessageColonneNonCalculee, "option ticked on a cycle that fails its check"},
        {4, nullptr, true, true, nullptr, "single effect with the column"},
        {5, nullptr, true, true, nullptr, "GAX at its defaults: not computed, its column is"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        StartedFlow s;
        s.flow.SelectCycle(t.index);
        if (t.tDes) s.flow.SetFieldText(C::LeditTDes1, t.tDes);
        if (t.option) s.flow.CheckGroup1ItemClick(0, true);
        s.messages.Discard();
        TColonne* colonne = s.flow.BtnColClick();
        if (t.opens) {
            EXPECT_EQ(colonne, NH3(s).Colonne.get());
        } else {
            EXPECT_EQ(colonne, nullptr);
        }
        EXPECT_EQ(s.messages.texts,
                  t.message ? std::vector<std::string>{t.message} : std::vector<std::string>{});
    }
}

TEST(ColumnButton, ClosingTheWindowRecomputesWithItsPlateCount) {
    for (int index : {4, 5}) {
        SCOPED_TRACE(index);
        StartedFlow s;
        s.flow.SelectCycle(index);
        s.flow.CheckGroup1ItemClick(0, true);
        const bool valide = s.Valide();
        ASSERT_EQ(valide, index == 4);  // the GAX cycle needs "Ajuster GAX" first
        const double reflux = NH3(s).Reflux;
        const int busy = s.busyOn;

        TColonne* colonne = s.flow.BtnColClick();
        ASSERT_NE(colonne, nullptr);
        TFicheColonneModel window;
        window.Afficher(*colonne, s.flow.DebitRef(), s.flow.T0());
        window.SetNpText("6");
        window.LabeledEditNpEditingDone();
        window.MoveAlphafactor(1);  // the bar's count is what closing hands back
        const std::int8_t np = window.Np();
        ASSERT_NE(np, 4);
        window.FormClose();
        s.flow.BtnColClosed();

        const TNH3Cycle& c = NH3(s);
        EXPECT_EQ(c.Colonne->Np, np);
        EXPECT_EQ(s.Valide(), valide);
        if (valide) {
            // The reflux searched again for that count, and the cycle computed with it.
            TColonne other;
            other.Initialiser(c.PCond, c.ColAlim.x, c.ColAlim.h, c.ColPied.x, c.ColPied.h, c.ColTete.x,
                              c.ColTete.h);
            other.AjusterReflux(np);
            EXPECT_EQ(c.Colonne->K, other.K);
            EXPECT_EQ(c.Points[3].x, c.Colonne->Plateaux[1].y);
            EXPECT_NE(c.Reflux, reflux);
            EXPECT_EQ(s.Text(C::LEditReflux), FloatToStrF(c.Reflux * s.flow.DebitRef(), 3));
            EXPECT_EQ(s.busyOn, busy + 1);
        } else {
            // A cycle that failed its check is not computed, as after Enter,
            // but checked again: what it holds is the cycle of the column's
            // plates, not of those before.
            EXPECT_EQ(s.busyOn, busy);
            EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
            EXPECT_EQ(c.Points[3].x, c.Colonne->Plateaux[1].y);
            EXPECT_NE(c.Reflux, reflux);
        }
        EXPECT_TRUE(s.messages.texts.empty());
    }
}

}  // namespace
}  // namespace kelvara
