#include "exergy/ExergyTable.h"

#include "common/NumberText.h"
#include "common/Units.h"

namespace kelvara {

TExergyTable MakeExergyTable(const TExergy& e) {
    TExergyTable t;
    t.caption = "T0 = " + FloatToStrF(e.T0 - kZeroCelsius, 1) + " °C, températures de frontière " +
                (e.external ? "extérieures (sources et puits saisis)" : "internes (fluide du cycle)");
    t.header = {"Composant", "Q (kW)", "W (kW)", "Tb (°C)", "Sgen (W/K)", "ExD (kW)", "Part (%)"};
    for (const TExergyComponent& c : e.components) {
        t.rows.push_back({c.name, c.Tb ? FloatToStrF(c.Q, 2) : "", c.W != 0 ? FloatToStrF(c.W, 3) : "",
                          c.Tb ? FloatToStrF(*c.Tb - kZeroCelsius, 1) : "", FloatToStrF(1000 * c.Sgen, 3),
                          FloatToStrF(c.ExD, 3), FloatToStrF(100 * c.share, 1)});
    }
    t.totals = {
        {"Exergie fournie (kW)", FloatToStrF(e.supplied, 3)},
        {"Exergie du froid produit (kW)", FloatToStrF(e.produced, 3)},
        {"Exergie rejetée (kW)", FloatToStrF(e.rejected, 3)},
        {"Exergie détruite (kW)", FloatToStrF(e.destroyed, 3)},
        {"COP réversible", FloatToStrF(e.COPrev, 3)},
        {"Rendement exergétique ηII", FloatToStrF(e.etaII, 3)},
    };
    return t;
}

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
