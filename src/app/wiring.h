#pragma once

namespace lanefall::inline app {

// Connects every call that goes from a floor to one above it. It reads no record and no table.
void ConnectFloors();

// Makes the manager of imported songs, and connects it to its windows and to the level loader.
void ConnectImport();

}  // namespace lanefall::inline app
