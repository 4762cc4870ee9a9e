#include "windows/Report.h"

#include <sstream>

#include "common/NumberText.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "properties/NH3H2O.h"
#include "windows/FicheColonneModel.h"
#include "windows/FieldLabels.h"

namespace kelvara {

namespace {

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The flag of a field in words and a symbol, so that it reads in black and white.
std::string Flag(const TControlState& st) {
    switch (st.level) {
        case Level::Warning: return "<span style=\"background-color:#ffff00;color:#ff0000\">&#9650; avertissement</span>";
        case Level::Error: return "<span style=\"background-color:#ff0000;color:#ffffff\">&#10006; erreur</span>";
        case Level::Ok: break;
    }
    return st.redText ? "<span style=\"color:#ff0000\">&#9670; bilan</span>" : "";
}

void Table(std::ostringstream& out, const std::vector<std::vector<std::string>>& rows, bool header) {
    out << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out << "<tr>";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const bool head = header && (r == 0 || c == 0);
            const char* open = head ? "<th>" : c == 0 ? "<td>" : "<td align=\"right\">";
            out << open << Escape(rows[r][c]) << (head ? "</th>" : "</td>");
        }
        out << "</tr>\n";
    }
    out << "</table>\n";
}

}  // namespace

std::string ReportHtml(const TMainFlow& flow, const TReportExtras& extras) {
    std::ostringstream out;
    const bool valide = flow.CurrentCycle() && flow.CurrentCycle()->Valide;
    out << "<html><head><meta charset=\"utf-8\"></head><body style=\"font-size:9pt\">\n";
    out << "<h2>Kelvara &#8212; " << Escape(flow.Caption()) << "</h2>\n";
    out << "<p>Date : " << Escape(extras.date);
    if (!extras.projectFile.empty()) out << "<br>Projet : " << Escape(extras.projectFile);
    out << "<br>" << (valide ? "Cycle calculé." : "Cycle non calculé : les entrées ne passent pas les contrôles.")
        << "</p>\n";

    // Inputs of the pair's panel that the cycle uses.
    out << "<h3>Données</h3>\n";
    std::vector<std::vector<std::string>> inputs;
    for (const TInputField* f : UsedInputFields(flow))
        inputs.push_back({InputLabel(flow, f->control), flow.Text(f->control)});
    if (flow.Fluide() == TWorkingPair::NH3H2O)
        for (const TCheckItem& item : flow.CheckGroup1()) inputs.push_back({item.caption, item.checked ? "oui" : "non"});
    Table(out, inputs, false);

    // Control panel: the value, and its flag in colour, symbol and words.
    out << "<h3>Contrôles</h3>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
    for (C c : kPanelControls) {
        if (InResultPanel(c) || c == C::ButtonEq || !flow.Control(c).visible) continue;
        const TControlState& st = flow.Control(c);
        out << "<tr><td>" << Escape(FieldCaption(flow, c)) << "</td><td align=\"right\">" << Escape(st.text)
            << "</td><td>" << Flag(st) << "</td></tr>\n";
    }
    out << "</table>\n<p style=\"font-size:8pt\">&#9650; avertissement : limite dépassée, valeur physiquement "
           "possible ; &#10006; erreur ; &#9670; bilan HP/BP hors tolérance. Limites : écart à la cristallisation "
        << FloatToStrShortest(flow.DTcristMin()) << " °C, recirculation " << FloatToStrShortest(flow.RCMax())
        << ", pincement " << FloatToStrShortest(flow.PinchMin()) << " °C, tolérance bilan "
        << FloatToStrShortest(flow.ToleranceBilan() * 100) << " %.</p>\n";

    // Result panel.
    if (valide) {
        out << "<h3>Résultats</h3>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
        for (C c : kPanelControls) {
            if (!InResultPanel(c) || !flow.Control(c).visible) continue;
            const TControlState& st = flow.Control(c);
 out << "<tr><td>" << Escape(TrimRight(FieldCaption(flow, c))) << "</td><td align=\"right\">"
                << Escape(st.text) << "</td><td>" << PanelUnit(c) << "</td><td>" << Flag(st) << "</td></tr>\n";
        }
        out << "</table>\n";
    }


    out << "<h3>Points caractéristiques</h3>\n";
    std::vector<std::vector<std::string>> rows;
    const TPointsTable& t = flow.PointsTable();
    for (int r = 0; r < t.RowCount(); ++r) rows.emplace_back(t.RowAt(r).begin(), t.RowAt(r).end());
    rows[0][0] = "Point";
    Table(out, rows, true);

    // The diagram on a page of its own: a picture does not break across pages.
    if (!extras.diagramImage.empty())
        out << "<h3 style=\"page-break-before: always\">Diagramme</h3>\n<p align=\"center\"><img src=\""
            << Escape(extras.diagramImage) << "\" width=\"600\"></p>\n";

    if (!extras.plates.empty()) {
        out << "<h3>Colonne de rectification</h3>\n";
        Table(out, extras.plates, true);
    }
    out << "</body></html>\n";
    return out.str();
}

std::vector<std::vector<std::string>> ReportPlateRows(TMainFlow& flow) {
    std::vector<std::vector<std::string>> rows;
    const TColonne* column = flow.CheckGroup1()[0].checked ? flow.Colonne() : nullptr;
    if (!column || !ColonneConstruite(*column)) return rows;
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);  // the column is only read
    TNH3H2O mixture;
    TFicheColonneModel::TFeedState feed;
    for (const auto& row :
         TFicheColonneModel::PlateTable(column->Plateaux, column->P, column->HAlim, column->XAlim, mixture, feed))
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

}  // namespace kelvara
