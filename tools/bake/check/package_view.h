#pragma once

#include <set>
#include <string>
#include <string_view>

#include "bake/bake.h"
#include "engine/engine.h"

namespace lanefall::bake {

// An engine on the package that a bake has just written, which finds things as the game will.
class PackageView {
 public:
  explicit PackageView(const Bake& bake);

  // `kind` is "text key", "sound" or "template"; the last by its path.
  bool Has(std::string_view kind, std::string_view name) const;

 private:
  Engine engine_;
  std::set<std::string, std::less<>> textKeys_;
};

}  // namespace lanefall::bake
