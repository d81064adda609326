#pragma once

namespace lanefall::inline platform {

enum class OperatingSystem { Android, Ios };

enum class Reachability { None, Mobile, Wifi };

// Which rules of consent to advertising the player lives under.
enum class ConsentRegion { Unknown = 0, Gdpr = 1, Other = 2 };

}  // namespace lanefall::inline platform
