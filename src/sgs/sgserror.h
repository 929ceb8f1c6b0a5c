// A calculation of a gear pair that cannot be made; the message says why. The design keeps its values.
#pragma once

#include <stdexcept>
#include <string>

class ESgsError : public std::runtime_error {
public:
  explicit ESgsError(const std::string& msg) : std::runtime_error(msg) {}
};
