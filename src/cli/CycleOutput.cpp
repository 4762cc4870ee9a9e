// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CycleOutput.h"

#include <algorithm>
#include <sstream>

#include "cli/Format.h"
#include "common/Translate.h"
#include "exergy/Exergy.h"
#include "exergy/ExergyTable.h"
#include "mainwindow/MainFlow.h"

namespace kelvara::cli {

using json = nlohmann::ordered_json;

namespace {

// One panel control as JSON, built from its state and the flow's EffectiveEnabled for it.
json ControlJson(const TMainFlow& flow, C c) { return ControlStateJson(flow.Control(c), flow.EffectiveEnabled(c)); }

// Width of a UTF-8 text in characters (the captions carry accents).
std::size_t Width(const std::string& s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "Entrées"
    // is eight bytes, since é is 0xC3 0xA9, but seven characters.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}
std::string PadRight(const std::string& s, std::size_t w) {
    const std::size_t n = Width(s);
    // A text already at or beyond the width is returned whole, never cut, so a long caption pushes
    // the rest of its line to the right.
    return n >= w ? s : s + std::string(w - n, ' ');
}
std::string PadLeft(const std::string& s, std::size_t w) {
    const std::size_t n = Width(s);
    return n >= w ? s : std::string(w - n, ' ') + s;
}

// The flag of a value: its level, and the red text of an unbalanced recovery.
std::string Flag(const TControlState& s) {
    std::string t;
    if (s.level == Level::Warning) t += " [" + translate("CycleText", "attention") + "]";
    if (s.level == Level::Error) t += " [" + translate("CycleText", "erreur") + "]";
    // The tags add up: an error with red text gives " [erreur] [écart bilan]", with each word
    // translated.
    if (s.redText) t += " [" + translate("CycleText", "écart bilan") + "]";
    return t;
}

// The heading of the duties: in IP the evaporator's duty is in tons, the others in Btu/h.
std::string DutiesHeading() {
    const TUnitSystem system = UnitSystemInUse();
    const std::string caption = translate("CycleText", "Puissance");
    // Any system other than SI takes the IP heading, which names two units.
    if (system == TUnitSystem::SI) return WithUnit(caption, TQuantity::HeatRate, system);
    return Arg(translate("CycleText", "%1 (%2, évaporateur en %3)"),
               {caption, UnitText(TQuantity::HeatRate, system), UnitText(TQuantity::CoolingCapacity, system)});
}

// Where the values of the second column (HP, or the ammonia-water extras) start.
constexpr std::size_t kRightColumn = 66;

// One line of a panel: the caption of the left field, the left value and, for
// the fields of the second column, the right value with its own caption.
void PanelRow(std::ostringstream& out, const TMainFlow& flow, C left, std::optional<C> right = std::nullopt) {
    const bool l = flow.Control(left).visible;
    const bool r = right && flow.Control(*right).visible;
    // A row whose fields are both hidden prints nothing, not even a blank line.
    if (!l && !r) return;
    // Two spaces, the caption padded to 36 characters and the value right-aligned in 12 put the
    // end of the left value at character 50, before its flag.
    std::string line = "  " + PadRight(l ? flow.Control(left).caption : "", 36);
    line += PadLeft(l ? flow.Text(left) : "", 12);
    if (r) {
        const TControlState& rs = flow.Control(*right);
        line += l ? Flag(flow.Control(left)) : "";
        // The right field starts at character 66 when the left part leaves two spaces before it;
        // otherwise two spaces are added so the two never touch. A 50-character line is padded to
        // 66, while a 65-character one becomes 67.
        line = Width(line) + 2 <= kRightColumn ? PadRight(line, kRightColumn) : line + "  ";
        // The right value is not padded, and its caption, when it has one, comes first.
        line += (rs.caption.empty() ? "" : rs.caption + " ") + rs.text + Flag(rs);
    } else if (l) {
        line += Flag(flow.Control(left));
    }
    // Trimming drops the padding of a row whose right field is hidden or empty.
    out << TrimRight(std::move(line)) << "\n";
}

}  // namespace

json CycleJson(const TMainFlow& flow, const std::vector<std::string>& messages,
               const std::vector<std::string>& notes) {
    json j = json::object();
    const TSingleEffect* cycle = flow.CurrentCycle();
    j["cycle"] = CycleIndex(flow.CycleKind());
    j["caption"] = flow.Caption();
    // Without a current cycle, valide is false and the points list below stays empty.
    j["valide"] = cycle && cycle->Valide;

    json inputs = json::object();
    for (const TInputField& f : InputFields(flow.Fluide())) inputs[std::string(f.key)] = flow.Text(f.control);
    j["inputs"] = std::move(inputs);

    json results = json::object();
    // ShownResult is given each result's name, so the name can decide how its value is shown.
    for (const TNamedValue& v : flow.CycleFields()) results[std::string(v.name)] = ShownResult(v.name, v.value);
    j["results"] = std::move(results);

    json points = json::array();
    // Each point is an array in a fixed order: T, P, x, h, s, q. T, P, h and s go through Shown
    // with their quantity, while x and q go through Number.
    if (cycle)
        for (const TEtat& e : cycle->Points)
            points.push_back({Shown(TQuantity::Temperature, e.T), Shown(TQuantity::PressureKPa, e.P), Number(e.x),
                              Shown(TQuantity::SpecificEnthalpy, e.h), Shown(TQuantity::SpecificEntropy, e.s),
                              Number(e.q)});
    j["points"] = std::move(points);

    json panel = json::object();
    for (C c : kPanelControls) panel[std::string(ControlName(c))] = ControlJson(flow, c);
    j["panel"] = std::move(panel);

    json table = json::array();
    const TPointsTable& t = flow.PointsTable();
    // Row 0 holds the headings, which CycleText prints, so the JSON takes only the data rows from
    // row 1 on.
    for (int r = 1; r < t.RowCount(); ++r) table.push_back(t.RowAt(r));
    j["table"] = std::move(table);

    j["DebitRef"] = Shown(TQuantity::MassFlow, flow.DebitRef());
    j["exergy"] = ExergyJson(flow.Exergy());
    j["notes"] = notes;
    j["messages"] = messages;
    return j;
}

std::string CycleText(const TMainFlow& flow, const std::vector<std::string>& messages,
                      const std::vector<std::string>& notes) {
    std::ostringstream out;
    out << flow.Caption() << "   (cycle " << CycleIndex(flow.CycleKind()) << ")\n\n";

    // The inputs as the panel shows them: the HP column beside the first.
    const bool hp = flow.Control(C::Label4).visible && flow.Control(C::PanelCycleH2O).visible;
    const std::string inputs = translate("CycleText", "Entrées");
    // With the HP column, "Entrées" is padded to 38 and "BP" right-aligned in 12. BP then ends at
    // character 50, above the left values, and HP starts at 66, above the right ones.
    out << (hp ? PadRight(PadRight(inputs, 38) + PadLeft(translate("CycleText", "BP"), 12), kRightColumn) +
                     translate("CycleText", "HP")
               : inputs)
        << "\n";
    // The water panel lists its rows by hand, pairing each with its HP field. The other panel
    // takes the input fields of the fluid in use and then its check boxes.
    if (flow.Control(C::PanelCycleH2O).visible) {
        PanelRow(out, flow, C::LeditTEvap);
        PanelRow(out, flow, C::LeditTCond, C::LeditTCond_HP);
        PanelRow(out, flow, C::LeditTAbs);
        PanelRow(out, flow, C::LeditTDes, C::LeditTDes_HP);
        PanelRow(out, flow, C::LeditEff, C::LeditEff_HP);
        PanelRow(out, flow, C::LeditRdtPompe, C::LeditRdtPompe_HP);
    } else {
        for (const TInputField& f : InputFields(flow.Fluide())) PanelRow(out, flow, f.control);
        for (const TCheckItem& item : flow.CheckGroup1())
            out << "  [" << (item.checked ? 'x' : ' ') << "] " << item.caption << "\n";
    }

    out << "\n" << translate("CycleText", "Contrôle") << "\n";
    PanelRow(out, flow, C::LEditDT1, C::LEditDT2);
    PanelRow(out, flow, C::LEditRC, C::LEditRC_HP);
    PanelRow(out, flow, C::LEditPinchAbs_Cond);
    PanelRow(out, flow, C::LEditBilan);
    PanelRow(out, flow, C::LEditCOP);
    if (flow.Control(C::ButtonEq).visible)
        out << "  [" << flow.Text(C::ButtonEq) << "]"
            << (flow.EffectiveEnabled(C::ButtonEq) ? "" : " (" + translate("CycleText", "inactif") + ")") << "\n";

    // Whether the duties were computed is read from the results panel being enabled.
    const bool computed = flow.Control(C::PanelCycleRes).enabled;
    out << "\n" << DutiesHeading() << (computed ? "" : "   (" + translate("CycleText", "cycle non calculé") + ")")
        << "\n";
    PanelRow(out, flow, C::LEditQEvap);
    PanelRow(out, flow, C::LEditQAbs);
    PanelRow(out, flow, C::LEditQCond, C::LEditQCond_HP);
    PanelRow(out, flow, C::LEditQdes, C::LEditQDes_HP);
    PanelRow(out, flow, C::LEditQHX_BP, C::LEditQHX_HP);
    PanelRow(out, flow, C::LEditWp, C::LEditWp_HP);
    out << CaptionWithUnit(translate("CycleText", "Débit"), TQuantity::MassFlow) << "\n";
    PanelRow(out, flow, C::LEditFlowRef, C::LEditReflux);
    PanelRow(out, flow, C::LEditFlowPauvre, C::LEditFlowPauvre_HP);
    PanelRow(out, flow, C::LEditFlowRiche, C::LEditFlowRiche_HP);
    PanelRow(out, flow, C::LEditFlowRef_BP, C::LEditFlowRef_HP);

    out << "\n" << translate("CycleText", "Points caractéristiques") << "\n";
    const TPointsTable& t = flow.PointsTable();
    std::size_t cell = 13;  // wider when a heading needs it (the IP units are longer)
    // Every column after the first shares one width: at least 13, and two more than its widest
    // heading. The first column gets 5.
    if (t.RowCount() > 0)
        for (std::size_t c = 1; c < t.RowAt(0).size(); ++c) cell = std::max(cell, Width(t.RowAt(0)[c]) + 2);
    for (int r = 0; r < t.RowCount(); ++r) {
        const auto& row = t.RowAt(r);
        out << "  " << PadRight(row[0], 5);
        for (std::size_t c = 1; c < row.size(); ++c) out << PadLeft(row[c], cell);
        out << "\n";
    }

    // The second-law section appears only when the flow has an exergy analysis.
    if (const std::optional<TExergy> ex = flow.Exergy()) {
        const TExergyTable x = MakeExergyTable(*ex);
        out << "\n" << translate("CycleText", "Second principe") << "   (" << x.caption << ")\n";
        // Columns wide enough for the longest caption (the IP units are longer than the SI ones).
        std::size_t first = 30, cell = 12;
        for (const auto& r : x.rows) first = std::max(first, Width(r[0]) + 1);
        for (const auto& [caption, value] : x.totals) first = std::max(first, Width(caption) + 1);
        for (std::size_t c = 1; c < x.header.size(); ++c) cell = std::max(cell, Width(x.header[c]) + 2);
        auto row = [&out, first, cell](const std::vector<std::string>& cells) {
            std::string line = "  " + PadRight(cells[0], first);
            for (std::size_t c = 1; c < cells.size(); ++c) line += PadLeft(cells[c], cell);
            out << TrimRight(std::move(line)) << "\n";
        };
        row(x.header);
        for (const auto& r : x.rows) row(r);
        // Totals are caption-value pairs, printed in the first two columns without trimming.
        for (const auto& [caption, value] : x.totals)
            out << "  " << PadRight(caption, first) << PadLeft(value, cell) << "\n";
        for (const std::string& w : ex->warnings) out << "  " << w << "\n";
    }
    // The blank line is written only when notes or messages follow it.
    if (!notes.empty() || !messages.empty()) out << "\n";
    out << NotesAndMessages(messages, notes);
    return out.str();
}

std::string CycleCsv(const TMainFlow& flow, const std::vector<std::string>& messages,
                     const std::vector<std::string>& notes) {
    std::ostringstream out;
    // The CSV is the points table as the flow gives it, followed by the notes and messages.
    out << flow.PointsTable().Csv();
    out << NotesAndMessages(messages, notes);
    return out.str();
}

}  // namespace kelvara::cli
