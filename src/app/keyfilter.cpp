#include "app/keyfilter.h"

#include <algorithm>

namespace {

constexpr char kBackspace = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The key replaces the selection: the selected characters go and the caret stands where they
// began.
void DropSelection(tEntryField& f) {
  f.selStart = std::min(f.selStart, f.text.size());
  f.selLength = std::min(f.selLength, f.text.size() - f.selStart);
  if (f.selLength > 0) {
    f.text.erase(f.selStart, f.selLength);
    f.cursor = f.selStart;
  }
  f.selStart = 0;
  f.selLength = 0;
  f.cursor = std::min(f.cursor, f.text.size());
}

// The text rules of the shared filters, on the field as the key finds it once its selection has
// gone: a second 'e' or '.' (decimal fields) is refused, and a sign key acts on the sign of a
// signed number, past the blanks the windows pad their numbers with: '-' makes it negative, '+'
// positive, and the caret stays with the character it stood before. Only a key the rules keep or
// consume changes the field.
void TextRules(tEntryField* field, char& key, bool isFloat) {
  if (!field || key == '\0' || key == kBackspace) return;
  tEntryField f = *field;
  DropSelection(f);
  if (isFloat && (key == 'e' || key == '.') && f.text.find(key) != std::string::npos) {
    key = '\0';
    return;
  }
  const std::size_t sign = f.text.find_first_not_of(' ');
  const bool isSigned = sign != std::string::npos && (f.text[sign] == '-' || f.text[sign] == '+');
  if ((key == '-' || key == '+') && isSigned) {
    if (key == '-') {
      f.text[sign] = '-';
    } else {
      f.text.erase(sign, 1);
      if (f.cursor > sign) --f.cursor;
    }
    key = '\0';
  }
  *field = std::move(f);
}

}  // namespace

void CheckIntInput(tEntryField* field, char& key) {
  // Backspace, the signs and the digits pass; '.' and ',' are refused like every other key.
  if (!(key == kBackspace || key == '+' || key == '-' || IsDigit(key))) key = '\0';
  TextRules(field, key, false);
}

void CheckFloatInput(tEntryField* field, char& key) {
  if (!(key == kBackspace || key == '+' || key == ',' || key == '-' || key == '.' || IsDigit(key) || key == 'e'))
    key = '\0';
  if (key == ',') key = '.';
  TextRules(field, key, true);
}

void CheckSimpleFloatInput(char& key) {
  if (!(key == kBackspace || key == '+' || key == ',' || key == '-' || key == '.' || IsDigit(key) || key == 'e'))
    key = '\0';
  if (key == ',') key = '.';
}

void CheckSimpleIntInput(char& key) {
  if (!(key == kBackspace || key == '+' || key == '-' || IsDigit(key))) key = '\0';
}

char FilterKey(tKeyFilter filter, tEntryField* field, char key) {
  switch (filter) {
    case tKeyFilter::Int:
      CheckIntInput(field, key);
      break;
    case tKeyFilter::Float:
      CheckFloatInput(field, key);
      break;
    case tKeyFilter::SimpleFloat:
      CheckSimpleFloatInput(key);
      break;
    case tKeyFilter::SimpleInt:
      CheckSimpleIntInput(key);
      break;
  }
  return key;
}

void TypeKey(tKeyFilter filter, tEntryField& field, char key) {
  const char left = FilterKey(filter, &field, key);
  if (left == '\0') return;
  const bool selected = field.selLength > 0 && field.selStart < field.text.size();
  DropSelection(field);
  if (left != kBackspace) {
    field.text.insert(field.cursor, 1, left);
    ++field.cursor;
  } else if (!selected && field.cursor > 0) {
    field.text.erase(--field.cursor, 1);
  }
}
