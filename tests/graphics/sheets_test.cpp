// The tile files (.rsc), loadfile.ini, and the loading of sprite sheets, run-time enemy sheets
// and level tilesets into the tile table. No GL context here: the loaders read and check every
// file and fill the tables; only the texture upload is left out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics/sheet_fixture.h"
#include "platform/text_file.h"
#include "support/test_support.h"

namespace {

using sheet_fixture::RscBytes;
using sheet_fixture::Tile;

// A bitmap file whose header claims another width and height than its pixels hold.
std::string WithClaimedSize(std::string bmp, int32_t width, int32_t height) {
  // A bitmap header holds the width at byte 18 and the height at byte 22, each as four bytes,
  // lowest first: 100000 becomes A0 86 01 00. The pixels and the other header fields stay as they
  // were. The string must hold at least 26 bytes.
  for (int i = 0; i < 4; ++i) {
    bmp[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
    bmp[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
  }
  return bmp;
}

class SheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sheet tables are global and outlive a test, so they are emptied before the scene is
    // built and again after it is gone.
    ResetSheets();
    scene = std::make_unique<testing_support::GameScene>(dir, true);
  }
  void TearDown() override {
    scene.reset();
    ResetSheets();
  }
  std::string Sprite(const std::string& name) const { return "sprites/textures/" + name; }
  void WriteList(const std::string& text) const { dir.Write(Sprite("loadfile.ini"), text); }
  void Sheet(const std::string& name, int tiles) const { sheet_fixture::WriteSimpleSheet(dir, Sprite(name), tiles); }
  const std::vector<std::string>& Memo() const { return Form1->Memo_Loading.Lines; }

  // The order of these members matters: the scene is built from dir, and being declared last it is
  // also destroyed first.
  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
  std::unique_ptr<testing_support::GameScene> scene;
};

// ---- .rsc ----------------------------------------------------------------------------------

TEST_F(SheetsTest, TileFileCases) {
  // Drops the last cut bytes. The vector is taken by value, so the caller's bytes are not changed.
  auto withTail = [](std::vector<unsigned char> bytes, std::size_t cut) {
    bytes.resize(bytes.size() - cut);
    return bytes;
  };
  const std::vector<Tile> three = {{0, 0, 8, 8, 4, 7}, {8, 0, 8, 8, 0, 0}, {0, 8, 16, 8, 1, 2}};
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    // Highest tile number the file may fill. Three records from tile 101 take 101 to 103, so a
    // limit of 103 accepts them and 102 refuses the whole file instead of loading two.
    int lastTile;
    int16_t next;  // 101 = refused
    bool refused;
  };
  const Case cases[] = {
      {"one record", RscBytes(16, 16, {{1, 2, 3, 4, 5, 6}}), kMaxTiles, 102, false},
      {"three records", RscBytes(16, 16, three), kMaxTiles, 104, false},
      {"width 0", RscBytes(0, 16, three), kMaxTiles, 101, true},
      {"height 0", RscBytes(16, 0, three), kMaxTiles, 101, true},
      {"negative width", RscBytes(-16, 16, three), kMaxTiles, 101, true},
      {"header only", RscBytes(16, 16, {}), kMaxTiles, 101, true},
      {"short last record", withTail(RscBytes(16, 16, three), 1), kMaxTiles, 101, true},
      {"cut inside the header", withTail(RscBytes(16, 16, {}), 1), kMaxTiles, 101, true},
      {"empty file", {}, kMaxTiles, 101, true},
      {"exactly to the last tile", RscBytes(16, 16, three), 103, 104, false},
      {"past the last tile", RscBytes(16, 16, three), 102, 101, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Tiles left by an accepted row would otherwise make the check for an untouched tile 101 fail.
    ResetSheets();
    dir.WriteBytes("t.rsc", c.bytes);
    // Starting at -1 shows that a refusal really writes 0 into the width, even when the header
    // itself was readable.
    int16_t w = -1, h = -1;
    std::string error;
    const int16_t next = ReadTileRects(dir.File("t.rsc"), 7, 101, w, h, &error, c.lastTile);
    EXPECT_EQ(next, c.next);
    // The error text is filled exactly when the file is refused.
    EXPECT_EQ(!error.empty(), c.refused) << error;
    if (c.refused) {
      EXPECT_EQ(w, 0);
      EXPECT_EQ(TileTable[101].W, 0) << "a refused file writes no tile";
    } else {
      EXPECT_EQ(w, 16);
      EXPECT_EQ(h, 16);
    }
  }
  // Fields in file order, and the slot given.
  dir.WriteBytes("t.rsc", RscBytes(32, 64, three));
  int16_t w = 0, h = 0;
  // Uses the defaults for the error text and the last tile, so a caller may leave both out.
  ASSERT_EQ(ReadTileRects(dir.File("t.rsc"), 7, 101, w, h), 104);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 64);
  const TTileRect& last = TileTable[103];
  EXPECT_EQ(last.X, 0);
  EXPECT_EQ(last.Y, 8);
  EXPECT_EQ(last.W, 16);
  EXPECT_EQ(last.H, 8);
  EXPECT_EQ(last.HotX, 1);
  EXPECT_EQ(last.HotY, 2);
  EXPECT_EQ(last.Slot, 7);
  // A missing file is refused too.
  std::string error;
  // Refusal returns the first tile unchanged, so a caller can tell it by the result being equal to
  // what was passed in.
  EXPECT_EQ(ReadTileRects(dir.File("none.rsc"), 1, 101, w, h, &error), 101);
  EXPECT_NE(error.find("none.rsc"), std::string::npos);
}

// ---- loadfile.ini ----------------------------------------------------------------------------

TEST_F(SheetsTest, SheetListRules) {
  const std::string longName(40, 'x');
  std::string twoHundredAndFive;
  for (int i = 1; i <= 205; ++i) twoHundredAndFive += "s" + std::to_string(i) + "\r\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  };
  // The empty line ends the list but is itself returned as a name, so "c" after it is not read,
  // and an empty file gives one empty name.
  const Case cases[] = {
      {"ends at the empty line, which counts", "a\r\nb\r\n\r\nc\r\n", {"a", "b", ""}},
      {"ends at the end of the file", "a\r\nb\r\n", {"a", "b"}},
      {"last line without a line break", "a\nb", {"a", "b"}},
      {"empty file", "", {""}},
      {"a long name is cut to 32", longName + "\r\n", {longName.substr(0, 32)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("list.ini", c.text);
    EXPECT_EQ(ReadSheetList(dir.File("list.ini")), c.names);
  }
  dir.Write("list.ini", twoHundredAndFive);
  const auto names = ReadSheetList(dir.File("list.ini"));
  // The list stops at 200 names, silently dropping the last five of 205. The size is asserted
  // first because back() needs a name to be there.
  ASSERT_EQ(names.size(), 200u);
  EXPECT_EQ(names.back(), "s200");
  // Unlike a missing tile file, which is reported through the return value, a missing list throws.
  EXPECT_THROW(ReadSheetList(dir.File("missing.ini")), platform::DataFileError);
}

// ---- sprite sheets ---------------------------------------------------------------------------

TEST_F(SheetsTest, SpriteSheetsLoadInListOrderSkippingMissingOnes) {
  Sheet("alpha", 3);
  Sheet("beta", 1);
  // "missing" has no files. It uses up neither a sheet number nor a tile, so beta is sheet 2 and
  // starts at 104, right after alpha's 101 to 103.
  WriteList("alpha\r\nmissing\r\nbeta\r\n\r\n");
  LoadSpriteSheets(101);
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(SheetCount, 2);
  EXPECT_EQ(SheetFirstTile[1], 101);
  EXPECT_EQ(SheetFirstTile[2], 104);
  EXPECT_EQ(ArtSystem->SheetBase[1], 101);
  EXPECT_EQ(ArtSystem->SheetBase[2], 104);
  EXPECT_EQ(SheetNames[2].str(), "beta");
  EXPECT_EQ(NextFreeTile, 105);
  EXPECT_EQ(TileTable[103].Slot, 1);
  EXPECT_EQ(TileTable[104].Slot, 2);
  EXPECT_EQ(TextureSlots[2].Width, 16);
  EXPECT_EQ(TextureSlots[2].Inset, 1);
  // The number in "Tiles loaded" is the next free tile, not a count: 104 after alpha's three tiles
  // from 101. The missing sheet leaves no line, though it is part of the 3 announced at the start.
  const std::vector<std::string> expected = {
      "Loading texture ini...",           "3 textures to load",         "Loading base data for file alpha...",
      "Building texture alpha...",        "104 Tiles loaded",           "Loading base data for file beta...",
      "Building texture beta...",         "105 Tiles loaded",           "Finished!"};
  EXPECT_EQ(Memo(), expected);
}

// Ten names and the closing empty line are eleven lines, announced as 10. Without the empty line
// the same ten are announced as 9, yet all ten load either way, so the figure is display only.
TEST_F(SheetsTest, CountLineIsTheLinesReadLessOne) {
  std::string list;
  for (int i = 1; i <= 10; ++i) {
    Sheet("s" + std::to_string(i), 1);
    list += "s" + std::to_string(i) + "\r\n";
  }
  for (bool emptyLine : {true, false}) {
    SCOPED_TRACE(emptyLine ? "with the empty line" : "without it");
    ResetSheets();
    // The lines are read by position below, so those of the first pass have to go.
    Form1->Memo_Loading.Lines.clear();
    WriteList(emptyLine ? list + "\r\n" : list);
    LoadSpriteSheets(101);
    ASSERT_GE(Memo().size(), 2u);
    EXPECT_EQ(Memo()[1], emptyLine ? "10 textures to load" : "9 textures to load");
    EXPECT_EQ(SheetCount, 10);
    EXPECT_EQ(SheetFirstTile[10], 110);
  }
}

TEST_F(SheetsTest, UnusableSheetsAreRefusedWithAMessage) {
  // A valid 16 x 16 bitmap, written and read back at once, from which the cases make their damaged
  // files.
  const auto realBmp = [&] {
    sheet_fixture::SaveBitmap(dir.File("probe.bmp"), sheet_fixture::Solid(16, 16, 1, 2, 3));
    return dir.Read("probe.bmp");
  }();
  struct Case {
    const char* what;
    std::string name;
    // Gets the sheet's path relative to the temporary folder. The cases mostly write a complete
    // sheet first and then spoil one file, so the refusal can be traced to that file.
    std::function<void(const std::string& base)> write;
  };
  const Case cases[] = {
      {"width 0", "bad", [&](const std::string& b) { Sheet("bad", 2); dir.WriteBytes(b + ".rsc", RscBytes(0, 16, {{0, 0, 4, 4, 0, 0}})); }},
      {"short record", "bad", [&](const std::string& b) {
         Sheet("bad", 2);
         auto bytes = RscBytes(16, 16, {{0, 0, 4, 4, 0, 0}});
         // One record makes 4 + 12 = 16 bytes; two fewer leave the record incomplete.
         bytes.resize(bytes.size() - 2);
         dir.WriteBytes(b + ".rsc", bytes);
       }},
      {"missing mask", "bad", [&](const std::string& b) { Sheet("bad", 2); std::filesystem::remove(dir.File(b + ".bin")); }},
      {"colour not a bitmap", "bad", [&](const std::string& b) { Sheet("bad", 2); dir.Write(b + ".tex", "not a picture at all"); }},
      {"truncated bitmap", "bad", [&](const std::string& b) { Sheet("bad", 2); dir.Write(b + ".bin", realBmp.substr(0, 60)); }},
      {"mask of another size", "bad", [&](const std::string& b) {
         Sheet("bad", 2);
         sheet_fixture::SaveBitmap(dir.File(b + ".bin"), sheet_fixture::Solid(8, 8, 255, 255, 255));
       }},
      // Headers that claim huge pictures are refused before any pixel is read or allocated.
      {"header claims 100000 x 100000", "bad", [&](const std::string& b) {
         Sheet("bad", 2);
         dir.Write(b + ".tex", WithClaimedSize(realBmp, 100000, 100000));
       }},
      {"header claims more rows than the file holds", "bad", [&](const std::string& b) {
         Sheet("bad", 2);
         dir.Write(b + ".bin", WithClaimedSize(realBmp, 16, 9000));
       }},
      {"colour picture is a FIFO", "bad", [&](const std::string& b) {
         Sheet("bad", 2);
         // mkfifo fails when the path exists, so the picture goes first. Opening a FIFO for
         // reading blocks until something writes to it, so a loader that simply opened it would
         // hang here. The ASSERT leaves just this lambda, not the test.
         std::filesystem::remove(dir.File(b + ".tex"));
         ASSERT_EQ(::mkfifo(dir.File(b + ".tex").c_str(), 0600), 0);
       }},
      {"name with a parent folder", "../bad", [&](const std::string&) { Sheet("bad", 2); }},
      {"name with a folder", "sub/bad", [&](const std::string&) { sheet_fixture::WriteSimpleSheet(dir, Sprite("sub/bad"), 2); }},
      {"name with a backslash", "sub\\bad", [&](const std::string&) { Sheet("sub\\bad", 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSheets();
    boxes.Clear();
    // Files of the previous case, such as a FIFO or a subfolder, must not leak into the next one.
    std::filesystem::remove_all(dir.File("sprites"));
    Sheet("first", 1);
    Sheet("last", 1);
    c.write(dir.File(Sprite(c.name)).substr(dir.Path().size()));
    WriteList("first\r\n" + c.name + "\r\nlast\r\n\r\n");
    LoadSpriteSheets(101);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_NE(boxes.Boxes[0].Text.find(c.name), std::string::npos) << boxes.Boxes[0].Text;
    EXPECT_EQ(boxes.Boxes[0].Caption, "Error");
    // The refused sheet takes no number: the next one follows at once.
    EXPECT_EQ(SheetCount, 2);
    EXPECT_EQ(SheetNames[2].str(), "last");
    EXPECT_EQ(SheetFirstTile[2], 102);
    // The refused sheet would have filled 102 and 103. "last" has one tile and covers 102, so an
    // empty 103 shows that nothing of the refused sheet was left behind.
    EXPECT_EQ(TileTable[103].W, 0);
  }
}

// There are 21 problems: twenty names with a folder and one broken picture. The box shows the
// first and counts the other 20, so a bad list costs a single click, while standard error carries
// the details.
TEST_F(SheetsTest, RefusedSheetsOfTheListAreOneBoxAndEachALineOnStandardError) {
  Sheet("first", 1);
  Sheet("broken", 1);
  dir.Write(Sprite("broken.tex"), "not a picture at all");
  std::string list = "first\r\n";
  for (int i = 1; i <= 20; ++i) list += "../sheet" + std::to_string(i) + "\r\n";
  list += "broken\r\n\r\n";
  WriteList(list);
  ::testing::internal::CaptureStderr();
  LoadSpriteSheets(101);
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text,
            "Texture sheet name \"../sheet1\" refused: a sheet is named without a folder.\n"
            "20 more problems of the same list, each written to standard error.");
  for (const char* name : {"\"../sheet2\"", "\"../sheet20\"", "\"broken\" not loaded"}) {
    EXPECT_NE(said.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(SheetCount, 1);
}

// A single missing sheet is skipped without a message, but a list from which nothing loads gets a
// line with its full path.
TEST_F(SheetsTest, AListWithoutAUsableSheetIsSaidOnStandardError) {
  WriteList("missing\r\nalso missing\r\n\r\n");
  ::testing::internal::CaptureStderr();
  LoadSpriteSheets(101);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(SheetCount, 0);
  EXPECT_NE(said.find("\"" + dir.File(Sprite("loadfile.ini")) + "\" names no usable sheet"), std::string::npos)
      << said;
}

// Without the list there is nothing to go on with, so this throws, where a missing sheet named in
// the list is just skipped.
TEST_F(SheetsTest, MissingListIsAnInputError) {
  EXPECT_THROW(LoadSpriteSheets(101), platform::DataFileError);
}

// ---- run-time sheets -------------------------------------------------------------------------

TEST_F(SheetsTest, RunTimeSheetLeavesOneTileFree) {
  Sheet("e11", 5);
  // Tile 901 is the free one left in between: the sheet starts at 902, and its five tiles move the
  // next free tile to 907.
  NextFreeTile = 901;
  SheetCount = 4;
  EXPECT_EQ(LoadExtraSheet("e11"), 902);
  EXPECT_EQ(SheetCount, 5);
  EXPECT_EQ(SheetFirstTile[5], 902);
  EXPECT_EQ(ArtSystem->SheetBase[5], 902);
  EXPECT_EQ(NextFreeTile, 907);
  EXPECT_EQ(TileTable[906].Slot, 5);
}

// "first" takes 101 and 102, and 103 is the tile left free, so the enemy sheet starts at 104. The
// second call must give the same tile without adding a sheet.
TEST_F(SheetsTest, EnemySheetLoadsOnceAndIsRecorded) {
  Sheet("first", 2);
  Sheet("e11", 3);
  WriteList("first\r\n\r\n");
  LoadSpriteSheets(101);
  const int16_t tile = ArtSystem->LoadEnemySheet(11);
  EXPECT_EQ(tile, 104);
  EXPECT_EQ(ArtSystem->LoadEnemySheet(11), tile);
  EXPECT_EQ(SheetCount, 2);
  EXPECT_EQ(ArtSystem->EnemySheets[11].Kind, 11);
  EXPECT_EQ(ArtSystem->EnemySheets[11].FirstTile, 104);
}

// A sheet already loaded through the list is used where it is, at 103 with no tile left free, and
// its entry in EnemySheets stays zero.
TEST_F(SheetsTest, EnemySheetOfTheListIsFoundThereAndNotRecorded) {
  Sheet("first", 2);
  Sheet("e7", 3);
  WriteList("first\r\ne7\r\n\r\n");
  LoadSpriteSheets(101);
  EXPECT_EQ(ArtSystem->LoadEnemySheet(7), 103);
  EXPECT_EQ(SheetCount, 2);
  EXPECT_EQ(ArtSystem->EnemySheets[7].Kind, 0);
  EXPECT_EQ(ArtSystem->EnemySheets[7].FirstTile, 0);
}

// No entry in EnemySheets is filled for this type, yet the second call returns the same tile and
// the sheet count stays at 1, so it is not loaded twice.
TEST_F(SheetsTest, BossTypesLoadWithoutAnEntry) {
  Sheet("e1001", 2);
  NextFreeTile = 101;
  EXPECT_EQ(ArtSystem->LoadEnemySheet(1001), 102);
  EXPECT_EQ(ArtSystem->LoadEnemySheet(1001), 102);
  EXPECT_EQ(SheetCount, 1);
  for (const TEnemySheet& entry : ArtSystem->EnemySheets) EXPECT_EQ(entry.FirstTile, 0);
}

TEST_F(SheetsTest, MissingRunTimeSheetIsTriedOnce) {
  NextFreeTile = 101;
  // A result of 0 means no sheet. The failed tries use up no sheet number and no tile.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ArtSystem->LoadEnemySheet(12), 0);
  EXPECT_EQ(SheetCount, 0);
  EXPECT_EQ(NextFreeTile, 101);
  EXPECT_TRUE(boxes.Boxes.empty()) << "a missing sheet is no error";
  // A run-time sheet at the limit is refused with a message, once.
  Sheet("e13", 1);
  // Pretends that the sheet table is full, so the files of e13 exist but there is no number left
  // for it. The second call fails as well but shows no second box.
  SheetCount = kMaxSheets;
  EXPECT_EQ(LoadExtraSheet("e13"), 0);
  EXPECT_EQ(LoadExtraSheet("e13"), 0);
  EXPECT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(SheetCount, kMaxSheets);
}

// ---- tilesets --------------------------------------------------------------------------------

TEST_F(SheetsTest, TilesetFillsSlotZeroFromTileOne) {
  Sheet("first", 2);
  WriteList("first\r\n\r\n");
  LoadSpriteSheets(101);
  // Tileset tiles are numbered from 1, so the second record becomes tile 2; its hot spot of 4, 4
  // marks this tileset in the checks below.
  sheet_fixture::WriteSheet(dir, "level/textures/3", 64, 32, {{0, 0, 64, 16, 0, 0}, {0, 16, 8, 8, 4, 4}},
                            sheet_fixture::Solid(64, 32, 9, 9, 9), sheet_fixture::Solid(64, 32, 255, 255, 255));
  ArtSystem->LoadTileset(1, 3);
  EXPECT_EQ(TextureSlots[0].Width, 64);
  EXPECT_EQ(TextureSlots[0].Height, 32);
  EXPECT_EQ(TextureSlots[0].Inset, 0);
  EXPECT_EQ(TileTable[2].HotX, 4);
  EXPECT_EQ(TileTable[2].Slot, 0);
  EXPECT_EQ(TileTable[101].Slot, 1) << "sprite sheets are not touched";

  // A missing tileset leaves the current one, with a line naming it; one of more than 100
  // tiles is refused.
  ::testing::internal::CaptureStderr();
  ArtSystem->LoadTileset(1, 9);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("tileset \"" + dir.File("level/textures/9.rsc") + "\" does not exist"), std::string::npos)
      << said;
  EXPECT_EQ(TileTable[2].HotX, 4);
  EXPECT_TRUE(boxes.Boxes.empty());
  // One tile too many: tile 101 is where the sprite sheets begin. The tiles are 1 wide and the
  // sprite's are 4, so an overwritten tile 101 would show in its width.
  std::vector<Tile> many(101, Tile{0, 0, 1, 1, 0, 0});
  sheet_fixture::WriteSheet(dir, "level/textures/4", 16, 16, many, sheet_fixture::Solid(16, 16, 0, 0, 0),
                            sheet_fixture::Solid(16, 16, 0, 0, 0));
  ArtSystem->LoadTileset(1, 4);
  EXPECT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(TileTable[2].HotX, 4);
  EXPECT_EQ(TileTable[101].W, 4) << "the first sprite tile is not overwritten";
  // The slot still has the old picture's width, so a refused tileset changes neither the tiles nor
  // the texture data.
  EXPECT_EQ(TextureSlots[0].Width, 64);
}

}  // namespace
