#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class FileSystem;
}

namespace services {

class ContentStore;

struct PushMessage {
  std::string id;
  std::optional<std::string> title;
  std::optional<std::string> body;
  std::map<std::string, std::string> data;
};

/// News from us to every player, such as a new stage.
class Messaging {
 public:
  struct Subscriber {
    std::function<void(const std::string&)> onToken;
    std::function<void(const PushMessage&)> onMessage;
  };

  virtual ~Messaging() = default;

  /// The subscriber stays for the rest of the run and is called on the main thread.
  virtual void Subscribe(Subscriber subscriber) = 0;
  virtual void Update(float seconds) = 0;
};

/// Reads "messages.json" in the store on subscribing and every few minutes after:
///
///     {"messages": [{"id": "camp", "notification": {"title": "...", "body": "..."}, "data": {}}]}
///
/// A device gets each id once; `recordPath` is where it remembers them.
std::unique_ptr<Messaging> MakeStoreMessaging(ContentStore& store, engine::FileSystem& files,
                                              std::string recordPath);

}  // namespace services
