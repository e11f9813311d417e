// Players: the key events and the menu key flags, button presses that count once, and the
// scoring with its extra lives and kill combos.
#include <gtest/gtest.h>

#include "game/level_fixture.h"

namespace {

using level_testing::LevelFixture;

// Keys of game.ini's sample: player 1 Z X C and the arrows, player 2 Q W E and J L I K.
class PlayerKeyTest : public LevelFixture {
 protected:
  // The tests count on NewGame leaving these key bindings alone, since they are written before it
  // runs. Two players take part, with hero types 1 and 2; player 3 stays out, which a later test
  // uses.
  void SetUp() override {
    LevelFixture::SetUp();
    // Each row holds the three button keys, then left, right, up and down. Buttons and directions
    // count from 1, so direction d sits at index d + 2: direction 1 of player 1 is keys[0][3],
    // which is 37.
    const int16_t keys[2][7] = {{90, 88, 67, 37, 39, 38, 40}, {81, 87, 69, 74, 76, 73, 75}};
    for (int p = 1; p <= 2; ++p) {
      for (int b = 1; b <= 3; ++b) Player(p).ButtonKeys[b] = keys[p - 1][b - 1];
      for (int d = 1; d <= 4; ++d) Player(p).DirectionKeys[d] = keys[p - 1][d + 2];
    }
    Game().NewGame(1, 2, {1, 2, 0});
  }
  void Key(uint16_t key, bool down) { Game().KeyEvent(key, down ? 1 : 0); }
  // Gives three digits per button: pressed, armed, held. An idle button reads "010", one just
  // pressed "101", and one still down after the tick "001".
  std::string Buttons(int p) {
    std::string s;
    for (int b = 1; b <= 3; ++b) {
      s += std::to_string(Player(p).Pressed[b]) + std::to_string(Player(p).Armed[b]) +
           std::to_string(Player(p).Held[b]) + (b < 3 ? " " : "");
    }
    return s;
  }
  // The digits stand for left, right, up and down, the order of DirectionKeys. MenuKeys orders its
  // arrows differently.
  std::string Directions(int p) {
    const TPlayer& player = Player(p);
    return std::to_string(player.Left) + std::to_string(player.Right) + std::to_string(player.Up) +
           std::to_string(player.Down);
  }
  std::string MenuKeys() {
    const TGame& g = Game();
    return std::to_string(g.KeyConfirm) + std::to_string(g.KeyEscape) + std::to_string(g.KeyPause) +
           std::to_string(g.KeyLeft) + std::to_string(g.KeyUp) + std::to_string(g.KeyRight) +
           std::to_string(g.KeyDown);
  }
};

// The steps build on each other, as no flag is reset between them. Key 19 sets the pause flag and
// its release does not clear it, so the third digit stays 1 in every later row.
TEST_F(PlayerKeyTest, MenuKeysFollowTheirKeysAndPauseAndScreenshotActOnKeyDown) {
  const struct {
    uint16_t key;
    bool down;
    const char* menu;  // confirm escape pause left up right down
  } steps[] = {
      {13, true, "1000000"},  {13, false, "0000000"}, {27, true, "0100000"}, {27, false, "0000000"},
      {19, true, "0010000"},  {19, false, "0010000"}, {37, true, "0011000"}, {38, true, "0011100"},
      {39, true, "0011110"},  {40, true, "0011111"},  {37, false, "0010111"}, {38, false, "0010011"},
      {39, false, "0010001"}, {40, false, "0010000"}, {83, false, "0010000"}, {83, true, "0010000"},
      {83, false, "0010000"}, {83, true, "0010000"},  // a second press in the same tick
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.key << (s.down ? " down" : " up"));
    Key(s.key, s.down);
    EXPECT_EQ(MenuKeys(), s.menu);
  }
  // Key 83 goes down twice, with a release between, and gives one call each time. The release that
  // comes before the first press gives none.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SaveScreenshot", "SaveScreenshot"}));
}

// The steps share one running state, so their order matters. A key-down counts as a press only
// while the button is armed; it then disarms the button, and only the release arms it again. That
// is what keeps auto-repeat from pressing twice.
TEST_F(PlayerKeyTest, AButtonPressCountsOnceUntilTheKeyIsReleased) {
  // Per button 1, 2, 3: pressed, armed, held.
  const struct {
    const char* what;
    uint16_t key;
    bool down;
    bool endOfTick;
    const char* player1;
  } steps[] = {
      {"first key-down presses", 88, true, false, "010 101 010"},
      {"the press lasts to the end of the tick", 88, true, true, "010 001 010"},
      {"auto-repeat presses nothing", 88, true, false, "010 001 010"},
      {"release re-arms", 88, false, false, "010 010 010"},
      {"pressing again presses again", 88, true, false, "010 101 010"},
      {"release before the tick ends the press", 88, false, false, "010 010 010"},
      {"other buttons are their own", 67, true, false, "010 010 101"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    Key(s.key, s.down);
    // ClearPressed stands in for the end of the tick: it drops the pressed digit but leaves armed
    // and held as they are, turning "101" into "001".
    if (s.endOfTick) Player(1).ClearPressed();
    EXPECT_EQ(Buttons(1), s.player1);
  }
  EXPECT_EQ(Buttons(2), "010 010 010");
}

TEST_F(PlayerKeyTest, DirectionsAndTheFirstButtonsConfirm) {
  Key(74, true);   // player 2 left
  // Key 39 is bound to player 1 and is also a menu arrow, so one event must set both the direction
  // and KeyRight.
  Key(39, true);   // player 1 right, and the menu's right arrow
  Key(73, true);   // player 2 up
  EXPECT_EQ(Directions(1), "0100");
  EXPECT_EQ(Directions(2), "1010");
  EXPECT_EQ(Game().KeyRight, 1);
  Key(74, false);
  EXPECT_EQ(Directions(2), "0010");

  // Each keyboard player's first button confirms on the screens.
  Key(81, true);
  EXPECT_EQ(Game().KeyConfirm, 1);
  Key(81, false);
  EXPECT_EQ(Game().KeyConfirm, 0);
  Key(88, true);  // a second button does not
  EXPECT_EQ(Game().KeyConfirm, 0);
}

// Switching control off does not clear what was already down: button 2 and down keep their state
// from before, while the new keys 67 and 38 no longer reach the player. Key 38 still sets its menu
// flag.
TEST_F(PlayerKeyTest, WithoutControlKeyDownsStopAfterTheMenuFlagsButKeyUpsGoOn) {
  Key(88, true);
  Key(40, true);
  Game().ControlEnabled = 0;
  Key(67, true);
  Key(38, true);
  EXPECT_EQ(Buttons(1), "010 101 010");
  EXPECT_EQ(Directions(1), "0001");
  EXPECT_EQ(Game().KeyUp, 1);
  // Button 1 still confirms, and Enter too.
  Key(90, true);
  EXPECT_EQ(Game().KeyConfirm, 1);
  EXPECT_EQ(Buttons(1), "010 101 010");
  // Releases re-arm and let go, so nothing stays held while control is off.
  Key(88, false);
  Key(40, false);
  EXPECT_EQ(Buttons(1), "010 010 010");
  EXPECT_EQ(Directions(1), "0000");
}

TEST_F(PlayerKeyTest, TheJoystickPlayersKeysAreIgnoredAndAKeyMayServeSeveralPlayers) {
  // Player 2 now belongs to the joystick, so even the first button's confirm is ignored on the
  // keyboard.
  GameSystem->JoystickPlayer = 2;
  Key(81, true);
  Key(74, true);
  EXPECT_EQ(Buttons(2), "010 010 010");
  EXPECT_EQ(Directions(2), "0000");
  EXPECT_EQ(Game().KeyConfirm, 0);

  GameSystem->JoystickPlayer = 0;
  // Key 88 is now player 1's button 2 as well as player 2's button 3 and left, so a single
  // key-down must reach all three bindings.
  Player(2).ButtonKeys[3] = 88;
  Player(2).DirectionKeys[1] = 88;
  Key(88, true);
  EXPECT_EQ(Buttons(1), "010 101 010");
  EXPECT_EQ(Buttons(2), "010 010 101");
  EXPECT_EQ(Directions(2).substr(0, 1), "1");

  // A player who is not in the game takes no keys.
  Player(3).ButtonKeys[1] = 67;
  Key(67, true);
  // All zeros, not the idle "010": the buttons of a player outside the game are not even armed.
  EXPECT_EQ(Buttons(3), "000 000 000");
}

class ScoreTest : public LevelFixture {
 protected:
  // Each hero stands in the sprite slot with its player's number, so Popups(1) finds the pop-ups
  // of player 1.
  void SetUp() override {
    LevelFixture::SetUp();
    GameSystem->SoundOn = 1;
    Game().NewGame(1, 2, {1, 2, 0});
    Level().Loaded = 1;
    Level().SpawnHero(1, 1, 100, 150);
    Level().SpawnHero(2, 2, 300, 160);
  }
  // The pop-ups of a hero: (slot, height, picture).
  std::vector<std::tuple<int, int, int>> Popups(int16_t heroSlot) {
    std::vector<std::tuple<int, int, int>> found;
    for (int slot = 1; slot <= 128; ++slot) {
      // A free slot still holds a sprite object, with Kind 0, so the kind is checked besides the
      // cast. Pop-ups are player shots of type -2 that carry the hero's slot as their owner.
      auto* shot = Level().SpriteAs<TPlayerShot>(slot);
      if (shot != nullptr && shot->Kind == skPlayerShot && shot->ShotType == -2 && shot->Owner == heroSlot) {
        found.emplace_back(slot, shot->Z, shot->Aux);
      }
    }
    return found;
  }
};

// A gain earns at most one life, however many multiples it passes: 19990 + 40010 reaches 60000,
// passing three, and gives one. Starting on a multiple earns nothing, nor does falling below one,
// as 25000 - 6000 does.
TEST_F(ScoreTest, OneExtraLifeForAGainThatPassesAMultipleOfTwentyThousand) {
  const struct {
    int32_t score, gain;
    int lives;
  } cases[] = {
      {19990, 10, 1}, {19990, 40010, 1}, {0, 19999, 0}, {39999, 1, 1}, {20000, 19999, 0},
      {20000, 0, 0},  {25000, -6000, 0}, {-500, 20600, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.score << " + " << c.gain);
    TPlayer& player = Player(1);
    player.Score = c.score;
    player.Lives = 3;
    player.LifeTimer = 0;
    audio.samples.clear();
    player.AddScore(c.gain);
    EXPECT_EQ(player.Score, c.score + c.gain);
    EXPECT_EQ(player.Lives, 3 + c.lives);
    EXPECT_EQ(player.LifeTimer, c.lives != 0 ? 40 : 0);
    EXPECT_EQ(audio.samples, c.lives != 0 ? std::vector<int>{71} : std::vector<int>{});
  }
  // One pop-up per life, over the hero.
  const auto popups = Popups(1);
  // Four of the eight cases earn a life, and their pop-ups pile up because nothing removes them
  // between cases.
  ASSERT_EQ(popups.size(), 4u);
  const auto* popup = Level().SpriteAs<TPlayerShot>(std::get<0>(popups[0]));
  EXPECT_EQ(popup->X, 100);
  // One more than the hero's own Y of 150.
  EXPECT_EQ(popup->Y, 151);
  EXPECT_EQ(popup->Z, 55);
  EXPECT_EQ(popup->Aux, 0);
}

// The sum must be held within 32 bits instead of wrapping round. The first case starts exactly on
// a multiple, 107374 times 20000, and the next one lies beyond the top of the range, so no life is
// due.
TEST_F(ScoreTest, TheScoreHoldsAtTheEndsOfItsRange) {
  const struct {
    int32_t score, gain, result;
  } cases[] = {
      {2147480000, 10000, 2147483647},
      {2147483647, 1, 2147483647},
      {-2147480000, -10000, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.score << " + " << c.gain);
    TPlayer& player = Player(1);
    player.Score = c.score;
    player.Lives = 3;
    player.AddScore(c.gain);
    EXPECT_EQ(player.Score, c.result);
    EXPECT_EQ(player.Lives, 3);  // holding at the top passes no further multiple of 20000
  }
}

// The sum goes on while ScoreTimer is above zero, and each gain sets the timer back to 15. With
// the timer at 0 the next gain starts a new sum, so 150 is followed by 7. Zero and negative
// amounts leave the pop-up alone, though the score still drops: 100 + 50 + 7 - 20 = 137.
TEST_F(ScoreTest, TheScorePopupSumsTheGainsWhileItShows) {
  TPlayer& player = Player(2);
  player.AddScore(100);
  EXPECT_EQ(player.ScorePopup, 100);
  EXPECT_EQ(player.ScoreTimer, 15);
  player.ScoreTimer = 3;
  player.AddScore(50);
  EXPECT_EQ(player.ScorePopup, 150);
  EXPECT_EQ(player.ScoreTimer, 15);
  player.ScoreTimer = 0;
  player.AddScore(7);
  EXPECT_EQ(player.ScorePopup, 7);
  player.AddScore(0);
  player.AddScore(-20);
  EXPECT_EQ(player.ScorePopup, 7);
  EXPECT_EQ(player.Score, 137);
}

TEST_F(ScoreTest, AnExtraLifeWithoutAHeroOrOnTheCompletedScreenShowsNoPopup) {
  for (const char* when : {"completed screen", "no hero slot", "stale hero slot"}) {
    SCOPED_TRACE(when);
    TPlayer& player = Player(1);
    Game().State = std::string(when) == "completed screen" ? gsLevelCompleted : gsPlay;
    // Slot 90 was never given a hero, so it plays the part of a slot number left over from one.
    // The life and its sound still count in all three cases; only the pop-up and LifeTimer are
    // left out.
    player.HeroSlot = std::string(when) == "no hero slot" ? -1 : std::string(when) == "stale hero slot" ? 90 : 1;
    player.Lives = 2;
    player.LifeTimer = 0;
    player.Score = 19999;
    audio.samples.clear();
    player.AddScore(1);
    EXPECT_EQ(player.Lives, 3);
    EXPECT_EQ(audio.samples, std::vector<int>{71});
    EXPECT_EQ(player.LifeTimer, 0);
    EXPECT_TRUE(Popups(1).empty());
    EXPECT_TRUE(Popups(90).empty());
  }
}

TEST_F(ScoreTest, KillsWithinTheComboTimePayABonusFromTheSecondOn) {
  const struct {
    int32_t bonus;
    // A running total over the combo: the steps add 0, 1, 4, 15 and 15.
    int32_t tally;
    int picture;  // -1: no pop-up
  } kills[] = {{0, 0, -1}, {500, 1, 1}, {1000, 5, 2}, {2000, 20, 3}, {2000, 35, 3}};
  TPlayer& player = Player(1);
  // Another hero's pop-up stays.
  Player(2).RegisterKill();
  Player(2).RegisterKill();
  ASSERT_EQ(Popups(2).size(), 1u);
  int k = 0;
  for (const auto& kill : kills) {
    SCOPED_TRACE(++k);
    const int32_t before = player.Score;
    audio.samples.clear();
    // A timer of 0 still belongs to the combo, as the kills go on counting from here. Setting it
    // also shows that each kill starts the time again at 99.
    player.ComboTimer = 0;
    player.RegisterKill();
    EXPECT_EQ(player.Kills, k);
    EXPECT_EQ(player.ComboKills, k);
    EXPECT_EQ(player.ComboTimer, 99);
    EXPECT_EQ(player.Score - before, kill.bonus);
    EXPECT_EQ(player.ComboTally, kill.tally);
    const auto popups = Popups(1);
    if (kill.picture < 0) {
      EXPECT_TRUE(popups.empty());
      EXPECT_TRUE(audio.samples.empty());
    } else {
      // Only the newest pop-up of the hero shows.
      ASSERT_EQ(popups.size(), 1u);
      EXPECT_EQ(std::get<1>(popups[0]), 65);
      EXPECT_EQ(std::get<2>(popups[0]), kill.picture);
      // The bonuses add up to 5500, too little to reach an extra life from zero, so its sample 71
      // does not mix in here.
      EXPECT_EQ(audio.samples, std::vector<int>{90});
    }
  }
  EXPECT_EQ(Popups(2).size(), 1u);

  // With no slot free the pop-up is left out; everything else still counts.
  for (int slot = 1; slot <= 128; ++slot) {
    // Kind 0 marks a free slot; filling only those leaves the heroes and the pop-ups in place.
    if (Level().Sprites[slot]->Kind == 0) Level().SpawnSprite(slot, skImpact, 0, 0, 0, 0, 0);
  }
  const int32_t before = player.Score;
  player.RegisterKill();
  // The sixth kill pays the same 2000 as the fourth and fifth, as the bonus grows no further.
  EXPECT_EQ(player.Score - before, 2000);
  EXPECT_EQ(player.ComboKills, 6);
}

}  // namespace
