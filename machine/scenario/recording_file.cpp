#include "machine/scenario/recording_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace machine::host {
namespace {

std::string reason(const std::string& path) {
  return path + ": " + std::strerror(errno);
}

// The folder a path names its file in, for flushing the rename.
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

RecordingFile::~RecordingFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool RecordingFile::open(const std::string& path, std::string* error) {
  path_ = path;
  temporary_ = path + "." + std::to_string(::getpid()) + ".part";
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    *error = reason(temporary_);
    return false;
  }
  return true;
}

bool RecordingFile::writeLine(const std::string& line, std::string* error) {
  if (fd_ < 0 || failed_) return false;
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      *error = reason(temporary_);
      return false;
    }
    done += size_t(n);
  }
  return true;
}

bool RecordingFile::commit(std::string* error) {
  if (fd_ < 0) return false;
  if (failed_) {
    *error = temporary_ + ": a write failed, the recording is incomplete";
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  const bool flushed = ::fsync(fd) == 0;
  if (::close(fd) != 0 || !flushed) {
    *error = reason(temporary_);
    return false;
  }
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    *error = reason(path_) + "; the recording is kept in " + temporary_;
    return false;
  }
  const int folder = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace machine::host
