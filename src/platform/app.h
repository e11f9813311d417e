// The application object: one thread, one event loop, window-style timers.
//
// Timers behave like window timers: a timer that is late fires once (no backlog), a timer's
// handler is never re-entered (not while it runs, nor while a modal box it opened is up), and
// "let pending window messages run" (ProcessMessages) dispatches waiting events and due timers.
// No exception leaves a timer or window event: the loop shows its message and goes on.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Timer {
 public:
  explicit Timer(uint32_t intervalMs = 1000, bool enabled = true);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> OnTimer;
  int Tag = 0;

  // Enabling starts the interval anew from the moment of the call.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  void SetInterval(uint32_t intervalMs);
  uint32_t Interval() const { return interval_; }
  bool Running() const { return running_; }

 private:
  friend class TimerQueue;
  uint32_t interval_;
  bool enabled_;
  bool running_ = false;
  uint64_t due_ = 0;
};

// All live timers, fired against a clock in milliseconds. The clock is replaceable for tests.
class TimerQueue {
 public:
  static TimerQueue& Get();

  using Clock = std::function<uint64_t()>;
  void SetClock(Clock clock);  // empty: the real clock
  uint64_t Now() const;

  // Fires, in creation order, every enabled timer that is due and not running, once each.
  // A handler's exception is passed to onError and the next timer goes on.
  void FireDue(const std::function<void(const std::exception&)>& onError);
  // Milliseconds until the next enabled timer is due (0 when one is due, -1 when none).
  int64_t MillisecondsToNext() const;

 private:
  friend class Timer;
  void Add(Timer* timer);
  void Remove(Timer* timer);

  std::vector<Timer*> timers_;
  Clock clock_;
};

class Application {
 public:
  static Application& Get();

  // Prepares the platform for the program, and closes its subsystems at the end.
  static void StartPlatform();
  static void StopPlatform();

  // Runs events and timers until Terminate; returns at once when already terminated.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Lets pending window messages run: events already waiting, and due timers.
  void ProcessMessages();

  // Shows an exception's message the way the loop does for an escaped one.
  void ShowException(const std::exception& error);

  // The main window's event dispatch (set by the window layer; the argument is an SDL_Event).
  std::function<void(const void* event)> EventHandler;
  // Called after every pass of dispatching (the window repaints its loading picture here).
  std::function<void()> AfterDispatch;

 private:
  bool DispatchPending();
  bool terminated_ = false;
};

}  // namespace platform
