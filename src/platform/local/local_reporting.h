#pragma once

namespace lanefall::inline platform {

// Provides the four clients of reporting.h. They write to the journal, as the services "analytics",
// "second_analytics", "attribution" and "social"; the attribution answers as its setting says.
void InstallLocalReporting();

}  // namespace lanefall::inline platform
