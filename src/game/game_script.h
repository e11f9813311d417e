// The level-script interpreter: runs the level's 300 script entries from its program counter
// until a command stops it, and resumes when its wait condition holds.
#pragma once

#include <cstdint>
#include <string>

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

class TScript {
 public:
  int16_t PC = 0;            // next entry to execute; -1 none
  int16_t WaitCounter = 0;
  int16_t KillCount = 0;
  TScriptNextEnemy NextEnemy;
  uint8_t WaitMode = wmNone;
  int32_t PerPlayer = 0;     // 1 = enemy counts are multiplied by the number of players

  // At level start: runs every "_STARTUP" label in table order, each until its first stop.
  void Start();
  // Executes from PC until a command stops the run.
  void Run();
  // Once per play tick: a met wait resumes the run.
  void UpdateWait();
  void SetWait(uint8_t mode, int16_t counter);
  // The first label (command 1) of that name, also stored in PC; -1 and a fatal error when
  // there is none.
  int16_t FindLabel(const std::string& name);
  void ResetNextEnemy();
};

// Loads the picture sheets of the enemy types the level's script creates.
void PreloadScriptEnemyArt();
