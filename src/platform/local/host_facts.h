#pragma once

#include <string>
#include <string_view>

#include "platform/device_types.h"

// What the computer that runs the game says about itself.
namespace lanefall::inline platform {

// The user's locale, as "pt_BR.UTF-8".
std::string HostLocale();
// "Portuguese" and "BR" for that one; "English" and nothing for a locale that names neither.
std::string LanguageOfLocale(const std::string& locale);
std::string CountryOfLocale(const std::string& locale);
ConsentRegion ConsentRegionOf(std::string_view country);

std::string HostModel();
int HostMemoryMb();
int HostProcessorKhz();
Reachability HostReachability();

}  // namespace lanefall::inline platform
