#include <cstdio>

int main() {
  std::puts("vellicor: headless placeholder");
  return 0;
}
