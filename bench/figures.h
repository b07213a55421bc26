#pragma once

#include "report.h"

// Each takes one group of figures and holds them against their budgets.
namespace bench {

void MeasureBusiestFrame(Report& report);
/// The same frame through SDL's accelerated renderer. It needs a display.
void MeasureAcceleratedFrame(Report& report);
void MeasureStillFrames(Report& report);
void MeasureEndOfTurn(Report& report);

void MeasureStart(Report& report);
void MeasureFloorLoads(Report& report);
void MeasureFirstBattle(Report& report);

void MeasureBattleRate(Report& report);
void MeasurePeakMemory(Report& report);
void MeasureGrowth(Report& report);

}  // namespace bench
