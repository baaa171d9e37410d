/*
 * Keeps the latest fetch apart from the values in use. Activate checks the fetch and only then
 * swaps it in, so a failure leaves the old values in place.
 */
#include "services/remote_settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace services {
namespace {

constexpr std::string_view kDocument = "settings.json";
constexpr std::size_t kMaxDocumentBytes = 256 * 1024;

class StoreSettings final : public RemoteSettings {
 public:
  explicit StoreSettings(ContentStore& store) : store(store) {}

  Request Fetch() override {
    // Holding the request here keeps it running even if the caller lets go of it.
    return fetched = store.Download(store.UrlOf(kDocument), kMaxDocumentBytes);
  }

  void Activate() override {
    if (!fetched || !fetched->Done()) throw std::runtime_error("nothing has been fetched");
    if (!fetched->Succeeded()) throw std::runtime_error(fetched->error);
    // Broken JSON gives a discarded value here, not an exception of the parser's own type.
    auto document = nlohmann::json::parse(fetched->body, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("the settings are not a JSON object");
    values = std::move(document);
  }

  std::string Text(const std::string& key) const override {
    const auto value = values.find(key);
    if (value == values.end() || value->is_structured()) return {};
    // A string comes without its quotes; 5 and true become "5" and "true".
    return value->is_string() ? value->get<std::string>() : value->dump();
  }

 private:
  ContentStore& store;
  Request fetched;
  nlohmann::json values = nlohmann::json::object();
};

}  // namespace

std::unique_ptr<RemoteSettings> MakeStoreSettings(ContentStore& store) {
  return std::make_unique<StoreSettings>(store);
}

}  // namespace services
