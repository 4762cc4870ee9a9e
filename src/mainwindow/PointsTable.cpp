// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/PointsTable.h"

#include <algorithm>
#include <functional>

#include "common/Composition.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"

namespace kelvara {

namespace {
// The headers in the units in use; the composition's for a water-lithium
// bromide cycle shown in % LiBr. The SI entropy has always been written
// "kJ/kg/K" here.
TPointsTable::Row Headers(bool libr = false) {
    const TUnitSystem system = UnitSystemInUse();
    const char* w = libr && CompositionInUse() == TComposition::LiBrPercent ? "w (% LiBr)" : "w (-)";
    if (system == TUnitSystem::SI) return {"", "T (°C)", "p (kPa)", w, "qv (-)", "h (kJ/kg)", "s (kJ/kg/K)"};
    return {"",
            WithUnit("T", TQuantity::Temperature, system),
            WithUnit("p", TQuantity::PressureKPa, system),
            w,
            "qv (-)",
            WithUnit("h", TQuantity::SpecificEnthalpy, system),
            WithUnit("s", TQuantity::SpecificEntropy, system)};
}
}  // namespace

TPointsTable::TPointsTable() : Caption(translate("PointsTable", kTitle)) {
    rows_.resize(1);
    rows_[0] = Headers();
}

void TPointsTable::SetNb_lignes(int n) {
    lines_ = n < 0 ? 0 : n;
    rows_.resize(static_cast<std::size_t>(lines_) + 1);
}

void TPointsTable::Remplir(const Tcycle& points, TCycleKind cycle) {
    const TCycleInfo& info = CycleInfo(cycle);
    const bool libr = info.pair == TWorkingPair::H2OLiBr;
    // Rows are numbered as the cycle's layout has them; those of points the
    // cycle does not have are dropped once every row is written.
    rows_.resize(static_cast<std::size_t>(lines_) + 1);
    rows_[0] = Headers(libr);
    const TUnitSystem system = UnitSystemInUse();
    const TComposition composition = CompositionInUse();
    for (int r = 1; r < RowCount(); ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        if (libr) {
            // The second stage's points are primed: 1', 2', ...
            row[0] = std::to_string(r <= 10 ? r : r - 10);
            if (r > 10) row[0].push_back('\'');
        } else {
            row[0] = std::to_string(r <= 7 ? r + 9 : r - 7);
        }

        // Water-lithium bromide: element 0 is a copy of element 1 and is not shown.
        const int index = libr ? r : r - 1;
        if (index < 0 || index >= static_cast<int>(points.size())) {
            for (int c = 1; c < kColumns; ++c) row[static_cast<std::size_t>(c)].clear();
            continue;
        }
        const TEtat& e = points[static_cast<std::size_t>(index)];
        row[1] = FormatQuantity(TQuantity::Temperature, system, e.T, 1);
        // The LiBr pair shows the water mass fraction or % LiBr, the ammonia pair the ammonia fraction.
        row[2] = FormatQuantity(TQuantity::PressureKPa, system, e.P, libr ? 4 : 1);
        row[3] = libr ? LiBrText(composition, e.x) : FloatToStrF(e.x, 4);
        row[4] = FloatToStrF(e.q, 4);
        row[5] = FormatQuantity(TQuantity::SpecificEnthalpy, system, e.h, 1);
        row[6] = FormatQuantity(TQuantity::SpecificEntropy, system, e.s, 4);
    }

    std::vector<int> absent;
    const auto rename = [this](int r, std::string name) {
        if (r > 0 && r < RowCount()) rows_[static_cast<std::size_t>(r)][0].swap(name);
    };
    // Points an arrangement does not have: the series HP->MP arrangement feeds the
    // HP stage from the LP stage's pump, so it has no points 1' and 2'; MP->HP
    // has no point 4 nor 6'. An empty row would read as a point that failed.
    for (int r : info.absentRows)
        if (r > 0) absent.push_back(r);
    if (!libr) {
        rename(8, "2'");
        rename(14, "1");
        rename(15, "11r");
        // Without returned rectifier heat, point 11r is point 1 itself.
        if (points.size() > 14 && points[14].T == points[1].T) absent.push_back(15);
    }
    std::sort(absent.begin(), absent.end(), std::greater<>());
    for (int r : absent)
        if (r < RowCount()) rows_.erase(rows_.begin() + r);
}

std::string TPointsTable::Csv() const {
    std::string out;
    for (int r = 0; r < RowCount(); ++r) {
        const Row& row = RowAt(r);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string& cell = (r == 0 && c == 0) ? translate("PointsTable", "Point") : row[c];
            if (c) out += ',';
            out += CsvCell(cell);
        }
        out += '\n';
    }
    return out;
}

std::string TPointsTable::SelectionText(const std::vector<std::pair<int, int>>& cells) const {
    int r0 = RowCount(), r1 = -1, c0 = kColumns, c1 = -1;
    std::vector<std::pair<int, int>> inside;
    for (const auto& [r, c] : cells) {
        if (r < 0 || r >= RowCount() || c < 0 || c >= kColumns) continue;
        inside.emplace_back(r, c);
        r0 = std::min(r0, r), r1 = std::max(r1, r);
        c0 = std::min(c0, c), c1 = std::max(c1, c);
    }
    std::string out;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (c > c0) out += '\t';
            if (std::find(inside.begin(), inside.end(), std::make_pair(r, c)) != inside.end())
                out += Cell(c, r);
        }
        out += '\n';
    }
    return out;
}

}  // namespace kelvara
