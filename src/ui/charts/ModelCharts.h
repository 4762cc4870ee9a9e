// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window models as charts: the look of each series of the cycle diagram
// and of the GAX profile window.

#include <string>
#include <vector>

#include "ui/charts/Chart.h"

namespace kelvara {

class TDiagram;
class TGaxProfile;
class TPerformanceMap;
class TSecondLaw;
struct TColonneChart;
struct TSweepPoint;
struct TStudyQuantity;
struct TCurve;

// The main window's cycle diagram: every series of the model in its order,
// with its colour and style, on the model's fixed extent.
TChart DiagramChart(const TDiagram& diagram);

// The GAX profile window: the hot and cold profiles, the four end labels and,
// when the profile has one, the pinch as a dashed segment between the two
// profiles with its value.
TChart GaxProfileChart(const TGaxProfile& profile);

// One chart of the column window: the construction as the column model lays it
// out, with the colours it names.
TChart ColonneChart(const TColonneChart& chart);

// A parametric study: each quantity against the input varied, the first unit
// on the left axis and a second one on the right; points that were not
// computed or failed their check leave a gap.
TChart StudyChart(const std::string& inputCaption, const std::vector<TSweepPoint>& points,
                  const std::vector<TStudyQuantity>& plotted);

// A performance map: the shown quantity in colour with its scale (cells not
// valid in grey, cells not computed left blank), its iso-lines labelled with
// their values, the limits' lines dashed and labelled, the design point.
TChart MapChart(const TPerformanceMap& map);

// The second-law window: the exergy destroyed per component as horizontal
// bars, largest at the top, each with its value and share beside it; empty
// axes when the cycle is not computed.
TChart SecondLawChart(const TSecondLaw& model);

// The off-design window's performance curves: the capacity (cop false, kW)
// or the COP against the hot-water inlet, one coloured curve per cooling-water
// inlet, broken where a point is not valid; the points found crystallising as
// red markers (one legend entry); empty axes without curves.
TChart OffDesignChart(const std::vector<TCurve>& curves, bool cop);

}  // namespace kelvara
