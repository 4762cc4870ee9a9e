// SPDX-License-Identifier: GPL-3.0-or-later
#include "exergy/ExergyTable.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "exergy/BoundaryOrder.h"

namespace kelvara {

// Builds the display table from computed figures. Each value is formatted in the unit system in
// use at the call, so the same TExergy gives different text after the user switches systems. Every
// row has seven cells, matching the seven header captions.
TExergyTable MakeExergyTable(const TExergy& e) {
    const TUnitSystem system = UnitSystemInUse();
    // Translates a caption in the ExergyTable context and appends the unit of its quantity. The
    // QT_TRANSLATE_NOOP arguments below only mark their text for extraction; the translation
    // happens here.
    const auto caption = [system](const char* text, TQuantity q) {
        return WithUnit(translate("ExergyTable", text), q, system);
    };
    TExergyTable t;
    // The caption names which account the figures follow: external when any outside temperature
    // was given, internal otherwise.
    const std::string pattern =
        e.external
            ? translate("ExergyTable", "T0 = %1 %2, températures de frontière extérieures (sources et puits saisis)")
            : translate("ExergyTable", "T0 = %1 %2, températures de frontière internes (fluide du cycle)");
    t.caption = Arg(pattern, {FormatQuantity(TQuantity::Temperature, system, e.T0, 1),
                              UnitText(TQuantity::Temperature, system)});
    t.header = {translate("ExergyTable", "Composant"),
                caption(QT_TRANSLATE_NOOP("ExergyTable", "Q"), TQuantity::HeatRate),
                caption(QT_TRANSLATE_NOOP("ExergyTable", "W"), TQuantity::HeatRate),
                caption(QT_TRANSLATE_NOOP("ExergyTable", "Tb"), TQuantity::Temperature),
                caption(QT_TRANSLATE_NOOP("ExergyTable", "Sgen"), TQuantity::EntropyRateW),
                caption(QT_TRANSLATE_NOOP("ExergyTable", "ExD"), TQuantity::HeatRate),
                translate("ExergyTable", "Part (%)")};
    for (const TExergyComponent& c : e.components) {
        // Q and Tb stay blank for a component without a boundary temperature, and W stays blank
        // when it is exactly zero. The share is printed as a percentage with one decimal, so
        // 0.1234 gives 12.3.
        t.rows.push_back({translate("Exergy", c.name.c_str()),
                          c.Tb ? FormatQuantity(TQuantity::HeatRate, system, c.Q, 2) : "",
                          c.W != 0 ? FormatQuantity(TQuantity::HeatRate, system, c.W, 3) : "",
                          c.Tb ? FormatQuantity(TQuantity::Temperature, system, *c.Tb, 1) : "",
                          FormatQuantity(TQuantity::EntropyRateW, system, c.Sgen, 3),
                          FormatQuantity(TQuantity::HeatRate, system, c.ExD, 3), FloatToStrF(100 * c.share, 1)});
    }
    const auto duty = [system](double v) { return FormatQuantity(TQuantity::HeatRate, system, v, 3); };
    t.totals = {
        {caption(QT_TRANSLATE_NOOP("ExergyTable", "Exergie fournie"), TQuantity::HeatRate), duty(e.supplied)},
        {caption(QT_TRANSLATE_NOOP("ExergyTable", "Exergie du froid produit"), TQuantity::HeatRate), duty(e.produced)},
        {caption(QT_TRANSLATE_NOOP("ExergyTable", "Exergie rejetée"), TQuantity::HeatRate), duty(e.rejected)},
        {caption(QT_TRANSLATE_NOOP("ExergyTable", "Exergie détruite"), TQuantity::HeatRate), duty(e.destroyed)},
    };
    // Beside the outside's account, the cycle's own: what no outside temperature can lower.
    if (e.destroyedInternal)
        t.totals.push_back({caption(QT_TRANSLATE_NOOP("ExergyTable", "Exergie détruite, frontières internes (borne basse)"),
                                    TQuantity::HeatRate),
                            duty(*e.destroyedInternal)});
    t.totals.insert(t.totals.end(), {
        {translate("ExergyTable", "COP réversible"), FloatToStrF(e.COPrev, 3)},
        {translate("ExergyTable", "Rendement exergétique ηII"),
         NoSecondLawEfficiency(e) ? std::string("N/A") : FloatToStrF(e.etaII, 3)},
    });
    return t;
}

// Header and row cells are joined with tabs and no leading tab, so {"a", "b"} becomes a, tab, b,
// newline. Each totals pair becomes caption, tab, value. Every line, the last one included, ends
// with a newline.
std::string ExergyTableTsv(const TExergyTable& t) {
    std::string out = t.caption + "\n";
    auto line = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
        out += "\n";
    };
    line(t.header);
    for (const auto& r : t.rows) line(r);
    for (const auto& [caption, value] : t.totals) out += caption + "\t" + value + "\n";
    return out;
}

}  // namespace kelvara
