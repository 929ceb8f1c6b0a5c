// Typed inputs read by the name of their field: what is taken, and the conversion error, led by the
// field's name, for what is not; the same under a German locale.
#include "app/fieldinput.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "app/numtext.h"

namespace {

std::string Refusal(auto read, const char* text) {
  try {
    read(text);
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "taken";
}

class FieldInput : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    const char* loc = GetParam();
    if (*loc) {
      ASSERT_NE(std::setlocale(LC_ALL, loc), nullptr) << "locale " << loc << " is not installed";
    }
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(FieldInput, NumbersAreTakenAndOtherTextsRefusedByName) {
  EXPECT_EQ(FieldFloat("  7.20", "K*"), 7.2);  // the edits' right-aligned texts
  EXPECT_EQ(FieldFloat("+1e-3", "K*"), 0.001);
  EXPECT_EQ(FieldFloat("-.5", "K*"), -0.5);
  EXPECT_EQ(FieldInt("-97", "z"), -97);
  EXPECT_EQ(FieldInt("+3", "z"), 3);
  auto f = [](const char* t) { return FieldFloat(t, "tolerance ±"); };
  auto i = [](const char* t) { return FieldInt(t, "number of planets"); };
  const std::pair<const char*, const char*> floats[] = {
      {"", "tolerance ± = : this is no number. Nothing was changed."},
      {"e", "tolerance ± = e: this is no number. Nothing was changed."},
      {"0,01", "tolerance ± = 0,01: this is no number. Nothing was changed."},
      {"0.01 ", "tolerance ± = 0.01: this is no number. Nothing was changed."},
      {"inf", "tolerance ± = inf: this is no number. Nothing was changed."},
      {"1e400", "tolerance ± = 1e400: This number lies outside the range of numbers. Nothing was changed."},
      {"-1e400", "tolerance ± = -1e400: This number lies outside the range of numbers. Nothing was changed."},
      {"1e400x", "tolerance ± = 1e400x: this is no number. Nothing was changed."},
  };
  for (const auto& [text, says] : floats) EXPECT_EQ(Refusal(f, text), says) << text;
  const std::pair<const char*, const char*> ints[] = {
      {"", "number of planets: \"\" is an invalid integer"},
      {"3.0", "number of planets: \"3.0\" is an invalid integer"},
      {"99999999999", "number of planets: \"99999999999\" is an invalid integer"},
      {" 3", "number of planets: \" 3\" is an invalid integer"},
  };
  for (const auto& [text, says] : ints) EXPECT_EQ(Refusal(i, text), says) << text;
}

INSTANTIATE_TEST_SUITE_P(Locales, FieldInput, ::testing::Values("", "de_DE.UTF-8"));

}  // namespace
