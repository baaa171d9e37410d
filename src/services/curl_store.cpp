/*
 * Answers each question to the store with a curl exchange on a worker thread of its own, and hands
 * results over only when the main thread calls Update. A job owns the thread, the answer and a
 * weak link to the caller's request. The worker writes the answer and then raises an atomic flag,
 * but does not touch the request, so a Transfer needs no lock. A request that was dropped or
 * aborted makes its job stop the worker.
 */
#include "services/curl_store.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <list>
#include <thread>
#include <utility>

#include "services/url.h"

namespace services {
namespace {

using Status = Transfer::Status;
using Clock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 100;
constexpr float kAlmostDone = 0.99f;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// The folder that a file:// address names.
std::filesystem::path LocalFolder(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parts(curl_url());
  char* path = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE);
  const Owned<char, curl_free> owner(path);
  return path ? path : "";
}

struct Question {
  std::string url;
  bool wantsBody = false;
  std::size_t maxBytes = 0;
};

/// One question and its answer, from start to end on the calling thread.
class Exchange {
 public:
  Exchange(const StoreOptions& store, Question question, std::atomic<float>& progress)
      : store(store), question(std::move(question)), progress(progress) {}

  Transfer Run(std::stop_token stop) {
    if (!easy || !multi) return {.status = Status::Failed, .error = "out of memory"};
    Configure();
    curl_multi_add_handle(multi.get(), easy.get());
    const CURLcode code = Perform(stop);
    curl_multi_remove_handle(multi.get(), easy.get());
    return code == CURLE_OK ? Success() : Failure(code);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  template <class Value>
  Value Info(CURLINFO what) const {
    Value value{};
    curl_easy_getinfo(easy.get(), what, &value);
    return value;
  }

  void Configure() {
    Set(CURLOPT_URL, question.url.c_str());
    // The store's scheme decides, not the question's: a Download address cannot make a web store
    // read a local file.
    Set(CURLOPT_PROTOCOLS_STR, IsWebUrl(store.url) ? "http,https" : "file");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, store.url.starts_with("https") ? "https" : "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Turns a status such as 404 into an error; otherwise the error page would pass for the body.
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_FILETIME, 1L);
    Set(CURLOPT_NOBODY, question.wantsBody ? 0L : 1L);
    Set(CURLOPT_ERRORBUFFER, explanation);
    Set(CURLOPT_WRITEDATA, this);
    // The plus makes the lambda a plain function pointer, as a variadic call needs. Returning less
    // than `count` makes curl end the transfer with an error.
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* self) {
          return static_cast<Exchange*>(self)->Receive({bytes, count}) ? count : 0;
        });
  }

  bool Receive(std::string_view bytes) {
    if (!question.wantsBody) return true;
    // The length is -1 when the server gives none. cmp_greater keeps that from turning into a huge
    // unsigned number, and the running total then enforces the limit: with 1000 allowed, 900 held
    // and 200 arriving, the chunk is refused.
    const auto announced = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    tooLarge = std::cmp_greater(announced, question.maxBytes) ||
               body.size() + bytes.size() > question.maxBytes;
    if (tooLarge) return false;

    body += bytes;
    lastHeard = Clock::now();
    // At 500 of 1000 bytes this is 0.5; at 1000 it stays at 0.99, since 1 is left for success.
    if (announced > 0) {
      progress = std::min(static_cast<float>(body.size()) / announced, kAlmostDone);
    }
    return true;
  }

  // Drives the transfer until it ends, a stop is requested or no body bytes have come for longer
  // than `patience`. A Describe takes in none, so for it that limit covers the whole exchange.
  CURLcode Perform(std::stop_token stop) {
    // Cuts the poll below short, so a stop need not wait out its 100 ms.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
    lastHeard = Clock::now();
    while (!stop.stop_requested()) {
      int count = 0;
      if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
      // Looked at before the clock, so an answer that has just come in beats the time limit.
      if (const CURLMsg* end = curl_multi_info_read(multi.get(), &count)) return end->data.result;
      if (Clock::now() - lastHeard > store.patience) return CURLE_OPERATION_TIMEDOUT;
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  Transfer Success() {
    const auto announced = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    const auto updated = Info<curl_off_t>(CURLINFO_FILETIME_T);
    if (!question.wantsBody && updated < 0) {
      return {.status = Status::Failed, .error = "the server does not say when it was updated"};
    }
    // `size` is read before `body` is moved, as these initializers run in order. A Describe
    // without an announced length reports 0.
    return {.status = Status::Succeeded,
            .progress = 1,
            .size = question.wantsBody ? body.size() : std::max<curl_off_t>(announced, 0),
            .updated = std::chrono::sys_seconds(std::chrono::seconds(updated)),
            .body = std::move(body)};
  }

  Transfer Failure(CURLcode code) const {
    Transfer failure{.status = StoreAnswered(code) ? Status::Failed : Status::Unreachable,
                     .progress = progress,
                     .error = *explanation ? explanation : curl_easy_strerror(code)};
    if (tooLarge) failure.error = fmt::format("larger than {} bytes", question.maxBytes);
    return failure;
  }

  // Any HTTP status, even 404, means that the server was there; 0 means that no response came. For
  // a folder, a missing file counts as an answer as long as the folder exists.
  bool StoreAnswered(CURLcode code) const {
    if (IsWebUrl(store.url)) return Info<long>(CURLINFO_RESPONSE_CODE) != 0;
    std::error_code ignored;
    return code != CURLE_FILE_COULDNT_READ_FILE ||
           std::filesystem::is_directory(LocalFolder(store.url), ignored);
  }

  const StoreOptions& store;
  const Question question;
  std::atomic<float>& progress;
  char explanation[CURL_ERROR_SIZE] = "";
  std::string body;
  bool tooLarge = false;
  Clock::time_point lastHeard;
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

/// An exchange on its own thread, and the request that it reports to.
class Job {
 public:
  Job(const StoreOptions& store, Question question, const Request& request)
      : request(request), worker([this, &store, question](std::stop_token stop) {
          answer = Exchange(store, question, progress).Run(stop);
          // Raised last: from here on the main thread may take `answer`.
          finished = true;
        }) {}

  /// Tells the request how things stand. True once there is nothing left to do.
  bool Report(bool& reachable) {
    // Read once, so that the answer is handed over and the job removed on the same call, even if
    // the worker ends in between.
    const bool over = finished;
    const Request waiting = StopUnlessWanted();
    if (waiting && over) {
      reachable = answer.status != Status::Unreachable;
      *waiting = std::move(answer);
    } else if (waiting) {
      waiting->progress = progress;
    }
    return over;
  }

  void Wait() {
    StopUnlessWanted();
    if (worker.joinable()) worker.join();
  }

 private:
  // Gives the request while someone still holds it and it is running; otherwise tells the worker
  // to stop. The job stays listed until the worker has finished, so Update does not wait for the
  // transfer to wind down.
  Request StopUnlessWanted() {
    if (Request waiting = request.lock(); waiting && !waiting->Done()) return waiting;
    worker.request_stop();
    return nullptr;
  }

  std::weak_ptr<Transfer> request;
  Transfer answer;  ///< The worker's until `finished`.
  std::atomic<float> progress = 0;
  std::atomic<bool> finished = false;
  // Declared last, so it starts after the other members exist and is joined before they go.
  std::jthread worker;
};

class CurlStore final : public ContentStore {
 public:
  explicit CurlStore(StoreOptions given) : options(std::move(given)) {
    if (!options.url.ends_with('/')) options.url += '/';
  }

  ~CurlStore() override {
    // Stops and joins the workers while curl is still set up.
    jobs.clear();
    if (started == CURLE_OK) curl_global_cleanup();
  }

  std::optional<std::string> CheckDependencies() const override {
    if (started != CURLE_OK) return curl_easy_strerror(started);
    if (IsWebUrl(options.url) || options.url.starts_with("file://")) return std::nullopt;
    return fmt::format("{} is not a file, http or https address", options.url);
  }

  bool IsReachable() const override { return reachable; }

  Request Describe(std::string_view path) override { return Ask({.url = UrlOf(path)}); }

  std::string UrlOf(std::string_view path) const override {
    return options.url + EscapeUrlPath(path);
  }

  Request Download(const std::string& url, std::size_t maxBytes) override {
    return Ask({.url = url, .wantsBody = true, .maxBytes = maxBytes});
  }

  void Update() override {
    jobs.remove_if([this](Job& job) { return job.Report(reachable); });
  }

  // Only joins the threads; the answers reach their requests at the next Update.
  void WaitUntilIdle() override {
    for (Job& job : jobs) job.Wait();
  }

 private:
  Request Ask(Question question) {
    auto request = std::make_shared<Transfer>();
    jobs.emplace_back(options, std::move(question), request);
    return request;
  }

  StoreOptions options;
  const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  bool reachable = true;
  // A list, as each worker holds the address of its Job, which must not move.
  std::list<Job> jobs;
};

}  // namespace

std::unique_ptr<ContentStore> MakeCurlStore(StoreOptions options) {
  return std::make_unique<CurlStore>(std::move(options));
}

}  // namespace services
