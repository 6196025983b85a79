// The entry of paintbox: what the program does from start to end. main.cpp and the replay tool call it.
#pragma once

namespace paintbox {

int main();

}  // namespace paintbox
