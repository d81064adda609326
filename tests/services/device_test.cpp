/*
 * Checks the reminders delivered around the player's absences, the expansion of their texts, and
 * the tracking prompt. The reminder tests move the clock and pause or restart the game, since
 * leaving is what schedules a reminder, and then read what was scheduled, delivered and cancelled.
 * Those lists build up over the steps of a test, so an expectation covers everything so far and
 * not just the last step.
 */
#include "platform/notifications.h"
#include "services/ads/open_ad_manager.h"
#include "services/device/att_manager.h"
#include "services/device/game_local_notification.h"
#include "services/services_test.h"

namespace lanefall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Reminders : public ServicesTest {
 protected:
  // Creating the component here, once the base has done its part, gives a run begun by Restart its
  // reminders too.
  void OnStarted() override {
    ServicesTest::OnStarted();
    Node::Create("Reminders").AddComponent<GameLocalNotification>().Init();
  }
  // Takes a day and time of June 2026, so "15T19:00" becomes 2026-06-15T19:00:00. The frame lets
  // the game act on the new time before it is left, and LeaveFor(0) then pauses and returns with
  // no time passing.
  void PauseAt(std::string_view dayAndTime) {
    Shared<Clock>().SetNow(*ParseLocalTime(fmt::format("2026-06-{}:00", dayAndTime)));
    Frame();
    LeaveFor(0);
  }
  static std::vector<std::string> Scheduled() { return Sent("scheduled", "reminders"); }
};

// At 19:00 and 06:59 nothing is scheduled, at 12:00 only the evening reminder, and at 07:00 both.
// The second pause on the 17th adds nothing, which leaves three entries in all.
TEST_F(Reminders, EachIsScheduledOnceAndOnlyInItsHours) {
  PauseAt("15T19:00");
  EXPECT_THAT(Scheduled(), SizeIs(0));
  PauseAt("16T06:59");
  PauseAt("16T12:00");
  EXPECT_THAT(Scheduled(), ElementsAre(HasSubstr("16T19:30:00")));
  PauseAt("17T07:00");
  PauseAt("17T11:59");
  EXPECT_THAT(Sent("cancelled", "reminders"), SizeIs(1)) << "yesterday's leaves the tray";
  EXPECT_THAT(Scheduled(), ElementsAre(testing::_, HasSubstr("17T12:30:00"), HasSubstr("17T19:30:00")));
}

// The player leaves in the morning, after yesterday's reminders were delivered, and does not come back that
// day.
TEST_F(Reminders, AMorningAbsenceAfterDeliveredOnesStillGetsTheDays) {
  PauseAt("15T10:00");
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-16T08:00:00"));
  Frame();
  ASSERT_THAT(Sent("delivered", "reminders"), SizeIs(2));
  // Paused directly rather than through LeaveFor, so that the checks run while the player is still
  // away.
  Engine::Current().SetPaused(true);
  EXPECT_THAT(Sent("cancelled", "reminders"), SizeIs(2));
  EXPECT_THAT(Scheduled(), ElementsAre(HasSubstr("15T12:30:00"), HasSubstr("15T19:30:00"),
                                       HasSubstr("16T12:30:00"), HasSubstr("16T19:30:00")));
  Engine::Current().SetPaused(false);
  EXPECT_THAT(Scheduled(), SizeIs(4)) << "the return changes nothing";
}

TEST_F(Reminders, TheyOutlastTheRunAndReachThePlayerOnce) {
  PauseAt("15T10:05");
  Restart();
  PauseAt("15T10:10");
  settings.clock = ParseLocalTime("2026-06-15T12:30:00");
  Restart();
  EXPECT_THAT(Sent("delivered", "reminders"), ElementsAre(HasSubstr("🎵")));
}

TEST_F(Reminders, OneDeliveredComesNotAgainWithTheClockSetBack) {
  const auto deliveredAfterPausingAt = [this](std::string_view dayAndTime) {
    PauseAt(dayAndTime);
    Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T12:31:00"));
    Frame();
    return Sent("delivered", "reminders").size();
  };
  EXPECT_EQ(deliveredAfterPausingAt("15T10:00"), 1u);
  EXPECT_EQ(deliveredAfterPausingAt("15T10:00"), 1u);
  Restart();
  EXPECT_EQ(deliveredAfterPausingAt("15T11:00"), 1u) << "nor after a restart";
  EXPECT_THAT(Scheduled(), ElementsAre(HasSubstr("15T12:30:00"), HasSubstr("15T19:30:00")));
}

// The clock moves about while the player comes and goes: the day's noon reminder reaches them once all the
// same. "pause T" leaves the game and comes back at T, "open T" moves the clock to T while it is open,
// "tapped" takes the one last delivered out of the tray, and "phone restarts" loses what the phone had
// scheduled, and the game with it.
TEST_F(Reminders, EachDaysComesOnceWhereverTheClockHasBeen) {
  struct Case {
    // Serves as the case's data folder as well as its label, so names must differ and suit the
    // file system.
    const char* name;
    std::vector<std::string_view> steps;
    const char* due;
  };
  const Case cases[] = {
      {"set back a day and forward again",
       {"pause 2026-06-16T10:00", "open 2026-06-16T12:31", "pause 2026-06-15T10:00", "pause 2026-06-16T10:00",
        "open 2026-06-16T12:31"},
       "2026-06-16T12:30"},
      {"corrected from a year ahead",
       {"pause 2027-06-15T10:00", "pause 2026-06-15T10:00", "open 2026-06-15T12:31"},
       "2026-06-15T12:30"},
      {"dropped by the phone",
       {"pause 2026-06-15T10:00", "phone restarts", "pause 2026-06-15T10:10", "open 2026-06-15T12:31"},
       "2026-06-15T12:30"},
      {"tapped and set back to its day",
       {"pause 2026-06-15T10:00", "open 2026-06-15T12:31", "tapped", "pause 2026-06-16T10:00",
        "pause 2026-06-15T10:00", "open 2026-06-15T12:31"},
       "2026-06-15T12:30"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    settings.data = temp.Path() / one.name;
    Restart();
    for (const std::string_view step : one.steps) {
      // A function rather than a value, since "tapped" and "phone restarts" carry no time to
      // parse.
      const auto at = [step] {
        return *ParseLocalTime(fmt::format("{}:00", step.substr(step.find(' ') + 1)));
      };
      if (step.starts_with("pause")) {
        Shared<Clock>().SetNow(at());
        Frame();
        LeaveFor(0);
      } else if (step.starts_with("open")) {
        Shared<Clock>().SetNow(at());
        Frame();
      } else if (step == "tapped") {
        const std::string delivered = Sent("delivered", "reminders").back();
        // The five characters skipped are the quoted id and its colon; stoi then stops at the
        // first character after the number.
        Shared<Notifications>().Cancel(std::stoi(delivered.substr(delivered.find(R"("id":)") + 5)));
      } else {
        std::filesystem::remove(settings.data / "reminders.txt");
        Restart();
      }
    }
    // Reminders of other days may be delivered on the way, so only the one that is due is counted.
    EXPECT_THAT(Sent("delivered", "reminders"),
                Contains(HasSubstr(fmt::format(R"("at":"{}:00")", one.due))).Times(1));
  }
}

// One bad group leaves the whole text as it was, even the good (1F3B5) before (xyz). D800 is a
// surrogate, and 110000 lies just beyond the last code point, 10FFFF. Empty or unclosed
// parentheses are plain text and spoil nothing.
TEST(ReminderTexts, OnlyWellFormedCodePointsAreExpanded) {
  EXPECT_EQ(ExpandCodePoints("(1F3B5) go () (2764)("), "🎵 go () ❤(");
  for (const char* text : {"(1F3B5) (xyz)", "(D800)", "(110000)", "plain"})
    EXPECT_EQ(ExpandCodePoints(text), text);
}

using TrackingPrompt = ServicesTest;

TEST_F(TrackingPrompt, AsksOnceADayAndOnlyWhereTheSystemWantsIt) {
  const auto prompts = [this] {
    ATTManager::Instance().ShowPopMessage();
    Frame();
    return Sent("tracking", "permissions").size();
  };
  EXPECT_EQ(prompts(), 0u);
  settings.device.system = OperatingSystem::Ios;
  settings.device.tracking = PromptSetting::Refuse;
  Restart();
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T10:00:00"));
  ATTManager::Instance().ShowPopMessage();
  EXPECT_TRUE(OpenAdManager::Instance().pauseOnOther) << "while the prompt is up";
  Frame();
  EXPECT_FALSE(OpenAdManager::Instance().pauseOnOther) << "once it has been answered";
  EXPECT_EQ(prompts(), 1u);
  LeaveFor(24 * 3600);
  // The day away has brought the clock to 16 June, whose day number the July date below repeats.
  EXPECT_EQ(prompts(), 2u);
  // The same day of the next month is another day.
  Shared<Clock>().SetNow(*ParseLocalTime("2026-07-16T10:00:00"));
  EXPECT_EQ(prompts(), 3u);
}

}  // namespace
}  // namespace lanefall
