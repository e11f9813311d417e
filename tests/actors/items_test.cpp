// Bonus items (flight, landing, collection), pattern sprites and event lines.
#include <gtest/gtest.h>

#include "actors/small_sprites_fixture.h"
#include "platform/text_file.h"

namespace {

using sprites_testing::S;
using sprites_testing::SmallSpritesFixture;

// Drives real bonus items, pattern sprites and event lines through the small-sprites scene and
// checks them tick by tick. The helpers spawn and set up a sprite, Tick advances the level, and
// the tests then read the sprite's fields through the reference they were given. That still works
// after an item is collected or a line has fired, because the object stays in its slot with Kind
// 0. Tests that loop over cases remove leftovers and reset shared state such as the script's PC,
// so one case cannot pass or fail on another's account.
class BonusItemTest : public SmallSpritesFixture {
 protected:
  // The slot of -1 takes the highest free one. Setup runs after the spawn, and the amount goes
  // through its rules: -1 asks for the type's full amount.
  TBonusItem& Item(int16_t type, int16_t amount, int16_t direction, uint8_t flying, int16_t x = 200, int16_t y = 150,
                   int16_t z = 0) {
    TBonusItem& item = Spawn<TBonusItem>(-1, skBonusItem, x, y, z);
    item.Setup(type, amount, direction, flying);
    return item;
  }
  // Ticks until the item lands or is gone; the heights seen.
  std::vector<int> Flight(TBonusItem& item, int most = 60) {
    std::vector<int> heights;
    // A thrown item leaves the loop either by landing (Flying 0) or by vanishing (Kind 0). The cap
    // ends a flight that never comes down, so the caller's checks fail instead of the test
    // hanging.
    while (item.Kind != 0 && item.Flying != 0 && static_cast<int>(heights.size()) < most) {
      Tick();
      heights.push_back(item.Z);
    }
    return heights;
  }
};

TEST_F(BonusItemTest, SetupGivesEnergyItemsOneUseAndWeaponsTheirAmmunition) {
  // Energy items end with one use whatever is passed (7 becomes 1). For a weapon, -1 means full
  // ammunition (32 for 1102), while 0 and 5 are kept as given, so an empty weapon stays distinct
  // from a full one.
  const struct {
    int16_t type, amount, expected;
  } cases[] = {
      {2, 7, 1},      {1000, -1, 1}, {1102, 5, 5},   {1102, 0, 0},
      {1102, -1, 32}, {1001, -1, 6}, {1106, -1, 12}, {1006, -1, -1},  // weapon 6 has no full ammunition
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.amount);
    TBonusItem& item = Item(c.type, c.amount, 1, 1);
    EXPECT_EQ(item.Amount, c.expected);
    EXPECT_EQ(item.Lifetime, 70);
    item.Remove();
  }
}

TEST_F(BonusItemTest, AnEnergyItemHopsInPlaceAndLandsInItsSeventhUpdate) {
  TBonusItem& item = Item(3, -1, 1, 1);
  EXPECT_FALSE(item.IsCollectableBonus());
  // The climb shrinks by 3 each update: +9, +6, +3, 0, -3, -6, -9. The seventh step brings it back
  // to 0, which ends the flight.
  EXPECT_EQ(Flight(item), (std::vector<int>{9, 15, 18, 18, 15, 9, 0}));
  EXPECT_EQ(item.X, 200);  // energy items ignore the direction
  EXPECT_EQ(item.Frame, S(5, 27));
  EXPECT_EQ(item.Kind, skBonusItem);
  EXPECT_TRUE(item.IsCollectableBonus());
  EXPECT_EQ(item.HopCounter, 0);
  // Lying, it stays.
  for (int i = 0; i < 100; ++i) Tick();
  // The 100 ticks outlast the Lifetime of 70 that Setup gave, so that count does not remove a
  // lying energy item.
  EXPECT_EQ(item.Kind, skBonusItem);
  EXPECT_EQ(item.Z, 0);
}

TEST_F(BonusItemTest, AWeaponSpinsThroughTheAirAndAnEmptyOneVanishesOnLanding) {
  for (const int16_t ammo : {0, 5}) {
    SCOPED_TRACE(ammo);
    TBonusItem& item = Item(1103, ammo, -1, 1, 200, 150, 25);
    // Tick advances the clock before the sprites update, so 4 here means the item sees 5. The
    // mirroring hangs on this value, hence the clock is set before each checked tick.
    Level().TickCycle = 4;
    Tick();  // clock 5: mirrored both ways
    // One update climbs 18 from 25 and moves 3 against x, as the direction is -1.
    EXPECT_EQ(item.Z, 43);
    EXPECT_EQ(item.X, 197);
    EXPECT_EQ(item.Frame, S(5, 37 + 3));
    EXPECT_EQ(item.MirrorX, 1);
    EXPECT_EQ(item.MirrorY, 1);
    Level().TickCycle = 1;
    Tick();  // clock 2: upright
    EXPECT_EQ(item.MirrorX, 0);
    EXPECT_EQ(item.MirrorY, 0);
    const std::vector<int> heights = Flight(item);
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights.back(), 0);
    // Emptiness matters only on landing: the item with ammunition 0 flew just like the one with 5.
    EXPECT_EQ(item.Kind, ammo == 0 ? 0 : skBonusItem);
    EXPECT_EQ(item.MirrorX, 0);
    EXPECT_EQ(item.MirrorY, 0);
    if (ammo == 0) continue;
    // Lying, a gun shows its own picture; a hero who collects it gets it with its 5 rounds.
    Tick();
    EXPECT_EQ(item.Frame, S(5, 37));
    THero& hero = Hero(item.X, item.Y);
    item.Collect(hero.Slot);
    EXPECT_EQ(item.Kind, 0);
    EXPECT_EQ(hero.Weapon, 103);
    EXPECT_EQ(hero.Ammo, 5);
    // Collected once: the item is gone for the next collector.
    hero.Weapon = 0;
    EXPECT_FALSE(item.IsCollectableBonus());
    item.Collect(hero.Slot);
    EXPECT_EQ(hero.Weapon, 0);
  }
}

TEST_F(BonusItemTest, AFlyingWeaponStopsAtASolidWallAndStillFalls) {
  // The wall spans y 100 to 200, across the item's path at y 150.
  Level().Walls[1] = TLevelWall{"POST", wkObstacle, 230, 100, 230, 200, 1};
  TBonusItem& item = Item(1002, 3, 1, 1, 200, 150, 25);
  const std::vector<int> heights = Flight(item);
  EXPECT_EQ(heights.back(), 0);
  EXPECT_EQ(item.Flying, 0);
  // Half width 20 and a margin of 1 keep it 21 or more short of the wall.
  EXPECT_EQ(item.X, 209);
}

TEST_F(BonusItemTest, WeaponSixVanishesInFlightAtOnceAndLyingAfterSeventyUpdates) {
  TBonusItem& thrown = Item(1006, -1, 1, 1, 200, 150, 25);
  Tick();
  EXPECT_EQ(thrown.Kind, 0);
  EXPECT_EQ(thrown.Frame, 0);

  TBonusItem& lying = Item(1006, -1, 0, 0);
  // Runs 69 updates, the last in which the item is still there; the single Tick further down is
  // the 70th.
  for (int update = 1; update < 70; ++update) Tick();
  EXPECT_EQ(lying.Kind, skBonusItem);
  EXPECT_EQ(lying.Frame, S(5, 57));
  EXPECT_EQ(lying.Shadow, 1);
  Tick();
  EXPECT_EQ(lying.Kind, 0);
  EXPECT_EQ(lying.Shadow, 0);
  EXPECT_EQ(lying.BlendMode, 2);
}

TEST_F(BonusItemTest, ItemClassesNeedAUseLeft) {
  const struct {
    int16_t type, amount;
    bool energy, hand, gun, any;
  } cases[] = {
      {1, 1, true, false, false, false},     {4, 1, true, false, false, false},
      {1002, 3, false, true, false, false},  {1102, 3, false, false, true, true},
      {1002, 0, false, false, false, false}, {1100, 3, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.amount);
    // The class test needs just the type and the amount, so a bare item outside the slots will do.
    // Setting the fields directly also bypasses Setup's changes to the amount.
    TBonusItem item;
    item.ItemType = c.type;
    item.Amount = c.amount;
    EXPECT_EQ(item.IsOfClass(bicEnergy), c.energy);
    EXPECT_EQ(item.IsOfClass(bicHandWeapon), c.hand && c.amount > 0);
    EXPECT_EQ(item.IsOfClass(bicGun), c.gun);
    EXPECT_EQ(item.IsOfClass(bicAnyWeapon), c.any || c.hand);
    // A class number outside the four known ones matches no item.
    EXPECT_FALSE(item.IsOfClass(4));
  }
}

TEST_F(BonusItemTest, HeroesCollectEverythingAndEnemiesOnlyWeapons) {
  THero& hero = Hero(100, 150);
  hero.MaxEnergy = 100;
  // Energy items heal up to the maximum and score 250.
  const struct {
    int16_t type, energyBefore, energyAfter;
  } heals[] = {{1, 50, 65}, {2, 50, 80}, {3, 50, 100}, {4, 1, 100}, {3, 90, 100}};
  // The last row starts at 90 and stops at the maximum of 100, yet scores the full 250: the score
  // does not depend on how much was healed.
  for (const auto& c : heals) {
    SCOPED_TRACE(c.type);
    hero.Energy = c.energyBefore;
    Player(1).Score = 0;
    TBonusItem& item = Item(c.type, -1, 0, 0);
    item.Collect(hero.Slot);
    EXPECT_EQ(hero.Energy, c.energyAfter);
    EXPECT_EQ(Player(1).Score, 250);
    EXPECT_EQ(item.Kind, 0);
  }

  TEnemy& enemy = Enemy(20, 300, 150);
  TBonusItem& food = Item(2, -1, 0, 0);
  food.Collect(enemy.Slot);
  // The refused food stays in its slot, still there for a hero.
  EXPECT_EQ(food.Kind, skBonusItem);
  TBonusItem& pipe = Item(1002, -1, 0, 0);
  pipe.Collect(enemy.Slot);
  EXPECT_EQ(pipe.Kind, 0);
  // The weapon number is the item type less 1000, so 1002 gives 2; the amount of -1 became a full
  // 8 in Setup.
  EXPECT_EQ(enemy.Weapon, 2);
  EXPECT_EQ(enemy.Ammo, 8);
  // A collector slot holding neither takes nothing.
  for (const int32_t slot : {0, -1, 129, 77}) {
    TBonusItem& gun = Item(1101, 4, 0, 0);
    gun.Collect(slot);
    EXPECT_EQ(gun.Kind, skBonusItem) << slot;
    gun.Remove();
  }
}

TEST_F(SmallSpritesFixture, APatternSpriteShowsItsPictureAndAnimation) {
  auto& still = Spawn<TPatternSprite>(-1, skPatternSprite, 100, 150);
  still.BaseFrame = 6;
  auto& blinking = Spawn<TPatternSprite>(-1, skPatternSprite, 150, 150);
  blinking.BaseFrame = 6;
  blinking.Pattern = 3;  // 1 on even clock values
  auto& stillByNegative = Spawn<TPatternSprite>(-1, skPatternSprite, 200, 150);
  stillByNegative.BaseFrame = 9;
  stillByNegative.Pattern = -3;
  for (int tick = 0; tick < 4; ++tick) {
    Tick();
    EXPECT_EQ(still.Frame, 6);
    // The clock read after the tick is the one the sprite used: on an even value the pattern adds
    // 1 to BaseFrame 6. A negative pattern adds nothing.
    EXPECT_EQ(blinking.Frame, Level().TickCycle % 2 == 0 ? 7 : 6);
    EXPECT_EQ(stillByNegative.Frame, 9);
    EXPECT_TRUE(Drawn(blinking.Slot));
  }
}

class EventLineTest : public SmallSpritesFixture {
 protected:
  void SetUp() override {
    // The override replaces the base SetUp, so the scene has to be prepared by this call.
    SmallSpritesFixture::SetUp();
    Level().Events[5] = TLevelEvent{1, 0, 0, 0, "GATE"};
    Level().Events[6] = TLevelEvent{11, 5, 0, 0, ""};  // a wait: the run from the label stops before 7
    // The heroes stand where the tests put them, outside the view too: with controls on they
    // would be held inside it.
    Game().ControlEnabled = 0;
  }
  // Leaves Armed as spawned, and a freshly spawned line is armed; a test for a disarmed one clears
  // it itself.
  TEventLine& Line(int16_t trigger, int16_t x, int16_t y, const char* label = "GATE") {
    TEventLine& line = Spawn<TEventLine>(-1, skEventLine, x, y);
    line.Trigger = trigger;
    line.LabelName = label;
    return line;
  }
};

TEST_F(EventLineTest, AHeroCrossingTheLineFiresItOnce) {
  // Trigger, the hero's x or y, fires. The line stands at x 500, y 150.
  const struct {
    int16_t trigger, heroX, heroY;
    bool fires;
  } cases[] = {
      {eltHeroAtX, 491, 0, true},      {eltHeroAtX, 509, 0, true},      {eltHeroAtX, 490, 0, false},
      {eltHeroAtX, 510, 0, false},     {eltHeroRightOfX, 491, 0, true}, {eltHeroRightOfX, 2000, 0, true},
      {eltHeroRightOfX, 490, 0, false}, {eltHeroLeftOfX, 509, 0, true}, {eltHeroLeftOfX, 510, 0, false},
      {eltHeroAtY, 0, 146, true},      {eltHeroAtY, 0, 145, false},     {eltHeroAtY, 0, 154, true},
      {eltHeroBelowY, 0, 146, true},   {eltHeroBelowY, 0, 145, false},  {eltHeroAboveY, 0, 154, true},
      {eltHeroAboveY, 0, 155, false},  {12, 500, 150, false},           {-1, 500, 150, false},
  };
  THero& hero = Hero(0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "trigger " << c.trigger << " at " << c.heroX << ", " << c.heroY);
    hero.X = c.heroX;
    hero.Y = c.heroY;
    hero.Energy = 0;  // the hero's state and energy play no part
    // An earlier case that fired left 7 here, which would pass for a fresh firing.
    Level().Script.PC = -1;
    TEventLine& line = Line(c.trigger, 500, 150);
    Tick();
    EXPECT_EQ(line.Kind, c.fires ? 0 : skEventLine);
    EXPECT_EQ(Level().Script.PC, c.fires ? 7 : -1);
    EXPECT_EQ(line.Frame, 0);
    EXPECT_FALSE(Drawn(line.Slot));
    // A line that did not fire must go, or it would answer to a later case: one waiting at x 490
    // would fire once the hero stands at 491.
    line.Remove();
  }
}

TEST_F(EventLineTest, CameraTriggersNeedAnActivePlayer) {
  // The camera's margin is less than 10 in both directions, so in y it is wider than the hero's:
  // 141 to 159.
  const struct {
    int16_t trigger;
    int32_t cameraX, cameraY;
    bool fires;
  } cases[] = {
      {eltCameraAtX, 491, 0, true},     {eltCameraAtX, 510, 0, false},    {eltCameraRightOfX, 491, 0, true},
      {eltCameraRightOfX, 490, 0, false}, {eltCameraLeftOfX, 509, 0, true}, {eltCameraLeftOfX, 510, 0, false},
      {eltCameraAtY, 0, 141, true},     {eltCameraAtY, 0, 140, false},    {eltCameraBelowY, 0, 141, true},
      {eltCameraBelowY, 0, 140, false}, {eltCameraAboveY, 0, 159, true},  {eltCameraAboveY, 0, 160, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "trigger " << c.trigger << " camera " << c.cameraX << ", " << c.cameraY);
    Level().Script.PC = -1;
    TEventLine& line = Line(c.trigger, 500, 150);
    Level().CameraX = c.cameraX;
    Level().CameraY = c.cameraY;
    line.Update();  // the player has no hero: the camera tests do not need one
    EXPECT_EQ(line.Kind, c.fires ? 0 : skEventLine);
    // PC is already 7 after Update alone, so firing runs the script from the label up to the wait
    // at once, not in a later step of the tick.
    EXPECT_EQ(Level().Script.PC, c.fires ? 7 : -1);
    line.Remove();
  }
  // Without an active player nothing fires.
  Game().RemovePlayer(1);
  ASSERT_FALSE(Player(1).IsActive());
  // The camera is still at x 0 from the last row, which meets this trigger for a line at 0. The
  // missing player is thus the one thing that holds it back.
  TEventLine& line = Line(eltCameraRightOfX, 0, 0);
  line.Update();
  EXPECT_EQ(line.Kind, skEventLine);
}

TEST_F(EventLineTest, ADisarmedLineWaitsUntilItIsArmedAgain) {
  Hero(500, 150);
  TEventLine& line = Line(eltHeroAtX, 500, 150);
  line.Armed = 0;
  // The hero stands on the line throughout, so being disarmed is all that stops it; the crossing
  // is not lost and fires in the first tick after arming.
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(line.Kind, skEventLine);
  line.Armed = 1;
  Tick();
  EXPECT_EQ(line.Kind, 0);
  EXPECT_EQ(Level().Script.PC, 7);
}

TEST_F(EventLineTest, TheLevelFilesArmedLineIsYesOnlyForTrue) {
  Hero(500, 150);
  for (const auto& [word, armed] : {std::pair{"TRUE", 1}, {"FALSE", 0}, {"True", 0}}) {
    SCOPED_TRACE(word);
    Level().Script.PC = -1;
    TEventLine& line = Spawn<TEventLine>(-1, skEventLine, 500, 150);
    // LoadParams reads three lines in this order: trigger number, label, armed word. The word is
    // compared with its case, so "True" leaves the line disarmed.
    auto file = platform::TextReader::FromString("1.lvl", std::to_string(eltHeroAtX) + "\nGATE\n" + word + "\n");
    line.LoadParams(file);
    EXPECT_EQ(line.Trigger, eltHeroAtX);
    EXPECT_EQ(line.LabelName.str(), "GATE");
    EXPECT_EQ(line.Armed, armed);
    Tick();  // the hero stands on the line: only an armed one fires
    EXPECT_EQ(line.Kind, armed ? 0 : skEventLine);
    EXPECT_EQ(Level().Script.PC, armed ? 7 : -1);
    line.Remove();
  }
}

TEST_F(EventLineTest, ALabelTheScriptLacksIsReportedAndTheLineGoesAllTheSame) {
  Hero(500, 150);
  TEventLine& line = Line(eltHeroAtX, 500, 150, "NOWHERE");
  Tick();
  // The line is spent even though no event ran, so the message appears once and not again each
  // tick while the hero stands there.
  EXPECT_EQ(line.Kind, 0);
  EXPECT_EQ(Level().Script.PC, -1);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "Event NOWHERE not found!");
}

}  // namespace
