/*
 * Settles the language and the folders of a run from the given options, the environment and the
 * program's own location. A debug run then has both of its writable folders moved one level down.
 */
#include "app/options.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string SystemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string locale = Environment(name); !locale.empty()) return locale;
  }
  return "en";
}

std::string XdgFolder(const char* variable, const char* belowHome) {
  fs::path base = Environment(variable);
  // A relative value counts as unset, as the XDG rules ask. With HOME=/home/me and no
  // XDG_DATA_HOME, the data goes to /home/me/.local/share/latchkey.
  if (!base.is_absolute()) {
    const fs::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    base = home / belowHome;
  }
  return base / "latchkey";
}

}  // namespace

Options Complete(Options options) {
  if (options.language.empty()) options.language = SystemLocale();
  if (options.contentFolder.empty()) options.contentFolder = ShippedContentFolder();
  // Has to come before the data folder's default, since it asks whether that folder was given:
  // /tmp/g puts the cache in /tmp/g/cache, or /tmp/g/cache/debug in a debug run.
  if (options.cacheFolder.empty()) {
    options.cacheFolder = options.dataFolder.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache")
                                                     : options.dataFolder + "/cache";
  }
  if (options.dataFolder.empty()) options.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
  if (options.debug) {
    options.dataFolder += "/debug";
    options.cacheFolder += "/debug";
  }
  return options;
}

std::string ShippedContentFolder() {
  // Two levels up from the program: /usr/bin/latchkey gives /usr, and so /usr/share/latchkey if
  // that exists, else /usr/content.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share/latchkey";
  return fs::exists(installed) ? installed : prefix / "content";
}

}  // namespace app
