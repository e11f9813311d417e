// The sprite slots: slot choice, the factory, hero placement, the per-tick sprite loop with
// its same-tick and replacement rules, and the level tick.
#include <gtest/gtest.h>

#include "game/level_fixture.h"
#include "game/main.h"
#include "platform/text_file.h"

namespace {

using level_testing::LevelFixture;
using level_testing::ScriptedSprite;

// The main window's timers (no window is opened), which show whether a tick asked for the
// program's end.
struct MainWindowTimers {
  MainWindowTimers() {
    Form1 = &form;
    form.Timer.SetEnabled(true);
  }
  ~MainWindowTimers() { Form1 = nullptr; }
  TForm1 form;
};

class SlotTest : public LevelFixture {
 protected:
  void Fill(int from, int to, int16_t kind = skPatternSprite) {
    for (int slot = from; slot <= to; ++slot) Level().SpawnSprite(slot, kind, 0, 0, 0, 0, 0);
  }
};

TEST_F(SlotTest, SlotRequestsChooseTheLowestOrHighestFreeSlotOrTheSlotAsked) {
  Game().NewGame(1, 2, {1, 2, 0});
  Level().Loaded = 0;
  // While a level file is read the heroes' slots are not reserved yet.
  EXPECT_EQ(Level().SpawnHero(1, 1, 10, 10), 1);
  EXPECT_EQ(Level().SpawnHero(2, 2, 10, 10), 2);
  EXPECT_EQ(Level().ReservedSlots, 2);
  Level().Sprites[1]->Remove();
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 1);
  Level().Sprites[1]->Remove();

  Level().Loaded = 1;
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 3);
  EXPECT_EQ(Level().SpawnSprite(-1, skPlayerShot, 0, 0, 0, 0, 0), 128);
  EXPECT_EQ(Level().SpawnSprite(-1, skPlayerShot, 0, 0, 0, 0, 0), 127);
  // A hero placed while the level runs takes the lowest free slot past the reserved ones,
  // which then reach up to it.
  Level().Sprites[1]->Remove();
  EXPECT_EQ(Level().SpawnHero(1, 1, 10, 10), 4);
  EXPECT_EQ(Player(1).HeroSlot, 4);
  EXPECT_EQ(Level().ReservedSlots, 4);

  // A named slot is taken whatever it holds.
  EXPECT_EQ(Level().SpawnSprite(3, skBonusItem, 0, 0, 0, 0, 0), 3);
  EXPECT_NE(Level().SpriteAs<TBonusItem>(3), nullptr);

  for (int32_t request : {129, -2, 1000}) {
    SCOPED_TRACE(request);
    EXPECT_EQ(Level().SpawnSprite(request, skPlayerShot, 0, 0, 0, 0, 0), 0);
  }
}

TEST_F(SlotTest, AFullTableOrAnUnknownKindSpawnsNothingAndTouchesNoSlot) {
  Level().Loaded = 1;
  Fill(1, 128);
  TSprite* before = Level().Sprites[128].get();
  EXPECT_EQ(Level().SpawnSprite(-1, skPlayerShot, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Level().Sprites[128].get(), before);
  Player(1).HeroSlot = 7;
  Game().NewGame(1, 1, {1, 0, 0});
  Player(1).HeroSlot = 7;
  EXPECT_EQ(Level().SpawnHero(1, 1, 0, 0), 0);
  EXPECT_EQ(Player(1).HeroSlot, 7);
  EXPECT_EQ(Level().ReservedSlots, 0);

  Level().Sprites[50]->Remove();
  TSprite* free50 = Level().Sprites[50].get();
  for (int32_t kind : {4, 100, 122, 498, 5006, 65535}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Level().SpawnSprite(50, kind, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Level().Sprites[50].get(), free50);
  }

  // A search that found the table full looks again as soon as any slot is freed.
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 50);
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Level().SpawnSprite(-1, skPlayerShot, 0, 0, 0, 0, 0), 0);
  Level().Sprites[90]->Remove();
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 90);
  EXPECT_EQ(Level().SpawnSprite(-1, skPlayerShot, 0, 0, 0, 0, 0), 0);
  Level().Sprites[3]->Remove();
  EXPECT_EQ(Level().SpawnSprite(-1, skPlayerShot, 0, 0, 0, 0, 0), 3);
  // The heroes' slots are left out of the lowest-slot search, not out of the highest.
  Level().ReservedSlots = 3;
  Level().Sprites[2]->Remove();
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Level().SpawnSprite(-1, skPlayerShot, 0, 0, 0, 0, 0), 2);
  Level().Sprites[1]->Remove();
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 0);
  Level().ReservedSlots = 0;
  EXPECT_EQ(Level().SpawnSprite(0, skPlayerShot, 0, 0, 0, 0, 0), 1);
}

TEST_F(SlotTest, TheFactoryKnowsEveryKindAndASpawnPlacesTheNewObject) {
  const int32_t kinds[] = {0,   1,   2,   3,   101, 102, 103, 104,  105,  106,  107,  108,  109,  110,  111,  112,  113, 114,
                           115, 116, 117, 118, 119, 120, 121, 499, 5001, 5002, 5003, 5004, 5005, 6001, 8001, 9001, 9999, 10000};
  for (int32_t kind : kinds) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(IsKnownSpriteKind(kind));
    ASSERT_EQ(Level().SpawnSprite(9, kind, 11, 12, 16, 1, 0), 9);
    const TSprite& s = *Level().Sprites[9];
    EXPECT_EQ(s.Kind, kind);
    EXPECT_EQ(s.Slot, 9);
    EXPECT_EQ(s.X, 11);
    EXPECT_EQ(s.Y, 12);
    EXPECT_EQ(s.Z, 16);
    EXPECT_EQ(s.MirrorX, 1);
    EXPECT_EQ(s.MirrorY, 0);
    EXPECT_EQ(s.InWater, 1);
  }
  Level().SpawnSprite(9, skImpact, 0, 0, 17, 0, 0);
  EXPECT_EQ(Level().Sprites[9]->InWater, 0);
  // Typed access checks range, kind and class.
  EXPECT_EQ(Level().HeroAt(0), nullptr);
  EXPECT_EQ(Level().HeroAt(-1), nullptr);
  EXPECT_EQ(Level().HeroAt(129), nullptr);
  EXPECT_EQ(Level().HeroAt(9), nullptr);
  EXPECT_EQ(Level().EnemyAt(9), nullptr);
  PutScripted(10, 1);  // kind 1, but no hero object
  EXPECT_EQ(Level().HeroAt(10), nullptr);
  PutScripted(11, 101)->Energy = 50;  // a living enemy's kind and energy, but no enemy object
  EXPECT_EQ(Level().EnemyAt(11), nullptr);
  EXPECT_EQ(Level().LivingEnemyAt(11), nullptr);
  ASSERT_EQ(Level().SpawnSprite(12, 101, 0, 0, 0, 0, 0), 12);
  Level().Sprites[12]->Energy = 50;
  ASSERT_NE(Level().LivingEnemyAt(12), nullptr);
  EXPECT_EQ(Level().LivingEnemyAt(12), Level().EnemyAt(12));
  Level().Sprites[12]->Kind = 1;  // an enemy object under a hero's kind
  EXPECT_EQ(Level().HeroAt(12), nullptr);
  EXPECT_EQ(Level().EnemyAt(12), nullptr);
}

TEST_F(SlotTest, SpritesRunInSlotOrderAndASpawnAboveTheRunningOneRunsInTheSameTick) {
  std::vector<int> order;
  auto note = [&](ScriptedSprite& s) { order.push_back(s.Slot); };
  ScriptedSprite* shooter = PutScripted(5, 5001);
  ScriptedSprite* low = PutScripted(2, 5001);
  low->OnUpdate = note;
  ScriptedSprite* above = nullptr;
  ScriptedSprite* below = nullptr;
  shooter->OnUpdate = [&](ScriptedSprite& s) {
    note(s);
    if (above == nullptr) {
      above = PutScripted(-1, 5001);  // slot 128
      below = PutScripted(0, 5001);   // slot 1
      above->OnUpdate = note;
      below->OnUpdate = note;
    }
  };
  Level().UpdateSprites();
  EXPECT_EQ(order, (std::vector<int>{2, 5, 128}));
  order.clear();
  Level().UpdateSprites();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 5, 128}));

  // A sprite removed before its turn is skipped; a free slot is never updated.
  order.clear();
  low->OnUpdate = [&](ScriptedSprite& s) {
    note(s);
    shooter->Remove();
  };
  Level().UpdateSprites();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 128}));
}

TEST_F(SlotTest, ASpriteReplacedInItsOwnSlotLivesUntilItsUpdateReturns) {
  screens.tiles[40] = {10, 10, 5, 5};
  Level().CameraX = 0;
  Level().CameraY = 0;
  Level().Loaded = 1;
  // Slot 7 is the only free one once its sprite has removed itself, so every kind of request
  // lands there.
  for (int32_t request : {7, 0, -1}) {
    SCOPED_TRACE(request);
    Fill(1, 128);
    ScriptedSprite* old = PutScripted(7, 5001, 50, 50);
    old->Frame = 40;
    ScriptedSprite* replacement = nullptr;
    old->OnUpdate = [&](ScriptedSprite& s) {
      s.Remove();
      auto next = std::make_unique<ScriptedSprite>();
      replacement = next.get();
      ASSERT_EQ(Level().SpawnObject(request, std::move(next), 5001, 200, 100, 0, 0, 0), 7);
      replacement->Frame = 40;
      // The running object keeps its fields and may go on (ASan sees any use after release).
      s.X = static_cast<int16_t>(s.X + 1);
      EXPECT_EQ(s.Kind, 0);
      EXPECT_EQ(s.Slot, 7);
      // Its slot is taken now: a further spawn finds no free one.
      EXPECT_EQ(Level().SpawnSprite(0, skImpact, 0, 0, 0, 0, 0), 0);
    };
    Level().UpdateSprites();
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(Level().Sprites[7].get(), replacement);
    // The new object is drawn in this tick, and first updated in the next.
    EXPECT_EQ(screens.drawList, std::vector<int16_t>{7});
    EXPECT_EQ(replacement->Bounds.Left, 195);
    EXPECT_EQ(replacement->Updates, 0);
    Level().UpdateSprites();
    EXPECT_EQ(replacement->Updates, 1);
  }
}

TEST_F(SlotTest, ARemovedSpriteIsDrawnInItsLastTickOnly) {
  screens.tiles[40] = {10, 10, 0, 0};
  Level().CameraX = 0;
  Level().CameraY = 0;
  ScriptedSprite* flash = PutScripted(4, 5002, 20, 20);
  flash->Frame = 40;
  ScriptedSprite* offscreen = PutScripted(5, 5002, 500, 20);
  offscreen->Frame = 40;
  ScriptedSprite* selfDrawn = PutScripted(6, 5005, 20, 20);
  selfDrawn->Frame = kSelfDrawnFrame;
  selfDrawn->Bounds = {0, 0, 5, 5};
  flash->OnUpdate = [](ScriptedSprite& s) { s.Remove(); };
  Level().UpdateSprites();
  EXPECT_EQ(screens.drawList, (std::vector<int16_t>{4, 6}));
  // Bounds of a self-drawn object are its own.
  EXPECT_EQ(selfDrawn->Bounds.Right, 5);
  Level().UpdateSprites();
  EXPECT_EQ(screens.drawList, std::vector<int16_t>{6});
}

TEST_F(SlotTest, OnlyLivingEnemiesOtherThanContainersCountAsPresent) {
  Level().SpawnSprite(3, skContainer, 0, 0, 0, 0, 0);
  Level().Sprites[3]->Energy = 10;
  Level().UpdateSprites();
  EXPECT_EQ(Game().EnemiesPresent, 0);

  Level().SpawnSprite(9, 104, 0, 0, 0, 0, 0);
  TSprite& enemy = *Level().Sprites[9];
  enemy.Energy = 30;
  Level().UpdateSprites();
  EXPECT_EQ(Game().EnemiesPresent, 1);

  // Killed during the loop, by a sprite that runs before it.
  ScriptedSprite* killer = PutScripted(2, 5004);
  killer->OnUpdate = [&](ScriptedSprite&) { enemy.Energy = 0; };
  Level().UpdateSprites();
  EXPECT_EQ(Game().EnemiesPresent, 0);
}

TEST_F(SlotTest, TheTickAdvancesTheClockFramesTheGameAndEndsPressesAndTheProgram) {
  Game().NewGame(1, 2, {1, 2, 0});
  Game().State = gsMenu;
  std::vector<int32_t> clock;
  for (int i = 0; i < 10; ++i) {
    Player(1).Pressed[1] = 1;
    Player(2).Pressed[3] = 1;
    Player(3).Pressed[2] = 1;
    Level().Tick();
    clock.push_back(Level().TickCycle);
    EXPECT_EQ(Player(1).Pressed[1], 0);
    EXPECT_EQ(Player(2).Pressed[3], 0);
    EXPECT_EQ(Player(3).Pressed[2], 1);  // not in the game
  }
  EXPECT_EQ(clock, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
  const auto calls = TakeCalls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "BeginFrame");
  EXPECT_EQ(calls[1], "DrawMenu");
  EXPECT_EQ(calls[2], "EndFrame");

  // The quit flag makes the tick's last step the shut-down request: the tick timer stops and
  // the one that closes the window starts.
  MainWindowTimers window;
  Level().Tick();
  EXPECT_FALSE(window.form.ShutdownTimer.Enabled());
  GameSystem->QuitRequested = 1;
  Level().Tick();
  EXPECT_FALSE(window.form.Timer.Enabled());
  EXPECT_TRUE(window.form.ShutdownTimer.Enabled());
}

TEST_F(SlotTest, ATickEndedByADataFileErrorStillEndsTheProgramAfterAFatalError) {
  const struct {
    bool fatal;
    bool shutDown;
  } cases[] = {{false, false}, {true, true}};  // the quit flag, once set, stays
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fatal ? "fatal error, then the file's error" : "the file's error alone");
    MainWindowTimers window;
    ScriptedSprite* sprite = PutScripted(5, skPatternSprite);
    sprite->OnUpdate = [&](ScriptedSprite& self) {
      if (c.fatal) GameSystem->FatalError("Cannot play MP3 stream!");
      self.OnUpdate = nullptr;
      throw platform::DataFileError("message.txt, line 3: a variant marker needs a digit: \"/x\"");
    };
    Game().State = gsPlay;
    EXPECT_THROW(Level().Tick(), platform::DataFileError);
    EXPECT_EQ(window.form.ShutdownTimer.Enabled(), c.shutDown);
    // Without a fatal error the game goes on: the next tick runs as usual.
    if (!c.fatal) {
      EXPECT_NO_THROW(Level().Tick());
    }
    sprite->Remove();
  }
}

}  // namespace
