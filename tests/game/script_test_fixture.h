// A level with one player for the script tests: helpers write script entries from entry 1 on
// and mark the path a run takes through the score of player 1 (command 23 with one bit each).
#pragma once

#include <initializer_list>

#include "game/level_fixture.h"

namespace script_testing {

class ScriptFixture : public level_testing::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    Game().NewGame(1, 1, {1, 0, 0});
  }
  // Writes the entries from entry 1 on; the rest of the table is emptied.
  void Script(std::initializer_list<TLevelEvent> entries) {
    for (auto& entry : Level().Events) entry = TLevelEvent{};
    int i = 1;
    for (const TLevelEvent& entry : entries) Level().Events[i++] = entry;
  }
  // A script entry.
  static TLevelEvent C(int16_t command, int16_t p1 = 0, int16_t p2 = 0, int16_t p3 = 0, const char* name = "") {
    TLevelEvent entry;
    entry.Command = command;
    entry.P1 = p1;
    entry.P2 = p2;
    entry.P3 = p3;
    entry.Name = name;
    return entry;
  }
  // An entry that adds bit n to player 1's score.
  static TLevelEvent Mark(int n) { return C(23, static_cast<int16_t>(1 << n)); }
  int32_t Marks() { return Player(1).Score; }
  void RunFrom(int16_t pc) {
    Level().Script.PC = pc;
    Level().Script.Run();
  }
  TScript& S() { return Level().Script; }
};

}  // namespace script_testing
