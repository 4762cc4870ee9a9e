// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DriverFactory.h"

#include "mainwindow/LiBrDrivers.h"
#include "mainwindow/NH3Driver.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"

namespace kelvara {

// True for exactly the kinds MakeCycleDriver builds a driver for; a value outside the listed
// enumerators falls through to false.
bool CycleAvailable(TCycleKind cycle) {
    switch (cycle) {
        case TCycleKind::LiBrSingleEffect:
        case TCycleKind::LiBrDoubleParallel:
        case TCycleKind::LiBrDoubleSeriesHPMP:
        case TCycleKind::LiBrDoubleSeriesMPHP:
        case TCycleKind::NH3SingleEffect:
        case TCycleKind::NH3GAX:
            return true;
    }
    return false;
}

std::unique_ptr<TCycleDriver> MakeCycleDriver(TCycleKind cycle) {
    // The cycle objects take the arrangement code of the cycle's row.
    const std::uint8_t typeCycle = CycleInfo(cycle).typeCycle;
    switch (cycle) {
        case TCycleKind::LiBrSingleEffect:
            return std::make_unique<TSingleEffectDriver>();
        case TCycleKind::LiBrDoubleParallel:
        case TCycleKind::LiBrDoubleSeriesHPMP:
        case TCycleKind::LiBrDoubleSeriesMPHP:
            // The three double-effect arrangements share one driver class, told apart only by
            // typeCycle.
            return std::make_unique<TDoubleEffectDriver>(typeCycle);
        case TCycleKind::NH3SingleEffect:
        case TCycleKind::NH3GAX:
            return std::make_unique<TNH3Driver>(typeCycle);
    }
    // Reached only by a kind that matches no case, such as an integer cast to TCycleKind.
    return nullptr;
}

std::unique_ptr<TMixture> MakeFluidModel(TWorkingPair pair) {
    switch (pair) {
        case TWorkingPair::H2OLiBr:
            return std::make_unique<TH2OLiBr>();
        case TWorkingPair::NH3H2O:
            return std::make_unique<TNH3H2O>();
    }
    // Reached only by a pair that matches no case, which callers receive as nullptr.
    return nullptr;
}

}  // namespace kelvara
