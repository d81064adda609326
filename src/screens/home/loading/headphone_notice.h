#pragma once

#include <string>
#include <string_view>

namespace lanefall::inline screens {

// The two lines that ask for headphones, in English for an unknown language. They are built in because they
// are shown before the language file is loaded.
std::string HeadphoneNotice(std::string_view language);

}  // namespace lanefall::inline screens
