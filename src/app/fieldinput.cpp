#include "app/fieldinput.h"

#include <string>

#include "app/entryguard.h"
#include "app/numtext.h"

namespace {

[[noreturn]] void Refuse(std::string_view field, std::string_view problem) {
  throw EConvertError(std::string(field) + ": " + std::string(problem));
}

}  // namespace

int FieldInt(std::string_view text, std::string_view field) {
  int v = 0;
  if (!TryStrToInt(text, v)) Refuse(field, "\"" + std::string(text) + "\" is an invalid integer");
  return v;
}

double FieldFloat(std::string_view text, std::string_view field) {
  return TypedNumber<EConvertError>(text, std::string(field));
}
