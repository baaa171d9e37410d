/*
 * Checks at start whether the cloud services are usable, tells the listeners, then fetches the
 * remote settings and compares the published minimum version with the running build. If the check
 * fails, nothing is raised or fetched; if activating the settings throws, no update is asked for.
 */
#include "shell/remote_config_manager.h"

#include <charconv>
#include <ranges>
#include <vector>

#include "services/remote_settings.h"
#include "services/services.h"
#include "shell/requests.h"

namespace game {
namespace {

/// Without trailing zeros, so that 1.4 and 1.4.0 are the same.
std::vector<unsigned> NumbersOf(std::string_view version) {
  const auto malformed = [&] { return Fault(fmt::format("\"{}\" is not a version", version)); };
  if (version.empty()) throw malformed();

  std::vector<unsigned> numbers;
  for (const auto digits : std::views::split(version, '.')) {
    const char* end = digits.data() + digits.size();
    // emplace_back appends a 0 and passes a reference to it, so the number is parsed straight into
    // the list. An empty part, as in "1..2", is an error, and "4b" stops short of the end; both
    // throw.
    const auto [stop, error] = std::from_chars(digits.data(), end, numbers.emplace_back());
    if (error != std::errc() || stop != end) throw malformed();
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

bool RemoteConfigManager::NeedUpdate(std::string_view currentVersion,
                                     std::string_view minimumVersion) try {
  // Vectors compare element by element: 1.9 against 1.10 is {1, 9} < {1, 10}, which is true, where
  // comparing the text would say otherwise.
  return NumbersOf(currentVersion) < NumbersOf(minimumVersion);
} catch (const Fault& fault) {
  LogError("バージョン比較中にエラーが発生しました: {}", fault.what());
  return false;
}

void RemoteConfigManager::WhenStarted() {
  InitializeCloud();
  if (isCloudReady) Run(FetchData());
}

void RemoteConfigManager::InitializeCloud() {
  LogInfo("クラウドの依存関係を確認します。");
  if (const auto problem = services::Get().store->CheckDependencies()) {
    return LogError("クラウドの初期化に失敗しました: {}", *problem);
  }
  LogInfo("クラウドの初期化が完了しました。");
  isCloudReady = true;
  OnCloudInitialized->Raise();
}

Routine RemoteConfigManager::FetchData() {
  services::RemoteSettings& remoteConfig = *services::Get().remoteSettings;
  co_await Completion(remoteConfig.Fetch());
  try {
    remoteConfig.Activate();
  } catch (const std::exception& error) {
    LogError("RemoteConfig の取得中にエラーが発生しました: {}", error.what());
    co_return;
  }

  const std::string& current = services::Get().build.version;
  const std::string minimum = remoteConfig.Text(GetPlatformKey());
  LogInfo("現在のバージョンは {}、リモート設定のバージョンは {} です。", current, minimum);
  if (NeedUpdate(current, minimum)) {
    updateDialog->Show();
    LogInfo("現在のバージョンは公開されているバージョンより低いのでお知らせを表示します。");
  } else {
    LogInfo("バージョンが最新なのでお知らせを表示しません。");
  }
}

}  // namespace game
