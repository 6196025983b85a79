// SPDX-License-Identifier: MIT
// A small source for mutation_test.sh; never built. A comment with a < b and x == y is left alone.
const char* text = "a == b && c";
int pick(int a, int b) {
  if (a < b && b != 3) return a + 1;
  return 0;
}
