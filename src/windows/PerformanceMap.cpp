// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PerformanceMap.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <sstream>
#include <utility>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/MainFlow.h"
#include "windows/FieldLabels.h"
#include "messages/Messages.h"

namespace kelvara {

namespace {

// NaN marks a cell with nothing to colour: Value returns it, and IsoLines and DesignValue use it
// as "no value".
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A round step giving about `wanted` intervals over [lo, hi]: 1, 2 or 5 times a power of ten.
double NiceStep(double lo, double hi, int wanted) {
    const double raw = (hi - lo) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    // Reached when raw lies between 5 and 10 times its power of ten: raw 0.07 gives 0.1.
    return 10 * power;
}

// Decimals enough to tell the levels of a step apart.
int DecimalsOf(double step) {
    return std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

}  // namespace

std::string ReasonText(TMapReason reason) {
    switch (reason) {
        case TMapReason::None:
            return "";
        case TMapReason::Cristallisation:
            return translate("PerformanceMap", "marge de cristallisation insuffisante");
        case TMapReason::Recirculation:
            return translate("PerformanceMap", "taux de recirculation hors limite");
        case TMapReason::Pincement:
            return translate("PerformanceMap", "pincement insuffisant");
        case TMapReason::Bilan:
            return translate("PerformanceMap", "bilan non bouclé");
        case TMapReason::Titre:
            return translate("PerformanceMap", "titre de l'ammoniac corrigé ou refusé");
        case TMapReason::Solveur:
            return translate("PerformanceMap", "le calcul n'a pas convergé");
        case TMapReason::Domaine:
            return translate("PerformanceMap", "hors du domaine des propriétés");
        case TMapReason::Autre:
            return translate("PerformanceMap", "contrôle non passé");
    }
    // Reached only for a value outside the enumerators the switch lists.
    return translate("PerformanceMap", "contrôle non passé");
}

std::string LimitLabel(const TMapLimit& limit) {
    // The raw value serves "RC max" and the balance label, which are written with no unit
    // conversion.
    const std::string value = FloatToStrShortest(limit.value);
    // The margins are written "°C" in SI, as the panels write them; IP writes a difference in °F.
    const auto difference = [&limit] {
        const TUnitSystem system = UnitSystemInUse();
        if (system == TUnitSystem::SI) return FloatToStrShortest(limit.value) + " °C";
        // A temperature difference converts without the offset an absolute temperature would take:
        // 2 K reads as 3.6 °F.
        constexpr TQuantity kDT = TQuantity::TemperatureDifference;
        return FloatToStrShortest(WithoutNoise(ConvertShown(kDT, TUnitSystem::SI, system, limit.value))) + " " +
               std::string(UnitText(kDT, system));
    };
    if (limit.name == "DTcristMin") return Arg(translate("PerformanceMap", "DT crist. = %1"), {difference()});
    if (limit.name == "RCMax") return Arg(translate("PerformanceMap", "RC max = %1"), {value});
    if (limit.name == "PinchMin") return Arg(translate("PerformanceMap", "Pincement = %1"), {difference()});
    // Any limit name not matched above is labelled as the balance.
    return Arg(translate("PerformanceMap", "Bilan = %1 %"), {value});
}

TPerformanceMap::~TPerformanceMap() {
    Stop();
}

void TPerformanceMap::Stop() {
    // The flag is handed to the run as control.cancel, so the join waits only as long as the run
    // takes to notice it.
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

void TPerformanceMap::Reset(const TMainFlow& flow, const TPreferences& prefs) {
    // The worker must be joined before worker_ can be assigned again in Start; assigning to a
    // joinable std::thread terminates the program.
    Stop();
    // Bumping the id makes Current fail for any outcome the earlier run still sends, so Finish
    // drops it. cancelled_ stays set until the next Start clears it.
    ++run_;
    running_ = false;
    endedCancelled_ = false;
    failed_.clear();
    flow_ = &flow;
    cycle_ = flow.CycleKind();
    source_ = StudySource(flow, prefs);
    map_.reset();
    total_ = 0;
}

int TPerformanceMap::DefaultInput(int axis) const {
    const std::string wanted = axis == 0 ? "TDes" : "TEvap";
    for (std::size_t i = 0; i < source_.inputs.size(); ++i)
        if (source_.inputs[i].key == wanted) return static_cast<int>(i);
    if (source_.inputs.size() < 2) return 0;
    // Used when the key is missing. Axis 0 takes index 0. Axis 1 takes index 1 unless axis 0
    // already resolved to 1, so the two defaults differ whenever there are at least two inputs.
    return axis == 0 ? 0 : (DefaultInput(0) == 1 ? 0 : 1);
}

bool TPerformanceMap::DefaultBounds(int input, std::string& from, std::string& to) const {
    return kelvara::DefaultBounds(source_.inputs, input, from, to);
}

int TPerformanceMap::DefaultQuantity() const {
    for (std::size_t i = 0; i < source_.quantities.size(); ++i)
        if (source_.quantities[i].control == C::LEditCOP) return static_cast<int>(i);
    return 0;
}

bool TPerformanceMap::Start(int input1, const std::string& from1, const std::string& to1, int input2,
                            const std::string& from2, const std::string& to2, int count, int quantity) {
    const int ni = static_cast<int>(source_.inputs.size());
    // A run under way keeps running_ true until its outcome reaches Finish, so worker_ is never
    // joinable when it is assigned below.
    if (running_ || input1 < 0 || input1 >= ni || input2 < 0 || input2 >= ni || quantity < 0 ||
        quantity >= static_cast<int>(source_.quantities.size()))
        return false;
    if (input1 == input2) {
        ShowMessage("Les deux données variées doivent être différentes.");
        return false;
    }
    if (count < 2 || count > kMaxCount) {
        ShowMessage("Nombre de points par axe : de 2 à " + std::to_string(kMaxCount) + ".");
        return false;
    }
    const bool loop1 = source_.inputs[static_cast<std::size_t>(input1)].loop.has_value();
    const bool loop2 = source_.inputs[static_cast<std::size_t>(input2)].loop.has_value();
    // Both axes must be loop temperatures, which rate the machine, or both must be cycle inputs; a
    // mix is refused.
    if (loop1 != loop2) {
        ShowMessage("La machine dimensionnée est fixée : une carte de ses boucles varie deux températures d'entrée "
                    "d'eau, pas une donnée du cycle.");
        return false;
    }
    double f1 = 0, t1 = 0, f2 = 0, t2 = 0;
    try {
        f1 = StrToFloat(from1);
        t1 = StrToFloat(to1);
        f2 = StrToFloat(from2);
        t2 = StrToFloat(to2);
    } catch (const ConversionError& e) {
        ShowMessage(e.what());
        return false;
    }
    axes_[0] = source_.inputs[static_cast<std::size_t>(input1)];
    axes_[1] = source_.inputs[static_cast<std::size_t>(input2)];
    shown_ = source_.quantities[static_cast<std::size_t>(quantity)];
    // Each axis gets count values from its from-bound to its to-bound.
    std::array<TMapAxis, 2> axes{TMapAxis{axes_[0].key, SweepValues(f1, t1, count)},
                                 TMapAxis{axes_[1].key, SweepValues(f2, t2, count)}};
    for (TMapAxis& a : axes)
        for (double& v : a.values) v = WithoutNoise(v);
    // The loops' temperatures are rated in °C; the fields read the units in use themselves.
    mapSystem_ = UnitSystemInUse();
    // Both axes are loops here, so both go from the system in use to °C. Finish converts them back
    // with mapSystem_.
    if (loop1)
        for (std::size_t i = 0; i < axes.size(); ++i)
            for (double& v : axes[i].values) v = ConvertShown(axes_[i].kind, mapSystem_, TUnitSystem::SI, v);
    map_.reset();
    failed_.clear();
    endedCancelled_ = false;
    // The default 41 points per axis give 1681 cells; Progressed counts toward this.
    total_ = count * count;
    // Cleared before the thread starts, so a Cancel from an earlier run does not stop this one at
    // once.
    cancelled_ = false;
    running_ = true;
    const int run = ++run_;
    std::optional<TMachine> machine = loop1 ? source_.machine : std::nullopt;
    // The thread works only from the copies captured here, together with cancelled_ and the two
    // callbacks, so Reset or a unit change on the owner's thread cannot alter the scenario
    // mid-run.
    worker_ = std::thread(
        [this, run, base = source_.base, axes = std::move(axes), name = shown_.name, machine = std::move(machine),
         loops = source_.loops] {
            TSweepControl control;
            control.cancel = &cancelled_;
            // Each progress report is tagged with this run's id so the owner can ignore stale
            // ones.
            if (Progressed) control.progress = [this, run](int done) { Progressed(run, done); };
            TMapOutcome outcome{run, {}, {}};
            try {
                if (machine)
                    outcome.map = RunRatedMap(RatedStudyBase(base, *machine), *machine, loops, axes, {name}, control);
                else
                    outcome.map = RunMap(base, axes, {name}, control);
            } catch (const std::exception& e) {
                outcome.error = e.what();
            }
            // Called once per run, whether it ended, was cancelled or threw; the owner passes the
            // outcome to Finish on its own thread.
            Finished(std::move(outcome));
        });
    return true;
}

bool TPerformanceMap::Finish(TMapOutcome outcome) {
    if (!Current(outcome.run)) return false;
    // By now the worker has handed over its outcome, so the join only waits for the thread to
    // return.
    if (worker_.joinable()) worker_.join();
    running_ = false;
    if (!outcome.error.empty()) {
        // map_ stays empty (Start reset it), so StatusText and Caption show nothing for a failed
        // run.
        failed_ = outcome.error;
        ShowMessage(outcome.error);
        return true;
    }
    map_ = std::move(outcome.map);
    // A cancelled run still shows the cells it reached; StatusText adds the cancelled note from
    // this flag.
    endedCancelled_ = cancelled_;
    // Every number of the map in the units the run was started in: a loop's
    // temperatures come back in °C, the second-law figures in kW.
    if (axes_[0].loop) ConvertMap(TUnitSystem::SI, mapSystem_, true, false);
    // Only second-law quantities come back in SI; the other quantities are already in the system
    // the run was started in.
    if (shown_.Exergy() && mapSystem_ != TUnitSystem::SI)
        for (double& v : map_->q) v = ToShown(shown_.kind, mapSystem_, v);
    return true;
}

void TPerformanceMap::ConvertMap(TUnitSystem from, TUnitSystem to, bool axes, bool values) {
    // Without a map, or with equal systems, nothing moves. Limit-line points convert with the kind
    // of the axis they lie along.
    if (!map_ || from == to) return;
    if (axes) {
        for (std::size_t i = 0; i < 2; ++i)
            for (double& v : map_->axes[i].values) v = WithoutNoise(ConvertShown(axes_[i].kind, from, to, v));
        for (TMapLimit& l : map_->limits)
            for (TPolyline& line : l.lines)
                for (TContourPoint& point : line) {
                    point[0] = ConvertShown(axes_[0].kind, from, to, point[0]);
                    point[1] = ConvertShown(axes_[1].kind, from, to, point[1]);
                }
    }
    if (values)
        for (double& v : map_->q) v = ConvertShown(shown_.kind, from, to, v);
}

void TPerformanceMap::ConvertTypedTexts(TUnitSystem from, TUnitSystem to) {
    // While a run is under way its copies are in mapSystem_. Finish reads that system, so nothing
    // here may move it.
    if (from == to || running_) return;
    // Before any Reset there is no flow, and the H2O/LiBr pair stands in.
    ConvertStudySource(source_, flow_ ? flow_->Fluide() : TWorkingPair::H2OLiBr, from, to);
    for (TStudyInput& in : axes_) ConvertStudyInput(in, from, to);
    // The map is converted only if its numbers are still in the system being left, so it is never
    // converted twice.
    if (map_ && mapSystem_ == from) {
        ConvertMap(from, to, true, true);
        mapSystem_ = to;
    }
}

void TPerformanceMap::RefreshTexts() {
    if (!flow_) return;
    RefreshStudyTexts(*flow_, source_, axes_, {&shown_, 1});
}

double TPerformanceMap::Value(std::size_t cell) const {
    if (!map_ || cell >= map_->cells.size() || !map_->cells[cell].valide) return kNaN;
    // Quantity index 0: Start asks the run for the single shown quantity.
    return map_->Quantity(cell, 0);
}

std::optional<std::size_t> TPerformanceMap::CellAt(double x, double y) const {
    if (!map_) return std::nullopt;
    const auto nearest = [](const std::vector<double>& v, double at) -> std::optional<std::size_t> {
        // Half a grid step, with a sign that follows the axis direction. Start ensures at least
        // two values. For 10, 12 … 20, half is 1: x = 21 picks the last value and x = 21.5 gives
        // none.
        const double half = (v.back() - v.front()) / (v.size() - 1) / 2;
        if (at < std::min(v.front(), v.back()) - std::abs(half) ||
            at > std::max(v.front(), v.back()) + std::abs(half))
            return std::nullopt;
        std::size_t best = 0;
        for (std::size_t i = 1; i < v.size(); ++i)
            if (std::abs(v[i] - at) < std::abs(v[best] - at)) best = i;
        return best;
    };
    const auto i = nearest(map_->axes[0].values, x), j = nearest(map_->axes[1].values, y);
    if (!i || !j) return std::nullopt;
    // Cells are laid out with axis 0 as the outer index: cell = i × n2 + j. CellText and
    // CellValues split it back with / and %.
    return *i * map_->axes[1].values.size() + *j;
}

std::string TPerformanceMap::CellText(std::size_t cell) const {
    if (!map_ || cell >= map_->cells.size()) return {};
    const std::size_t n2 = map_->axes[1].values.size();
    std::string text = axes_[0].caption + " = " + FloatToStrShortest(map_->axes[0].values[cell / n2]) + "\n" +
                       axes_[1].caption + " = " + FloatToStrShortest(map_->axes[1].values[cell % n2]) + "\n";
    const TMapCell& c = map_->cells[cell];
    // Checked first, because a cell the run never reached is neither valid nor given a reason.
    if (!Computed(c)) return text + translate("PerformanceMap", "non calculé (annulé)");
    if (!c.valide) return text + Arg(translate("PerformanceMap", "non valide : %1"), {ReasonText(c.reason)});
    const double v = map_->Quantity(cell, 0);
    return text + StudyLabel(shown_) + " = " + (std::isnan(v) ? std::string("-") : FloatToStrShortest(v));
}

bool TPerformanceMap::CellValues(std::size_t cell, C& field1, std::string& text1, C& field2,
                                 std::string& text2) const {
    // Loop temperatures have no main-window field to receive them.
    if (!map_ || cell >= map_->cells.size() || axes_[0].loop || axes_[1].loop) return false;
    const std::size_t n2 = map_->axes[1].values.size();
    field1 = axes_[0].control;
    field2 = axes_[1].control;
    text1 = FloatToStrShortest(map_->axes[0].values[cell / n2]);
    text2 = FloatToStrShortest(map_->axes[1].values[cell % n2]);
    return true;
}

std::vector<TMapLine> TPerformanceMap::IsoLines() const {
    std::vector<TMapLine> out;
    if (!map_) return out;
    std::vector<double> field(map_->cells.size());
    double lo = kNaN, hi = kNaN;
    for (std::size_t c = 0; c < field.size(); ++c) {
        field[c] = Value(c);
        if (std::isnan(field[c])) continue;
        lo = std::isnan(lo) ? field[c] : std::min(lo, field[c]);
        hi = std::isnan(hi) ? field[c] : std::max(hi, field[c]);
    }
    // A field flat but for rounding (the destruction of a component whose
    // boundary is its own stream's temperature) has no lines to draw.
    if (std::isnan(lo) || !(hi - lo > 1e-9 * std::max({1.0, std::fabs(lo), std::fabs(hi)}))) return out;
    const double step = NiceStep(lo, hi, 6);
    const int decimals = DecimalsOf(step);
    // Levels start at the first multiple of step at or above lo. For lo 0.61, hi 0.78 and step
    // 0.05 they are 0.65, 0.70 and 0.75.
    for (double level = std::ceil(lo / step) * step; level <= hi; level += step) {
        // Removes the error that repeated adding of step builds up, so the contour and its label
        // use the round level.
        const double l = WithoutNoise(level);
        std::vector<TPolyline> lines = ContourLines(map_->axes[0].values, map_->axes[1].values, field, l);
        // A level that crosses no valid cells is left out.
        if (lines.empty()) continue;
        out.push_back({FloatToStrF(l, decimals), std::move(lines)});
    }
    return out;
}

std::vector<TMapLine> TPerformanceMap::LimitLines() const {
    std::vector<TMapLine> out;
    if (!map_) return out;
    for (const TMapLimit& l : map_->limits)
        if (!l.lines.empty()) out.push_back({LimitLabel(l), l.lines});
    return out;
}

double TPerformanceMap::DesignValue(int axis) const {
    // The main window as it is now (a click on a cell, a field typed since the
    // map was made), as long as it shows the cycle the map is of.
    if (!map_ || !flow_ || flow_->CycleKind() != cycle_) return kNaN;
    const TStudyInput& in = axes_[axis == 0 ? 0 : 1];
    if (in.loop) {
        if (!StudyMachine(*flow_)) return kNaN;
        // Loop values are held in °C and shown in the system in use now, which can differ from
        // mapSystem_.
        return ConvertShown(in.kind, TUnitSystem::SI, UnitSystemInUse(), LoopValue(flow_->Loops(), *in.loop));
    }
    // A field the main window hides gives no design point.
    if (!flow_->Control(in.control).visible) return kNaN;
    double v = kNaN;
    if (!TryStrToFloat(flow_->Text(in.control), v)) return kNaN;
    return v;
}

std::string TPerformanceMap::StatusText() const {
    if (running_) return translate("PerformanceMap", "Calcul en cours…");
    if (!map_) return {};
    int done = 0, valid = 0;
    // Each bool adds as 0 or 1.
    for (const TMapCell& c : map_->cells) done += Computed(c), valid += c.valide;
    std::string s = Arg(translate("PerformanceMap", "%1 cellules calculées sur %2, %3 valides"),
                        {std::to_string(done), std::to_string(map_->cells.size()), std::to_string(valid)});
    if (endedCancelled_) s += translate("PerformanceMap", " (carte annulée)");
    return s;
}

std::string TPerformanceMap::Caption() const {
    // Empty while running, since the map still holds the previous state.
    if (!map_ || running_) return {};
    const std::string n1 = std::to_string(map_->axes[0].values.size());
    const std::string n2 = std::to_string(map_->axes[1].values.size());
    return Arg(translate("PerformanceMap", "%1 selon %2 et %3 ; %4 × %5 cellules : %6."),
               {StudyLabel(shown_), axes_[0].caption, axes_[1].caption, n1, n2, StatusText()});
}

std::string TPerformanceMap::Csv() const {
    if (!map_) return {};
    std::ostringstream out;
    // The whole map is written, with its numbers in mapSystem_.
    WriteMapCsv(out, *map_);
    return out.str();
}

}  // namespace kelvara
