#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineRun;

/// Something that takes time, written top to bottom. Component::Run starts one; a routine can also
/// `co_await` another. Take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend struct RoutineRun;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// What a routine waits for. Every wait but the end of the frame lasts at least one frame.
class Delay {
 public:
  enum class Kind { GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

  explicit Delay(Kind kind, float seconds = 0, std::function<bool()> isOver = {})
      : kind(kind), seconds(seconds), isOver(std::move(isOver)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}

  Kind kind;
  float seconds;
  std::function<bool()> isOver;
};

inline Delay Seconds(float seconds) { return Delay(Delay::Kind::GameTime, seconds); }
inline Delay RealSeconds(float seconds) { return Delay(Delay::Kind::RealTime, seconds); }
inline Delay NextFrame() { return RealSeconds(0); }
inline Delay PhysicsStep() { return Delay(Delay::Kind::PhysicsStep); }
inline Delay EndOfFrame() { return Delay(Delay::Kind::EndOfFrame); }

/// Capture by reference: a routine's locals outlive its waits, and GCC 12 destroys the copies in
/// an awaited lambda twice.
template <class Condition>
requires std::is_trivially_destructible_v<Condition> Delay Until(Condition condition) {
  return Delay(Delay::Kind::Condition, 0, condition);
}

template <class Condition>
Delay While(Condition condition) {
  return Until([condition] { return !condition(); });
}

/// A routine that has been started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
