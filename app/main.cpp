#include <cstdio>

int main() {
  std::puts("lakeside: work in progress");
  return 0;
}
