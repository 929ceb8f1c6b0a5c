#include "app/ui/infoform.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/appstate.h"
#include "app/kissoft.h"
#include "app/numtext.h"
#include "app/textcode.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"

namespace {

const char* kTextFilter = "text files|*.txt|all files|*.*";

// The eight answer lines of the yes/no parsing tests.
const char* kAnswerLines[] = {
    "DA_NACH_DIN3960 =   ja   ja   ja  nein ", "DA_DACH_DIn3960 = ja  ja  nein ja   ",
    "DA_DACH_DIn3960 = ja nein nein ja",        "DA_nACH_DIn3960 = nein nein nein",
    "DA_nACH_DIn3960 = nein     nein ja",       "DA_nACH_DIn3960 = nein ja ja",
    "DA_nACH_DIn3960 = ja nein      ja",        "DA_nACH_DIn3960 = nein ja    nein",
};

std::string LowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::vector<std::string> AnswerLines() {
  std::vector<std::string> out;
  for (const char* l : kAnswerLines) out.push_back(LowerAscii(l));
  return out;
}

int CountWords(std::string_view s) {
  int n = 0;
  while (!WordN(s, n + 1).empty()) ++n;
  return n;
}

size_t CountOf(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

// The locale-dependent conversion of the test commands, as on a German system: ',' is the decimal
// mark, blanks around the number are allowed; anything else is the conversion error.
double LocaleStrToFloat(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  size_t b = s.find_last_not_of(' ');
  std::string t = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  double v = 0.0;
  if (t.find('.') == std::string::npos) {
    std::string u = t;
    std::replace(u.begin(), u.end(), ',', '.');
    if (TryValFloat(u, v)) return v;
  }
  throw EConvertError("\"" + s + "\" is an invalid float");
}

// A number in fixed notation with `decimals` decimals and a precision of `precision` digits, as the
// test commands write it: no padding; a number with more than `precision` digits before the point
// is written in exponent notation (precision significant digits, an exponent of at least
// `decimals` digits, at most 4). With `thousands`, the integer digits are grouped by ','.
std::string FixedPrec(double x, int precision, int decimals, bool thousands) {
  std::string s = FloatToStrW(x, 0, decimals);
  bool neg = !s.empty() && s[0] == '-';
  size_t dot = s.find('.');
  size_t intChars = dot == std::string::npos ? s.size() : dot;  // the sign included
  if (static_cast<int>(intChars) > precision) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, std::max(precision - 1, 0));
    std::string sci(buf, res.ptr);
    size_t e = sci.find('e');
    std::string mant = sci.substr(0, e);
    std::string exp = sci.substr(e + 1);
    char sign = exp[0] == '-' ? '-' : '+';
    std::string digits = exp.substr(exp[0] == '-' || exp[0] == '+' ? 1 : 0);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    size_t minDigits = static_cast<size_t>(std::clamp(decimals, 0, 4));
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return mant + "E" + sign + digits;
  }
  if (!thousands) return s;
  std::string digits = neg ? s.substr(1) : s;
  dot = digits.find('.');
  std::string intPart = digits.substr(0, dot);
  std::string rest = dot == std::string::npos ? std::string() : digits.substr(dot);
  std::string grouped;
  for (size_t i = 0; i < intPart.size(); ++i) {
    if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += ',';
    grouped += intPart[i];
  }
  return (neg ? "-" : "") + grouped + rest;
}

// "fixed w/d" and "number w/d" of the test commands.
std::string Fixed(double x, int precision, int decimals) { return FixedPrec(x, precision, decimals, false); }
std::string Number(double x, int precision, int decimals) { return FixedPrec(x, precision, decimals, true); }

// The raw conversion: the value read and the position (from 1) of the first character that is no
// part of the number, 0 when the whole text is a number.
void RawVal(const std::string& s, double& value, size_t& errorPos) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  size_t j = i;
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  size_t nd = 0;
  while (digit(j)) { ++j; ++nd; }
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (digit(j)) { ++j; ++nd; }
  }
  if (nd > 0 && j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
    size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (digit(k)) {
      while (digit(k)) ++k;
      j = k;
    }
  }
  if (nd == 0) {
    value = 0.0;
    errorPos = std::min(j, s.size()) + 1;
    if (s.empty()) errorPos = 1;
    return;
  }
  if (j == s.size()) {
    value = Str2Float(s);
    errorPos = 0;
  } else {
    value = 0.0;
    errorPos = j + 1;
  }
}

// The answers of a line from the positions of " ja" and " nein".
std::vector<std::string> AnswersByPosition(const std::string& l) {
  if (l.find(" nein") == std::string::npos) return {"Ja", "Ja", "Ja"};
  if (l.find(" ja") == std::string::npos) return {"Nein", "Nein", "Nein"};
  std::vector<std::pair<size_t, std::string>> found;
  for (size_t p = l.find(" ja"); p != std::string::npos; p = l.find(" ja", p + 1)) found.push_back({p, "Ja"});
  for (size_t p = l.find(" nein"); p != std::string::npos; p = l.find(" nein", p + 1)) found.push_back({p, "Nein"});
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (size_t k = 0; k < 3; ++k) out.push_back(k < found.size() ? found[k].second : "Nein");
  return out;
}

std::string RemoveTabs(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '\t'), s.end());
  return s;
}

}  // namespace

TMyInfoForm::TMyInfoForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TMyInfoForm");
  setWindowTitle("MyInfoForm");
  resize(800, 600);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QWidget(central);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(16);
  InfoMemo = MakeMemo(central, "InfoMemo", true);
  QFont f = FixedPitchFont();
  f.setPixelSize(13);
  InfoMemo->setFont(f);
  connect(InfoMemo, &QPlainTextEdit::textChanged, this, [this] { InfoMemoChange(); });
  layout->addWidget(Panel1);
  layout->addWidget(InfoMemo);
  setCentralWidget(central);

  MenuItem_Datei = AddMenu(this, "MenuItem_Datei", "Datei");
  N1 = AddSeparator(MenuItem_Datei, "N1");
  MenuItem3 = AddItem(MenuItem_Datei, "MenuItem3", "speichern", [this] { MenuItem3Click(); });
  MenuItem6 = AddItem(MenuItem_Datei, "MenuItem6", QString::fromUtf8("öffnen"), [this] { MenuItem6Click(); });
  N2 = AddSeparator(MenuItem_Datei, "N2");
  MenuItem24 = AddItem(MenuItem_Datei, "MenuItem24", QString::fromUtf8("öffne KissSoft-Textfile"),
                       [this] { MenuItem24Click(); });

  MenuItem_Ansicht = AddMenu(this, "MenuItem_Ansicht", "Ansicht");
  MenuItem_Mauscursor = MenuItem_Ansicht->addMenu("Mauscursor");
  MenuItem_Mauscursor->setObjectName("MenuItem_Mauscursor");
  MenuItem17 = AddItem(MenuItem_Mauscursor, "MenuItem17", "crDefault", [this] { MenuItem17Click(); });
  MenuItem18 = AddItem(MenuItem_Mauscursor, "MenuItem18", "crCross", [this] { MenuItem18Click(); });
  MenuItem5 = AddItem(MenuItem_Ansicht, "MenuItem5", QString::fromUtf8("Fenster löschen"), [this] { MenuItem5Click(); });
  MenuItem7 = AddItem(MenuItem_Ansicht, "MenuItem7", "Zeilen mit Nummern anzeigen", [this] { MenuItem7Click(); });

  MenuItem_Extras = AddMenu(this, "MenuItem_Extras", "Extras");
  MenuItem9 = AddItem(MenuItem_Extras, "MenuItem9", "KissSoftdaten extrahieren", [this] { MenuItem9Click(); });
  N3 = AddSeparator(MenuItem_Extras, "N3");
  MenuItem_ShowWordsOfLine = AddItem(MenuItem_Extras, "MenuItem_ShowWordsOfLine", "Zeige die erste 6 Worte",
                                     [this] { MenuItem_ShowWordsOfLineClick(); });
  MenuItem13 = AddItem(MenuItem_Extras, "MenuItem13", "Format testen", [this] { MenuItem13Click(); });
  MenuItemTestStr2Float = AddItem(MenuItem_Extras, "MenuItemTestStr2Float", "Str2Float testen",
                                  [this] { MenuItemTestStr2FloatClick(); });

  MenuItem_Gueltigkeit = AddMenu(this, "MenuItem_Gueltigkeit", QString::fromUtf8("Gültigkeitsprüfungen"));
  MenuItem23 = AddItem(MenuItem_Gueltigkeit, "MenuItem23", "IsFloat", [this] { MenuItem23Click(); });
  MenuItem_Normalmodul = AddMenu(this, "MenuItem_Normalmodul", "Normalmodul");
  MenuItem15 = AddItem(MenuItem_Normalmodul, "MenuItem15", "% % 1.05", [this] { MenuItem15Click(); });
  MenuItem_Zahnbreite = AddMenu(this, "MenuItem_Zahnbreite", "Zahnbreite");
  MenuItem_b = AddItem(MenuItem_Zahnbreite, "MenuItem_b", "Zahnbreiten lesen", [this] { MenuItem_bClick(); });
  MenuItem_JaNein = AddMenu(this, "MenuItem_JaNein", "Ja / Nein suchen");
  MenuItem20 = AddItem(MenuItem_JaNein, "MenuItem20", "lose gehts ...", [this] { MenuItem20Click(); });
  MenuItem21 = AddItem(MenuItem_JaNein, "MenuItem21", "mit ExtractWord ...", [this] { MenuItem21Click(); });
}

void TMyInfoForm::AddLine(const std::string& line) { MemoAdd(InfoMemo, line); }
std::vector<std::string> TMyInfoForm::Lines() const { return MemoLines(InfoMemo); }
void TMyInfoForm::SetLines(const std::vector<std::string>& lines) { SetMemoLines(InfoMemo, lines); }

bool TMyInfoForm::OpenFileLines(std::vector<std::string>& lines) {
  auto file = UserIO().OpenDialog("", kTextFilter, ProgramDir);
  if (!file) return false;
  lines = ReadLines(*file);
  return true;
}

bool TMyInfoForm::OpenViewLines(std::vector<std::string>& lines) {
  auto file = UserIO().OpenDialog("", kTextFilter, ProgramDir);
  if (!file) return false;
  lines = ReadViewLines(*file);
  return true;
}

void TMyInfoForm::MenuItem3Click() { SaveMemoLines(Lines(), kTextFilter); }

void TMyInfoForm::MenuItem6Click() {
  std::vector<std::string> lines;
  if (OpenMemoLines(lines, kTextFilter)) SetLines(lines);
}

void TMyInfoForm::MenuItem24Click() {
  // KissSoft writes its reports in the Windows code page; they are shown as UTF-8.
  std::vector<std::string> lines;
  if (OpenMemoLines(lines, kTextFilter)) SetLines(lines);
}

void TMyInfoForm::MenuItem17Click() {
  setCursor(Qt::ArrowCursor);
  InfoMemo->viewport()->setCursor(Qt::ArrowCursor);
}

void TMyInfoForm::MenuItem18Click() {
  setCursor(Qt::CrossCursor);
  InfoMemo->viewport()->setCursor(Qt::CrossCursor);
}

void TMyInfoForm::MenuItem5Click() { InfoMemo->clear(); }

void TMyInfoForm::MenuItem7Click() {
  auto lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = IntToStrW(static_cast<long long>(i), 6) + "   " + lines[i];
  SetLines(lines);
}

void TMyInfoForm::MenuItem9Click() {
  InfoMemo->clear();
  auto table = KissSoftTable();
  for (const auto& f : UserIO().OpenFilesDialog("", kTextFilter, ProgramDir)) {
    AddKissSoftReport(table, ReadFileBytes(f));
  }
  auto out = UserIO().SaveDialog("", kTextFilter, ProgramDir);
  if (out) WriteLinesCRLF(*out, table);  // the table's bytes as the reports wrote them
}

void TMyInfoForm::MenuItem_ShowWordsOfLineClick() {
  std::vector<std::string> lines;
  if (!OpenViewLines(lines)) return;
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    for (int n = 1; n <= 6; ++n) s += RemoveTabs(WordN(l, n)) + ";   ";
    out.push_back(s);
  }
  SetLines(out);
}

void TMyInfoForm::MenuItem13Click() {
  std::vector<std::string> lines;
  if (!OpenViewLines(lines)) return;
  for (const auto& l : lines) {
    std::string first = FirstWord(l);
    // Right-aligned by characters, not bytes.
    const auto chars = static_cast<size_t>(
        std::count_if(first.begin(), first.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    std::string padded = chars < 30 ? std::string(30 - chars, ' ') + first : first;
    AddLine(padded + "   " + l);
    if (first == "ZAEHNEZAHL") UserIO().ShowMessage("\"ZAEHNEZAHL\" gefunden ...");
  }
}

void TMyInfoForm::MenuItemTestStr2FloatClick() {
  const std::vector<std::string> texts = {" 90 ", "120.0", "333,123"};
  SetLines(texts);
  for (const auto& t : texts) {
    std::string comma = t;
    std::replace(comma.begin(), comma.end(), '.', ',');
    AddLine(" StrToFloat: " + t + " ergibt " + Number(LocaleStrToFloat(comma), 15, 6));
    AddLine(" Str2Float: " + t + " ergibt " + Number(Str2Float(t), 15, 6));
    double v = 0.0;
    size_t e = 0;
    RawVal(t, v, e);
    AddLine(" val(MySL[i], buf, E) = " + Number(v, 15, 6) + " mit E = " + std::to_string(e));
    AddLine(" ");
  }
}

void TMyInfoForm::MenuItem23Click() {
  for (const char* t : {"12e4", "12w23", "e"}) {
    AddLine("");
    AddLine(std::string("aStr = ") + t + (IsFloat(t) ? " ist eine Fließkommazahl" : " ist keine Fließkommazahl"));
    AddLine("");
  }
}

void TMyInfoForm::MenuItem15Click() {
  std::vector<std::string> lines;
  if (!OpenFileLines(lines)) return;
  auto isStart = [](char c) { return c == '%' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9'); };
  for (const auto& l : lines) {
    if (FirstWord(l) != "NORMALMODUL") continue;
    size_t i = 13;
    std::string texts[3];
    double values[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < 3; ++k) {
      while (i < l.size() && !isStart(l[i])) ++i;
      size_t st = i;
      while (i < l.size() && l[i] != ' ') ++i;
      texts[k] = st < l.size() ? l.substr(st, i - st) : std::string();
    }
    for (int k = 0; k < 3; ++k) {
      AddLine("Für " + std::to_string(k + 1) + ". m_n gefunden: " + TextForView(texts[k]));
    }
    for (int k = 0; k < 3; ++k) {
      if (texts[k].empty()) continue;
      std::string t = texts[k];
      std::replace(t.begin(), t.end(), '%', '0');
      std::replace(t.begin(), t.end(), '.', ',');
      values[k] = LocaleStrToFloat(t);
    }
    AddLine("");
    AddLine("Normalmodul = " + Fixed(values[0], 9, 4) + "   " + Fixed(values[1], 9, 4) + "   " +
            Fixed(values[2], 9, 4));
  }
}

void TMyInfoForm::MenuItem_bClick() {
  std::vector<std::string> lines;
  if (!OpenFileLines(lines)) return;
  double a = 0.0, b = 0.0, c = 0.0;
  for (const auto& l : lines) {
    if (FirstWord(l) == "ZAHNBREITE") Get3Floats(l, a, b, c);
  }
  AddLine("");
  AddLine("Zahnbreite = " + Fixed(a, 8, 4) + "   " + Fixed(b, 8, 4) + "   " + Fixed(c, 8, 4));
  AddLine("");
}

void TMyInfoForm::MenuItem20Click() {
  auto lines = AnswerLines();
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) out.push_back(std::to_string(i + 1) + "   " + lines[i]);
  out.push_back("");
  out.push_back("");
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    std::string n = std::to_string(i + 1);
    out.push_back("");
    out.push_back(n + "  Das sind " + std::to_string(CountWords(l)) + " Wörter im String.");
    out.push_back("");
    size_t ja = CountOf(l, " ja"), nein = CountOf(l, " nein");
    const char* msg = nullptr;
    if (nein >= 3 && ja >= 1) {
      msg = "Zu viele Antworten: 3 Nein und min. 1 Ja!";
    } else if (ja >= 3 && nein >= 1) {
      msg = "Zu viele Antworten: 3 Ja und min. 1 Nein!";
    } else if (ja >= 2 && nein >= 2) {
      msg = "Zu viele Antworten: min. 2 Ja und min. 2 Nein!";
    }
    if (msg) {
      out.push_back("");
      out.push_back(msg);
      out.push_back("");
    }
    std::string answers = n;
    for (const auto& a : AnswersByPosition(l)) answers += "   " + a;
    out.push_back("");
    out.push_back(answers);
    out.push_back("");
  }
  SetLines(out);
}

void TMyInfoForm::MenuItem21Click() {
  auto lines = AnswerLines();
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) out.push_back(std::to_string(i + 1) + "   " + lines[i]);
  out.push_back("");
  out.push_back("");
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    int words = CountWords(l);
    for (int k = 1; k <= words; ++k) out.push_back(std::to_string(k) + ". Wort: " + WordN(l, k));
    out.push_back("");
    std::string answers = std::to_string(i + 1);
    for (int k = 3; k <= 5; ++k) answers += WordN(l, k) == "ja" ? "   Ja" : "   Nein";
    out.push_back(answers);
    out.push_back("");
  }
  SetLines(out);
}
