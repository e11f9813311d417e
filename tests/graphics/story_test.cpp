#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "game/game_class_game.h"
#include "platform/files.h"

namespace world_testing {
namespace {

class StoryTest : public CanvasFixture {
 protected:
  void Write(const std::string& name, const std::string& text) { dir.Write("data/" + name + ".txt", text); }
  void Start(const std::string& text, int16_t mode = 0) {
    Write("intro", text);
    Art().StartStory("intro", mode);
  }
  // Ticks of the story until it returns to the menu, at most n.
  int RunToEnd(int n) {
    for (int i = 1; i <= n; ++i) {
      Art().DrawStory();
      if (Game().State != gsStory) return i;
    }
    return -1;
  }
};

TEST_F(StoryTest, ReadsCodesAndTexts) {
  Start("ATTTHE TITLE\r\nACXA plain line\nGC\n" + std::string("RT") + "P" + std::string(50, 'x') + "\nED \nnot read\n");
  EXPECT_EQ(Game().State, gsStory);
  EXPECT_EQ(Game().StateTicks, 0);
  ASSERT_EQ(Art().StoryLineCount, 5);
  EXPECT_EQ(Art().StoryLines[1].Code.str(), "ATT");
  EXPECT_EQ(Art().StoryLines[1].Text.str(), "THE TITLE");
  EXPECT_EQ(Art().StoryLines[2].Text.str(), "A plain line");
  EXPECT_EQ(Art().StoryLines[3].Code.str(), "");  // two characters: an empty line
  EXPECT_EQ(Art().StoryLines[3].Text.str(), "");
  EXPECT_EQ(Art().StoryLines[4].Text.str().size(), 40u);
  EXPECT_EQ(Art().StoryLines[5].Code.str(), "ED ");
}

TEST_F(StoryTest, BadFiles) {
  // Without the end line the file is read to its end.
  Start("ACXone\nACXtwo");
  EXPECT_EQ(Art().StoryLineCount, 2);
  // A longer file than the story holds is cut at its last line.
  std::string many;
  for (int i = 0; i < 130; ++i) many += "GC line " + std::to_string(i) + "\n";
  Start(many);
  EXPECT_EQ(Art().StoryLineCount, 100);
  EXPECT_EQ(Art().StoryLines[100].Text.str(), "line 99");
  // A missing file is reported and leaves the state alone.
  Game().State = gsMenu;
  Art().StartStory("nothing", 0);
  EXPECT_EQ(Game().State, gsMenu);
  EXPECT_FALSE(boxes.Boxes.empty());
}

TEST_F(StoryTest, AStoryEndsWhenItsLastLineHasLeftTheClip) {
  const struct {
    const char* text;
    int ticks;  // 250 + 20 (count - 1)
  } cases[] = {
      {"ATTTHE TITLE\nACXscrolled\nED \n", 290},
      {"ATTTHE TITLE\nED \n", 270},
      {"ATTTHE TITLE\nACXone\nACXtwo\nACXthree\nED \n", 330},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Start(c.text);
    EXPECT_EQ(RunToEnd(400), c.ticks);
    EXPECT_EQ(Game().State, gsMenu);
    EXPECT_EQ(Art().MenuScreen, 0);
  }
}

TEST_F(StoryTest, DrawsTitleAndLinesInTheirPlaces) {
  Start("ATTTHE TITLE\nACXscrolled\nGRXright\nGTXindented\nGQXleft\nED \n");
  Game().StateTicks = 59;  // 60 after the tick: line 2 at y 220
  Art().DrawStory();
  const TDrawn* title = canvas.FindLabel("THE TITLE");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Style, 5);
  EXPECT_EQ(title->Y, 25);
  struct Case {
    const char* text;
    int align, x, y, style;
  };
  for (const Case& c : {Case{"scrolled", 2, 160, 220, 1}, Case{"right", 1, 300, 240, 3},
                        Case{"indented", 0, 25, 260, 3}, Case{"left", 0, 10, 280, 3}}) {
    const TDrawn* line = canvas.FindLabel(c.text);
    ASSERT_NE(line, nullptr) << c.text;
    EXPECT_EQ(line->Align, c.align) << c.text;
    EXPECT_EQ(line->X, c.x) << c.text;
    EXPECT_EQ(line->Y, c.y) << c.text;
    EXPECT_EQ(line->Style, c.style) << c.text;
  }
  EXPECT_EQ(canvas.Drawn[0].Tile, 1);
  EXPECT_EQ(canvas.Drawn[1].What, "darken");
}

TEST_F(StoryTest, NewTitleLineAndStopLine) {
  Start("ATTFIRST\nRCNSECOND\nACLstop here\nGCXafter\nED \n");
  // The first title shows until the new-title line scrolls into view: line 2 reaches the
  // clip's bottom (y 230) at tick 50.
  for (int tick = 1; tick <= 49; ++tick) Art().DrawStory();
  EXPECT_NE(canvas.FindLabel("FIRST"), nullptr);
  EXPECT_EQ(Art().StoryLines[1].Text.str(), "FIRST");
  Art().DrawStory();
  EXPECT_EQ(Art().StoryLines[1].Text.str(), "SECOND");
  EXPECT_EQ(Art().StoryLines[1].Code.str(), "RCT");
  canvas.Drawn.clear();
  Art().DrawStory();
  EXPECT_NE(canvas.FindLabel("SECOND"), nullptr);  // shown from the next tick, never scrolled
  EXPECT_EQ(canvas.FindLabel("FIRST"), nullptr);
  // The stop line halts the scroll and the story waits for a key: each tick draws it one unit
  // past its stop and sets the clock back.
  EXPECT_EQ(RunToEnd(1000), -1);
  EXPECT_EQ(Game().StateTicks, 160);
  canvas.Drawn.clear();
  Art().DrawStory();
  EXPECT_EQ(canvas.FindLabel("stop here")->Y, 139);
  Art().EndStory();
  EXPECT_EQ(Game().State, gsMenu);
}

TEST_F(StoryTest, OnlyTheEndLineNeverEndsByItself) {
  Start("ED \n");
  EXPECT_EQ(RunToEnd(600), -1);
}

}  // namespace
}  // namespace world_testing
