#pragma once

#include <string_view>

#include "core/vocabulary.h"

namespace game {

/// Starts the cloud services, and asks for an update when the app is older than the published
/// minimum.
class RemoteConfigManager final : public Component {
 public:
  /// Raised by each manager whose start finds the services usable.
  static inline Static<Event> OnCloudInitialized;

  Ref<SceneObject> updateDialog;

  /// Compares number by number, a missing one counting as 0. What is no version is logged as an
  /// error and asks for no update.
  static bool NeedUpdate(std::string_view currentVersion, std::string_view minimumVersion);
  static const char* GetPlatformKey() { return "minimum_version_android"; }

  void Describe(Fields& fields) override { fields("updateDialog", updateDialog); }

 private:
  void WhenStarted() override;
  void InitializeCloud();
  Routine FetchData();

  bool isCloudReady = false;
};

}  // namespace game
