#pragma once

#include "core/singleton.h"
#include "platform/permissions.h"

namespace lanefall::inline services {

// The prompt by which an iOS player allows tracking across applications: at most once a day, and only while
// the system wants it. An iOS build calls `ShowPopMessage` where it sees fit.
class ATTManager : public Singleton<ATTManager> {
 public:
  void ShowPopMessage();

  // The stamp of the day of the last prompt; -1 before the first.
  static int RequestDay();
  static void SetRequestDay(int stamp);
  // Whether the prompt has not been shown today.
  bool CheckRequestAtt() const;
  void RecordRequestAtt();
  void RequestAuthorizationTracking();
  TrackingStatus GetAuthorizationTrackingStatus() const;

  // Blocks the prompt.
  bool HasCheckShow = false;

 private:
  void OnReceiveCallback(TrackingStatus status);
};

}  // namespace lanefall::inline services
