#include "app/ui/smallforms.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"

TstaForm::TstaForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TstaForm");
  setWindowTitle("staForm");
  StaMemo = MakeMemo(this, "StaMemo", true);
  StaMemo->setFont(FixedPitchFont());
  setCentralWidget(StaMemo);
  QMenu* m = AddMenu(this, "MenuItem_staForm", "sta form");
  AddItem(m, "MenuItem_close", "close", [this] { MenuItem_closeClick(); });
}

void TstaForm::MenuItem_closeClick() { close(); }

TRgsForm::TRgsForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TRgsForm");
  setWindowTitle("RgsForm");
  QMenu* m = AddMenu(this, "MenuItem_File", "File");
  AddItem(m, "MenuItem_Quit", "Quit", [this] { MenuItem_QuitClick(); });
}

void TRgsForm::MenuItem_QuitClick() { close(); }

TRgsFinderForm::TRgsFinderForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TRgsFinderForm");
  setWindowTitle("RgsFinderForm");
  menuBar();  // an empty main menu
}

TKissSoftForm::TKissSoftForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TKissSoftForm");
  setWindowTitle("KissSoft tool");
  QMenu* datei = AddMenu(this, "MenuItem_Datei", QString::fromUtf8("Datei"));
  datei->addAction(QString::fromUtf8("öffnen"))->setObjectName("MenuItem_Oeffnen");
  datei->addSeparator();
  datei->addAction("beenden")->setObjectName("MenuItem_Beenden");
  QMenu* bearb = AddMenu(this, "MenuItem_Bearbeiten", "Bearbeiten");
  bearb->addAction("Daten ausgeben")->setObjectName("MenuItem_DatenAusgeben");
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TForm1");
  setWindowTitle("Form1");
}
