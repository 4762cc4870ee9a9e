// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Studies and maps in rating mode: the machine is fixed, sized once from the
// scenario's design point with its external loops, and what varies are the
// loops' inlet temperatures or flows. Each point is "Simuler" (RateMachine)
// at those loops, then shown on a flow of its own replayed from the scenario
// (ShowInFlow), so that its panels, results and flag levels are the program's
// own and its validity and reason are the rating's.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/UnitSystem.h"
#include "rating/Rating.h"
#include "runs/Map.h"
#include "runs/Scenario.h"
#include "runs/Sweep.h"
#include "storage/Machine.h"

namespace kelvara {

// The values of the loops a rated run can vary: the inlet temperatures (°C)
// and the mass flows (kg/s).
enum class TLoopKey : std::uint8_t { Hot, Cooling, Chilled, HotFlow, CoolingFlow, ChilledFlow };
inline constexpr std::array<TLoopKey, 6> kLoopKeys = {TLoopKey::Hot,     TLoopKey::Cooling,     TLoopKey::Chilled,
                                                      TLoopKey::HotFlow, TLoopKey::CoolingFlow, TLoopKey::ChilledFlow};
// "hot", "cooling", "chilled", "hotflow", "coolingflow", "chilledflow".
std::string_view LoopKeyName(TLoopKey key);
std::optional<TLoopKey> LoopKeyByName(std::string_view name);
bool IsFlowKey(TLoopKey key);
// What a key's value is: a mass flow or a temperature.
TQuantity LoopQuantity(TLoopKey key);
double& LoopValue(TLoops& loops, TLoopKey key);
double LoopValue(const TLoops& loops, TLoopKey key);
// The loops with the value a key names set to value.
TLoops LoopsWith(TLoops loops, TLoopKey key, double value);

// The machine sized at the design point base plays, with loops: none when
// the design cannot be sized (message says why, in French).
struct TRatedBase {
    std::optional<TMachine> machine;
    std::string message;
    TPlayedPoint played;  // the scenario's own messages and status
};
TRatedBase SizeFromScenario(const ScenarioArgs& base, const TLoops& loops);

// One rated point: machine rated at loops, shown on flow (fresh) replayed from
// base when it was solved. shown: flow holds the point; otherwise it holds
// nothing of it and the point says why it was not solved.
struct TRatedPoint {
    TRatingPoint point;
    bool shown = false;
};
TRatedPoint RateOnFlow(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops, TMainFlow& flow);

// A study point of the rated machine: value typed into key of loops.
TSweepPoint RunRatedSweepPoint(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops,
                               TLoopKey key, double value);
std::vector<TSweepPoint> RunRatedSweep(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops,
                                       TLoopKey key, const std::vector<double>& values,
                                       const TSweepControl& control = {});

// A map of the rated machine over two loop keys (the axes' keys, LoopKeyName);
// quantities and limits as RunMap's. A cell's validity and reason are the
// rating's; a cell not solved shows no quantity and no level. MapError for a
// key that is no loop's.
TMap RunRatedMap(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops,
                 const std::array<TMapAxis, 2>& axes, const std::vector<std::string>& quantities,
                 const TSweepControl& control = {});

}  // namespace kelvara
