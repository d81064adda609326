#pragma once

#include "core/singleton.h"

namespace lanefall::inline services {

// The second analytics service. It takes events only once its client has found what it needs of the system;
// if that fails, it stays silent for the run.
class FirebaseSDK : public Singleton<FirebaseSDK> {
 public:
  enum class FirebaseStatus { INIT, READY, FAILED };

  // Starts the check.
  void Init() override;
  FirebaseStatus Status() const { return firebaseStatus; }

 private:
  void OnDependenciesChecked(bool available);
  void InitializeFirebase();

  FirebaseStatus firebaseStatus = FirebaseStatus::INIT;
};

}  // namespace lanefall::inline services
