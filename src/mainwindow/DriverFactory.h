// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The driver and cycle object of each cycle of the menu, and the property
// model of each working pair.

#include <memory>

#include "mainwindow/CycleDriver.h"
#include "mainwindow/CycleTable.h"
#include "properties/WorkingPair.h"

namespace kelvara {

class TMixture;

// The driver and cycle object of a cycle, or nullptr for a cycle this build
// cannot compute.
std::unique_ptr<TCycleDriver> MakeCycleDriver(TCycleKind cycle);
bool CycleAvailable(TCycleKind cycle);
// The property model of a pair for the diagram and the calculator, or nullptr
// when this build has none for it.
std::unique_ptr<TMixture> MakeFluidModel(TWorkingPair pair);

}  // namespace kelvara
