#pragma once

#include <exception>

namespace engine {

class Entity;

void LogFault(const Entity& where, const std::exception& fault);

/// Runs a callback of `owner`. What it throws is logged with the owner's path and goes no further.
template <class Callback>
void Guard(const Entity& owner, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& fault) {
    LogFault(owner, fault);
  }
}

}  // namespace engine
