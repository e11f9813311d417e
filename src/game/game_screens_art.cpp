/*
 * Carries the game core's screen calls to the drawing side. A caller takes GameScreens() and its
 * call lands on the object that current points to, which is artScreens unless SetGameScreens
 * installed another. Apart from BeginFrame and Tile, the TArtScreens methods test the global
 * ArtSystem anew on each call, so the art system may come or go between calls. Without it the
 * drawing calls do nothing and the queries answer 0 or false, while EndFrame and EndStory take a
 * path of their own.
 */
#include "game/game_screens.h"

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"

namespace {

TArtScreens artScreens;
TGameScreens* current = &artScreens;


}  // namespace

TGameScreens& GameScreens() { return *current; }

// Only the pointer is kept and nothing is deleted here, so the caller owns the installed object
// and must keep it alive until another one or nullptr is set.
void SetGameScreens(TGameScreens* screens) { current = screens != nullptr ? screens : &artScreens; }

// The leading :: picks the free function; without it the method would call itself without end.
void TArtScreens::BeginFrame() { ::BeginFrame(); }
void TArtScreens::EndFrame() {
  // One of the two frame ends runs, not both: with an art system, its EndFrame takes the place of
  // the free function.
  if (ArtSystem != nullptr) {
    ArtSystem->EndFrame();
  } else {
    ::EndFrame();
  }
}

void TArtScreens::ClearDrawList() {
  if (ArtSystem != nullptr) ArtSystem->ClearDrawList();
}

void TArtScreens::AddToDrawList(int16_t slot) {
  if (ArtSystem != nullptr) ArtSystem->AddToDrawList(slot);
}

void TArtScreens::SortDrawList() {
  if (ArtSystem != nullptr) ArtSystem->SortDrawList();
}

void TArtScreens::DrawLevelLayer(int layer) {
  if (ArtSystem != nullptr) ArtSystem->DrawLevelLayer(layer);
}

void TArtScreens::DrawSprites() {
  if (ArtSystem != nullptr) ArtSystem->DrawSprites();
}

void TArtScreens::UpdateCamera() {
  if (ArtSystem != nullptr) ArtSystem->UpdateCamera();
}

int16_t TArtScreens::ShakeCount() const { return ArtSystem != nullptr ? ArtSystem->ShakeCount : 0; }

void TArtScreens::ApplyShake() {
  if (ArtSystem != nullptr) ArtSystem->ApplyShake();
}

void TArtScreens::InitRain() {
  if (ArtSystem != nullptr) ArtSystem->InitRain();
}

void TArtScreens::SaveScreenshot() {
  if (ArtSystem != nullptr) ArtSystem->SaveScreenshot();
}

void TArtScreens::DarkenScreen() {
  if (ArtSystem != nullptr) ArtSystem->DarkenScreen();
}

int16_t TArtScreens::MenuItem() const { return ArtSystem != nullptr ? ArtSystem->MenuItem : 0; }

void TArtScreens::SetMenuItem(int16_t item) {
  if (ArtSystem != nullptr) ArtSystem->MenuItem = item;
}

void TArtScreens::LoadTileset(int16_t firstTile, int16_t number) {
  if (ArtSystem != nullptr) ArtSystem->LoadTileset(firstTile, number);
}

TScreenTile TArtScreens::Tile(int32_t tile) const {
  // Sizes come from TileTable and not from ArtSystem, so they can be had without an art system. A
  // number that is not found gives a tile with all four fields 0.
  const TTileRect* rect = TileTable.Find(tile);
  if (rect == nullptr) return {};
  return {rect->W, rect->H, rect->HotX, rect->HotY};
}

void TArtScreens::DrawPause() {
  if (ArtSystem != nullptr) ArtSystem->DrawPause();
}

void TArtScreens::DrawGameOver() {
  if (ArtSystem != nullptr) ArtSystem->DrawGameOver();
}

void TArtScreens::DrawQuitDialog() {
  if (ArtSystem != nullptr) ArtSystem->DrawQuitDialog();
}

void TArtScreens::DrawMessageBox() {
  if (ArtSystem != nullptr) ArtSystem->DrawMessageBox();
}

void TArtScreens::DrawLevelTitle() {
  if (ArtSystem != nullptr) ArtSystem->DrawLevelTitle();
}

void TArtScreens::DrawLevelCompleted() {
  if (ArtSystem != nullptr) ArtSystem->DrawLevelCompleted();
}

void TArtScreens::ShowGoMessage(int16_t kind) {
  if (ArtSystem != nullptr) ArtSystem->ShowGoMessage(kind);
}

void TArtScreens::DrawHud() {
  if (ArtSystem != nullptr) ArtSystem->DrawHud();
}

int16_t TArtScreens::LoadEnemySheet(int16_t enemyType) {
  return ArtSystem != nullptr ? ArtSystem->LoadEnemySheet(enemyType) : 0;
}

void TArtScreens::SetBossBar(int16_t slot, int16_t maxEnergy, const std::string& name) {
  if (ArtSystem != nullptr) ArtSystem->SetBossBar(slot, maxEnergy, name);
}

void TArtScreens::DrawMenu() {
  if (ArtSystem != nullptr) ArtSystem->DrawMenu();
}

void TArtScreens::DrawStory() {
  if (ArtSystem != nullptr) ArtSystem->DrawStory();
}

void TArtScreens::EndStory() {
  // With an art system, ending the story is left wholly to it. Without one, the state has to be
  // moved on to the menu here.
  if (ArtSystem != nullptr) {
    ArtSystem->EndStory();
    return;
  }
  Game().State = gsMenu;
  LoadTileset(1, 0);
}

bool TArtScreens::CheckVideo() { return ArtSystem != nullptr && ArtSystem->CheckVideo(); }

void TArtScreens::EndVideo() {
  if (ArtSystem != nullptr) ArtSystem->EndVideo();
}

void TArtScreens::NoteSceneChange() {
  if (ArtSystem != nullptr) ArtSystem->NoteSceneChange();
}

void TArtScreens::NotePlayerChange() {
  if (ArtSystem != nullptr) ArtSystem->NotePlayerChange();
}
