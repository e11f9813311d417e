// The script's enemies: the walk band and obstacles, groups from definition blocks with their
// settings and placement, the fatal errors of a missing block, type or band, the picture sets
// preloaded at level start, and the waits on enemies.
#include <gtest/gtest.h>

#include "actors/game_enemy.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_shots.h"
#include "game/script_test_fixture.h"

namespace {

using script_testing::ScriptFixture;

class ScriptEnemiesTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    RandSeed(99);
    // The band reaches a little way left of the level too, where enemies enter by the left.
    Wall(1, wkFrontEdge, -200, 200, 2000, 210);
    Wall(2, wkBackEdge, -200, 120, 2000, 130);
  }
  void Wall(int i, int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t solid = 1) {
    TLevelWall& wall = Level().Walls[i];
    wall.Kind = kind;
    wall.Solid = solid;
    wall.X1 = x1;
    wall.Y1 = y1;
    wall.X2 = x2;
    wall.Y2 = y2;
  }
  std::vector<TEnemy*> Enemies() {
    std::vector<TEnemy*> found;
    for (int slot = 1; slot <= 128; ++slot) {
      if (TEnemy* e = Level().EnemyAt(slot)) found.push_back(e);
    }
    return found;
  }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes) texts.push_back(box.Text);
    return texts;
  }
};

TEST_F(ScriptEnemiesTest, TheWalkBandLies18InsideTheEdgesThatSpanX) {
  const struct {
    int32_t x;
    int32_t minY, maxY;
  } cases[] = {{-200, 148, 182}, {1000, 148, 182}, {2000, 148, 182}};
  for (const auto& c : cases) {
    int32_t minY = 0, maxY = 0;
    S().GetWalkBand(1, c.x, minY, maxY);
    EXPECT_EQ(std::pair(minY, maxY), std::pair(c.minY, c.maxY)) << c.x;
  }
  EXPECT_TRUE(boxes.Boxes.empty());
  // A second front edge replaces the first only when its candidate lies beyond the stored edge;
  // walls that are not solid, or span nothing, count not.
  Wall(3, wkFrontEdge, 500, 190, 400, 190);  // candidate 181 < 182: the edge moves to 172
  Wall(4, wkFrontEdge, 0, 160, 2000, 160, 0);
  Wall(5, wkBackEdge, 700, 170, 700, 200);
  int32_t minY = 0, maxY = 0;
  S().GetWalkBand(1, 450, minY, maxY);
  EXPECT_EQ(std::pair(minY, maxY), std::pair(148, 172));
  // Beyond the walls there is no band.
  S().GetWalkBand(1, 2001, minY, maxY);
  EXPECT_EQ(std::pair(minY, maxY), std::pair(-1, 30000));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>({"Out of wall bounds!"}));
}

TEST_F(ScriptEnemiesTest, ObstaclesKeep30UnitsAcrossAnd6InDepth) {
  Wall(3, wkObstacle, 120, 160, 100, 150, 0);  // solid or not, an obstacle is one
  const struct {
    int32_t x, y;
    bool clear;
  } cases[] = {{71, 155, false}, {70, 155, true}, {149, 155, false}, {150, 155, true},
               {110, 145, false}, {110, 144, true}, {110, 165, false}, {110, 166, true}};
  for (const auto& c : cases) EXPECT_EQ(S().IsClearOfObstacles(c.x, c.y), c.clear) << c.x << ", " << c.y;
}

TEST_F(ScriptEnemiesTest, ABlockOfOnlyATypeMakesDefaultEnemiesAndTheRunGoesOnWhereItWas) {
  Script({C(2, 0, 0, 0, "SMALL"), C(15, 2), C(71), C(23, 1), C(11, 5)});
  Level().CameraX = 1000;
  S().PC = 4;
  S().CreateEnemies("SMALL", 3, smWalkInRight);
  EXPECT_EQ(S().PC, 4);
  EXPECT_EQ(Marks(), 0);  // the block ran only up to its end
  EXPECT_EQ(Game().EnemiesPresent, 1);
  const auto enemies = Enemies();
  ASSERT_EQ(enemies.size(), 3u);
  for (TEnemy* e : enemies) {
    EXPECT_EQ(e->Kind, 102);
    EXPECT_EQ(e->Name.str(), "ENEMY");
    EXPECT_EQ(e->Energy, 60);
    EXPECT_EQ(e->X, 1000 - e->HalfWidth);  // just left of the view
    EXPECT_GE(e->Y, 148);
    EXPECT_LT(e->Y, 182);
    EXPECT_EQ(std::vector<int>({e->State, e->TargetX, e->Untouchable}), std::vector<int>({esWalk, e->X + 120, 1}));
    EXPECT_EQ(e->MirrorX, 0);
    EXPECT_EQ(e->DeathEvent, -1);
  }
  EXPECT_EQ(S().NextEnemy.Typus, 0);  // reset for the next command 8
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(ScriptEnemiesTest, TheBlocksSettingsGoIntoEachEnemyInThePlacingOrder) {
  Script({C(1, 0, 0, 0, "GONE"), C(2, 0, 0, 0, "BOSS"), C(15, 11), C(17, 0, 0, 0, "Warden of the depot gates"),
          C(19, 5000), C(20, 102), C(60, 300), C(18, 640, 170), C(64, 1), C(16), C(70, 0, 0, 0, "GONE"),
          C(71)});
  Game().Difficulty = 0;
  S().CreateEnemies("BOSS", 1, smBossEntrance);
  const auto enemies = Enemies();
  ASSERT_EQ(enemies.size(), 1u);
  TEnemy& boss = *enemies[0];
  EXPECT_EQ(boss.Name.str(), "Warden of the depot gate");
  EXPECT_EQ(std::vector<int>({boss.X, boss.Y, boss.State}), std::vector<int>({640, 170, esBossEntrance}));
  EXPECT_EQ(boss.Score, 5000);
  EXPECT_EQ(boss.Energy, 225);  // 300 on Easy
  EXPECT_EQ(std::pair(boss.Weapon, boss.Ammo), std::pair(102, -1));
  EXPECT_EQ(boss.Reach, boss.BaseReach + TGame::WeaponReach(102));
  EXPECT_EQ(boss.MirrorX, 1);
  EXPECT_EQ(boss.DeathEvent, 1);
  const auto calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "SetBossBar " + std::to_string(boss.Slot) + " 225 'Warden of the depot gates'"),
            calls.end());

  // Facing 0 turns it right; a score below 0 keeps the kind's own.
  Script({C(2, 0, 0, 0, "B"), C(15, 4), C(64, 0), C(18, 300, 150), C(19, -1), C(71)});
  S().CreateEnemies("B", 1, smStand);
  EXPECT_EQ(Enemies().back()->MirrorX, 0);
  EXPECT_EQ(Enemies().back()->Score, 250);  // the alien soldier's own
}

TEST_F(ScriptEnemiesTest, CountsArePerPlayerWhenAskedAndSpawnsStopWhenTheSlotsAreFull) {
  Game().NewGame(1, 2, {1, 2, 0});
  Script({C(2, 0, 0, 0, "W"), C(15, 4), C(71)});
  S().PerPlayer = 1;
  S().CreateEnemies("W", 3, smDrop);
  EXPECT_EQ(Enemies().size(), 6u);
  for (TEnemy* e : Enemies()) {
    EXPECT_GE(e->X, e->HalfWidth);
    EXPECT_LE(e->X, 320 - e->HalfWidth - 1);
    EXPECT_EQ(std::pair(int{e->State}, int{e->Z}), std::pair(int{esDropIn}, 300));
  }
  S().PerPlayer = 0;
  for (int slot = 1; slot <= 128; ++slot) {
    if (Level().Sprites[slot]->Kind == 0) Level().SpawnSprite(slot, skPatternSprite, 0, 0, 0, 0, 0);
  }
  Level().Sprites[128]->Remove();
  S().CreateEnemies("W", 4, smStand);
  EXPECT_EQ(Enemies().size(), 7u);
}

TEST_F(ScriptEnemiesTest, AMissingBlockTypeOrBandIsFatalAndThePositionIsKept) {
  Script({C(2, 0, 0, 0, "EMPTY"), C(17, 0, 0, 0, "X"), C(71)});
  S().PC = 9;
  S().CreateEnemies("NOPE", 2, smStand);
  EXPECT_EQ(S().PC, 9);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>({"Enemy Creation for \"NOPE\" not found!"}));
  boxes.Clear();  // after a fatal error no further box is shown: a fresh case
  S().CreateEnemies("EMPTY", 2, smStand);
  EXPECT_EQ(S().PC, 9);
  EXPECT_EQ(S().NextEnemy.Name, "ENEMY");
  EXPECT_TRUE(Enemies().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>({"No Typus defined for \"EMPTY\"!"}));
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  EXPECT_EQ(Game().EnemiesPresent, 1);
}

TEST_F(ScriptEnemiesTest, ATypeThatNamesNoEnemyClassCreatesNothing) {
  Script({C(2, 0, 0, 0, "SHOT"), C(15, 4901), C(71), C(2, 0, 0, 0, "BIG"), C(15, 22), C(71)});
  testing::internal::CaptureStderr();
  S().CreateEnemies("SHOT", 2, smStand);
  S().CreateEnemies("BIG", 2, smStand);
  const std::string log = testing::internal::GetCapturedStderr();
  for (int slot = 1; slot <= 128; ++slot) EXPECT_EQ(Level().Sprites[slot]->Kind, 0) << slot;
  EXPECT_NE(log.find("\"SHOT\" names type 4901"), std::string::npos) << log;
  EXPECT_NE(log.find("\"BIG\" names type 22"), std::string::npos) << log;
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(ScriptEnemiesTest, PlacementEndsAfterItsTriesAndModesWithoutAPlaceEnterAtTheLeftEdge) {
  Script({C(2, 0, 0, 0, "W"), C(15, 4), C(71)});
  Level().CameraX = 100;
  // An obstacle over the whole band at the left edge (x 75) and over the view's left half.
  Wall(3, wkObstacle, 60, 100, 260, 250);
  S().CreateEnemies("W", 1, smStand);
  S().CreateEnemies("W", 1, smBossEntrance);
  S().CreateEnemies("W", 1, -4);
  for (TEnemy* e : Enemies()) EXPECT_EQ(e->X, 100 - e->HalfWidth);
  EXPECT_EQ(Enemies().size(), 3u);
  // Inside the view every try draws x and y; the last point is taken when none is clear.
  Wall(3, wkObstacle, 0, 100, 600, 250);
  // The alien soldier is 30 units wide on either side.
  for (int i = 0; i < 100; ++i) {
    QueueRandom(320 - 60, i);
    QueueRandom(182 - 148, 1);
  }
  S().CreateEnemies("W", 1, smMaterialise);
  EXPECT_EQ(std::pair(int{Enemies().back()->X}, int{Enemies().back()->Y}), std::pair(100 + 30 + 99, 149));
  EXPECT_EQ(Enemies().back()->State, esEmerge);
}

TEST_F(ScriptEnemiesTest, AtLevelStartThePictureSetsOfTheScriptsTypesAreLoaded) {
  Script({C(1, 0, 0, 0, "_STARTUP"), C(11, 1), C(15, 2), C(15, 3), C(15, 0), C(15, 4901), C(15, 21), C(15, 9)});
  S().Start();
  EXPECT_EQ(screens.enemySheetRequests, std::vector<int16_t>({2, 1001, 1008, 9}));
}

TEST_F(ScriptEnemiesTest, AKillWaitAlsoEndsWhenEnemiesLeaveWithoutAKill) {
  Script({C(2, 0, 0, 0, "W"), C(15, 4), C(71), C(8, 0, 2, 0, "W"), C(10, 3), Mark(0), C(11, 50)});
  RunFrom(4);
  S().UpdateWait();
  EXPECT_EQ(Marks(), 0);
  // Both drift off (or are removed by the script, or blow themselves up): no kill is counted.
  for (TEnemy* e : Enemies()) e->Remove();
  S().UpdateWait();
  EXPECT_EQ(S().KillCount, 3);
  EXPECT_EQ(Marks(), 1);
}

// A sprite that runs the script's enemy creation in its update, as an event line or a death
// event does in the middle of the sprite loop.
class WaveMaker : public TSprite {
 public:
  void Update() override {
    if (Made) return;
    Made = true;
    GameLevel->Script.CreateEnemies("W", 1, smStand);
  }
  bool Made = false;
};

TEST_F(ScriptEnemiesTest, AWaveMadeDuringTheSpriteLoopCountsAsPresentInThatLoop) {
  Script({C(2, 0, 0, 0, "W"), C(15, 4), C(60, 0), C(71)});  // dead at birth: only the loop's note counts
  ASSERT_NE(Level().SpawnObject(90, std::make_unique<WaveMaker>(), skPatternSprite, 0, 0, 0, 0, 0), 0);
  Level().UpdateSprites();
  EXPECT_LT(Enemies().at(0)->Slot, 90);  // in a slot the loop had passed
  EXPECT_EQ(Game().EnemiesPresent, 1);
  Level().UpdateSprites();
  EXPECT_EQ(Game().EnemiesPresent, 0);
}

TEST_F(ScriptEnemiesTest, ADeathEventThatGivesTheDyingEnemysSlotToANewOneLeavesTheHitWhole) {
  // The death event removes the dying enemy by name and makes a new one, which takes the
  // lowest free slot: the dying one's. The shot that killed it still credits its score.
  Script({C(1, 0, 0, 0, "GONE"), C(57, 0, 0, 0, "VICTIM"), C(8, 0, 1, 0, "NEXT"), C(71), C(2, 0, 0, 0, "NEXT"),
          C(15, 4), C(17, 0, 0, 0, "SECOND"), C(71)});
  const int16_t heroSlot = Level().SpawnHero(1, 1, 50, 150);
  Level().Loaded = 1;
  TEnemy* victim = Level().EnemyAt(Level().SpawnSprite(0, 104, 200, 150, 0, 0, 0));
  ASSERT_NE(victim, nullptr);
  const int16_t slot = victim->Slot;
  victim->Name = "VICTIM";
  victim->Energy = 3;
  victim->Score = 700;
  victim->DeathEvent = 1;
  TPlayerShot& shot = *Level().SpriteAs<TPlayerShot>(Level().SpawnSprite(-1, skPlayerShot, 200, 150, 20, 0, 0));
  shot.Setup(pstGun, 150, heroSlot);
  shot.HitEnemies(0, 5, 0, 0, 0);
  TEnemy* second = Level().EnemyAt(slot);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, victim);
  EXPECT_EQ(second->Name.str(), "SECOND");
  EXPECT_EQ(Player(1).Score, 700);
  EXPECT_EQ(Player(1).Kills, 1);
  Level().UpdateSprites();  // the dying object is released with the loop
}

TEST_F(ScriptEnemiesTest, TheScriptPlacesFallingObjectsDebrisAndWalkersAndSteersTheWalkers) {
  Script({C(84, 200, 150, 24), C(86, 300, 160, 30), C(87, 100, 170, 32, "PORTER"), C(87, 120, 180, 32, "OTHER"),
          C(89, 180, 175, 0, "PORTER"), C(11, 1)});
  RunFrom(1);
  const auto shot = [&](int slot) { return Level().SpriteAs<TEnemyShot>(slot); };
  ASSERT_NE(shot(128), nullptr);
  EXPECT_EQ(std::vector<int>({shot(128)->ShotType, shot(128)->BaseFrame, shot(128)->X, shot(128)->Y, shot(128)->Z}),
            std::vector<int>({estSwayingObject, 24, 200, 150, 200}));
  EXPECT_EQ(std::vector<int>({shot(127)->ShotType, shot(127)->Z}), std::vector<int>({estFlyingDebris, 0}));
  TEnemyShot& porter = *shot(126);
  EXPECT_EQ(porter.Name.str(), "PORTER");
  EXPECT_EQ(std::vector<int>({porter.ShotType, porter.DX, porter.DY}), std::vector<int>({estWalker, 180, 175}));
  EXPECT_EQ(std::pair(int{shot(125)->DX}, int{shot(125)->DY}), std::pair(120, 180));  // stands where put
}

}  // namespace
