// The file a recording goes to: written under a temporary name beside it, each line handed to the
// system as it comes (so a crash keeps what was recorded so far), flushed to disk and renamed over
// the target at the end.
#pragma once

#include <string>

namespace machine::host {

class RecordingFile {
 public:
  RecordingFile() = default;
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;
  // An uncommitted file stays under its temporary name: it holds what a crash left.
  ~RecordingFile();

  // Creates the temporary file (PATH.PID.part). False, with the reason, when it cannot be made.
  bool open(const std::string& path, std::string* error);
  // Writes one line (a newline is added). False, with the reason, once a write has failed; later
  // lines are then dropped.
  bool writeLine(const std::string& line, std::string* error);
  // Flushes the temporary file to disk, renames it to the target and flushes the folder.
  bool commit(std::string* error);

  bool isOpen() const { return fd_ >= 0; }
  const std::string& temporaryPath() const { return temporary_; }

 private:
  int fd_ = -1;
  bool failed_ = false;
  std::string path_, temporary_;
};

}  // namespace machine::host
