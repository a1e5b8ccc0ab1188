/*
 * Keeps one content in two files: a current one, replaced on the caller's thread, and a last good
 * one that a follower thread writes afterwards. Loading tries the current file first and falls
 * back to the other. Content goes to the follower only once the current file has taken it, through
 * a single slot where newer content displaces older. Loads belong before the first save, because
 * from then on the follower uses the last good copy without a lock.
 */
#include "platform/files/durable_file.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "platform/engine_names.h"

namespace pellora {

/// One of the two files.
class DurableFile::Copy {
 public:
  Copy(std::string path, FileSystem& files, FileSystem::Survive survive)
      : path_(std::move(path)), files_(files), survive_(survive) {}

  bool Load(const Reader& read) {
    try {
      const auto content = files_.Read(path_);
      if (content) read(*content);
      return content.has_value();
    } catch (const std::runtime_error& error) {
      log::Warning("{} cannot be used: {}", path_, error.what());
      unreadable_ = true;
    }
    // If this rename fails the mark stays, and the next `Save` tries it again.
    Attempt([this] { SetAsideIfUnreadable(); });
    return false;
  }

  bool Save(const std::string& content) {
    return Attempt([&] {
      // Comes first because it throws when the rename fails, which keeps `Replace` from
      // overwriting the unreadable file.
      SetAsideIfUnreadable();
      files_.Replace(path_, content, survive_);
    });
  }

 private:
  void SetAsideIfUnreadable() {
    if (!unreadable_) return;
    log::Warning("{} is kept as {}", path_, files_.SetAside(path_));
    unreadable_ = false;
  }

  /// A failure that lasts, such as a full disk, is logged when it begins and not at every save.
  bool Attempt(const std::function<void()>& write) {
    try {
      write();
      lastFailure_.clear();
      return true;
    } catch (const FileError& error) {
      if (lastFailure_ != error.what()) log::Warning("Not saved: {}", error.what());
      lastFailure_ = error.what();
      return false;
    }
  }

  std::string path_;
  FileSystem& files_;
  FileSystem::Survive survive_;
  bool unreadable_ = false;
  std::string lastFailure_;
};

/// Writes the newest content that it was given to a copy, on a thread of its own.
class DurableFile::Follower {
 public:
  explicit Follower(Copy& copy) : copy_(copy), thread_([this] { Run(); }) {}

  ~Follower() {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    changed_.notify_one();
    thread_.join();
  }

  void Follow(std::string content) {
    {
      const std::lock_guard lock(mutex_);
      pending_ = std::move(content);
    }
    changed_.notify_one();
  }

 private:
  /// Spares the disk during a burst of saves, and is about the most that a power cut loses.
  static constexpr std::chrono::seconds kRest{2};

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return pending_ || ending_; });
      // Pending content wins over ending, so the destructor's join waits until the last content
      // has had its write.
      if (!pending_) return;
      const std::string content = *std::exchange(pending_, std::nullopt);
      // The write may wait for the disk, and `Follow` must not wait with it.
      lock.unlock();
      copy_.Save(content);
      lock.lock();
      // New content does not cut this rest short: saves 0.5 and 1.5 seconds into it lead to one
      // write, of the second.
      changed_.wait_for(lock, kRest, [this] { return ending_; });
    }
  }

  Copy& copy_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> pending_;
  bool ending_ = false;
  // Declared last, because the thread starts in the constructor and uses the members above.
  std::thread thread_;
};

DurableFile::DurableFile(std::string path, FileSystem& files)
    : current_(std::make_unique<Copy>(path, files, FileSystem::Survive::Crash)),
      lastGood_(std::make_unique<Copy>(LastGoodPath(path), files, FileSystem::Survive::PowerCut)) {}

// Destroys `follower_` first, which joins its thread while `lastGood_` still exists.
DurableFile::~DurableFile() = default;

bool DurableFile::Load(const Reader& read) { return current_->Load(read) || LoadLastGood(read); }

bool DurableFile::LoadLastGood(const Reader& read) { return lastGood_->Load(read); }

bool DurableFile::Save(std::string content) {
  if (!current_->Save(content)) return false;
  if (!follower_) follower_ = std::make_unique<Follower>(*lastGood_);
  follower_->Follow(std::move(content));
  return true;
}

}  // namespace pellora
