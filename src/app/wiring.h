#pragma once

namespace lanefall::inline app {

// Connects every call that goes from a floor to one above it. It reads no record and no table.
void ConnectFloors();

}  // namespace lanefall::inline app
