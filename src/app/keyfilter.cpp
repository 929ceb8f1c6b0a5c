#include "app/keyfilter.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SignKey(std::string* text, char& key) {
  if (!text || (key != '-' && key != '+')) return;
  if (text->empty() || ((*text)[0] != '-' && (*text)[0] != '+')) return;  // no leading sign: insert
  if (key == '-')
    *text = "-" + text->substr(1);
  else
    *text = text->substr(1);
  key = '\0';
}

}  // namespace

void CheckIntInput(std::string* text, char& key) {
  if (!(key == 8 || key == '+' || key == '-' || key == '.' || IsDigit(key))) key = '\0';
  if (key == '.') key = '\0';
  SignKey(text, key);
}

void CheckFloatInput(std::string* text, char& key) {
  if (!(key == 8 || key == '+' || key == ',' || key == '-' || key == '.' || IsDigit(key) || key == 'e')) key = '\0';
  if (key == ',') key = '.';
  if (!text) return;
  if (key == 'e' && text->find('e') != std::string::npos) key = '\0';
  if (key == '.' && text->find('.') != std::string::npos) key = '\0';
  SignKey(text, key);
}

void CheckSimpleFloatInput(char& key) {
  if (!(key == 8 || key == '+' || key == ',' || key == '-' || key == '.' || IsDigit(key) || key == 'e')) key = '\0';
  if (key == ',') key = '.';
}
