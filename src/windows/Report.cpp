// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Report.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <sstream>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "properties/NH3H2O.h"
#include "windows/FicheColonneModel.h"
#include "windows/FieldLabels.h"
#include "windows/SecondLaw.h"

namespace kelvara {

namespace {

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The flag of a field in words and a symbol, so that it reads in black and white.
std::string Flag(const TControlState& st) {
    switch (st.level) {
        case Level::Warning:
            return "<span style=\"background-color:#ffff00;color:#ff0000\">&#9650; " +
                   Escape(translate("Report", "avertissement")) + "</span>";
        case Level::Error:
            return "<span style=\"background-color:#ff0000;color:#ffffff\">&#10006; " +
                   Escape(translate("Report", "erreur")) + "</span>";
        case Level::Ok:
            break;
    }
    return st.redText ? "<span style=\"color:#ff0000\">&#9670; " + Escape(translate("Report", "bilan")) + "</span>"
                      : "";
}

// A table; with header, its first row is the header (repeated on each page
// the table runs onto) and its first column names the rows.
void Table(std::ostringstream& out, const std::vector<std::vector<std::string>>& rows, bool header) {
    out << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (header && r == 0) out << "<thead>";
        if (header && r == 1) out << "<tbody>";
        out << "<tr>";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const bool head = header && (r == 0 || c == 0);
            const char* open = head ? "<th>" : c == 0 ? "<td>" : "<td align=\"right\">";
            out << open << Escape(rows[r][c]) << (head ? "</th>" : "</td>");
        }
        out << "</tr>\n";
        if (header && r == 0) out << "</thead>\n";
    }
    if (header && rows.size() > 1) out << "</tbody>\n";
    out << "</table>\n";
}

// A picture of the window (a vector drawing the exporter supplies under its
// name), width in pixels of 1/96 inch.
void Picture(std::ostringstream& out, const std::string& name, double width, double aspect) {
    const int height = static_cast<int>(width / (aspect > 0 ? aspect : 1) + 0.5);
    out << "<p align=\"center\"><img src=\"" << Escape(name) << "\" width=\"" << static_cast<int>(width)
        << "\" height=\"" << height << "\"></p>\n";
}

// The printable width of an A4 page with margins of 15 mm, in pixels of 1/96
// inch, the height a picture may take under a heading, and the schematic's
// width beside the diagram with the gap between them.
constexpr double kTextWidth = 680, kPictureHeight = 900;
constexpr double kSchematicWidth = 190, kPictureGap = 20;

}  // namespace

std::string ReportHtml(const TMainFlow& flow, const TReportExtras& extras) {
    std::ostringstream out;
    const bool valide = flow.CurrentCycle() && flow.CurrentCycle()->Valide;
    out << "<html><head><meta charset=\"utf-8\"></head><body style=\"font-size:9pt\">\n";
    out << "<h2>Kelvara &#8212; " << Escape(flow.Caption()) << "</h2>\n";
    out << "<p>" << Escape(Arg(translate("Report", "Date : %1"), {extras.date}));
    // The project is the window's file as it stands: none once another cycle
    // was chosen since it was opened or saved.
    if (const std::string project = ProjectFileText(flow); !project.empty())
        out << "<br>" << Escape(Arg(translate("Report", "Projet : %1"), {project}));
    out << "<br>"
        << Escape(valide ? translate("Report", "Cycle calculé.")
                         : translate("Report", "Cycle non calculé : les entrées ne passent pas les contrôles."))
        << "</p>\n";

    // Inputs of the pair's panel that the cycle uses.
    out << "<h3>" << Escape(translate("Report", "Données")) << "</h3>\n";
    std::vector<std::vector<std::string>> inputs;
    for (const TInputField* f : UsedInputFields(flow))
        inputs.push_back({InputLabel(flow, f->control), flow.Text(f->control)});
    if (flow.Fluide() == TWorkingPair::NH3H2O)
        for (const TCheckItem& item : flow.CheckGroup1())
            inputs.push_back({item.caption, item.checked ? translate("Report", "oui") : translate("Report", "non")});
    Table(out, inputs, false);

    // Control panel: the value, and its flag in colour, symbol and words.
    // The flag column is there only when a field is flagged.
    auto flagged = [&](bool result) {
        for (C c : kPanelControls)
            if (InResultPanel(c) == result && c != C::ButtonEq && flow.Control(c).visible &&
                !Flag(flow.Control(c)).empty())
                return true;
        return false;
    };
    const bool controlFlags = flagged(false);
    out << "<h3>" << Escape(translate("Report", "Contrôles")) << "</h3>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
    for (C c : kPanelControls) {
        if (InResultPanel(c) || c == C::ButtonEq || !flow.Control(c).visible) continue;
        const TControlState& st = flow.Control(c);
        out << "<tr><td>" << Escape(FieldCaption(flow, c)) << "</td><td align=\"right\">" << Escape(st.text)
            << "</td>";
        if (controlFlags) out << "<td>" << Flag(st) << "</td>";
        out << "</tr>\n";
    }
    // The margins are written "°C" in SI, as the panels write them; IP writes a difference in °F.
    const TUnitSystem system = UnitSystemInUse();
    const auto difference = [system](double k) {
        if (system == TUnitSystem::SI) return FloatToStrShortest(k) + " °C";
        constexpr TQuantity kDT = TQuantity::TemperatureDifference;
        return FloatToStrShortest(std::round(ConvertShown(kDT, TUnitSystem::SI, system, k) * 1e6) / 1e6) + " " +
               std::string(UnitText(kDT, system));
    };
    // The pattern escaped first, then the symbols put in as they have always been written.
    out << "</table>\n<p style=\"font-size:8pt\">"
        << Arg(Escape(translate("Report", "%1 avertissement : limite dépassée, valeur physiquement possible ; "
                                          "%2 erreur ; %3 bilan HP/BP hors tolérance. Limites : écart à la "
                                          "cristallisation %4, recirculation %5, pincement %6, tolérance bilan %7 %.")),
               {"&#9650;", "&#10006;", "&#9670;", Escape(difference(flow.DTcristMin())),
                Escape(FloatToStrShortest(flow.RCMax())), Escape(difference(flow.PinchMin())),
                Escape(FloatToStrShortest(flow.ToleranceBilan() * 100))})
        << "</p>\n";

    // Result panel.
    if (valide) {
        const bool resultFlags = flagged(true);
        out << "<h3>" << Escape(translate("Report", "Résultats")) << "</h3>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
               "width=\"100%\">\n";
        for (C c : kPanelControls) {
            if (!InResultPanel(c) || !flow.Control(c).visible) continue;
            const TControlState& st = flow.Control(c);
            out << "<tr><td>" << Escape(TrimRight(FieldCaption(flow, c))) << "</td><td align=\"right\">"
                << Escape(st.text) << "</td><td>" << Escape(std::string(PanelUnit(c))) << "</td>";
            if (resultFlags) out << "<td>" << Flag(st) << "</td>";
            out << "</tr>\n";
        }
        out << "</table>\n";
    }

    out << "<h3>" << Escape(translate("Report", "Points caractéristiques")) << "</h3>\n";
    std::vector<std::vector<std::string>> rows;
    const TPointsTable& t = flow.PointsTable();
    for (int r = 0; r < t.RowCount(); ++r) rows.emplace_back(t.RowAt(r).begin(), t.RowAt(r).end());
    rows[0][0] = translate("Report", "Point");
    Table(out, WithoutEmptyLines(std::move(rows)), true);

    if (!extras.plates.empty()) {
        out << "<h3>" << Escape(translate("Report", "Colonne de rectification")) << "</h3>\n";
        Table(out, WithoutEmptyLines(extras.plates), true);
    }

    // The schematic and the diagram side by side on a page of their own, as
    // the window shows them; the diagram takes the width the schematic leaves
    // unless the page is too short for it.
    if (!extras.schematicImage.empty() || !extras.diagramImage.empty()) {
        out << "<h3 style=\"page-break-before: always\">" << Escape(translate("Report", "Cycle")) << "</h3>\n"
            << "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"100%\"><tr>";
        double width = kTextWidth;
        if (!extras.schematicImage.empty()) {
            out << "<td valign=\"middle\">";
            Picture(out, extras.schematicImage, kSchematicWidth, extras.schematicAspect);
            out << "</td>";
            width -= kSchematicWidth + kPictureGap;
        }
        if (!extras.diagramImage.empty()) {
            const double aspect = extras.diagramAspect > 0 ? extras.diagramAspect : 1;
            out << "<td valign=\"middle\">";
            Picture(out, extras.diagramImage, std::min(width, kPictureHeight * aspect), aspect);
            out << "</td>";
        }
        out << "</tr></table>\n";
    }
    // The second-law figures of a computed cycle, as the window shows them.
    if (valide) {
        TSecondLaw secondLaw;
        secondLaw.Remplir(flow);
        if (secondLaw.Computed()) {
            const TExergyTable& t = secondLaw.Table();
            out << "<h3 style=\"page-break-before: always\">" << Escape(translate("Report", "Second principe"))
                << "</h3>\n<p>" << Escape(t.caption)
                << "</p>\n";
            std::vector<std::vector<std::string>> rows{t.header};
            rows.insert(rows.end(), t.rows.begin(), t.rows.end());
            Table(out, rows, true);
            out << "<p></p>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
            for (const auto& [caption, value] : t.totals)
                out << "<tr><td>" << Escape(caption) << "</td><td align=\"right\">" << Escape(value) << "</td></tr>\n";
            out << "</table>\n";
            for (const std::string& w : secondLaw.Warnings())
                out << "<p style=\"color:#ff0000\">&#9650; " << Escape(w) << "</p>\n";
            if (!extras.secondLawImage.empty()) {
                out << "<p>" << Escape(translate("Report", "Exergie détruite par composant :")) << "</p>\n";
                Picture(out, extras.secondLawImage, kTextWidth, extras.secondLawAspect);
            }
        }
    }
    if (!extras.mapImage.empty()) {
        out << "<h3 style=\"page-break-before: always\">" << Escape(translate("Report", "Carte de performance"))
            << "</h3>\n<p>" << Escape(extras.mapCaption)
            << "</p>\n";
        const double aspect = extras.mapAspect > 0 ? extras.mapAspect : 1;
        Picture(out, extras.mapImage, std::min(kTextWidth, kPictureHeight * aspect), aspect);
        out << "\n";
    }
    out << "</body></html>\n";
    return out.str();
}

std::string ProjectFileText(const TMainFlow& flow) {
    const std::filesystem::path& file = flow.ProjectPath();
    if (file.empty()) return {};
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return (ec ? file : absolute.lexically_normal()).string();
}

std::vector<std::vector<std::string>> WithoutEmptyLines(std::vector<std::vector<std::string>> rows) {
    auto blank = [](const std::string& cell) { return cell.find_first_not_of(' ') == std::string::npos; };
    // Rows: every cell blank.
    std::vector<std::vector<std::string>> kept;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (r == 0 || !std::all_of(rows[r].begin(), rows[r].end(), blank)) kept.push_back(std::move(rows[r]));
    rows = std::move(kept);
    // Columns: blank under their header.
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    for (std::size_t c = width; c-- > 1;) {
        bool empty = true;
        for (std::size_t r = 1; r < rows.size() && empty; ++r)
            empty = c >= rows[r].size() || blank(rows[r][c]);
        if (!empty || rows.size() < 2) continue;
        for (auto& row : rows)
            if (c < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
    }
    return rows;
}

bool StartsOnNewPage(double headingTop, double firstRowsBottom, double tableBottom, double pageHeight) {
    if (!(pageHeight > 0)) return false;
    // A bottom exactly on a page's end still belongs to that page.
    constexpr double kSlack = 0.5;
    auto page = [&](double y) { return static_cast<long>(std::floor(y / pageHeight)); };
    const long first = page(headingTop);
    if (headingTop - first * pageHeight < kSlack) return false;  // already at a page's top
    const double end = tableBottom - headingTop <= pageHeight ? tableBottom : firstRowsBottom;
    return page(end - kSlack) != first;
}

std::vector<std::vector<std::string>> ReportPlateRows(TMainFlow& flow) {
    std::vector<std::vector<std::string>> rows;
    const TColonne* column = flow.CheckGroup1()[0].checked ? flow.Colonne() : nullptr;
    if (!column || !ColonneConstruite(*column)) return rows;
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);  // the column is only read
    TNH3H2O mixture;
    TFicheColonneModel::TFeedState feed;
    for (const auto& row : TFicheColonneModel::PlateTable(column->Plateaux, column->P, column->HAlim,
                                                          column->XAlim, mixture, feed))
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

}  // namespace kelvara
