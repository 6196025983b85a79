// SPDX-License-Identifier: MIT
// Where a program finds its own data files (icons, button pictures): the current folder first, then
// the data folders its launch names. The user's files never go through here: they live in the
// current folder alone.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace dos {

// The folders looked in after the current folder, in order (none unless set).
void setDataFolders(std::vector<std::string> folders);
const std::vector<std::string>& dataFolders();

// The path to open the data file `name` by: `name` itself when the current folder holds it as a
// regular file, else that file in the first data folder holding it, else `name` (so that opening it
// fails as it would without data folders).
std::string dataFilePath(const std::string& name);

// Opens the data file `name` where dataFilePath finds it, as openForReading opens files.
std::FILE* openDataFile(const char* name);

// True when dataFilePath finds `name` in the current folder or a data folder.
bool dataFileFound(const std::string& name);

}  // namespace dos
