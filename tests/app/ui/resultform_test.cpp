#include "app/ui/resultform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>

#include "app/textfile.h"
#include "app/userio.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

TEST(ResultWindow, SaveOpenClear) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TResultForm form;
  EXPECT_EQ(form.windowTitle(), "ResultForm");
  form.AddLine("");
  form.AddLine("file name;S_H1");
  form.AddLine("STplus output file = x;1.2");
  form.AddLine("");
  EXPECT_EQ(form.Lines(), (std::vector<std::string>{"", "file name;S_H1", "STplus output file = x;1.2", ""}));

  fs::path f = dir.path() / "r.txt";
  io.saveAnswers.push_back(f);
  form.findChild<QAction*>("MenuItem_Save")->trigger();
  EXPECT_EQ(ReadFileBytes(f), "\r\nfile name;S_H1\r\nSTplus output file = x;1.2\r\n\r\n");

  // Saving again over the same file asks, and No keeps the file.
  form.AddLine("more");
  io.saveAnswers.push_back(f);
  io.answers.push_back(false);
  form.findChild<QAction*>("MenuItem_Save")->trigger();
  EXPECT_EQ(ReadFileBytes(f), "\r\nfile name;S_H1\r\nSTplus output file = x;1.2\r\n\r\n");
  io.saveAnswers.push_back(f);
  io.answers.push_back(true);
  form.findChild<QAction*>("MenuItem_Save")->trigger();
  EXPECT_EQ(ReadFileBytes(f), "\r\nfile name;S_H1\r\nSTplus output file = x;1.2\r\n\r\nmore\r\n");

  form.findChild<QAction*>("MenuItem_ClrScr")->trigger();
  EXPECT_TRUE(form.Lines().empty());
  form.findChild<QAction*>("MenuItem_ClrScr")->trigger();
  EXPECT_TRUE(form.Lines().empty());

  // Open replaces the whole text.
  form.AddLine("old");
  io.openAnswers.push_back(f);
  form.findChild<QAction*>("MenuItem2")->trigger();
  EXPECT_EQ(form.Lines(), (std::vector<std::string>{"", "file name;S_H1", "STplus output file = x;1.2", "", "more"}));
  // Cancel changes nothing.
  form.findChild<QAction*>("MenuItem2")->trigger();
  EXPECT_EQ(form.Lines().size(), 5u);

  // A file that cannot be written is reported, nothing else happens.
  io.saveAnswers.push_back(dir.path() / "no dir" / "x.txt");
  form.findChild<QAction*>("MenuItem_Save")->trigger();
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("x.txt"), std::string::npos);
}
