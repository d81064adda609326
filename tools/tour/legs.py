"""The legs of the tour. Each is a launch of its own, with the settings that it names."""

LEGS = {}
TODAY = "6/15/2026"


def leg(**settings):
    def add(walk):
        LEGS[walk.__name__] = (walk, {key.replace("_", ".", 1): value for key, value in settings.items()})
    return add


def arrive(game, **records):
    """Comes home as a player of two weeks, who has seen the guides, and a native ad so lately that no other comes."""
    game.save(**dict(IsGuideFinish=1, HasShowGuideWnd=1, HasShowTurningGuideWnd=1, TipsForEndless=1, UserType=1,
                     GiveFreeSkin=1, IsGoRateUs=1, FirstLoginDay="6/1/2026 12:00:00 AM", Coin=1240, Star=11, Crown=4,
                     SongStarList_1001=3, SongStarList_1002=1, GetDefaultNewTime="1.0.0",
                     NativeNoramlCdRecord=f"{TODAY} 11:00:00 AM") | records)
    game.do("until MainWnd", "step 1")
    # It brings the banners. Stored any sooner, it would bring the launch's ad too.
    game.save(IsPlayFirstGame=1)


def choose_tag(game, tag):
    while not (node := game.find(f"TabBg/Content/{tag}")) or node["rect"][0] > game.width * 0.7:
        _, top, _, height = game.find("TabBg")["rect"]
        y = (top + height / 2) / game.height
        game.drag((0.7, y), (0.3, y))
    game.tap(f"TabBg/Content/{tag}")
    game.close_ad()


def open_tab(game, tab):
    game.tap(f"BottomToggleGroup/{tab}")
    game.close_ad()


def finish_round(game, result="ResultWnd"):
    game.play_until(result, step=10)
    game.close_ad()


@leg(ads="empty")
def newcomer(game):
    game.do("until BGLogin")
    game.look("start", 0.1)
    game.do("until GuideWnd")
    game.look("guide")
    game.tap("GuideTex/PlayBtn")
    game.look("first-start")
    game.do("play 6.5")
    game.look("first-tiles", 0)
    game.play_until("GoldRoot", step=1)
    game.do("play 2")
    game.look("gold-rain", 0)
    game.play_until("GiveTrySong", step=1)
    game.look("gift", 3)


@leg()
def home(game):
    arrive(game, Coin=20)
    game.look("songs")
    game.scroll_to("Song1005/Row/Card/Buttons")
    game.look("locked")
    game.tap("Song1005/Row/Card")
    game.look("shortfall", 3.5)
    game.tap("Med/CloseBtn")
    game.close_ad()
    choose_tag(game, "Mine")
    game.look("my-songs")
    game.scroll_to("Album1")
    game.tap("Album1")
    game.look("album")
    game.tap("BG2/BackBtn")
    game.close_ad()
    open_tab(game, "Coins")
    game.look("coins")
    game.tap("AddCoinBtn")
    game.look("ad")
    game.tap("HouseAd/Close")
    game.look("coins-taken")


@leg(clock="2026-12-24T10:00:00", ads="empty")
def christmas(game):
    arrive(game, dailyFinalTime="12/24/2026 9:50:00 AM")
    game.look("songs")
    choose_tag(game, "Festival")
    game.look("carols")


@leg(attribution="organic", ads="empty")
def organic(game):
    arrive(game)
    game.look("songs")
    game.tap("Filter/SearchBtn")
    game.look("search")


@leg(ads="empty")
def search(game):
    arrive(game)
    open_tab(game, "Search")
    game.look("top")
    game.tap("AlbumRow/Card/MoreBtn")
    game.look("albums")
    game.tap("BG2/BackBtn")
    game.scroll_to("Classic")
    game.look("genres")
    game.tap("Classic")
    game.look("genre")
    game.tap("BG2/BackBtn")
    game.scroll_to("SearchHardTag/Crazy")
    game.look("difficulties")
    game.scroll_to("ImportTile")
    game.tap("ImportTile/CardBtn")
    game.look("import")
    game.tap("DIYSearchWnd/Top/CancelBtn")
    game.scroll_to("EndlessRow/Card/Header")
    game.drag((0.5, 0.8), (0.5, 0.3))
    game.look("end")
    game.tap("SearchPage/Top/InputField")
    game.do("type zzz")
    game.look("nothing")


@leg(device_system="ios", ads="empty")
def picker(game):
    arrive(game)
    open_tab(game, "Search")
    game.scroll_to("ImportTile")
    game.tap("ImportTile/CardBtn")
    game.look("songs")
    game.tap("Song/Name")
    game.do("until IOSDIYConfirmWnd")
    game.look("confirm")


@leg()
def shop(game):
    arrive(game, Coin=120)
    open_tab(game, "Shop")
    game.look("skins", 2)
    game.tap("Strip/Skin4002")
    game.close_ad()
    game.look("locked-skin", 2)
    game.tap("RightBtnGroup/CoinBtn")
    game.look("shortfall")
    game.tap("Med/CloseBtn")
    game.close_ad()
    game.tap("PropsTab")
    game.look("props")
    game.tap("Prop1/Card/UnlockRoot/BuyBtn")
    game.look("bought", 0.3)


@leg(device_consent="gdpr")
def consent(game):
    arrive(game)
    game.tap("Filter/SettingBtn")
    game.scroll_to("UmpBtn")
    game.tap("UmpBtn")
    game.look("consent")


@leg()
def settings(game):
    arrive(game, IsGoRateUs=0)
    game.tap("Filter/SettingBtn")
    game.look("list")
    for row, name, back in [("VisualBtn", "effects", "Med/CancelBtn"), ("LineMoveBtn", "line", "Med/CancelBtn"),
                            ("LanguageBtn", "languages", "BackBtn"), ("MusicAdjustBtn", "offset", "BackBtn"),
                            ("SensitiveBtn", "sensitivity", "BackBtn"), ("AboutUsBtn", "about", "BackBtn")]:
        game.scroll_to(row)
        game.tap(row)
        game.look(name, 1.3)
        game.tap(back)
        game.close_ad()
    game.tap("RatingUsBtn", "StarList/Star4")
    game.look("rate", 3)


@leg(ads="empty")
def debug(game):
    arrive(game)
    game.do(*["tap DebugClick"] * 10)
    game.look("panel")
    for row, name, back in [("AdDebug", "mediation", "AdTestView/Panel/CloseBtn"),
                            ("ReloadConfig", "tables", "CloseButton"), ("ShowLogLibrary", "log", "LogConsole/CloseBtn")]:
        game.scroll_to(row, above=0.75)
        game.tap(f"{row}/Run")
        game.look(name)
        game.tap(back)


@leg(device_network="none", ads="empty")
def offline(game):
    arrive(game)
    open_tab(game, "Pk")
    game.tap("Tier1/PlayBtn")
    game.look("match", 0.3)


@leg(ads="empty")
def no_ads(game):
    arrive(game)
    open_tab(game, "Coins")
    game.tap("AddCoinBtn")
    game.look("waiting", 0.3)


@leg()
def loading(game):
    arrive(game)
    game.scroll_to("Song1004/Card/Buttons")
    game.tap("Song1004/Card/Buttons/PlayBtn")
    game.do("until BGLoading")
    game.look("song", 0)


@leg()
def prepare(game):
    arrive(game, GivePropsItemList_2=1)
    game.tap("Song1002/Card/Buttons/PlayBtn")
    game.do("until PrepareRoot", "step 1")
    game.close_ad()
    game.look("props")
    game.tap("Card3")
    game.look("toast", 0.4)
    game.tap("Card2")
    game.look("more-props")
    game.tap("Med/CloseBtn")
    game.close_ad()
    game.tap("PrepareRoot/UploadBtn", "Skin4003")
    game.look("skins")
    game.tap("SwitchBtn")
    game.look("pictures", 1.5)
    game.tap("Left/Thumbnail")
    game.do("step 1")
    game.tap("PrepareRoot/UploadBtn", "SwitchBtn")
    game.look("background")


@leg(seed=3)
def play(game):
    arrive(game, HasShowTurningGuideWnd=0, dailyFinalTime=f"{TODAY} 9:50:00 AM")
    game.do("song 1005")
    game.close_ad()
    game.look("turning-guide")
    game.tap("GuideTex/PlayBtn")
    game.look("extra-life")
    # Three lives, to be counted at a glance in the round.
    game.tap("NotPropsChannel/HPBtn")
    game.do("until HouseAd/Close", "step 2.5")
    game.tap("HouseAd/Close")
    game.do("play 23.25")
    game.look("turning-hold", 0)
    game.tap("BtnPause")
    game.look("pause")
    game.tap("OptionsBtn")
    game.look("options")
    game.tap("SensitivityBtn")
    game.look("sensitivity")
    game.tap("Ok2Btn", "PauseRoot/Menu/PlayBtn")
    game.do("until ReviveWnd")
    game.look("revive", 1)
    finish_round(game)
    game.look("lost", 2)


@leg()
def result(game):
    arrive(game)
    game.tap("Song1001/Row/Card/Buttons/PlayBtn")
    finish_round(game)
    game.look("won", 4)
    game.tap("BottomA/ReplayButton", "EndlessBtn")
    game.play_until("1038", step=0.5)
    game.look("endless", 0.3)
    game.do("until ResultWnd")
    game.close_ad()
    game.look("crowns", 3)


# Nowhere to write: no folder can be made inside a file, so the save and the round's coins stay in memory.
@leg(ads="empty", data="/dev/null/data")
def unkept(game):
    arrive(game)
    game.look("songs")
    game.tap("Song1001/Row/Card/Buttons/PlayBtn")
    finish_round(game)
    game.look("result", 2)


@leg(ads="empty")
def match_offer(game):
    arrive(game)
    game.tap("Song1001/Row/Card/Buttons/PlayBtn")
    for _ in range(3):
        game.do("until PrepareRoot", "step 1")
        game.tap("PrepareRoot/BtnBack", "BottomA/ReplayButton")
    game.do("until PrepareRoot", "step 1")
    game.tap("PrepareRoot/BtnBack")
    game.do("until ResultWndCellPk")
    game.look("result")


@leg()
def free_period(game):
    arrive(game, **{f"DailyEnterPrepareWndCount_{TODAY}": 10})
    game.do("song 1002")
    game.close_ad()
    game.look("banner", 1)
    finish_round(game)
    game.do("until LimitTimeFreeWnd")
    game.look("offer")
    game.tap("LimitTimeFreeWnd/Panel/CloseBtn")
    game.look("result")
    game.tap("BottomA/BackButton")
    game.close_ad()
    if game.find("CencelBtn"):
        game.tap("CencelBtn")
    game.look("songs")


@leg()
def blind_box(game):
    arrive(game, **{f"HasSongRandom_{TODAY}": "1002/1007", f"dailySongStar1007_{TODAY}": 2,
                    f"DailyUsedLimitTimeFree_{TODAY}": 1})
    game.tap("DailyBlindBox", "RewardShowBtn")
    game.look("box")
    game.tap("CloseTextBtn", "RuleBtn")
    game.look("rules")
    game.tap("RuleCloseBtn", "PlayGameBtn01")
    finish_round(game)
    game.scroll_to("DailyBlindBoxItemCell/Card")
    game.look("result", 3)
    game.tap("DailyBlindBoxItemCell/Card/GetBtn")
    game.look("reward")


@leg()
def versus(game):
    arrive(game, Coin=160)
    open_tab(game, "Pk")
    game.look("page")
    game.tap("Tier2/PlayBtn")
    game.do("until Matching")
    game.look("search")
    game.do("until PkRoot")
    game.look("clash")
    game.do("until Count2")
    game.look("count", 0.3)
    game.do("until Count0", "step 1.1", "play 8")
    game.look("race", 0)
    game.tap("BtnPause")
    game.look("pause")
    game.tap("PauseRoot/Menu/PlayBtn")
    game.do("until PkResultWnd")
    game.close_ad()
    game.look("defeat", 2)
    game.tap("BottomA/NextButton")
    game.look("shortfall")
    game.tap("Panel/AdBtn", "HouseAd/Close", "BottomA/BackButton")
    game.close_ad()
    game.tap("CencelBtn", "Tier1/PlayBtn")
    game.do("until Count0", "step 1.1")
    finish_round(game, "PkResultWnd")
    game.look("victory", 2)
