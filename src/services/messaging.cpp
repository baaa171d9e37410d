/*
 * Turns a published document into push messages by polling the store from Update and passing on
 * each id that the record does not hold yet. Nothing is fetched until someone has subscribed.
 * Subscribers share one record, so a message goes to those present when it first arrives and is
 * not repeated for later ones.
 */
#include "services/messaging.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "services/content_store.h"

namespace services {
namespace {

constexpr std::string_view kDocument = "messages.json";
constexpr std::size_t kMaxDocumentBytes = 256 * 1024;
constexpr float kSecondsBetweenPolls = 300;

/// The store only broadcasts, so every device is reached under the same token.
constexpr auto kToken = "broadcast";

PushMessage ReadMessage(const nlohmann::json& entry) {
  // `at` throws when the id is missing, and ReadMessages then drops the whole document, not just
  // this entry.
  PushMessage message{.id = entry.at("id").get<std::string>()};
  if (const auto part = entry.find("notification"); part != entry.end()) {
    if (part->contains("title")) message.title = part->at("title").get<std::string>();
    if (part->contains("body")) message.body = part->at("body").get<std::string>();
  }
  if (entry.contains("data")) entry.at("data").get_to(message.data);
  return message;
}

std::vector<PushMessage> ReadMessages(const std::string& text) try {
  const auto document = nlohmann::json::parse(text);
  std::vector<PushMessage> messages;
  for (const auto& entry : document.at("messages")) messages.push_back(ReadMessage(entry));
  return messages;
} catch (const nlohmann::json::exception& error) {
  engine::LogWarning("{} cannot be read: {}", kDocument, error.what());
  return {};
}

class StoreMessaging final : public Messaging {
 public:
  StoreMessaging(ContentStore& store, engine::FileSystem& files, std::string recordPath)
      : store(store), delivered(files, std::move(recordPath)) {}

  void Subscribe(Subscriber subscriber) override {
    // Has to come before the move below, which gives the callbacks away.
    subscriber.onToken(kToken);
    subscribers.push_back(std::move(subscriber));
  }

  void Update(float seconds) override {
    if (subscribers.empty()) return;
    if (poll && poll->Done()) {
      if (poll->Succeeded()) Deliver(ReadMessages(poll->body));
      poll = nullptr;
    }
    // Starts at 0, so the first Update after a subscription polls at once. The countdown goes on
    // during a poll, and a failed poll is retried only when the 300 seconds are over.
    untilNextPoll -= seconds;
    if (!poll && untilNextPoll <= 0) {
      poll = store.Download(store.UrlOf(kDocument), kMaxDocumentBytes);
      untilNextPoll = kSecondsBetweenPolls;
    }
  }

 private:
  void Deliver(const std::vector<PushMessage>& messages) {
    for (const PushMessage& message : messages) {
      if (delivered.Has(message.id)) continue;
      // Marked as it is delivered, so an id listed twice in one document goes out once.
      delivered.Set(message.id, 1);
      for (const Subscriber& subscriber : subscribers) subscriber.onMessage(message);
    }
    delivered.Flush();
  }

  ContentStore& store;
  engine::Preferences delivered;
  std::vector<Subscriber> subscribers;
  Request poll;
  float untilNextPoll = 0;
};

}  // namespace

std::unique_ptr<Messaging> MakeStoreMessaging(ContentStore& store, engine::FileSystem& files,
                                              std::string recordPath) {
  return std::make_unique<StoreMessaging>(store, files, std::move(recordPath));
}

}  // namespace services
