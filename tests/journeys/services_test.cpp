/*
 * Checks what the game does at its start with ads and attribution, and that it connects to nothing
 * beyond this machine. The program defines its own connect, which sorts calls into two counters
 * and then passes them on to the kernel, so the first test can compare the counts after a launch
 * with an ad.
 */
#include <atomic>

#include <netinet/in.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/records/record_keys.h"
#include "journeys/journey.h"

namespace {

// Atomic, because connections may be opened on several threads at once.
std::atomic<int> loopbackConnections = 0;
std::atomic<int> outsideConnections = 0;

}  // namespace

// Stands in front of the system's, so that every connection of this program and its libraries is counted.
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
  if (address->sa_family == AF_INET) {
    const auto host = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    // Just the one address INADDR_LOOPBACK counts as loopback, compared after ntohl because the
    // socket address is in network order. IPv6 counts as outside whatever its host, and other
    // families, such as local sockets, are not counted.
    ++(host == INADDR_LOOPBACK ? loopbackConnections : outsideConnections);
  } else if (address->sa_family == AF_INET6) {
    ++outsideConnections;
  }
  // Goes straight to the kernel, since a call to connect here would call this function again.
  return static_cast<int>(syscall(SYS_connect, socket, address, length));
}

namespace lanefall {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(Journey, AReturningPlayerSeesTheLaunchAdAndNothingLeavesTheMachine) {
  // The counters belong to the whole process, so connections of earlier tests have to be cleared
  // first.
  loopbackConnections = outsideConnections = 0;
  Save().SetInt(RecordKey::kIsGuideFinish, 1);
  Save().SetInt(RecordKey::kIsPlayFirstGame, 1);
  WaitFor("HouseAd");
  Tap("HouseAd/Close");
  Step(0.5);
  EXPECT_FALSE(Shown("HouseAd"));
  EXPECT_TRUE(Shown("MainWnd"));
  EXPECT_THAT(Journaled("Ad_Impression_Revenue"), Contains(HasSubstr("APPOPEN")));
  // The latency probe alone makes one.
  EXPECT_GT(loopbackConnections, 1);
  EXPECT_EQ(outsideConnections, 0);
}

struct AttributionCase {
  AttributionSetting answer;
  const char* channel;
};

class AttributionJourney : public Journey, public testing::WithParamInterface<AttributionCase> {};

TEST_P(AttributionJourney, TheAnswerIsStoredAndTheGameStartsOnce) {
  settings.attribution = GetParam().answer;
  StartAtHome();
  Step(2);
  EXPECT_EQ(Save().GetString(RecordKey::kAfChannelName), GetParam().channel);
  EXPECT_THAT(Journaled("enter_game_success"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Each, AttributionJourney,
                         testing::Values(AttributionCase{AttributionSetting::Paid, "googleadwords_int"},
                                         AttributionCase{AttributionSetting::Organic, "Organic"},
                                         AttributionCase{AttributionSetting::Silent, ""}));

}  // namespace
}  // namespace lanefall
