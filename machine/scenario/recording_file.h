// SPDX-License-Identifier: MIT
// The file a recording goes to: a dos::FileReplacement (written under a temporary name beside it,
// PATH.PID.part), each line handed to the system as it comes so that a crash keeps what was recorded
// so far, and put in its place at the end.
#pragma once

#include <string>

#include "machine/dos/file_access.h"

namespace machine::scenario {

// An uncommitted file stays under its temporary name: it holds what a crash left.
class RecordingFile {
 public:
  // Creates the temporary file. False, with the reason, when it cannot be made.
  bool open(const std::string& path, std::string* error);
  // Writes one line (a newline is added), whole or not at all: a write that fails part way (a full
  // disk) is cut back to the end of the line before, so the temporary file holds whole lines that
  // replay. False, with the reason and where the recording so far is kept, once a write has failed
  // (when the first write fails there is nothing to keep, and the temporary file is removed); later
  // lines are then dropped.
  bool writeLine(const std::string& line, std::string* error);
  // Flushes the temporary file to disk, renames it to the target and flushes the folder.
  bool commit(std::string* error);

  bool isOpen() const { return file_.isOpen(); }
  const std::string& temporaryPath() const { return file_.temporaryPath(); }

 private:
  dos::FileReplacement file_;
  bool failed_ = false;
  std::size_t whole_ = 0;  // bytes of whole lines written
  std::string path_, temporary_;
};

}  // namespace machine::scenario
