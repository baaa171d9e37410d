/*
 * Looks up the address of a link in the build settings, to open it or to hide a button that would
 * lead nowhere.
 */
#include "shell/links.h"

#include "services/browser.h"
#include "services/services.h"

namespace game {
namespace {

const std::string& AddressOf(Link link) {
  const services::LinkAddresses& links = services::Get().build.links;
  // In the order of the Link enum, whose value is the index: Line is 2 and finds links.line. A new
  // link needs its place here and in kNames.
  const std::string* addresses[] = {&links.storePage, &links.developerPage, &links.line,
                                    &links.x,         &links.homePage,      &links.compose};
  return *addresses[static_cast<int>(link)];
}

}  // namespace

Choices ChoicesOf(Link) {
  static constexpr std::string_view kNames[] = {"StorePage", "DeveloperPage", "Line",
                                                "X",         "HomePage",      "Compose"};
  return kNames;
}

void OpenLink(Link link) { services::Get().browser->Open(AddressOf(link)); }

void NeedsLink::WhenStarted() {
  if (AddressOf(link).empty()) Object().Hide();
}

}  // namespace game
