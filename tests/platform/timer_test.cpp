/*
 * Drives the shared TimerQueue by hand: the fixture replaces its clock with the counter now, and
 * each test advances that counter and calls Fire to run what is due. Exceptions thrown by handlers
 * reach the callback in Fire, which keeps their messages in errors.
 */
#include "platform/app.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Timer;
using platform::TimerQueue;

namespace {

class FakeClock : public ::testing::Test {
 protected:
  void SetUp() override { TimerQueue::Get().SetClock([this] { return now; }); }
  // The clock function holds a pointer to this fixture, so it must be gone from the queue before
  // the fixture is destroyed.
  void TearDown() override { TimerQueue::Get().SetClock(nullptr); }
  void Fire() {
    TimerQueue::Get().FireDue([this](const std::exception& e) { errors.push_back(e.what()); });
  }
  uint64_t now = 1000;
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(FakeClock, ATimerFiresOnTimeAndKeepsItsCadence) {
  Timer tick(49, true);
  int fired = 0;
  tick.OnTimer = [&] { ++fired; };
  now += 48;
  Fire();
  EXPECT_EQ(fired, 0);
  now += 1;
  Fire();
  EXPECT_EQ(fired, 1);
  now += 49;
  Fire();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(TimerQueue::Get().MillisecondsToNext(), 49);
}

TEST_F(FakeClock, ALateTimerFiresOnceWithoutBacklog) {
  Timer tick(49, true);
  int fired = 0;
  tick.OnTimer = [&] { ++fired; };
  // The clock goes from 1000 to 1490; the next firing is due 49 after that, at 1539, and the
  // missed periods are dropped.
  now += 49 * 10;  // ten periods late
  Fire();
  Fire();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(TimerQueue::Get().MillisecondsToNext(), 49);
}

TEST_F(FakeClock, AHandlerIsNeverReenteredAndADisabledTimerIsSilent) {
  Timer tick(10, true);
  Timer off(10, false);
  int depth = 0, maxDepth = 0, offFired = 0;
  tick.OnTimer = [&] {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    // Ten periods pass inside the handler, so its timer would be due again in the nested Fire.
    now += 100;
    Fire();  // the nested pump of a handler must not run this handler again
    --depth;
  };
  off.OnTimer = [&] { ++offFired; };
  now += 10;
  Fire();
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(offFired, 0);
}

TEST_F(FakeClock, AnExceptionEndsOnlyItsOwnHandler) {
  Timer failing(5, true);
  Timer other(5, true);
  int otherFired = 0;
  failing.OnTimer = [] { throw std::runtime_error("broken data"); };
  other.OnTimer = [&] { ++otherFired; };
  now += 5;
  Fire();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "broken data");
  EXPECT_EQ(otherFired, 1);
  EXPECT_FALSE(failing.Running());
}
