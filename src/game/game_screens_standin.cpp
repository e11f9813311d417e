/*
 * Implements the screen interface for TScreensStandIn and holds the pointer through which the game
 * core reaches it. GameScreens() hands out whatever current points to, at first standIn, and
 * SetGameScreens changes that for the calls that follow. The methods hold no state of their own:
 * they pass their arguments on to the global ArtSystem when it exists, and otherwise do nothing or
 * answer 0 or false. BeginFrame and Tile do not depend on ArtSystem, and EndFrame and EndStory
 * have a fallback for when it is null.
 */
#include "game/game_screens.h"

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"

namespace {

TScreensStandIn standIn;
TGameScreens* current = &standIn;


}  // namespace

TGameScreens& GameScreens() { return *current; }

// The pointer is borrowed: an installed object has to outlive its use here. A reference taken from
// GameScreens() earlier still names the old object after this call.
void SetGameScreens(TGameScreens* screens) { current = screens != nullptr ? screens : &standIn; }

// The :: is needed to reach the free function, since the plain name would find this method and
// recurse.
void TScreensStandIn::BeginFrame() { ::BeginFrame(); }
void TScreensStandIn::EndFrame() {
  // The free EndFrame is the fallback only; when ArtSystem exists, the frame is ended through it
  // alone.
  if (ArtSystem != nullptr) {
    ArtSystem->EndFrame();
  } else {
    ::EndFrame();
  }
}

void TScreensStandIn::ClearDrawList() {
  if (ArtSystem != nullptr) ArtSystem->ClearDrawList();
}

void TScreensStandIn::AddToDrawList(int16_t slot) {
  if (ArtSystem != nullptr) ArtSystem->AddToDrawList(slot);
}

void TScreensStandIn::SortDrawList() {
  if (ArtSystem != nullptr) ArtSystem->SortDrawList();
}

void TScreensStandIn::DrawLevelLayer(int layer) {
  if (ArtSystem != nullptr) ArtSystem->DrawLevelLayer(layer);
}

void TScreensStandIn::DrawSprites() {
  if (ArtSystem != nullptr) ArtSystem->DrawSprites();
}

void TScreensStandIn::UpdateCamera() {
  if (ArtSystem != nullptr) ArtSystem->UpdateCamera();
}

// With no art system the count is 0, the same answer as for a shake count that has run down to 0.
int16_t TScreensStandIn::ShakeCount() const { return ArtSystem != nullptr ? ArtSystem->ShakeCount : 0; }

void TScreensStandIn::ApplyShake() {
  if (ArtSystem != nullptr) ArtSystem->ApplyShake();
}

void TScreensStandIn::InitRain() {
  if (ArtSystem != nullptr) ArtSystem->InitRain();
}

void TScreensStandIn::SaveScreenshot() {
  if (ArtSystem != nullptr) ArtSystem->SaveScreenshot();
}

void TScreensStandIn::DarkenScreen() {
  if (ArtSystem != nullptr) ArtSystem->DarkenScreen();
}

int16_t TScreensStandIn::MenuItem() const { return ArtSystem != nullptr ? ArtSystem->MenuItem : 0; }

void TScreensStandIn::SetMenuItem(int16_t item) {
  // The item is stored in ArtSystem itself, so without one it is dropped and MenuItem goes on
  // answering 0.
  if (ArtSystem != nullptr) ArtSystem->MenuItem = item;
}

void TScreensStandIn::LoadTileset(int16_t firstTile, int16_t number) {
  if (ArtSystem != nullptr) ArtSystem->LoadTileset(firstTile, number);
}

TScreenTile TScreensStandIn::Tile(int32_t tile) const {
  const TTileRect* rect = TileTable.Find(tile);
  // The empty result has width and height 0, so a caller that subtracts the width from a position
  // gets that position unchanged.
  if (rect == nullptr) return {};
  return {rect->W, rect->H, rect->HotX, rect->HotY};
}

void TScreensStandIn::DrawPause() {
  if (ArtSystem != nullptr) ArtSystem->DrawPause();
}

void TScreensStandIn::DrawGameOver() {
  if (ArtSystem != nullptr) ArtSystem->DrawGameOver();
}

void TScreensStandIn::DrawQuitDialog() {
  if (ArtSystem != nullptr) ArtSystem->DrawQuitDialog();
}

void TScreensStandIn::DrawMessageBox() {
  if (ArtSystem != nullptr) ArtSystem->DrawMessageBox();
}

void TScreensStandIn::DrawLevelTitle() {
  if (ArtSystem != nullptr) ArtSystem->DrawLevelTitle();
}

void TScreensStandIn::DrawLevelCompleted() {
  if (ArtSystem != nullptr) ArtSystem->DrawLevelCompleted();
}

void TScreensStandIn::ShowGoMessage(int16_t kind) {
  if (ArtSystem != nullptr) ArtSystem->ShowGoMessage(kind);
}

void TScreensStandIn::DrawHud() {
  if (ArtSystem != nullptr) ArtSystem->DrawHud();
}

int16_t TScreensStandIn::LoadEnemySheet(int16_t enemyType) {
  return ArtSystem != nullptr ? ArtSystem->LoadEnemySheet(enemyType) : 0;
}

void TScreensStandIn::SetBossBar(int16_t slot, int16_t maxEnergy, const std::string& name) {
  if (ArtSystem != nullptr) ArtSystem->SetBossBar(slot, maxEnergy, name);
}

void TScreensStandIn::DrawMenu() {
  if (ArtSystem != nullptr) ArtSystem->DrawMenu();
}

void TScreensStandIn::DrawStory() {
  if (ArtSystem != nullptr) ArtSystem->DrawStory();
}

void TScreensStandIn::EndStory() {
  // The early return keeps the menu switch below for the case without an art system.
  if (ArtSystem != nullptr) {
    ArtSystem->EndStory();
    return;
  }
  Game().State = gsMenu;
  LoadTileset(1, 0);
}

// The null test comes first, so without an art system the answer is false, meaning that no video
// goes on.
bool TScreensStandIn::CheckVideo() { return ArtSystem != nullptr && ArtSystem->CheckVideo(); }

void TScreensStandIn::EndVideo() {
  if (ArtSystem != nullptr) ArtSystem->EndVideo();
}

void TScreensStandIn::NoteSceneChange() {
  if (ArtSystem != nullptr) ArtSystem->NoteSceneChange();
}

void TScreensStandIn::NotePlayerChange() {
  if (ArtSystem != nullptr) ArtSystem->NotePlayerChange();
}
