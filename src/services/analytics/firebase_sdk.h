#pragma once

#include <string_view>

#include "core/singleton.h"
#include "services/analytics/event_data.h"

namespace lanefall::inline services {

// The second analytics service. It takes events only once its client has found what it needs of the system;
// if that fails, it stays silent for the run.
class FirebaseSDK : public Singleton<FirebaseSDK> {
 public:
  enum class FirebaseStatus { INIT, READY, FAILED };

  // Starts the check.
  void Init() override;
  FirebaseStatus Status() const { return status_; }

  // Numbers of 64 bits go as numbers, and every other value as a text.
  void LogEvent(std::string_view name, const EventData& param) const;

 private:
  void OnDependenciesChecked(bool available);
  void InitializeFirebase();

  FirebaseStatus status_ = FirebaseStatus::INIT;
};

}  // namespace lanefall::inline services
