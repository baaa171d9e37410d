/*
 * Answers both kinds of request with a transfer that is already finished, so a caller has nothing
 * to wait for and Update has nothing to move along.
 */
#pragma once

#include <memory>
#include <string>

#include "services/content_store.h"

namespace fuzz {

/// A store that answers every download at once with the same document.
class CannedStore final : public services::ContentStore {
 public:
  std::string document;

  std::optional<std::string> CheckDependencies() const override { return std::nullopt; }
  bool IsReachable() const override { return true; }
  services::Request Describe(std::string_view) override { return Answer(); }
  std::string UrlOf(std::string_view path) const override { return std::string(path); }
  services::Request Download(const std::string&, std::size_t) override { return Answer(); }
  void Update() override {}
  void WaitUntilIdle() override {}

 private:
  // Takes `document` as it stands when asked, so fill it before the request. Status, progress and
  // size agree with a whole download.
  services::Request Answer() const {
    auto transfer = std::make_shared<services::Transfer>();
    transfer->status = services::Transfer::Status::Succeeded;
    transfer->progress = 1;
    transfer->size = document.size();
    transfer->body = document;
    return transfer;
  }
};

}  // namespace fuzz
