/*
 * Plays the settings page as a player would: rows are tapped by their node paths, and the outcome
 * is read from what is shown, from the records and from the journal. Quit followed by another
 * start on the same save is a restart, so what is seen after it came from storage. Values in
 * `settings` are therefore set before a start, not during a run. The rating tests build on the
 * same fixture, because the rating question can be opened from this page as well as after a won
 * song.
 */
#include "core/language/language_manager.h"
#include "engine/toolkit/inspect.h"
#include "journeys/result_journey.h"
#include "play/field/playing_com.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"
#include "resources/audio_mgr.h"
#include "screens/shop/gift/limit_time_free_wnd.h"
#include "ui/root/ui_root.h"

namespace lanefall {
namespace {

using namespace RecordKey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SettingsJourney : public ResultJourney {
 protected:
  static float StoredFloat(std::string_view key) { return Records().GetRecordDataFloat(key); }

  void OpenSettings() {
    StartAtHome();
    Tap("Filter/SettingBtn");
  }
  // Two of the rows ask a question before they switch, so their tap is followed by a confirmation.
  // Without it the question would stay open and the switch would keep its old state.
  void Flip(const std::string& row) {
    Tap(row);
    if (row == "VisualBtn" || row == "LineMoveBtn") Tap("Med/ConfirmBtn");
  }
  // Both halves have to agree for a switch to count as on. A row that is not on the screen reads
  // as off.
  bool IsOn(const std::string& row) { return Shown(row + "/Switch/On") && !Shown(row + "/Switch/Off"); }

  // The tiles enter the queue some time after the song starts, hence the wait before front() is
  // called on it. The reference belongs to the running round and is of no use after Quit.
  const PathItem& FirstTile() {
    WaitUntil([] { return !Round().ItemQueue.empty(); });
    return *Round().ItemQueue.front().front();
  }
};

TEST_F(SettingsJourney, EachSwitchFlipsAloneAndSurvivesARestart) {
  std::map<std::string, bool> expected{{"VibrateBtn", true},
                                       {"SoundEfBtn", true},
                                       {"CameraShakeBtn", true},
                                       {"VisualBtn", true},
                                       {"LineMoveBtn", false}};
  // All five rows are compared each time, not just the flipped one, so a tap that also moved a
  // neighbour shows up.
  const auto check = [&] {
    for (const auto& [row, on] : expected) EXPECT_EQ(IsOn(row), on) << row;
  };
  OpenSettings();
  // The check comes before each flip, so the state after the last flip is first looked at after
  // the restart. By then all values are the reverse of the defaults: LineMoveBtn on, the other
  // four off.
  for (auto& [row, on] : expected) {
    check();
    Flip(row);
    on = !on;
  }
  Quit();
  OpenSettings();
  check();
  EXPECT_FALSE(Records().CameraShake());
}

TEST_F(SettingsJourney, AQuestionSaysWhatWillHappenAndMayBeDeclined) {
  OpenSettings();
  for (const auto& [row, first, second] :
       {std::tuple{"VisualBtn", "visual_2", "visual_1"}, {"LineMoveBtn", "baseline_tip1", "baseline_tip2"}}) {
    // The order matters: cancelling and closing must leave the switch alone, so the first question
    // is met three times. Confirming comes last and turns the question into the second one.
    for (const char* way : {"Med/CancelBtn", "Med/CloseBtn", "Med/ConfirmBtn"}) {
      Tap(row);
      EXPECT_EQ(TextOf("Med/Des2"), LanguageManager::GetString(first));
      Tap(way);
    }
    Tap(row);
    EXPECT_EQ(TextOf("Med/Des2"), LanguageManager::GetString(second));
    Tap("Med/CancelBtn");
  }
}

TEST_F(SettingsJourney, TheSwitchesHaveTheirEffects) {
  // The first pass runs with the defaults and the second with four rows flipped. LineMoveBtn
  // starts off, so flipping turns it on, which is why the touch line alone is expected to follow
  // `flipped` and the other effects its opposite.
  for (const bool flipped : {false, true}) {
    SCOPED_TRACE(flipped);
    OpenSettings();
    if (flipped) {
      for (const char* row : {"VibrateBtn", "SoundEfBtn", "VisualBtn", "LineMoveBtn"}) Flip(row);
    }
    // Silences what the taps so far have started, so that a sound heard below can come only from
    // the tap on BackBtn.
    AudioMgr::Instance().StopFxMuisc();
    Tap("SettingPage/ListRoot/Header/BackBtn");
    EXPECT_EQ(AudioMgr::Instance().audioFxPlayer.IsPlaying(), !flipped);

    // Earlier taps may have vibrated too, so the growth of the journal is judged and not its size.
    // The second note, 20 seconds in, keeps the song going while the first is tapped.
    const auto buzzes = Journaled("vibrate").size();
    StartSong(kFirstSong, {TapNote(2, 500), TapNote(3, 20'000)});
    const float line = Round().touchLinePos;
    const PathItem& tile = FirstTile();
    WaitUntil([&] { return tile.Y() < line + 700; });
    Game().TapAt(tile.GetNode().WorldRect().Center());
    EXPECT_EQ(Journaled("vibrate").size() > buzzes, !flipped);
    EXPECT_EQ(Round().touchLinePos > line, flipped);
    EXPECT_EQ(Shown("sky_motes"), !flipped);
    Quit();
  }
}

TEST_F(SettingsJourney, BackClosesOneThingAndThePageOpensOnItsList) {
  OpenSettings();
  // Each panel is left in two ways. Back must close the panel alone and uncover the list; going to
  // another page with the panel still open must not bring the panel back when the settings are
  // opened again.
  for (const char* panel : {"AboutUsBtn", "LanguageBtn", "MusicAdjustBtn", "SensitiveBtn"}) {
    Tap(panel);
    Tap("BackBtn");
    EXPECT_TRUE(Shown("VibrateBtn")) << panel;
    Tap(panel);
    Tap("BottomToggleGroup/Song");
    Tap("Filter/SettingBtn");
    EXPECT_TRUE(Shown("VibrateBtn")) << panel;
  }
  Tap("BackBtn");
  EXPECT_TRUE(Shown("MainPage"));
  EXPECT_FALSE(Shown("SettingPage"));
}

TEST_F(SettingsJourney, LinksOpenTheirAddressesAndConsentIsAskedOnlyInItsRegion) {
  settings.privacyPage = "http://127.0.0.1/privacy";
  settings.contactPage = "http://127.0.0.1/contact";
  OpenSettings();
  Tap("PolicyBtn");
  Tap("ServiceBtn");
  EXPECT_THAT(Journaled("open_url"),
              ElementsAre(HasSubstr(settings.privacyPage), HasSubstr(settings.contactPage)));
  EXPECT_FALSE(Shown("UmpBtn"));

  Quit();
  // The region is changed between two runs, as the button's presence is checked on a freshly
  // opened page: hidden under the default region, shown under Gdpr.
  settings.device.consent = ConsentRegion::Gdpr;
  OpenSettings();
  Tap("UmpBtn");
  Tap("RefuseBtn");
  Step(0.2);
  EXPECT_THAT(Journaled("consent"), ElementsAre(HasSubstr("false")));
  EXPECT_FALSE(Shown("AdWaiting"));
}

TEST_F(SettingsJourney, EveryLanguageRedrawsWhatIsOpenAndFits) {
  const auto expectFits = [] {
    for (const Node* node : drive::ShownNodes()) EXPECT_FALSE(TextOverflows(*node)) << node->Path();
  };
  OpenSettings();
  for (int i = 0; i < kLanguageCount; ++i) {
    SCOPED_TRACE(kLanguageNames[i]);
    Tap("LanguageBtn");
    Tap(fmt::format("Languages/{}", kLanguageNames[i]));
    EXPECT_EQ(LanguageManager::UsedLanguage(), kLanguageNames[i]);
    EXPECT_EQ(TextOf("ShowLan"), kLanguageNativeNames[i]);
    expectFits();
    // The last pair leaves the whole page and comes back, so the home screen is measured too, and
    // each round of the loop ends on the list, where the next LanguageBtn is tapped.
    for (const auto& [open, close] : {std::pair{"MusicAdjustBtn", "BackBtn"},
                                      {"SensitiveBtn", "BackBtn"},
                                      {"BackBtn", "Filter/SettingBtn"}}) {
      Tap(open);
      expectFits();
      Tap(close);
    }
  }

  Tap("VisualBtn");
  WaitFor("Med/Des2");
  // The language is switched directly, since the question lies open over the page. Its text has to
  // change where it stands, without being opened anew.
  LanguageManager::UseLanguage("German");
  EXPECT_EQ(TextOf("Med/Des2"), LanguageManager::GetString("visual_2"));
  EXPECT_EQ(TextOf("SoundEfBtn"), "Soundeffekte");
  EXPECT_EQ(TextOf("BottomToggleGroup/Coins"), "Münzen");
  Quit();
  OpenSettings();
  EXPECT_EQ(TextOf("ShowLan"), "Deutsch");
}

TEST_F(SettingsJourney, ASavedOffsetMovesTheTilesByThatShareOfATapTile) {
  // Where the tile is, or would be, at its note's time.
  const auto heightWhenDue = [&] {
    StartSong(kFirstSong, {TapNote(2, 1000)});
    const PathItem& tile = FirstTile();
    const GameLogic& logic = GameLogic::Instance();
    WaitUntil([&] { return logic.FieldTime() > 0.5; });
    // Takes off the fall still to come, so the frame at which the tile was sampled does not
    // matter. At a field time of 0.6 the note at 1 second is 0.4 seconds away, and the height when
    // due is Y minus 0.4 times the speed.
    return tile.Y() - logic.MoveSpeed() * (1 - logic.FieldTime());
  };
  const double before = heightWhenDue();
  Quit();

  OpenSettings();
  Tap("MusicAdjustBtn");
  for (int i = 0; i < 5; ++i) Tap("AddDelayBtn");
  EXPECT_EQ(TextOf("OffsetCount"), "0.25");
  EXPECT_NEAR(drive::FindShown("LineItem")->AnchoredPosition().y, 350, 0.01);
  Tap("SaveBtn");
  Quit();
  const double after = heightWhenDue();
  // Five steps of 0.01 raised the offset from 0.20 to 0.25. The tile should therefore be lower by
  // 0.05 of a tap tile's length, which makes the difference positive.
  EXPECT_NEAR(before - after, 0.05 * PlayingCom::TapLength(), 0.5);
}

TEST_F(SettingsJourney, TheOffsetStaysInItsRangeAndIsKeptOnlyWhenSaved) {
  OpenSettings();
  for (const auto& [side, beyond, shown, leave] :
       {std::tuple{-1, "ReduceDelayBtn", "0.00", "CancelBtn"}, {1, "AddDelayBtn", "0.50", "BackBtn"}}) {
    Tap("MusicAdjustBtn");
    EXPECT_EQ(TextOf("OffsetCount"), "0.20");
    const Node& slider = Game().UntilShown("ValueSlider");
    // Drags far past the end of the slider, and the button then asks for one step more. The value
    // must stay at 0.00 on one side and 0.50 on the other.
    Game().Swipe(slider.WorldPosition(), slider.ToWorld({side * 400, 0}), 0.1);
    Tap(beyond);
    EXPECT_EQ(TextOf("OffsetCount"), shown);
    Tap(leave);
    // Neither CancelBtn nor BackBtn stores the value, so the second pass finds 0.20 again.
    EXPECT_FLOAT_EQ(StoredFloat(kMusicAdjustOffset), 0.2f);
  }
  // Puts a value other than the default in the record, so that SetDefaultBtn has something to
  // undo. That button stores at once, with no tap on SaveBtn.
  Records().SetRecordDataFloat(kMusicAdjustOffset, 0.4f);
  Tap("MusicAdjustBtn");
  Tap("SetDefaultBtn");
  EXPECT_FLOAT_EQ(StoredFloat(kMusicAdjustOffset), 0.2f);
  EXPECT_FALSE(Shown("MusicAdRoot"));
}

TEST_F(SettingsJourney, TheMarkerMeetsTheLineOnTheBeatWhileTheMusicWaits) {
  settings.screen = ScreenPixels{768, 1024};
  OpenSettings();
  const AudioMgr& audio = AudioMgr::Instance();
  // The music has to be heard first, or its silence after the tap would prove nothing.
  WaitUntil([&] { return audio.IsPlaying(); });
  Tap("MusicAdjustBtn");
  EXPECT_FALSE(audio.IsPlaying());
  // While the panel is open the canvas is 1920 high even on this 3:4 screen. Closing it gives back
  // 1440, which is to 1080 as 1024 is to 768.
  EXPECT_EQ(UIRoot::GetMainCanvasV2Y(), 1920);
  for (int cycle = 0; cycle < 2; ++cycle) {
    WaitFor("MoveItem");
    WaitFor("ClickEffect");
    // The sound starts over with each cycle, so the marker meets the line at the same playing time
    // in both, and one vibration goes with each meeting.
    EXPECT_NEAR(audio.audioFxPlayer.Time(), 1.333, 0.05);
  }
  EXPECT_THAT(Journaled("vibrate"), SizeIs(2));

  Tap("BackBtn");
  EXPECT_TRUE(audio.IsPlaying());
  EXPECT_FALSE(audio.audioFxPlayer.IsPlaying());
  EXPECT_EQ(UIRoot::GetMainCanvasV2Y(), 1440);
}

TEST_F(SettingsJourney, TheSensitivityIsSharedWithThePausePage) {
  OpenSettings();
  Tap("SensitiveBtn");
  Step(0.5);
  EXPECT_TRUE(Shown("MedBtn/On"));
  for (const auto& [preset, shown] : {std::pair{"LowBtn", "150.00"}, {"HighBtn", "750.00"}}) {
    Tap(preset);
    EXPECT_TRUE(Shown(fmt::format("{}/On", preset)));
    EXPECT_EQ(TextOf("SliderTxt"), shown);
  }
  Tap("Choice/Slider");
  EXPECT_EQ(TextOf("SliderTxt"), "450.00");
  // A value set on the slider itself must light the custom button and put out the presets.
  EXPECT_THAT(drive::FindAllShown("On"), ElementsAre(drive::FindShown("CustomBtn/On")));
  Tap("LowBtn");
  Tap("OkBtn");
  Tap("SensitiveBtn");
  Tap("HighBtn");
  // Low was kept with OkBtn, while High is left by BackBtn and so dropped. The pause page must
  // then show Low, and its own OK stores High as 0.75, shown here as 750.00.
  Tap("BackBtn");
  Quit();

  StartSong(kFirstSong, {TapNote(1, 20'000)});
  for (const char* button : {"BtnPause", "OptionsBtn", "SensitivityBtn"}) Tap(button);
  EXPECT_TRUE(Shown("LowBtn/On"));
  Tap("HighBtn");
  Tap("Ok2Btn");
  EXPECT_FLOAT_EQ(StoredFloat(kSensitiveSetting), 0.75f);
}

class RateJourney : public SettingsJourney {
 protected:
  // On the first day, so that no blind box is offered instead.
  void Launch() {
    Quit();
    Save().SetInt(kGiveFreeSkin, 1);
    Save().SetInt(RecordStore::GetKey(kSongStarList, kFirstSong), 3);
    StartAtHome();
  }
  // Wins one short song, goes back to the main window and tells whether the stars are shown. The
  // half second at the end gives the question time to appear; without it a false could simply be
  // too early.
  bool IsAskedAfterASong() {
    LoadSong(kFirstSong, ShortChart());
    Win();
    Step(1.5);
    // This window does not have to come after a win, so its absence is no failure. When it is
    // there it is closed before the back button is tapped.
    if (LimitTimeFreeWnd* freePeriod = LimitTimeFreeWnd::Find()) freePeriod->Close();
    Tap("BottomA/BackButton");
    WaitFor("MainWnd");
    Step(0.5);
    return Shown("Star1");
  }
  // Needs the question to be open already. Choosing a star lights it and those before it, so the
  // number of lit stars equals the rating.
  void Rate(int stars) {
    Tap(fmt::format("StarList/Star{}", stars));
    EXPECT_THAT(drive::FindAllShown("Lit"), SizeIs(stars));
    Tap("ConfirmRateBtn");
    EXPECT_FALSE(Shown("Star1"));
  }
};

TEST_F(RateJourney, AsksAfterTwoGoodSongsOnceALaunchAndTwiceADay) {
  Launch();
  EXPECT_FALSE(IsAskedAfterASong());
  ASSERT_TRUE(IsAskedAfterASong());
  EXPECT_FALSE(Shown("ConfirmRateBtn") || Shown("RateHideBtn"));
  Step(3);
  EXPECT_TRUE(Shown("RateHideBtn"));
  Tap("RateHideBtn");
  EXPECT_FALSE(IsAskedAfterASong());

  // The first launch has used one of the day's two questions. The second launch may ask once more,
  // and the third stays silent although two songs are won again.
  for (const bool asked : {true, false}) {
    Launch();
    EXPECT_FALSE(IsAskedAfterASong());
    EXPECT_EQ(IsAskedAfterASong(), asked);
  }
}

TEST_F(RateJourney, OnlyFiveStarsLeadToTheStoreAndEndTheAsking) {
  Launch();
  Tap("Filter/SettingBtn");
  Tap("RatingUsBtn");
  Rate(4);
  EXPECT_THAT(Journaled("open_url"), IsEmpty());
  // Four stars close the question but leave the record at 0, so the rating does not count as done.
  // Five stars open the store.
  EXPECT_EQ(Records().GetRecordDataInt(kIsGoRateUs), 0);
  Tap("RatingUsBtn");
  Rate(5);
  EXPECT_THAT(Journaled("open_url"), ElementsAre(HasSubstr("/store/apps/details?id=game.lanefall")));

  // Two won songs would be enough to bring the question in this launch, so both answers have to be
  // false.
  EXPECT_FALSE(IsAskedAfterASong());
  EXPECT_FALSE(IsAskedAfterASong());
}

}  // namespace
}  // namespace lanefall
