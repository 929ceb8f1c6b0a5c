// The rating program: started without arguments in its own folder.
#include <iostream>

int main() {
  std::cerr << "STplus: the rating is not available in this build.\n";
  return 2;
}
