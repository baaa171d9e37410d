/*
 * Unpacks and builds zip archives in memory through libzip. Unzip checks the counts and sizes that
 * the archive states before it reads each entry, while Zip adds entries in the map's order and
 * reads the result back from the buffer that it wrote to. Handles free what a fault leaves behind,
 * and are released by hand where libzip has taken ownership.
 */
#include "engine/assets/zip.h"

#include <fmt/core.h>
#include <zip.h>

#include <ctime>
#include <memory>

#include "engine/base/fault.h"

namespace engine {
namespace {

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;
using Source = Handle<zip_source_t, zip_source_free>;
using Archive = Handle<zip_t, zip_discard>;
using OpenEntry = Handle<zip_file_t, zip_fclose>;

void Require(bool holds, std::string_view complaint) {
  if (!holds) throw Fault(fmt::format("the archive {}", complaint));
}

// The 0 means that libzip neither copies nor frees the bytes, so they must outlive the source, and
// for Zip that is until zip_close.
Source SourceOver(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
  Require(source != nullptr, "cannot be held in memory");
  return source;
}

Archive OpenArchive(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr));
  Require(archive != nullptr, "is not a zip file, or is cut short");
  // A successful open takes over the caller's reference. The extra one lets the Source handle free
  // its own, and lets Zip read its target after the archive has closed.
  zip_source_keep(source.get());
  return archive;
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& stat) {
  const OpenEntry entry(zip_fopen_index(archive, stat.index, 0));
  Require(entry != nullptr, "has an unreadable entry");
  std::string bytes(stat.size, '\0');
  // Only a read at the very end checks the sum, and shows that the entry is no longer than it says.
  char beyond = 0;
  Require(zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
              zip_fread(entry.get(), &beyond, 1) == 0,
          "has a damaged entry");
  return bytes;
}

void AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
  Source source = SourceOver(bytes);
  const zip_int64_t added = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  Require(added >= 0, "cannot take another entry");
  // The archive owns the source once the add succeeds; on failure the handle still frees it.
  static_cast<void>(source.release());

  const auto index = static_cast<zip_uint64_t>(added);
  const bool packedAlready = bytes.starts_with("RIFF") || bytes.starts_with("OggS");
  zip_set_file_compression(archive, index, packedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
  // Zip files keep local time, so this is the same stamp in every time zone. The packer zips on
  // several threads, and the C library reads the time zone without a lock that they can see.
  static const std::time_t kNoon = [] {
    // As the initialiser of a function-local static this runs once, even with several threads. The
    // -1 leaves it to mktime to decide on summer time.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
  }();
  zip_file_set_mtime(archive, index, kNoon, 0);
}

}  // namespace

ZipEntries Unzip(std::string_view bytes, const ZipLimits& limits) {
  Require(!bytes.empty(), "is empty");
  const Source source = SourceOver(bytes);
  const Archive archive = OpenArchive(source, ZIP_RDONLY);
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  Require(count <= limits.entries, "has too many entries");

  ZipEntries entries;
  std::size_t total = 0;
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    Require(zip_stat_index(archive.get(), index, 0, &stat) == 0, "has an unreadable entry");
    // Runs before ReadEntry allocates the stated size. With limits of 10 bytes an entry and 15 in
    // total, two entries of 8 fault at the second, where the total reaches 16.
    Require(stat.size <= limits.entryBytes && (total += stat.size) <= limits.totalBytes,
            "unpacks to too many bytes");
    Require(entries.emplace(stat.name, ReadEntry(archive.get(), stat)).second,
            "has an entry twice");
  }
  return entries;
}

std::string Zip(const ZipEntries& entries) {
  const Source target = SourceOver({});
  Archive archive = OpenArchive(target, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : entries) AddEntry(archive.get(), name, bytes);
  Require(zip_close(archive.get()) == 0, "cannot be written");
  // A successful zip_close has freed the archive already; after a failed one the handle discards
  // it.
  static_cast<void>(archive.release());

  zip_stat_t stat;
  Require(zip_source_stat(target.get(), &stat) == 0 && zip_source_open(target.get()) == 0,
          "cannot be read back");
  std::string bytes(stat.size, '\0');
  zip_source_read(target.get(), bytes.data(), bytes.size());
  zip_source_close(target.get());
  return bytes;
}

}  // namespace engine
