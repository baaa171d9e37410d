/*
 * Completes options under a controlled environment and checks which data and cache folders come
 * out.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace app {
namespace {

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name(name) {
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) before = old;
    setenv(name, value, 1);
  }
  ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

 private:
  const char* name;
  // Empty if the variable was unset, so the destructor unsets it again.
  std::optional<std::string> before;
};

TEST(Options, DataGoesToTheXdgFoldersAndADebugRunKeepsApart) {
  // The relative cache path is passed over for .cache under HOME, while a given data folder
  // outranks XDG_DATA_HOME and holds the cache too.
  const Variable home("HOME", "/home/mei"), data("XDG_DATA_HOME", "/saves"),
      cache("XDG_CACHE_HOME", "not/absolute");
  const struct {
    Options given;
    const char *data, *cache;
  } cases[] = {
      {{}, "/saves/latchkey", "/home/mei/.cache/latchkey"},
      {{.debug = true}, "/saves/latchkey/debug", "/home/mei/.cache/latchkey/debug"},
      {{.dataFolder = "/stick"}, "/stick", "/stick/cache"},
      {{.debug = true, .dataFolder = "/stick"}, "/stick/debug", "/stick/cache/debug"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Complete(c.given).dataFolder, c.data);
    EXPECT_EQ(Complete(c.given).cacheFolder, c.cache);
  }
}

}  // namespace
}  // namespace app
