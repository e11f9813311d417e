// The world of a play tick drawn through the game's GL context and read back: the back layer,
// the sprites in depth order and the front layer; shadows; the water line's cut; the blend
// modes; animated backdrops; particles; and the rain over the front pictures.
#include <gtest/gtest.h>

#include <memory>

#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_shots.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics/sheet_fixture.h"
#include "graphics_gl/gl_test_support.h"
#include "platform/bitmap.h"
#include "platform/files.h"

namespace {

using gl_test::Near;
using gl_test::Pixel;

// The test tileset, one colour per tile in a 64 x 64 picture.
enum WorldTiles : int16_t {
  kRedBack = 1,     // 16 x 16, hot spot top-left
  kGreenFront = 2,  // 16 x 16
  kBlueFigure = 3,  // 8 x 16, hot spot at the feet (4, 16)
  kYellowLamp = 4,  // 8 x 8, top-left; with kCyanLamp the two phases of a blinking picture
  kCyanLamp = 5,    // also the glow tile of glowing levels
  kMagentaFigure = 6,  // 8 x 16, feet
  kTallFigure = 7,  // 8 x 32, feet at (4, 32): white
  kPebble = 8,      // 8 x 8, top-left, orange; lies right below kMagentaFigure in the sheet
};

struct ColourRect {
  sheet_fixture::Tile tile;
  uint8_t r, g, b;
};

const ColourRect kWorldTiles[] = {
    {{0, 0, 16, 16, 0, 0}, 255, 0, 0},     {{16, 0, 16, 16, 0, 0}, 0, 255, 0},
    {{32, 0, 8, 16, 4, 16}, 0, 0, 255},    {{40, 0, 8, 8, 0, 0}, 255, 255, 0},
    {{48, 0, 8, 8, 0, 0}, 0, 255, 255},    {{32, 16, 8, 16, 4, 16}, 255, 0, 255},
    {{0, 16, 8, 32, 4, 32}, 255, 255, 255}, {{32, 32, 8, 8, 0, 0}, 255, 128, 0},
};

class WorldGLTest : public gl_test::GLTest {
 protected:
  void SetUp() override {
    gl_test::GLTest::SetUp();
    WriteWorldTileset();
    ArtSystem->LoadTileset(1, 9);
    ASSERT_EQ(TileTable[kTallFigure].H, 32);
    TLevel& level = *GameLevel;
    level.CameraX = 0;
    level.CameraY = 0;
    level.TickCycle = 1;
    level.Attributes.Environment = 9;  // nothing around the sprites unless a test says
    ArtSystem->ClearDrawList();
  }

  void WriteWorldTileset() {
    std::vector<sheet_fixture::Tile> tiles;
    for (const ColourRect& c : kWorldTiles) tiles.push_back(c.tile);
    auto inside = [](int x, int y, const ColourRect*& found) {
      for (const ColourRect& c : kWorldTiles) {
        if (x >= c.tile.X && x < c.tile.X + c.tile.W && y >= c.tile.Y && y < c.tile.Y + c.tile.H) {
          found = &c;
          return true;
        }
      }
      return false;
    };
    const auto colour = sheet_fixture::Picture(64, 64, [&](int x, int y, uint8_t rgb[3]) {
      const ColourRect* c = nullptr;
      rgb[0] = rgb[1] = rgb[2] = 0;
      if (inside(x, y, c)) rgb[0] = c->r, rgb[1] = c->g, rgb[2] = c->b;
    });
    const auto mask = sheet_fixture::Picture(64, 64, [&](int x, int y, uint8_t rgb[3]) {
      const ColourRect* c = nullptr;
      rgb[0] = rgb[1] = rgb[2] = inside(x, y, c) ? 255 : 0;
    });
    sheet_fixture::WriteSheet(dir, "level/textures/9", 64, 64, tiles, colour, mask);
  }

  // A background picture at a screen position (camera at the origin, parallax 1).
  void Backdrop(int index, int16_t image, int16_t x, int16_t y, int16_t layer, int16_t animation = 0) {
    TLevelBackground& b = GameLevel->Backgrounds[index];
    b.Image = image;
    b.X = x;
    b.Y = y;
    b.Layer = layer;
    b.ParallaxX = pmNormal;
    b.ParallaxY = pmNormal;
    b.Animation = animation;
  }
  TSprite& Figure(int16_t slot, int16_t tile, int16_t x, int16_t y, int16_t z = 0, int16_t kind = 104) {
    GameLevel->SpawnObject(slot, std::make_unique<TSprite>(), kind, x, y, z, 0, 0);
    TSprite& s = *GameLevel->SpriteAt(slot);
    s.Frame = tile;
    ArtSystem->AddToDrawList(slot);
    return s;
  }
  void DrawWorld() {
    GameLevel->UpdateBackgroundScreen();
    ArtSystem->SortDrawList();
    ArtSystem->DrawLevelLayer(0);
    ArtSystem->DrawSprites();
    ArtSystem->DrawLevelLayer(1);
  }
  // The pixel under a point of the screen in top-left logical units.
  static Pixel At(double x, double y) { return gl_test::ReadCentred(x - 160, y - 120); }
};

TEST_F(WorldGLTest, BackLayerThenTheSpritesByDepthThenTheFrontLayer) {
  gl_test::ClearTo(0, 0, 0);
  Backdrop(1, kRedBack, 100, 100, 0);     // covers 100-116 x 100-116
  Backdrop(2, kGreenFront, 110, 100, 1);  // covers 110-126
  // Listed near first: the sort puts the blue one (Y 116) behind the magenta one (Y 117).
  Figure(1, kMagentaFigure, 100, 117, 1);  // covers 96-104 x 100-116
  Figure(2, kBlueFigure, 106, 116);        // covers 102-110 x 100-116
  DrawWorld();
  EXPECT_TRUE(Near(At(97, 108), {255, 0, 255})) << "a sprite over nothing";
  EXPECT_TRUE(Near(At(101, 108), {255, 0, 255})) << "the nearer sprite over the back picture";
  EXPECT_TRUE(Near(At(103, 108), {255, 0, 255})) << "the nearer sprite over the farther one";
  EXPECT_TRUE(Near(At(106, 108), {0, 0, 255})) << "the farther sprite over the back picture";
  EXPECT_TRUE(Near(At(109, 108), {0, 0, 255}));
  EXPECT_TRUE(Near(At(111, 108), {0, 255, 0})) << "the front picture over the sprite";
  EXPECT_TRUE(Near(At(114, 108), {0, 255, 0})) << "the front picture over the back picture";
  EXPECT_TRUE(Near(At(100.5, 114), {255, 0, 255}));
  EXPECT_TRUE(Near(At(112, 98), {0, 0, 0})) << "nothing above the pictures";
}

TEST_F(WorldGLTest, BackdropsAreHiddenWhenOutOfViewOrWithoutAnImageAndMoveWithTheCamera) {
  gl_test::ClearTo(0, 0, 0);
  Backdrop(1, kRedBack, 150, 100, 0);
  Backdrop(2, kGreenFront, 50, 50, 0);
  GameLevel->Backgrounds[2].Image = 0;  // a hidden one is never drawn
  GameLevel->Backgrounds[2].Visible = 1;
  GameLevel->CameraX = 40;
  DrawWorld();
  EXPECT_TRUE(Near(At(115, 108), {255, 0, 0})) << "at 150 - 40";
  EXPECT_TRUE(Near(At(155, 108), {0, 0, 0}));
  EXPECT_TRUE(Near(At(55, 55), {0, 0, 0}));
}

TEST_F(WorldGLTest, AnAnimatedBackdropShowsTheTileOfItsPhase) {
  Backdrop(1, kYellowLamp, 20, 20, 0, apFlicker);
  for (int t : {1, 2, 3, 8}) {
    GameLevel->TickCycle = t;
    gl_test::ClearTo(0, 0, 0);
    DrawWorld();
    const Pixel wanted = t % 2 == 0 ? Pixel{0, 255, 255} : Pixel{255, 255, 0};
    EXPECT_TRUE(Near(At(24, 24), wanted)) << "t " << t;
  }
}

TEST_F(WorldGLTest, ShadowsLieOnTheGroundUnderAHighSpriteAndNotUnderABurst) {
  GameLevel->Attributes.Environment = ekShadows;
  gl_test::ClearTo(0.5, 0.5, 0.5);
  TSprite& jumper = Figure(1, kBlueFigure, 60, 150, 30);  // picture 104-120, ground at 150
  jumper.Shadow = 1;
  DrawWorld();
  // Upside down and squashed to a fifth: 3.2 units below the ground point, at alpha 0.5.
  EXPECT_TRUE(Near(At(60, 151), {64, 64, 64}, 4));
  EXPECT_TRUE(Near(At(60, 155), {128, 128, 128}, 4)) << "no lower than a fifth of the height";
  EXPECT_TRUE(Near(At(60, 112), {0, 0, 255})) << "the sprite itself, up in the air";
  EXPECT_TRUE(Near(At(60, 140), {128, 128, 128}, 4)) << "nothing between";

  // The same on a glowing level at 0.3, with the glow tile added under a hero.
  GameLevel->Attributes.Environment = ekGlow;
  gl_test::ClearTo(0.5, 0.5, 0.5);
  jumper.Kind = 1;
  DrawWorld();
  EXPECT_TRUE(Near(At(60, 151), {90, 90, 90}, 4));
  // The glow: tile 5 (8 x 8 at the hot spot, stretched to 0.7 down) at Y 160 at least.
  EXPECT_TRUE(Near(At(62, 162), {128, 128 + 77, 128 + 77}, 4));

  // A particle burst draws its points only, no shadow.
  GameLevel->Attributes.Environment = ekShadows;
  gl_test::ClearTo(0.5, 0.5, 0.5);
  ArtSystem->ClearDrawList();
  GameLevel->SpawnObject(2, std::make_unique<TParticle>(), skParticle, 200, 150, 0, 0, 0);
  auto& particles = *GameLevel->SpriteAs<TParticle>(2);
  particles.Frame = kSelfDrawnFrame;
  particles.Shadow = 1;
  particles.Bounds = {0, 0, 9999, 9999};
  particles.Count = 2;
  particles.Points[1] = TParticlePoint{1, 200, 150, 20};
  particles.Points[2] = TParticlePoint{0, 240, 150, 20};  // no longer alive
  particles.Color = {1, 0, 0};
  ArtSystem->AddToDrawList(2);
  DrawWorld();
  const Pixel dot = At(200.6, 131.0);
  EXPECT_GT(dot.R, 200) << dot;
  EXPECT_LT(dot.G, 80) << dot;
  EXPECT_TRUE(Near(At(240.6, 131.0), {128, 128, 128}, 4)) << "a dead particle is not drawn";
  EXPECT_TRUE(Near(At(200.6, 151), {128, 128, 128}, 4)) << "no shadow under a burst";
}

TEST_F(WorldGLTest, AWadingSpriteIsCutAtTheSameLevelLineWhereverTheCameraIs) {
  GameLevel->Attributes.Environment = ekWater;
  TSprite& wader = Figure(1, kTallFigure, 100, 150);  // picture 118-150, water line 134
  wader.Shadow = 1;
  wader.HalfWidth = 4;
  for (int32_t cameraY : {0, 50}) {
    SCOPED_TRACE(cameraY);
    GameLevel->CameraY = cameraY;
    gl_test::ClearTo(0.25, 0.25, 0.25);
    ArtSystem->DrawSprites();
    const double line = 134 - cameraY;
    EXPECT_TRUE(Near(At(97, line - 12), {255, 255, 255})) << "above the water line";
    EXPECT_TRUE(Near(At(97, line - 1), {255, 255, 255}));
    EXPECT_TRUE(Near(At(97, line + 2), {64, 64, 64})) << "below the line nothing of the sprite";
    EXPECT_TRUE(Near(At(97, line + 12), {64, 64, 64}));
    // The ripples (the fixture's white font glyphs) lie from the sprite's centre on the line.
    const Pixel ripple = At(102, line + 3);
    EXPECT_GT(ripple.R, 100) << ripple;
  }
}

TEST_F(WorldGLTest, APictureWhollyBelowTheWaterLineIsNotDrawn) {
  // An 8 x 8 picture hanging from its floor point lies entirely below the line 16 units up:
  // nothing of it shows, nor anything of the sheet above it (a magenta picture there).
  GameLevel->Attributes.Environment = ekWater;
  TSprite& low = Figure(1, kPebble, 100, 150);  // picture 150-158, water line 134
  low.Shadow = 1;
  gl_test::ClearTo(0.25, 0.25, 0.25);
  ArtSystem->DrawSprites();
  for (double y : {128.0, 132.0, 138.0, 146.0, 152.0, 156.0}) {
    EXPECT_TRUE(Near(At(102, y), {64, 64, 64})) << "y " << y;  // left of the ripples
  }
  EXPECT_EQ(TileCrop, 1.0);
}

TEST_F(WorldGLTest, BlendModesOverADarkFloor) {
  struct Case {
    uint8_t mode;
    Pixel wanted;
  };
  const Case cases[] = {
      {bmNormal, {0, 0, 255}},          {bmHidden, {64, 64, 64}},         {bmHalf, {32, 32, 160}},
      {bmTwoThirds, {21, 21, 192}},     {bmAdditive, {64, 64, 255}},      {bmAdditiveThird, {64, 64, 148}},
      {bmAdditiveTenth, {64, 64, 90}},  {bmDarkRed, {0, 0, 64}},          {bmDark, {0, 0, 64}},
      {bmAlpha, {32, 32, 160}},         {bmFlash75, {0, 0, 255}},         {bmFlash10, {32, 32, 45}},
      {15, {0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    gl_test::ClearTo(0.25, 0.25, 0.25);
    ArtSystem->ClearDrawList();
    TSprite& s = Figure(1, kBlueFigure, 100, 150);
    s.BlendMode = c.mode;
    s.Alpha = 0.5;
    ArtSystem->DrawSprites();
    EXPECT_TRUE(Near(At(100, 142), c.wanted, 4));
  }
}

TEST_F(WorldGLTest, AFadingCopyOfAnAddedPictureIsAdded) {
  for (uint8_t copy : {uint8_t{0}, uint8_t{5}}) {
    gl_test::ClearTo(0.25, 0.25, 0.25);
    ArtSystem->ClearDrawList();
    GameLevel->SpawnObject(1, std::make_unique<TFadingImage>(), skFadingImage, 100, 150, 0, 0, 0);
    auto& fading = *GameLevel->SpriteAs<TFadingImage>(1);
    fading.Frame = kBlueFigure;
    fading.BlendMode = bmAlpha;
    fading.Alpha = 0.5;
    fading.CopyBlend = copy;
    ArtSystem->AddToDrawList(1);
    ArtSystem->DrawSprites();
    const Pixel wanted = copy == 5 ? Pixel{64, 64, 192} : Pixel{32, 32, 160};
    EXPECT_TRUE(Near(At(100, 142), wanted, 4)) << "copy blend " << static_cast<int>(copy);
  }
}

TEST_F(WorldGLTest, RainFallsOverTheFrontPicturesAndOnlyWithTheFrontLayer) {
  GameLevel->Attributes.Environment = ekRain;
  Backdrop(1, kRedBack, 200, 60, 0);
  Backdrop(2, kGreenFront, 200, 80, 1);
  // Drops held still: frame 0 (a white glyph of the fixture font), white, falling, far from
  // their splash; one over each picture, the rest out of the way.
  for (TRainDrop& d : ArtSystem->RainDrops) d = TRainDrop{20, 200, 0, 1, 1, 1, 1, 0, 0, 0, 1000, 1};
  ArtSystem->RainDrops[2].X = ArtSystem->RainDrops[3].X = 204;
  ArtSystem->RainDrops[2].Y = 62;
  ArtSystem->RainDrops[3].Y = 82;
  gl_test::ClearTo(0, 0, 0);
  DrawWorld();
  // Ghost mode: the picture below at 7/8, plus half the drop's colour.
  EXPECT_TRUE(Near(At(205, 84), {128, 255, 128}, 4)) << "a drop over the front picture";
  EXPECT_TRUE(Near(At(205, 64), {255, 128, 128}, 4)) << "a drop over the back picture";
  EXPECT_TRUE(Near(At(212, 90), {0, 255, 0}));

  // The back layer alone draws no rain.
  gl_test::ClearTo(0, 0, 0);
  ArtSystem->DrawLevelLayer(0);
  EXPECT_TRUE(Near(At(205, 64), {255, 0, 0}));
}

}  // namespace

namespace {

TEST_F(WorldGLTest, TheScreenshotIsTheFrameDrawnAfterTheRequestSavedAsTheNextFreeShot) {
  dir.Write("shot0.bmp", "taken before");
  gl_test::ClearTo(0, 0, 0);
  Backdrop(1, kRedBack, 100, 100, 0);
  ArtSystem->SaveScreenshot();
  EXPECT_FALSE(platform::FileExists(dir.File("shot1.bmp"))) << "nothing is read before the frame ends";
  DrawWorld();
  ArtSystem->EndFrame();
  EXPECT_EQ(ArtSystem->ScreenshotPending, 0);
  const auto shot = platform::LoadBitmapFile(dir.File("shot1.bmp"), platform::RowOrder::TopDown);
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->Width, 640);
  ASSERT_EQ(shot->Height, 480);
  auto at = [&](int x, int y) {
    const uint8_t* p = shot->At(x * 2 + 1, y * 2 + 1);
    return Pixel{p[0], p[1], p[2]};
  };
  EXPECT_TRUE(Near(at(108, 108), {255, 0, 0}));
  EXPECT_TRUE(Near(at(98, 108), {0, 0, 0}));
  EXPECT_TRUE(Near(at(108, 98), {0, 0, 0}));
  EXPECT_EQ(dir.Read("shot0.bmp"), "taken before");

  // One request, one picture.
  ArtSystem->EndFrame();
  EXPECT_FALSE(platform::FileExists(dir.File("shot2.bmp")));

  // Three presses of the key within one tick: a picture for each, in the next free names.
  for (int press = 0; press < 3; ++press) ArtSystem->SaveScreenshot();
  DrawWorld();
  ArtSystem->EndFrame();
  for (const char* name : {"shot2.bmp", "shot3.bmp", "shot4.bmp"}) {
    EXPECT_TRUE(platform::FileExists(dir.File(name))) << name;
  }
  EXPECT_FALSE(platform::FileExists(dir.File("shot5.bmp")));
}

}  // namespace
