#include "program/toothformste.h"

#include <stdexcept>

tToothForm ToothFormFromSte(const std::filesystem::path&, const std::string&, double) {
  throw std::runtime_error("not built yet");
}
