#include "app/keyfilter.h"

#include <gtest/gtest.h>

namespace {

struct tKeyCase {
  bool isFloat;
  const char* before;
  char key;
  const char* textAfter;  // the field's text after the filter
  char keyAfter;          // the key that passes on ('\0' refused or consumed)
};

const tKeyCase kCases[] = {
    {true, "12", ',', "12", '.'},      {true, "1.2", '.', "1.2", '\0'},  {true, "1e3", 'e', "1e3", '\0'},
    {true, "+5", '-', "-5", '\0'},     {true, "-5", '+', "5", '\0'},     {true, "5", '-', "5", '-'},
    {true, "1e", '-', "1e", '-'},      {true, "1e-3", '-', "1e-3", '-'}, {true, "1", 'E', "1", '\0'},
    {true, "1", 'a', "1", '\0'},       {true, "1", '\b', "1", '\b'},     {true, "1.5", ',', "1.5", '\0'},
    {false, "12", '.', "12", '\0'},    {false, "12", ',', "12", '\0'},   {false, "-12", '-', "-12", '\0'},
    {false, "-12", '+', "12", '\0'},   {false, "12", '-', "12", '-'},    {false, "1", 'e', "1", '\0'},
    {false, "", '7', "", '7'},
};

TEST(KeyFilter, Table) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.before) + " + '" + c.key + "'");
    std::string text = c.before;
    char key = c.key;
    if (c.isFloat)
      CheckFloatInput(&text, key);
    else
      CheckIntInput(&text, key);
    EXPECT_EQ(text, c.textAfter);
    EXPECT_EQ(key, c.keyAfter);
  }
}

TEST(KeyFilter, NoEntryField) {
  char key = ',';
  CheckFloatInput(nullptr, key);
  EXPECT_EQ(key, '.');
  key = '-';
  CheckIntInput(nullptr, key);
  EXPECT_EQ(key, '-');
}

}  // namespace
