// The engine object model: numbering, names, parents and children, the error and leak reports.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/math_random.h"
#include "engine/script_parser.h"
#include "engine/zex_console.h"
#include "engine/zex_convert.h"
#include "engine/zex_file.h"
#include "engine/zex_math.h"
#include "engine/zex_script.h"
#include "engine/zex_timer.h"
#include "engine_fixture.h"
#include "platform/app.h"

namespace {

// Writes its name into a shared list when destroyed.
class Tracked : public ZEXObject {
 public:
  Tracked(TObject* parent, const std::string& name, std::vector<std::string>& log)
      : ZEXObject(parent, name, "Tracked"), log_(log) {}
  ~Tracked() override { log_.push_back(Name.str()); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace

TEST_F(EngineTest, ServicesAreNumberedInCreationOrder) {
  engine = new ZEXEngine();
  struct Case {
    const ZEXObject* object;
    int32_t id;
    const char* name;
  };
  const Case cases[] = {
      {engine, 1, "ZEX Engine Main"},
      {engine->FileSystem, 2, "ZEX Engine File System"},
      {engine->Console, 3, "ZEX Engine Console"},
      {engine->Math, 4, "ZEX Engine Math"},
      {engine->Math->Collision2D, 5, "ZEX Engine Math Collision 2D"},
      {engine->Math->Collision3D, 6, "ZEX Engine Math Collision 3D"},
      {engine->Math->Matrix, 7, "ZEX Engine Math Matrix"},
      {engine->Math->Random, 8, "ZEX Engine Math Random"},
      {engine->Math->Round, 9, "ZEX Engine Math Round"},
      {engine->Math->Color, 10, "ZEX Engine Math Color"},
      {engine->Convert, 11, "ZEX Engine Convert"},
      {engine->Timer, 12, "ZEX Engine Timer"},
      {engine->Script, 13, "ZEX Engine Script"},
      {engine->Parser, 14, "ZEX Engine Parser"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.object, nullptr) << c.name;
    EXPECT_EQ(c.object->ID, c.id) << c.name;
    EXPECT_EQ(c.object->Name.str(), c.name);
  }
  EXPECT_EQ(engine->Console->Describe().str(), "ID 3: \"ZEX Engine Console\" (ZEXConsole)");
  EXPECT_EQ(EngineInstance, engine);
  EXPECT_EQ(engine->ChildHigh(), 6);
  EXPECT_EQ(engine->Math->ChildHigh(), 5);
  // No log is written before Init.
  EXPECT_FALSE(platform::FileExists(dir.File("console.txt")));
  delete engine;
  engine = nullptr;
  EXPECT_EQ(EngineInstance, nullptr);
}

TEST_F(EngineTest, NamesAreCutTo32Characters) {
  const std::string forty(40, 'n');
  const struct {
    std::string given, stored;
  } cases[] = {{"", ""}, {"short", "short"}, {std::string(32, 'x'), std::string(32, 'x')}, {forty, forty.substr(0, 32)}};
  for (const auto& c : cases) {
    ZEXObject object(nullptr, c.given);
    EXPECT_EQ(object.Name.str(), c.stored);
    object.SetName(c.given + "tail");
    EXPECT_EQ(object.Name.size(), std::min<std::size_t>(32, c.given.size() + 4));
  }
}

TEST_F(EngineTest, ParentsAndChildren) {
  ZEXObject root(nullptr, "root");
  ZEXObject self(nullptr, "self");
  self.SetParent(&self);
  EXPECT_FALSE(self.HasParent());

  // A parent that is not an engine object (the main window) keeps no list.
  TObject window;
  ZEXObject input(&window, "input");
  EXPECT_EQ(input.GetParent(), &window);
  EXPECT_FALSE(input.ParentIs<ZEXObject>());
  EXPECT_EQ(input.ParentObject(), nullptr);

  auto* child = new ZEXObject(&root, "child");
  EXPECT_TRUE(child->ParentIs<ZEXObject>());
  EXPECT_EQ(child->ParentObject(), &root);
  ASSERT_EQ(root.ChildHigh(), 0);
  root.AddChild(child);  // already registered
  EXPECT_EQ(root.ChildHigh(), 0);
  root.RemoveChild(&self);  // never registered
  EXPECT_EQ(root.ChildHigh(), 0);
  EXPECT_EQ(root.Children.capacity(), root.Children.size());

  // Moving a child to another parent leaves it in one list only.
  ZEXObject other(nullptr, "other");
  child->SetParent(&other);
  EXPECT_FALSE(root.HasChild(child));
  EXPECT_TRUE(other.HasChild(child));
  delete child;
  EXPECT_EQ(other.ChildHigh(), -1);
}

TEST_F(EngineTest, DestroyingAParentDestroysItsChildrenLastFirst) {
  std::vector<std::string> destroyed;
  const int64_t before = LiveObjectCount;
  auto* parent = new Tracked(nullptr, "parent", destroyed);
  new Tracked(parent, "a", destroyed);
  auto* b = new Tracked(parent, "b", destroyed);
  new Tracked(b, "b1", destroyed);
  new Tracked(parent, "c", destroyed);
  EXPECT_EQ(LiveObjectCount, before + 5);
  parent->FreeChildren();
  // b notes its end before its own child b1 goes.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"c", "b", "b1", "a"}));
  EXPECT_EQ(parent->ChildHigh(), -1);
  delete parent;
  EXPECT_EQ(LiveObjectCount, before);
}

TEST_F(EngineTest, ErrorReportWithAndWithoutDialogs) {
  StartEngine();
  std::string logWhenBoxShown;
  platform::SetMessageBoxHook([&](const std::string& caption, const std::string& text, platform::MsgIcon icon,
                                  platform::MsgButtons, platform::MsgResult answer) {
    boxes.Boxes.push_back({caption, text, icon, platform::MsgButtons::Ok});
    logWhenBoxShown = Log();
    return answer;
  });
  const std::string longModule(40, 'M');
  engine->Error(longModule, "broken");
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  const std::string text = std::string(32, 'M') + ": broken";
  EXPECT_EQ(boxes.Boxes[0].Text, text);
  EXPECT_EQ(boxes.Boxes[0].Icon, platform::MsgIcon::Error);
  // The dialog comes first, the line after it.
  EXPECT_EQ(logWhenBoxShown.find("ERROR"), std::string::npos);
  EXPECT_EQ(LogLines().back(), "  ERROR: " + text);

  engine->SetShowErrorDialogs(false);
  engine->Error("ZX_FILE", std::string(300, 'x'));
  EXPECT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(LogLines().back(), ("  ERROR: ZX_FILE: " + std::string(300, 'x')).substr(0, 255));
}

TEST_F(EngineTest, ReportLeaksCountsObjectsBesideTheEngine) {
  const int64_t before = LiveObjectCount;
  StartEngine();
  // Take the services away so that only the engine is counted.
  engine->FreeChildren();
  ASSERT_EQ(LiveObjectCount, before + 1);
  engine->ReportLeaks();
  EXPECT_TRUE(boxes.Boxes.empty());

  std::vector<ZEXObject*> leftovers;
  for (int i = 0; i < 4; ++i) leftovers.push_back(new ZEXObject(nullptr, "left"));
  engine->ReportLeaks();
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "There are still 4 instances of ZEX Objects left!");
  // The report does not depend on the error-dialog flag; CheckLeaks turns it off.
  engine->SetShowErrorDialogs(false);
  engine->ReportLeaks();
  EXPECT_EQ(boxes.Boxes.size(), 2u);
  engine->SetCheckLeaks(false);
  engine->ReportLeaks();
  EXPECT_EQ(boxes.Boxes.size(), 2u);
  for (auto* object : leftovers) delete object;
}

TEST_F(EngineTest, InitWithTimersAndShutdown) {
  platform::Timer stop(1000, true), start(1000, false);
  engine = new ZEXEngine();
  engine->Init(&stop, &start);
  EXPECT_FALSE(stop.Enabled());
  EXPECT_TRUE(start.Enabled());
  EXPECT_EQ(engine->MainTimer, &start);
  engine->Shutdown();
  EXPECT_FALSE(start.Enabled());
  const auto lines = LogLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 3], "ZEX Engine: Shut down...");
  delete engine;
  engine = nullptr;

  // The default start touches no timer.
  platform::Timer untouched(1000, true);
  engine = new ZEXEngine();
  engine->InitDefault();
  EXPECT_TRUE(untouched.Enabled());
  EXPECT_EQ(engine->MainTimer, nullptr);
}

TEST_F(EngineTest, ObjectLoggingSkipsTheConsolesOwnFilesAndEndsWithTheConsole) {
  StartEngine();
  engine->SetLogObjects(true);
  const std::string id = std::to_string(NextObjectID + 1);
  auto* object = new ZEXObject(engine, "logged");
  delete object;
  const auto lines = LogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "OBJECT_CREATE: ID " + id + ": \"logged\" (ZEXObject)");
  EXPECT_EQ(lines[lines.size() - 1], "OBJECT_DELETE: ID " + id + ": \"logged\" (ZEXObject)");
  EXPECT_EQ(Log().find("ZEX File"), std::string::npos);

  // Destroying the logging engine logs the services destroyed before the console and nothing
  // after it is gone.
  delete engine;
  engine = nullptr;
  const std::string log = Log();
  EXPECT_NE(log.find("OBJECT_DELETE: ID 14: \"ZEX Engine Parser\" (ZEXParser)"), std::string::npos);
  EXPECT_NE(log.find("OBJECT_DELETE: ID 10: \"ZEX Engine Math Color\" (ZMColor)"), std::string::npos);
  EXPECT_EQ(log.find("\"ZEX Engine Console\""), std::string::npos);
  EXPECT_EQ(log.find("\"ZEX Engine File System\""), std::string::npos);
}

TEST_F(EngineTest, EveryEngineSeedsTheRandomGeneratorAgain) {
  RandSeed(1234);
  std::vector<int32_t> first;
  for (int i = 0; i < 16; ++i) first.push_back(Random(1000000));
  RandSeed(1234);
  for (int i = 0; i < 8; ++i) Random(1000000);
  engine = new ZEXEngine();
  std::vector<int32_t> after;
  for (int i = 0; i < 8; ++i) after.push_back(Random(1000000));
  EXPECT_NE(after, std::vector<int32_t>(first.begin() + 8, first.end()));
}

TEST(RandomSeam, QueuedDrawsComeFirstAndAMismatchedRangeIsReported) {
  ClearQueuedRandom();
  QueueRandom(5, 3);
  QueueRandom(0, 0);
  QueueRandom(7, 6);
  EXPECT_EQ(Random(5), 3);
  EXPECT_EQ(Random(0), 0);
  EXPECT_STREQ(ScriptedRandomError(), "");
  EXPECT_EQ(Random(4), 3);  // queued for 7: the value is clipped into range and the mix-up noted
  EXPECT_STRNE(ScriptedRandomError(), "");
  EXPECT_EQ(QueuedRandomCount(), 0);
  const int32_t drawn = Random(10);  // an empty queue falls back to the generator
  EXPECT_GE(drawn, 0);
  EXPECT_LT(drawn, 10);
  ClearQueuedRandom();
  EXPECT_STREQ(ScriptedRandomError(), "");
}

// The generator's draws: seed 99 gives these values (a sequence the game's scenes are tuned
// to), and every draw of Random and RandomFloat is the standard Mersenne Twister's through the
// standard distributions, across its refills and for ranges at the edges of the scaling
// (1, powers of two, just above half the 32-bit range, the largest). Queued values are
// taken without using up a draw.
TEST(RandomGenerator, DrawsAreTheStandardTwistersThroughTheStandardDistributions) {
  ClearQueuedRandom();
  RandSeed(99);
  const int32_t ranges[] = {1000, 2, 7, 1, 65536, 2147483647, 3, 100};
  std::vector<int32_t> drawn;
  for (const int32_t n : ranges) drawn.push_back(Random(n));
  EXPECT_EQ(drawn, (std::vector<int32_t>{672, 1, 3, 0, 54099, 1576387443, 0, 70}));
  EXPECT_DOUBLE_EQ(RandomFloat(), 0.19331310428866416);

  const int32_t edges[] = {1, 2, 3, 64, 1 << 30, (1 << 30) + 1, (1 << 30) + 1000, 2147483647, 2147483646};
  for (const uint32_t seed : {0u, 1u, 99u, 5489u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(seed);
    RandSeed(seed);
    std::mt19937 reference(seed);
    std::mt19937 pickRange(seed + 7);
    for (int i = 0; i < 5000; ++i) {
      if (i % 97 == 0) {
        const double expected = std::uniform_real_distribution<double>(0.0, 1.0)(reference);
        ASSERT_EQ(RandomFloat(), expected) << "draw " << i;
        continue;
      }
      if (i % 101 == 0) {
        QueueRandom(9, 4);
        ASSERT_EQ(Random(9), 4);
      }
      const int32_t n = i % 3 == 0 ? edges[static_cast<std::size_t>(i / 3) % std::size(edges)]
                                   : static_cast<int32_t>(pickRange() % (i % 3 == 1 ? 100u : 0x7FFFFFFFu)) + 1;
      const int32_t expected = std::uniform_int_distribution<int32_t>(0, n - 1)(reference);
      ASSERT_EQ(Random(n), expected) << "draw " << i << " of Random(" << n << ")";
    }
  }
  EXPECT_STREQ(ScriptedRandomError(), "");
}
