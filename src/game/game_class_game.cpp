#include "game/game_class_game.h"

TGame::TGame() {
  for (int i = 1; i <= 3; ++i) Players[i] = std::make_unique<TPlayer>();
}

TGame::~TGame() = default;

void TGame::NewGame(int16_t difficulty, int16_t playerCount, const std::array<int16_t, 3>& heroTypes) {
  Difficulty = difficulty;
  PlayerCount = playerCount;
  for (int i = 1; i <= 3; ++i) {
    Players[i]->HeroType = heroTypes[static_cast<std::size_t>(i - 1)];
    Players[i]->Active = i <= playerCount ? 1 : 0;
  }
}

void TGame::KeyEvent(uint16_t, uint8_t) {}
void TGame::Tick() {}
