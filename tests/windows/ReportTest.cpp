// SPDX-License-Identifier: GPL-3.0-or-later
// The design report's document: what it holds for a computed and a failed
// cycle, and that flags read without colour.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/NumberText.h"
#include "mainwindow/FlowFixture.h"
#include "windows/FicheColonneModel.h"
#include "windows/LanguageUnits.h"
#include "windows/Report.h"

namespace kelvara {
namespace {

using test::StartedFlow;

bool Has(const std::string& html, const std::string& part) {
    return html.find(part) != std::string::npos;
}

TReportExtras Extras(std::string date, std::string diagram,
                     std::vector<std::vector<std::string>> plates = {}) {
    TReportExtras e;
    e.date = std::move(date);
    e.diagramImage = std::move(diagram);
    e.plates = std::move(plates);
    return e;
}

TEST(Report, ComputedDoubleEffect) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    const TReportExtras extras = Extras("2026-12-15 10:00", "diagramme.png");
    const std::string html = ReportHtml(s.flow, extras);
    EXPECT_TRUE(Has(html, "H20-LiBr, Double Effet parallèle"));
    // The second column is named after its stage.
    EXPECT_TRUE(Has(html, "<td>Température sortie désorbeur HP (°C)</td><td align=\"right\">168.0</td>"));
    EXPECT_TRUE(Has(html, "<td>Ecart à la cristallisation HP (°C)</td>"));
    EXPECT_TRUE(
        Has(html, "Condenseur HP</td><td align=\"right\">" + s.Text(C::LEditQCond_HP) + "</td><td>kW"));
    EXPECT_TRUE(Has(html, "<td align=\"right\">" + s.Text(C::LEditCOP) + "</td>"));
    EXPECT_TRUE(Has(html, "<img src=\"diagramme.png\""));
    EXPECT_TRUE(Has(html, "<th>9'</th>"));  // the last row of the points table
    EXPECT_FALSE(Has(html, "Colonne de rectification"));
    // The points table's header repeats on each page; no row or column of blanks.
    EXPECT_TRUE(Has(html, "<thead><tr><th>Point</th>"));
    EXPECT_FALSE(Has(html, "<th></th><td align=\"right\"></td>"));
    // Nothing is flagged: no column for flags.
    EXPECT_FALSE(Has(html, "<td></td></tr>"));
}

TEST(Report, SchematicAndDiagramOnThePageOfTheCycle) {
    StartedFlow s;
    TReportExtras extras = Extras("d", "diagramme.svg");
    extras.schematicImage = "schema.svg";
    extras.diagramAspect = 0.8;
    extras.schematicAspect = 0.5;
    const std::string html = ReportHtml(s.flow, extras);
    const std::size_t cycle = html.find("<h3 style=\"page-break-before: always\">Cycle</h3>");
    ASSERT_NE(cycle, std::string::npos);
    // Side by side, each in its shape: the schematic, then the diagram in the
    // width it leaves.
    const std::string page = html.substr(cycle);
    const std::size_t schematic = page.find("<img src=\"schema.svg\" width=\"190\" height=\"380\">");
    const std::size_t diagram = page.find("<img src=\"diagramme.svg\" width=\"470\" height=\"588\">");
    ASSERT_NE(schematic, std::string::npos);
    ASSERT_NE(diagram, std::string::npos);
    EXPECT_LT(schematic, diagram);
    // Alone, the diagram is as wide as the text, or as tall as the page lets it.
    extras.schematicImage.clear();
    EXPECT_TRUE(Has(ReportHtml(s.flow, extras), "<img src=\"diagramme.svg\" width=\"680\" height=\"850\">"));
    extras.diagramAspect = 0.5;
    EXPECT_TRUE(Has(ReportHtml(s.flow, extras), "<img src=\"diagramme.svg\" width=\"450\" height=\"900\">"));
}

// A performance map that was computed comes last, on a page of its own, with
// what it shows in words; none, nothing.
TEST(Report, ThePerformanceMapOnAPageOfItsOwn) {
    StartedFlow s;
    TReportExtras extras = Extras("d", "diagramme.svg");
    EXPECT_FALSE(Has(ReportHtml(s.flow, extras), "Carte de performance"));
    extras.mapImage = "carte.svg";
    extras.mapAspect = 1.5;
    extras.mapCaption = "COP (-) selon A et B ; 5 × 5 cellules";
    const std::string html = ReportHtml(s.flow, extras);
    const std::size_t heading = html.find("<h3 style=\"page-break-before: always\">Carte de performance</h3>");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_GT(heading, html.find(">Cycle</h3>"));
    EXPECT_TRUE(Has(html, "<p>COP (-) selon A et B ; 5 × 5 cellules</p>"));
    EXPECT_TRUE(Has(html, "<img src=\"carte.svg\" width=\"680\""));
}

TEST(Report, TablesLoseTheirBlankRowsAndColumns) {
    using Rows = std::vector<std::vector<std::string>>;
    const std::pair<Rows, Rows> cases[] = {
        // A trailing row of blanks goes; a row with a name but no values stays.
        {{{"Point", "T"}, {"1", "2.0"}, {"", ""}, {"2", ""}}, {{"Point", "T"}, {"1", "2.0"}, {"2", ""}}},
        // A column blank under its header goes, padded blanks too.
        {{{"", "T", "y"}, {"a", "1", "  "}, {"b", "2", ""}}, {{"", "T"}, {"a", "1"}, {"b", "2"}}},
        // The header alone, and the naming column, stay.
        {{{"", "T"}}, {{"", "T"}}},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(WithoutEmptyLines(in), out);
}

TEST(Report, TableStartsOnANewPageWhenItWouldBeSplitBadly) {
    struct Case {
        double headingTop, firstRowsBottom, tableBottom;
        bool newPage;
    };
    const double page = 1000;
    const Case cases[] = {
        {100, 200, 600, false},     // fits where it is
        {700, 780, 1200, true},     // fits on a page, would run over its end
        {0, 100, 1800, false},      // already at a page's top
        {1000, 1100, 1500, false},  // at the second page's top
        {300, 400, 2500, false},    // longer than a page: split, its first rows with the heading
        {950, 1040, 2500, true},    // ... unless they would part from it
        {700, 780, 1000, false},    // ending exactly at the page's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartsOnNewPage(c.headingTop, c.firstRowsBottom, c.tableBottom, page), c.newPage)
            << c.headingTop << " " << c.tableBottom;
}

TEST(Report, FailedCycleAndFlagsInWords) {
    StartedFlow s;
    s.Enter(C::LeditTAbs, "60");  // the solutions cross: not computed
    ASSERT_FALSE(s.Valide());
    const std::string html = ReportHtml(s.flow, Extras("d", ""));
    EXPECT_TRUE(Has(html, "Cycle non calculé"));
    EXPECT_TRUE(Has(
        html, "xr &lt; xp !</td><td><span style=\"background-color:#ff0000;color:#ffffff\">&#10006; erreur"));
    EXPECT_FALSE(Has(html, "Résultats"));
    EXPECT_FALSE(Has(html, "<img"));
}

TEST(Report, SecondLawSectionOfAComputedCycleOnly) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    TReportExtras extras = Extras("d", "");
    extras.secondLawImage = "second-principe.svg";
    extras.secondLawAspect = 2;
    const std::string html = ReportHtml(s.flow, extras);
    const std::size_t section = html.find("<h3 style=\"page-break-before: always\">Second principe</h3>");
    ASSERT_NE(section, std::string::npos);
    const std::string part = html.substr(section);
    EXPECT_TRUE(Has(part, "températures de frontière internes"));
    EXPECT_TRUE(Has(part, "<thead><tr><th>Composant</th><th>Q (kW)</th>"));
    EXPECT_TRUE(Has(part, "<th>Condenseur HP / Désorbeur BP</th>"));
    EXPECT_TRUE(Has(part, "<td>Rendement exergétique ηII</td>"));
    EXPECT_TRUE(Has(part, "<img src=\"second-principe.svg\" width=\"680\" height=\"340\">"));
    // Outside temperatures on the wrong side: the warning is printed.
    TExergyBoundaries b;
    b.source = 300;
    s.flow.SetExergyBoundaries(b);
    EXPECT_TRUE(Has(ReportHtml(s.flow, extras), "<p style=\"color:#ff0000\">&#9650; Température extérieure"));

    s.Enter(C::LeditTAbs, "60");
    ASSERT_FALSE(s.Valide());
    EXPECT_FALSE(Has(ReportHtml(s.flow, extras), "Second principe"));
}

TEST(Report, AmmoniaWaterOptionsAndPlates) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    s.flow.CheckGroup1ItemClick(0, true);
    const std::string html = ReportHtml(s.flow, Extras("d", "", {{"", "T (°C)"}, {"Rectifieur", "55.1"}}));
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
    window.Afficher(*s.flow.Colonne(), s.flow.DebitRef(), s.flow.T0());
    const auto& grid = window.Grid();
    ASSERT_EQ(rows.size(), grid.size());
    // The plate table; the window adds each plate's destruction after it.
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r], std::vector<std::string>(grid[r].begin(),
                                                    grid[r].begin() + TFicheColonneModel::kPlateColumns))
            << "row " << r;
    EXPECT_EQ(rows[1][0], "Rectifieur");
    EXPECT_EQ(rows.back()[0], "Bouilleur");
}

// A folder of its own, removed afterwards.
struct Folder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("kelvara-report-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Folder() { std::filesystem::remove_all(dir); }
};

// The project named is the file the window shows now: the one opened or
// saved, and none once another cycle was chosen from the menu.
TEST(Report, TheProjectIsTheWindowsCurrentFile) {
    Folder folder;
    const std::filesystem::path file = folder.dir / "a<b>.kvx";
    StartedFlow s;
    const auto project = [&s] {
        const std::string html = ReportHtml(s.flow, Extras("d", ""));
        const std::size_t at = html.find("Projet : ");
        return at == std::string::npos ? std::string() : html.substr(at + 9, html.find("<br>", at) - at - 9);
    };
    const std::string named = (folder.dir / "a&lt;b&gt;.kvx").string();  // texts are escaped
    EXPECT_EQ(project(), "");
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(file));
    EXPECT_EQ(project(), named);
    s.flow.SelectCycle(1);
    EXPECT_EQ(project(), "");
    ASSERT_TRUE(s.flow.MenuOpenClick(file));
    EXPECT_EQ(project(), named);
    s.flow.SelectCycle(0);
    EXPECT_EQ(project(), "");
}

// The report's points table shows the composition as chosen: % LiBr for the
// water-lithium bromide points, the ammonia fraction for the ammonia-water ones.
TEST(Report, CompositionInLiBrPercent) {
    StartedFlow s;
    ASSERT_TRUE(s.Valide());
    const TEtat& rich = s.flow.CurrentCycle()->Points[1];
    const std::string water = ReportHtml(s.flow, Extras("d", ""));
    EXPECT_TRUE(Has(water, "<th>w (-)</th>"));
    EXPECT_TRUE(Has(water, "<td align=\"right\">" + FloatToStrF((100 - rich.x) / 100, 4) + "</td>"));
    {
        test::ShownComposition shown(TComposition::LiBrPercent);
        s.flow.RefreshTexts();
        const std::string libr = ReportHtml(s.flow, Extras("d", ""));
        EXPECT_TRUE(Has(libr, "<th>w (% LiBr)</th>"));
        EXPECT_FALSE(Has(libr, "<th>w (-)</th>"));
        EXPECT_TRUE(Has(libr, "<td align=\"right\">" + FloatToStrF(rich.x, 2) + "</td>"));
        s.flow.SelectCycle(4);
        ASSERT_TRUE(s.Valide());
        EXPECT_TRUE(Has(ReportHtml(s.flow, Extras("d", "")), "<th>w (-)</th>"));
    }
}

TEST(Report, EnglishAndIP) {
    Folder folder;
    StartedFlow s;
    s.flow.SelectCycle(1);
    ASSERT_TRUE(s.Valide());
    ASSERT_TRUE(s.flow.MenuEnregistrerClick(folder.dir / "a.kvx"));
    test::LanguageUnits use(TTextLanguage::English, TUnitSystem::IP);
    const std::string html = ReportHtml(s.flow, Extras("2026-12-15", ""));
    const std::string dated =
        "<p>Date: 2026-12-15<br>Project: " + (folder.dir / "a.kvx").string() + "<br>Cycle computed.</p>";
    for (const char* part :
         {dated.c_str(), "<h3>Inputs</h3>", "<h3>Checks</h3>", "<h3>Results</h3>", "<h3>State points</h3>",
          "<thead><tr><th>Point</th>", ">Second law</h3>",
          // The limits: 2 K and 5 K are 3.6 °F and 9 °F.
          "&#9650; warning: limit exceeded, value physically possible; &#10006; error; &#9670; HP/LP balance "
          "out "
          "of tolerance. Limits: crystallisation margin 3.6 °F, circulation ratio",
          ", pinch 9 °F, balance tolerance", "</td><td>Btu/h</td>", "</td><td>lb/min</td>"})
        EXPECT_TRUE(Has(html, part)) << part;
    for (const char* french : {"Données", "Résultats", "Contrôles", "Points caractéristiques", "</td><td>kW</td>"})
        EXPECT_FALSE(Has(html, french)) << french;
}

}  // namespace
}  // namespace kelvara
