/*
 * Joins the floors at run time, so that lower ones can call upwards without including the code
 * above them. ConnectFloors hands over implementations of the port interfaces and fills in
 * callbacks, and ConnectImport does the same later for imported songs. The callbacks look up their
 * managers when they are called, so connecting does not create those managers early.
 */
#include "app/wiring.h"

#include "analysis/import/diy_mgr.h"
#include "app/round_screens.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/earned_bonuses.h"
#include "engine/base/registry.h"
#include "engine/toolkit/canvas_stack.h"
#include "play/level/level_manager.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "resources/connect.h"
#include "resources/ports.h"
#include "resources/resource_events.h"
#include "screens/chooser/file_chooser_wnd.h"
#include "screens/home/debug/debug_wnd.h"
#include "screens/home/import/diy_search_wnd.h"
#include "screens/home/import/ios_diy_confirm_wnd.h"
#include "screens/round/pause/pause_page.h"
#include "services/ports.h"
#include "ui/ports.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline app {
namespace {

class RoundStage : public StageSource {
  GameStage Stage() override { return GameLogic::Instance().Stage(); }
};

class PooledEffects : public EffectPool {
  void Despawn(Node& effect) override { ObjectPooler::Instance().Despawn(&effect); }
};

void ConnectInterface() {
  // Serves only as the identity under which the handlers are bound; nothing is called on it here.
  const Object* owner = &Shared<CanvasStack>();
  Shared<ResourceEvents>().onToast.Bind(
      owner, [](const std::string& text, float seconds) { UIRoot::Instance().ShowToast(text, seconds); });
  Shared<UiRequests>().openDebugWnd.Bind(owner, [] { GlobalFunc::OpenWnd<DebugWnd>(); });
}

void ConnectPlay() {
  // GameMain::OnStart opens the loading window through Shared<Screens>(), so this has to be in
  // place before that component starts.
  Provide<Screens>(std::make_unique<RoundScreens>());
  Provide<StageSource>(std::make_unique<RoundStage>());
  Provide<EffectPool>(std::make_unique<PooledEffects>());
  RoundFacts& facts = Shared<RoundFacts>();
  // These are functions and not values, so a reader gets the state at the moment it asks.
  facts.gameMode = [] { return GameLogic::Instance().GetGameMode(); };
  facts.endlessLevel = [] { return GameLogic::Instance().EndlessNowLevel(); };
  facts.isPausePageOn = &PausePage::PausePageOn;
  facts.isPkWin = [] { return PKMgr::Instance().isWin; };
}

}  // namespace

void ConnectFloors() {
  ConnectInterface();
  ConnectResources();
  ConnectPlay();
  FileChooserWnd::Connect();

  Provide<RoundBonuses>(std::make_unique<EarnedBonuses>());
  // With no song chosen the answer is false, and the blind box manager is not asked.
  Shared<RoundFacts>().isFillingBlindBox = [] {
    const SongData* song = GameDataMgr::Instance().playSongData;
    return song && DailyBlindBoxMgr::Instance().RoundCountsForBox(song->SongId);
  };
}

// GameMain::StartGame calls this after EnterGame, when the configuration has been loaded and the
// records set up.
void ConnectImport() {
  DIYMgr& imports = DIYMgr::Instance();
  imports.onScanned.Bind(&imports, [] { GlobalFunc::OpenWnd<DIYSearchWnd>(SearchEnum::DiySearch); });
  imports.onSongExported.Bind(&imports, [] { GlobalFunc::OpenWnd<IOSDIYConfirmWnd>(); });
  // Hands the loader the song object itself, whereas a song from the table is loaded by its
  // SongId.
  imports.onSongReady.Bind(&imports, [](SongData& song) { LevelManager::Instance().LoadLevel(&song); });
}

}  // namespace lanefall::inline app
