// The entry of cutedit: what the program does from start to end. main.cpp and the replay tool call it.
#pragma once

namespace cutedit {

int main();

}  // namespace cutedit
