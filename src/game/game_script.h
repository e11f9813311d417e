// The level-script interpreter: runs the level's 300 script entries from its program counter
// until a command stops it, and resumes when its wait condition holds.
#pragma once

#include <cstdint>
#include <string>

class THero;
class TEnemy;

// Settings of the next enemy group that a definition block fills.
struct TScriptNextEnemy {
  std::string Name = "ENEMY";
  int16_t DeathEvent = -1;
  int16_t Typus = 0;
  int16_t Energy = -1;
  int16_t X = -1;
  int16_t Y = -1;
  int16_t FacingLeft = -1;
  int32_t Score = -1;
  int32_t Weapon = 0;
  uint8_t BossBar = 0;
};

// Wait conditions of a stopped script.
enum WaitModes : uint8_t {
  wmNone = 0,
  wmTicks = 1,
  wmNoEnemies = 2,
  wmKills = 3,
  wmMessageClosed = 4,
  wmNoHeroWalking = 5,
  wmHeroesInView = 6,
  wmNoHeroVisible = 7,
  wmPanEnded = 8,
  wmTickCycle = 9,
};

// Roles of a script entry's command; the others (8-96) are the commands themselves.
enum ScriptCommands : int16_t {
  scEmpty = 0,
  scLabel = 1,
  scEnemyBlock = 2,
  scEndIf = 33,
  scElse = 56,
  scEndOfBlock = 71,
};

class TScript {
 public:
  int16_t PC = 0;            // next entry to execute; -1 none
  int16_t WaitCounter = 0;   // wait mode 1: ticks left; other modes: 1 while waiting
  int16_t KillCount = 0;     // kills still awaited by wait mode 3
  TScriptNextEnemy NextEnemy;
  uint8_t WaitMode = wmNone;
  int32_t PerPlayer = 0;     // 1 = enemy counts are multiplied by the number of players

  // The most entries one run executes. A script that jumps back without ever stopping would
  // otherwise hold the game inside one tick for good; the run ends there instead.
  static constexpr int kMaxEntriesPerRun = 3000;

  // At level start: runs every "_STARTUP" label in table order, each until its first stop.
  void Start();
  // Executes from PC until a command stops the run; PC is then the entry after that command.
  // A run that passes the last entry ends there.
  void Run();
  // Once per play tick: a met wait resumes the run.
  void UpdateWait();
  void SetWait(uint8_t mode, int16_t counter);
  // The first label (command 1) of that name, also stored in PC; -1 and a fatal error when
  // there is none.
  int16_t FindLabel(const std::string& name);
  // The first entry after `index` that ends or splits a condition block (33 or 56); 301 when
  // there is none.
  int16_t SkipToElse(int16_t index) const;
  // The highest slot whose sprite has the kind; 0 when none.
  int16_t FindSpriteByKind(int32_t kind) const;
  // From player p on, the first active player (at most four steps, wrapping after the last
  // player in the game); the last one tried when none is active.
  int16_t NextActivePlayer(int16_t player) const;
  // The sprite of that kind (a hero of that hero type) plays scripted sequence n; n of 0 or
  // below puts it back to standing.
  void PlayHeroSequence(int32_t kind, int16_t n);

  void ResetNextEnemy();
  // Creates `count` enemies from the definition block named so (game_script_enemies.cpp).
  void CreateEnemies(const std::string& name, int16_t count, int16_t mode);
  // The walkable depth band at x that the level's solid front and back edges give (mode 1;
  // the other modes consider no walls). A band without both edges is a fatal error.
  void GetWalkBand(uint8_t mode, int32_t x, int32_t& minY, int32_t& maxY);
  bool IsClearOfObstacles(int32_t x, int32_t y) const;
  // The killing hit of an enemy in `slot`: its death event runs, and a kill wait counts it.
  void OnEnemyKilled(int32_t slot);
  // A living enemy other than a container is in a slot.
  bool AnyEnemyAlive() const;

 private:
  // Executes one entry; returns true when the run stops after it. `next` is the index the run
  // goes on from, minus one (a jump or a skip changes it).
  bool Execute(int16_t index, int& next);
  bool WaitConditionMet();
  // The hero of player p (through NextActivePlayer); nothing when the player is out of range,
  // not active or has no hero.
  THero* HeroOfPlayer(int16_t player, int16_t command);
  // The entry point of an enemy the definition gives no position.
  void PlaceEnemy(const TEnemy& enemy, int16_t mode, int16_t& x, int16_t& y);

  bool overrunReported_ = false;
};

// Loads the picture sheets of the enemy types the level's script creates.
void PreloadScriptEnemyArt();
// Enemy shots the script places (types 12, 18 and 19, in the highest free slot; a walker is
// named and stands where it is put) and a walker's new target (game_script_enemies.cpp).
void SpawnScriptEnemyShot(int16_t shotType, int16_t x, int16_t y, int16_t z, int16_t baseFrame,
                          const std::string& name);
void RetargetScriptWalkers(const std::string& name, int16_t dx, int16_t dy);
