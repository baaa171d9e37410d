#pragma once

#include <functional>
#include <string>

namespace services {

/// Opens web pages outside the game, and nothing but web pages.
class Browser {
 public:
  /// Hands an address to the desktop and says whether it was taken.
  using Launcher = std::function<bool(const std::string& url)>;

  explicit Browser(Launcher launch) : launch(std::move(launch)) {}

  /// Logs an error for an address that is not http or https, or that does not open.
  void Open(const std::string& url) const;

 private:
  Launcher launch;
};

}  // namespace services
