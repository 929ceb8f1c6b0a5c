// Small windows without logic of their own.
#pragma once

#include <QMainWindow>

class QPlainTextEdit;

class TstaForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TstaForm(QWidget* parent = nullptr);
  QPlainTextEdit* StaMemo;
  void MenuItem_closeClick();
};

class TRgsForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TRgsForm(QWidget* parent = nullptr);
  void MenuItem_QuitClick();
};

class TRgsFinderForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TRgsFinderForm(QWidget* parent = nullptr);
};

// The KissSoft tool window: its items are bound to no command.
class TKissSoftForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TKissSoftForm(QWidget* parent = nullptr);
};

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  explicit TForm1(QWidget* parent = nullptr);
};
