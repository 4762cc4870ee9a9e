// The design report's document: what it holds for a computed and a failed
// cycle, and that flags read without colour.

#include <gtest/gtest.h>

#include "mainwindow/FlowFixture.h"
#include "windows/FicheColonneModel.h"
#include "windows/Report.h"

namespace kelvara {
namespace {

using test::StartedFlow;

bool Has(const std::string& html, const std::string& part) { return html.find(part) != std::string::npos; }

TEST(Report, ComputedDoubleEffect) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    TReportExtras extras{"2026-12-15 10:00", "/tmp/a<b>.kvx", "diagramme.png", {}};
    const std::string html = ReportHtml(s.flow, extras);
    EXPECT_TRUE(Has(html, "H20-LiBr, Double Effet parallèle"));
    EXPECT_TRUE(Has(html, "/tmp/a&lt;b&gt;.kvx"));  // texts are escaped
    // The second column is named after its stage.
    EXPECT_TRUE(Has(html, "<td>Température sortie désorbeur HP (°C)</td><td align=\"right\">168.0</td>"));
    EXPECT_TRUE(Has(html, "<td>Ecart à la cristallisation HP (°C)</td>"));
    EXPECT_TRUE(Has(html, "Condenseur HP</td><td align=\"right\">" + s.Text(C::LEditQCond_HP) + "</td><td>kW"));
    EXPECT_TRUE(Has(html, "<td align=\"right\">" + s.Text(C::LEditCOP) + "</td>"));
    EXPECT_TRUE(Has(html, "<img src=\"diagramme.png\""));
    EXPECT_TRUE(Has(html, "<th>9'</th>"));  // the last row of the points table
    EXPECT_FALSE(Has(html, "Colonne de rectification"));
}

TEST(Report, FailedCycleAndFlagsInWords) {
    StartedFlow s;
    s.Enter(C::LeditTAbs, "60");  // the solutions cross: not computed
    ASSERT_FALSE(s.Valide());
    const std::string html = ReportHtml(s.flow, {"d", "", "", {}});
    EXPECT_TRUE(Has(html, "Cycle non calculé"));
    EXPECT_TRUE(Has(html, "xr &lt; xp !</td><td><span style=\"background-color:#ff0000;color:#ffffff\">&#10006; erreur"));
    EXPECT_FALSE(Has(html, "Résultats"));
    EXPECT_FALSE(Has(html, "<img"));
}

TEST(Report, AmmoniaWaterOptionsAndPlates) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    s.flow.CheckGroup1ItemClick(0, true);
    const std::string html = ReportHtml(s.flow, {"d", "", "", {{"", "T (°C)"}, {"Rectifieur", "55.1"}}});
    EXPECT_TRUE(Has(html, "<td>Sortie évaporateur (°C)</td><td align=\"right\">-10.0</td>"));
    EXPECT_TRUE(Has(html, "<td>Glissement (K)</td>"));
    EXPECT_TRUE(Has(html, "<td>Colonne de rectification</td><td align=\"right\">oui</td>"));
    EXPECT_TRUE(Has(html, "<td>Récup Qrectification</td><td align=\"right\">non</td>"));
    EXPECT_TRUE(Has(html, "<th>Rectifieur</th><td align=\"right\">55.1</td>"));
}

TEST(Report, PlateRowsAreTheColumnWindowsTable) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    EXPECT_TRUE(ReportPlateRows(s.flow).empty());  // no column option
    s.flow.CheckGroup1ItemClick(0, true);
    ASSERT_TRUE(s.Valide());
    const std::vector<std::vector<std::string>> rows = ReportPlateRows(s.flow);

    TFicheColonneModel window;
    window.Afficher(*s.flow.Colonne());
    const auto& grid = window.Grid();
    ASSERT_EQ(rows.size(), grid.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r], std::vector<std::string>(grid[r].begin(), grid[r].end())) << "row " << r;
    EXPECT_EQ(rows[1][0], "Rectifieur");
    EXPECT_EQ(rows.back()[0], "Bouilleur");
}

}  // namespace
}  // namespace kelvara
