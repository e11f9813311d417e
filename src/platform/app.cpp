/*
 * Runs a single-threaded loop that alternates between SDL events and millisecond timers. Timers
 * join a shared queue when constructed and leave it when destroyed. Each full pass of Run
 * dispatches waiting events, fires due timers, then waits for the next timer or event, 10 ms at
 * most. A std::exception thrown by a handler ends in an error box and the loop carries on.
 */
#include "platform/app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/msgbox.h"

namespace platform {

// The flag starts false so that SetEnabled sees a change and sets the first due time.
Timer::Timer(uint32_t intervalMs, bool enabled) : interval_(intervalMs), enabled_(false) {
  TimerQueue::Get().Add(this);
  SetEnabled(enabled);
}

Timer::~Timer() { TimerQueue::Get().Remove(this); }

void Timer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) due_ = TimerQueue::Get().Now() + interval_;
  enabled_ = enabled;
}

void Timer::SetInterval(uint32_t intervalMs) {
  interval_ = intervalMs;
  if (enabled_) due_ = TimerQueue::Get().Now() + interval_;
}

TimerQueue& TimerQueue::Get() {
  static TimerQueue queue;
  return queue;
}

void TimerQueue::SetClock(Clock clock) { clock_ = std::move(clock); }

uint64_t TimerQueue::Now() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TimerQueue::Add(Timer* timer) { timers_.push_back(timer); }

void TimerQueue::Remove(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void TimerQueue::FireDue(const std::function<void(const std::exception&)>& onError) {
  // A handler may create or destroy timers: work on a snapshot and re-check membership.
  const std::vector<Timer*> snapshot = timers_;
  for (Timer* timer : snapshot) {
    // Compares addresses only, so a timer destroyed by an earlier handler is skipped without being
    // dereferenced.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
    const uint64_t now = Now();
    if (!timer->enabled_ || timer->running_ || timer->due_ > now) continue;
    // The next firing keeps the cadence when on time; a late timer fires once, no backlog.
    timer->due_ += timer->interval_;
    // With an interval of 100 and a due time of 1000, firing at 1030 makes the next 1100; firing
    // at 1250 finds 1100 already past and makes it 1350.
    if (timer->due_ <= now) timer->due_ = now + timer->interval_;
    if (!timer->OnTimer) continue;
    // A handler may call ProcessMessages, which enters FireDue again; this flag keeps its own
    // timer from firing inside itself.
    timer->running_ = true;
    try {
      timer->OnTimer();
    } catch (const std::exception& error) {
      if (onError) onError(error);
    }
    // The handler may have destroyed its own timer, so membership is checked before the write.
    if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) timer->running_ = false;
  }
}

int64_t TimerQueue::MillisecondsToNext() const {
  const uint64_t now = Now();
  int64_t best = -1;
  for (const Timer* timer : timers_) {
    if (!timer->enabled_ || timer->running_) continue;
    // The comparison comes first because the unsigned subtraction would wrap for an overdue timer.
    const int64_t wait = timer->due_ <= now ? 0 : static_cast<int64_t>(timer->due_ - now);
    if (best < 0 || wait < best) best = wait;
  }
  return best;
}

void Application::StartPlatform() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

void Application::StopPlatform() {
  // Sound, joysticks and timers are closed; the display connection is left to the end of the
  // process. Closing it unloads the OpenGL driver, whose leftover allocations could then no
  // longer be told apart from the program's own by the leak checker.
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC |
                    SDL_INIT_TIMER | SDL_INIT_SENSOR);
}

Application& Application::Get() {
  static Application application;
  return application;
}

void Application::ShowException(const std::exception& error) { ShowErrorBox(error.what()); }

bool Application::DispatchPending() {
  bool any = false;
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_Event event;
    // Termination is tested before polling, so no further event is taken off the queue once a
    // handler has terminated the loop.
    while (!terminated_ && SDL_PollEvent(&event)) {
      any = true;
      if (!EventHandler) continue;
      try {
        EventHandler(&event);
      } catch (const std::exception& error) {
        ShowException(error);
      }
    }
  }
  if (AfterDispatch) {
    try {
      AfterDispatch();
    } catch (const std::exception& error) {
      ShowException(error);
    }
  }
  return any;
}

void Application::ProcessMessages() {
  DispatchPending();
  if (!terminated_) TimerQueue::Get().FireDue([this](const std::exception& e) { ShowException(e); });
}

void Application::Run() {
  while (!terminated_) {
    DispatchPending();
    if (terminated_) break;
    TimerQueue::Get().FireDue([this](const std::exception& e) { ShowException(e); });
    if (terminated_) break;
    int64_t wait = TimerQueue::Get().MillisecondsToNext();
    // With no timer waiting (-1) or a distant one, the wait is 10 ms, so the loop keeps passing
    // through AfterDispatch.
    if (wait < 0 || wait > 10) wait = 10;
    if (wait == 0) continue;
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
      // The null pointer leaves the event in SDL's queue for the next DispatchPending.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    } else {
      SDL_Delay(static_cast<Uint32>(wait));
    }
  }
}

}  // namespace platform
