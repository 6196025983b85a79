// The entry of tour: what the program does from start to end. main.cpp and the replay tool call it.
#pragma once

namespace tour {

int main();

}  // namespace tour
