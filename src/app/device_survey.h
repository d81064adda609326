#pragma once

// What the start sequence notes about the device and the day.
namespace lanefall::inline app {

// Stores the countries of the locale and of the SIM card, for the region rules.
void SetPlayCountry();

// Chooses this run's festival: the debug panel's, or Christmas by the date, but never in the Arabic region.
void SetFestival();

// The processor's highest frequency in kHz, as the device reports it; 0 when it cannot tell.
int GetMaxCpuFreq();

// Stores the memory tier, and drops a weak device to 30 frames a second and plainer effects.
void CalcMemorySize(int sizeMB);

}  // namespace lanefall::inline app
