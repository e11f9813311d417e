#include "game/game_class_game.h"

// Sound comes with the audio device; until then the game runs silent.
void TGame::InitAudio() {}
void TGame::ShutdownAudio() {}
void TGame::PlaySound(int16_t, int16_t, int16_t) {}
void TGame::PlayMusic(int16_t, uint8_t) {}
void TGame::StopMusic() {}
