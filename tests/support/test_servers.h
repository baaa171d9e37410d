#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <thread>

#include "support/scratch_folder.h"

namespace support {

/// A loopback address at which nothing listens.
std::string UrlOfNoServer();

/// A real nginx that serves a folder on loopback.
class Nginx {
 public:
  /// `directives` go into the server block.
  explicit Nginx(const std::string& folder, const std::string& directives = "");
  ~Nginx();

  const std::string& Url() const { return url; }

 private:
  ScratchFolder home;
  std::string url;
  pid_t process = 0;
};

/// A web server that misbehaves to order.
class ScriptedServer {
 public:
  struct Reply {
    std::string bytes;
    bool thenStall = false;  ///< Keeps the connection open and silent instead of closing it.
  };
  /// Takes the request's first line: "GET /path HTTP/1.1".
  using Script = std::function<Reply(const std::string& request)>;

  /// The head of a good answer that announces `size` bytes.
  static std::string Head(std::size_t size);

  explicit ScriptedServer(Script script);

  const std::string& Url() const { return url; }

 private:
  std::string url;
  std::jthread worker;
};

}  // namespace support
