/*
 * Plays short charts and checks what accompanies them on screen and in the journal: touch ripples,
 * vibration, the points and cut of long holds, scene colours, moving bars and what a weak device
 * goes without. The Effects fixture looks nodes up from the world's root and starts a round in a
 * chosen scene. Device settings and the saved skin are put in place before StartAtHome, the scene
 * and chart before the round begins. The tests then step or play the game on and read the nodes
 * again.
 */
#include <set>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/scene/world.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/particles/particle_system.h"
#include "journeys/journey.h"
#include "play/color/color_controller.h"
#include "play/feedback/click_effect_handler.h"
#include "play/feedback/effect_clock.h"
#include "play/feedback/vibration.h"
#include "play/feedback/vibration_behaviour.h"
#include "play/tile/path_item.h"

namespace lanefall {
namespace {

constexpr int kSkyline = 1001, kConcert = 1002, kOrbit = 1003;

class Effects : public Journey {
 protected:
  static Node& Root() { return Shared<World>().Root(); }

  static std::vector<EffectClock*> Ripples() {
    auto ripples = Root().GetComponentsInChildren<EffectClock>();
    std::erase_if(ripples, [](EffectClock* ripple) { return !ripple->IsActiveAndEnabled(); });
    return ripples;
  }

  // From the top down.
  static std::vector<const Image*> PointsOf(const PathItem& hold) {
    std::vector<const Image*> points;
    for (const Node* point : hold.GetNode().Get("Points").Children()) {
      if (point->ActiveSelf()) points.push_back(&point->Require<Image>());
    }
    return points;
  }

  void StartIn(int sceneId, const std::vector<NoteData>& chart) {
    // The song's list of scenes is replaced by this one before the round starts, which leaves no
    // other to choose.
    SongDataManager::Instance().GetItem(kFirstSong)->Scene = {sceneId};
    StartSong(kFirstSong, chart);
  }

  // Nothing on the home window answers a touch on its left edge.
  const Vec2 kEdge{4, 500};
};

TEST_F(Effects, FiveRipplesTakeTurnsAndOneFollowsAFingerThatMoves) {
  StartAtHome();
  // The taps land at y 500, 510 and so on to 550. With five ripples out, the sixth tap only
  // prolongs the first, which therefore still lies at 500 and not at 550 when the others have
  // gone.
  for (int tap = 0; tap < 6; ++tap) Game().TapAt(kEdge + Vec2(0, tap * 10));
  ASSERT_EQ(Ripples().size(), 5u);
  Step(0.98);
  ASSERT_EQ(Ripples().size(), 1u) << "the sixth tap gave the oldest more time";
  EXPECT_NEAR(Ripples()[0]->GetNode().WorldPosition().y, kEdge.y, 0.01);
  Step(0.1);

  Shared<Input>().FingerDown(0, kEdge);
  // Longer than a tap's ripple lasted above, so the one left is kept alive by the finger still
  // being down.
  Step(1.5);
  ASSERT_EQ(Ripples().size(), 1u);
  EXPECT_EQ(Ripples()[0]->Type(), EffectClock::EffectType::Click);
  Shared<Input>().FingerMove(0, kEdge + Vec2(0, 40));
  Game().Frame();
  EXPECT_EQ(Ripples()[0]->Type(), EffectClock::EffectType::Pressing);
  EXPECT_NEAR(Ripples()[0]->GetNode().WorldPosition().y, kEdge.y + 40, 0.01);
  Shared<Input>().FingerUp(0);
  Step(0.7);
  EXPECT_THAT(Ripples(), testing::IsEmpty());
}

TEST_F(Effects, VibrationsKeepTheirGapAndObeyTheSetting) {
  StartAtHome();
  // Returns the total journaled so far, so an unchanged number means that the latest buzz was
  // refused.
  const auto buzzesAfter = [this](double seconds) {
    Step(seconds);
    Vibration::Vibrate(45);
    return Journaled("vibrate").size();
  };
  EXPECT_EQ(buzzesAfter(0), 1u);
  EXPECT_EQ(buzzesAfter(0.05), 1u);
  EXPECT_EQ(buzzesAfter(0.05), 2u) << "a refused one does not start the gap again";
  RecordDataMgr::Instance().SetVibrate(false);
  EXPECT_EQ(buzzesAfter(1), 2u);
  RecordDataMgr::Instance().SetVibrate(true);
  // No time has passed, yet this one goes through: a buzz refused by the setting does not start
  // the gap either.
  EXPECT_EQ(buzzesAfter(0), 3u);

  Root().GetComponentInChildren<VibrationBehaviour>()->countList = {30, 10};
  Step(1);
  EXPECT_EQ(Journaled("vibrate").size(), 5u);
}

TEST_F(Effects, ThePointsOfATurningHoldLieOnItAndBurstFromTheBottomUp) {
  constexpr int kPolar = 4007;
  Save().SetInt(RecordKey::kSelectedRoleSkin, kPolar);
  StartAtHome();
  NoteData note = HoldNote(1, 1000, 3000);
  note.TurningTrack = {2};
  note.TurningTime = {1800};
  StartIn(kSkyline, {note});
  WaitUntil([] { return !PathItem::OnField().empty(); });
  PathItem& hold = *PathItem::OnField().front();

  const auto points = PointsOf(hold);
  ASSERT_GE(points.size(), 3u);
  // The hold turns from lane 1 to lane 2, so its top point lies one lane to the right of its
  // bottom one.
  EXPECT_NEAR(points.front()->GetNode().AnchoredPosition().x, hold.Width() + TurningPath::kLaneGap, 0.01);
  EXPECT_NEAR(points.back()->GetNode().AnchoredPosition().x, 0, 0.01);
  EXPECT_NE(points[0]->GetSprite(), points[1]->GetSprite());
  EXPECT_EQ(points[0]->GetSprite(), points[2]->GetSprite());
  EXPECT_TRUE(hold.GetNode().Get("Dot").ActiveSelf());
  EXPECT_EQ(Root().Get<Image>("LaneLines/Left").GetColor(), Color::FromHex(0xD6F4FF));

  // A point that the press has reached is not hidden, but cut away with the part of the hold that is used up.
  const Node& burst = hold.GetNode().Get("PointBurst");
  const Node& unused = hold.GetNode().Get("Mask2Rect");
  // Compared before it is decremented, the unsigned index ends the loop at 0 without wrapping. The
  // last point is the lowest, where the press arrives first.
  for (std::size_t point = points.size(); point-- > 0;) {
    const Vec2 at = points[point]->GetNode().AnchoredPosition();
    // The condition plays a single frame at a time and compares positions exactly, so a burst that
    // soon moves on to the next point is not missed in between.
    WaitUntil(
        [&] {
          Game().Play(drive::Driver::kFrame);
          return burst.AnchoredPosition() == at;
        },
        3);
    EXPECT_EQ(PointsOf(hold).size(), points.size());
    EXPECT_GE(unused.WorldRect().min.y, points[point]->GetNode().WorldRect().Center().y);
    Game().Play(drive::Driver::kFrame);
    EXPECT_TRUE(
        std::ranges::any_of(burst.GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::ParticleCount));
  }
}

TEST_F(Effects, TheDecorationsOfAHoldAreCutToTheLanesItsTurnsReach) {
  StartAtHome();
  NoteData note = HoldNote(2, 1000, 3200);
  note.TurningTrack = {1, 3};
  note.TurningTime = {1600, 2400};
  StartSong(kFirstSong, {note, HoldNote(4, 1000, 1600)});
  WaitUntil([] { return PathItem::OnField().size() == 2; });

  const auto cutOf = [](const PathItem& hold) { return hold.GetNode().Get("MaskRect").WorldRect(); };
  const Node& turning = PathItem::OnField()[0]->GetNode();
  const Rect straight = PathItem::OnField()[1]->GetNode().WorldRect();
  // The turning hold's own rectangle covers just its first lane, 2. The straight one is in lane 4,
  // two lanes away, and the turns to 1 and 3 must widen the cut by half that distance on each
  // side.
  const Rect lane = turning.WorldRect(), cut = cutOf(*PathItem::OnField()[0]);
  // One lane further on either side: a tile and the gap between two.
  const float pitch = (straight.min.x - lane.min.x) / 2;
  EXPECT_NEAR(cut.min.x, lane.min.x - pitch, 0.5);
  EXPECT_NEAR(cut.max.x, lane.max.x + pitch, 0.5);
  EXPECT_NEAR(cut.min.y, lane.min.y, 0.5);
  EXPECT_NEAR(cut.max.y, lane.max.y, 0.5);
  EXPECT_EQ(cutOf(*PathItem::OnField()[1]), straight);
  const Rect root = turning.Get("RectRoot").WorldRect();
  EXPECT_NEAR(root.min.x, lane.min.x, 0.5) << "what is cut stays over the tile";
  EXPECT_NEAR(root.max.x, lane.max.x, 0.5);
}

// A scene's id, and a material that its colour file tints.
class EachScene : public Effects, public testing::WithParamInterface<std::pair<int, std::string>> {};
INSTANTIATE_TEST_SUITE_P(Effects, EachScene,
                         testing::Values(std::pair(kSkyline, "Horizon"), std::pair(kConcert, "Meter"),
                                         std::pair(kOrbit, "Corona")),
                         [](const auto& scene) { return scene.param.second; });

TEST_P(EachScene, RecoloursAtACueAndGoesWithTheField) {
  StartAtHome();
  NoteData cue = TapNote(2, 600);
  cue.Background = 3;
  StartIn(GetParam().first, {cue, TapNote(3, 1200)});
  Step(0.1);
  EXPECT_FALSE(ClickEffectHandler::ShowClickEffect());
  // The scene draws with this same loaded material, so the pointer shows its new colour after the
  // cue.
  const MaterialPtr material = Shared<MaterialLibrary>().Load(GetParam().second);
  const Color first = material->GetColor();
  EXPECT_NE(first.WithAlpha(1), kWhite);

  Game().Play(20);
  WaitFor("ResultWnd");
  Game().Frame();
  // The cue's Background of 3 ends as colour id 2, one less.
  EXPECT_EQ(ColorController::Instance()->CurrentColorId(), 2);
  EXPECT_NE(material->GetColor(), first);
  EXPECT_FALSE(Root().Get("Scenery").ActiveSelf());
  EXPECT_TRUE(ClickEffectHandler::ShowClickEffect());
}

TEST_F(Effects, TheBarsMoveWithTheSongUntilEffectsAreSwitchedOff) {
  StartAtHome();
  StartIn(kSkyline, {TapNote(1, 9000)});
  const Node& bar = Root().Get("Bars/Bin2");
  std::set<float> heights;
  WaitUntil(
      [&] {
        // A set keeps each height once, so a bar that stands still never gets past one and the
        // wait runs out.
        heights.insert(bar.Size().y);
        return heights.size() > 10;
      },
      8);

  RecordDataMgr::Instance().SetVisualEffect(false);
  EXPECT_FALSE(bar.ActiveInHierarchy());
  RecordDataMgr::Instance().SetVisualEffect(true);
  EXPECT_TRUE(bar.ActiveInHierarchy());
}

TEST_F(Effects, AWeakDeviceGoesWithoutTheHeavyOnes) {
  settings.device.memoryMb = 2000;
  settings.device.processorKhz = 1'400'000;
  StartAtHome();
  StartIn(kConcert, {TapNote(1, 9000)});
  EXPECT_TRUE(Root().Get("Scenery").ActiveSelf());
  // The scene itself stays; what goes is its Rig and the Drift of the playing window.
  EXPECT_FALSE(Root().Get("Scenery/Rig").ActiveSelf());
  EXPECT_FALSE(Root().Get("PlayingWnd").Get("Drift").ActiveSelf());
}

}  // namespace
}  // namespace lanefall
