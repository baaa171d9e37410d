#pragma once

#include "core/vocabulary.h"

namespace game {

/// The pages outside the game that its buttons lead to.
enum class Link { StorePage, DeveloperPage, Line, X, HomePage, Compose };
Choices ChoicesOf(Link);

void OpenLink(Link link);

/// Hides its object in a build that has no address for the link.
class NeedsLink final : public Component {
 public:
  Link link = Link::HomePage;

  void Describe(Fields& fields) override { fields("link", link); }

 private:
  void WhenStarted() override;
};

/// What the managers of the select, title and clear scenes share.
class ShellSceneManager : public Component {
 public:
  void OnAppStoreButton() { OpenLink(Link::DeveloperPage); }
  void OnLineButton() { OpenLink(Link::Line); }
  void OnXButton() { OpenLink(Link::X); }
};

}  // namespace game
