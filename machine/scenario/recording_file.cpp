// SPDX-License-Identifier: MIT
#include "machine/scenario/recording_file.h"

#include <cstring>

namespace machine::scenario {
namespace {

std::string reason(const std::string& path, int error) {
  return path + ": " + std::strerror(error);
}

}  // namespace

bool RecordingFile::open(const std::string& path, std::string* error) {
  path_ = path;
  if (const int e = file_.open(path.c_str())) {
    *error = reason(path, e);
    return false;
  }
  // A copy, because file_ no longer gives this path once the rename is done, and later messages
  // still name it.
  temporary_ = file_.temporaryPath();
  return true;
}

bool RecordingFile::writeLine(const std::string& line, std::string* error) {
  // After a failure this returns without touching *error, so the first reason stands.
  if (!file_.isOpen() || failed_) return false;
  // Line and newline go in one write, and whole_ grows by both: "abc" adds 4.
  const std::string text = line + "\n";
  if (const int e = file_.write(text.data(), text.size())) {
    failed_ = true;
    *error = reason(path_, e);
    if (whole_ == 0) {
      file_.discard();  // nothing recorded: no file to keep
    } else {
      *error += file_.truncate(whole_) == 0
                    ? "; the recording up to then is kept in " + temporary_
                    : "; the recording is kept in " + temporary_ + ", its last line cut short";
    }
    return false;
  }
  // Advanced only after a full write, so it always marks the end of a line, the point a failed
  // write is cut back to.
  whole_ += text.size();
  return true;
}

bool RecordingFile::commit(std::string* error) {
  if (!file_.isOpen()) return false;
  // A recording with a failed write is never renamed over the target; it stays under its temporary
  // name.
  if (failed_) {
    *error = path_ + ": a write failed; the recording up to then is kept in " + temporary_;
    return false;
  }
  if (const int e = file_.commit()) {
    // Before the rename the recording is still whole under its temporary name; after it, only the
    // folder's flush failed.
    *error = file_.temporaryPath().empty() ? reason(path_, e)
                                           : reason(path_, e) + "; the recording is kept in " + temporary_;
    return false;
  }
  return true;
}

}  // namespace machine::scenario
