// Every text of both language tables, read back from the real windows: the layout's text
// before any language is chosen, then each language's.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "app/appstate.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgstexts.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/spgsreference.h"
#include "support/tempdir.h"

namespace {

// The text a window shows for one row of a table; "?" when the component is missing.
std::string Shown(QWidget* w, const char* windowName, const tLanguageText& t) {
  QString name = QString::fromUtf8(t.component);
  if (t.kind == tTextKind::Label) {
    auto* l = w->findChild<QLabel*>(name + ".EditLabel");
    return l ? l->text().toStdString() : "?";
  }
  if (name == windowName) return w->windowTitle().toStdString();
  if (auto* l = w->findChild<QLabel*>(name)) return l->text().toStdString();
  if (auto* c = w->findChild<QCheckBox*>(name)) return c->text().toStdString();
  if (auto* b = w->findChild<QPushButton*>(name)) return b->text().toStdString();
  if (auto* m = w->findChild<QMenu*>(name)) return m->title().toStdString();
  if (auto* a = w->findChild<QAction*>(name)) return a->text().toStdString();
  return "?";
}

void ExpectTable(QWidget* w, const char* windowName, const std::vector<tLanguageText>& table,
                 const char* tLanguageText::*column, const std::string& language) {
  for (const auto& t : table)
    EXPECT_EQ(Shown(w, windowName, t), DisplayText(t.*column)) << language << ": " << t.component;
}

std::vector<std::string> Rows(QComboBox* c) {
  std::vector<std::string> r;
  for (int i = 0; i < c->count(); ++i) r.push_back(c->itemText(i).toStdString());
  return r;
}
}  // namespace

TEST(SpgsTexts, DesignWindowShowsEveryTextOfTheTable) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSpgsDesign d = ReferenceSpgsDesign();
  TSpgs w(&d);
  ExpectTable(&w, "Spgs", kSpgsTexts, &tLanguageText::layout, "layout");
  const std::vector<std::string> layoutRows(kProfileRowsLayout.begin(), kProfileRowsLayout.end());
  EXPECT_EQ(Rows(w.ComboBoxProfilesZ), layoutRows);
  const std::pair<const char*, const char* tLanguageText::*> languages[] = {
      {"Deutsch", &tLanguageText::deutsch}, {"Chinese", &tLanguageText::chinese}, {"English", &tLanguageText::english}};
  for (const auto& [name, column] : languages) {
    w.SetLanguage(name);
    ExpectTable(&w, "Spgs", kSpgsTexts, column, name);
    const auto& rows = ProfileRowsIn(name);
    EXPECT_EQ(Rows(w.ComboBoxProfilesZ), std::vector<std::string>(rows.begin(), rows.end())) << name;
    EXPECT_EQ(Rows(w.ComboBoxProfilesH), layoutRows) << name;
  }
}

TEST(SpgsTexts, FinderShowsEveryTextOfTheTable) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  auto oldDir = ProgramDir;
  auto oldLanguage = Language;
  ProgramDir = dir.path();
  Language.clear();
  {
    TSPGSFinderForm f;
    ExpectTable(&f, "SPGSFinderForm", kSpgsFinderTexts, &tLanguageText::layout, "layout");
    const std::pair<const char*, const char* tLanguageText::*> languages[] = {{"Chinese", &tLanguageText::chinese},
                                                                             {"Deutsch", &tLanguageText::deutsch},
                                                                             {"English", &tLanguageText::english}};
    for (const auto& [name, column] : languages) {
      f.SetLanguage(name);
      ExpectTable(&f, "SPGSFinderForm", kSpgsFinderTexts, column, name);
    }
  }
  ProgramDir = oldDir;
  Language = oldLanguage;
}
