// SPDX-License-Identifier: MIT
#include "machine/dos/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace dos {
namespace {

std::atomic<SaveFaultHook> faultHook{nullptr};

int injected(SaveStep step) {
  SaveFaultHook hook = faultHook.load(std::memory_order_relaxed);
  return hook != nullptr ? hook(step) : 0;
}

// The folder part of a path, as open() takes it: "." for a bare name.
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr size_t kLongestName = 255;  // bytes of one name in a folder (NAME_MAX)

// The temporary name of a save of `target`, its `attempt`th (from 1): NAME.PID.part, then
// NAME.PID-2.part and so on, NAME cut short where the whole would be too long for a folder.
std::string temporaryName(const std::string& target, int attempt) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string base = target.substr(folder.size());
  std::string suffix = "." + std::to_string(::getpid());
  if (attempt > 1) suffix += "-" + std::to_string(attempt);
  suffix += ".part";
  if (base.size() + suffix.size() > kLongestName) base.resize(kLongestName - suffix.size());
  return folder + base + suffix;
}

constexpr int kMostAttempts = 100;

// O_EXCL: a file of the name (a leftover of a crash, or a link) is never opened, let alone replaced.
int openTemporary(const std::string& target, std::string* name) {
  for (int attempt = 1;; ++attempt) {
    *name = temporaryName(target, attempt);
    const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == kMostAttempts) return fd;
  }
}

bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

// Flushes the folder's entry for the renamed file. Folders that cannot be flushed (some file systems
// answer EINVAL) lose nothing by it.
int syncFolder(const std::string& folder) {
  if (int e = injected(SaveStep::SyncFolder)) return e;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
  ::close(fd);
  return error;
}

// A symbolic link is written through, as a plain write would: the file it leads to is replaced,
// in that file's folder, and the link stays. A link leading nowhere is replaced itself.
std::string saveTarget(const char* name) {
  struct stat st {};
  if (::lstat(name, &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  char* resolved = ::realpath(name, nullptr);
  if (resolved == nullptr) return name;
  std::string target = resolved;
  std::free(resolved);
  return target;
}

// Reads what the file holds up to one byte past `limit`, growing `bytes` as it comes: the size the
// file had when opened is where reading starts, not a promise (a file in /proc says 0, a log grows).
template <class Bytes>
int readBounded(const char* name, std::size_t limit, Bytes& bytes) {
  bytes.clear();
  std::FILE* file = openForReading(name);
  if (file == nullptr) return errno;
  struct stat st {};
  int error = ::fstat(fileno(file), &st) != 0 ? errno : 0;
  if (error == 0 && uint64_t(st.st_size) > limit) error = EFBIG;
  std::size_t used = 0;
  if (error == 0) bytes.resize(std::size_t(st.st_size) + 1);
  while (error == 0) {
    if (used == bytes.size()) bytes.resize(std::min(limit + 1, std::max<std::size_t>(used * 2, 4096)));
    const std::size_t n = std::fread(bytes.data() + used, 1, bytes.size() - used, file);
    used += n;
    if (used > limit)
      error = EFBIG;
    else if (n == 0)
      break;
  }
  if (error == 0 && std::ferror(file)) error = errno != 0 ? errno : EIO;
  std::fclose(file);
  bytes.resize(error == 0 ? used : 0);
  if (error != 0) bytes.shrink_to_fit();
  return error;
}

}  // namespace

std::FILE* openForReading(const char* name) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is cleared again for the reads.
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0)
    error = errno;
  else if (S_ISDIR(st.st_mode))
    error = EISDIR;
  else if (!S_ISREG(st.st_mode))
    error = ENXIO;
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    error = errno;
  std::FILE* file = error == 0 ? ::fdopen(fd, "rb") : nullptr;
  if (file == nullptr) {
    if (error == 0) error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

int readWholeFile(const char* name, std::size_t limit, std::vector<std::uint8_t>& bytes) {
  return readBounded(name, limit, bytes);
}

int readWholeFile(const char* name, std::size_t limit, std::string& bytes) {
  return readBounded(name, limit, bytes);
}

std::string readFailure(int error, std::size_t limit) {
  if (error == ENXIO) return "not a regular file";
  if (error == EFBIG) {
    const bool megabytes = limit >= (1u << 20) && limit % (1u << 20) == 0;
    return "larger than " + std::to_string(megabytes ? limit >> 20 : limit) + (megabytes ? " MB" : " bytes");
  }
  return std::strerror(error);
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
}

int FileReplacement::open(const char* name) {
  discard();
  if (*name == 0) return ENOENT;
  target_ = saveTarget(name);
  folder_ = folderOf(target_);
  // Only a regular file is replaced: a rename over a FIFO, a device or a socket would swap the thing
  // itself for a file (as root even /dev/null), and one over a folder fails anyway.
  struct stat existing {};
  if (::stat(target_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return S_ISDIR(existing.st_mode) ? EISDIR : ENXIO;
  if (int e = injected(SaveStep::Create)) return e;
  fd_ = openTemporary(target_, &temporary_);
  if (fd_ < 0) {
    temporary_.clear();
    return errno;
  }
  // A file being replaced keeps its permissions (a new one gets the usual 0666 less the umask).
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 07777);
  return 0;
}

int FileReplacement::write(const void* data, std::size_t size) {
  if (fd_ < 0) return EBADF;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  const size_t half = size / 2;
  if (!writeAll(fd_, bytes, half)) return errno;
  if (int e = injected(SaveStep::Write)) return e;
  return writeAll(fd_, bytes + half, size - half) ? 0 : errno;
}

int FileReplacement::commit() {
  if (fd_ < 0) return EBADF;
  int error = injected(SaveStep::Sync);
  if (error == 0 && ::fsync(fd_) != 0) error = errno;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && (error = injected(SaveStep::Rename)) == 0 &&
      ::rename(temporary_.c_str(), target_.c_str()) != 0)
    error = errno;
  if (error != 0) return error;
  temporary_.clear();
  return syncFolder(folder_);
}

int FileReplacement::truncate(std::size_t size) {
  if (fd_ < 0) return EBADF;
  if (::ftruncate(fd_, off_t(size)) != 0 || ::lseek(fd_, off_t(size), SEEK_SET) < 0) return errno;
  return 0;
}

void FileReplacement::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

int saveFile(const char* name, const void* data, std::size_t size) {
  FileReplacement file;
  int error = file.open(name);
  if (error == 0) error = file.write(data, size);
  if (error == 0) error = file.commit();
  file.discard();  // what a failure left before the rename
  return error;
}

void setSaveFaultHook(SaveFaultHook hook) {
  faultHook.store(hook, std::memory_order_relaxed);
}

}  // namespace dos
