/*
 * Turns a post into a compose address and opens it in the browser; the picture's path only goes to
 * the log.
 */
#include "services/share.h"

#include "engine/base/log.h"
#include "services/browser.h"
#include "services/url.h"

namespace services {
namespace {

class ComposeLinkShare final : public Share {
 public:
  ComposeLinkShare(const Browser& browser, std::string address)
      : browser(browser), address(std::move(address)) {}

  void Post(const SharedPost& post) override {
    engine::LogInfo("The picture to attach is {}", post.imagePath);
    // An address that already holds a query, such as one ending in "?a=1", is continued with '&'.
    const char separator = address.find('?') == std::string::npos ? '?' : '&';
    browser.Open(fmt::format("{}{}text={}&url={}", address, separator,
                             EscapeUrlComponent(post.message), EscapeUrlComponent(post.link)));
  }

 private:
  // Kept by reference, so the browser must outlive this object.
  const Browser& browser;
  std::string address;
};

}  // namespace

std::unique_ptr<Share> MakeComposeLinkShare(const Browser& browser, std::string composeAddress) {
  return std::make_unique<ComposeLinkShare>(browser, std::move(composeAddress));
}

}  // namespace services
