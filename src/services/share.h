#pragma once

#include <memory>
#include <string>

namespace services {

class Browser;

struct SharedPost {
  std::string message;
  std::string link;
  std::string imagePath;
};

/// Posts to the player's social network.
class Share {
 public:
  virtual ~Share() = default;
  virtual void Post(const SharedPost& post) = 0;
};

/// Opens the network's compose page with the words filled in. A link cannot carry a picture, so the
/// player attaches the saved capture.
std::unique_ptr<Share> MakeComposeLinkShare(const Browser& browser, std::string composeAddress);

}  // namespace services
