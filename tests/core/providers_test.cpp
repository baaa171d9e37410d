#include "core/providers.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

/// A job of this test's own, so that no part of the game gives it.
class Naming {
 public:
  virtual ~Naming() = default;
  virtual std::string Name() const = 0;
};

class Silent final : public Naming {
  std::string Name() const override { return ""; }
};

class Loud final : public Naming {
  std::string Name() const override { return "loud"; }
};

class Late final : public Naming {
  std::string Name() const override { return "late"; }
};

std::string Names() {
  std::string names;
  ForEachProvider<Naming>([&](const Naming& part) { names += part.Name() + ";"; });
  return names;
}

// Every app registers its classes anew, and with them what the parts do for those below: a part
// that gave the job once must not do it twice.
TEST(Providers, KeepTheOrderGivenAndOneOfEachKind) {
  EXPECT_EQ(Names(), "");
  EXPECT_EQ(Providers<Naming>::First([](const Naming& part) { return part.Name(); }), "");

  for (int app = 0; app < 3; ++app) {
    Providers<Naming>::Give<Silent>();
    Providers<Naming>::Give<Loud>();
    Providers<Naming>::Give<Late>();
  }
  EXPECT_EQ(Names(), ";loud;late;");
  EXPECT_EQ(Providers<Naming>::First([](const Naming& part) { return part.Name(); }), "loud");
  EXPECT_FALSE(Providers<Naming>::First([](const Naming& part) { return part.Name() == "none"; }));
}

}  // namespace
}  // namespace game
