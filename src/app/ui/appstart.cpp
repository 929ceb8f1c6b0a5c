#include "app/ui/appstart.h"

#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/mainform.h"
#include "app/ui/resultform.h"
#include "app/ui/smallforms.h"
#include "app/ui/uiutil.h"

template <class T>
static void Free(T*& w) {
  delete w;
  w = nullptr;
}

tApplicationWindows::tApplicationWindows() {
  new TMainForm();  // sets MainForm; its FormCreate runs here
  KissSoftForm = new TKissSoftForm();
  staForm = new TstaForm();
  ResultForm = new TResultForm();
  KStarSelectorForm = new TKStarSelectorForm();
  RgsFinderForm = new TRgsFinderForm();
  RgsForm = new TRgsForm();
  Form1 = new TForm1();
  GearsetList = new TGearsetList();
  MainForm->UpdateMenuItems();
}

tApplicationWindows::~tApplicationWindows() {
  Free(MainForm);
  Free(GearsetList);
  Free(Form1);
  Free(RgsForm);
  Free(RgsFinderForm);
  Free(KStarSelectorForm);
  Free(ResultForm);
  Free(staForm);
  Free(KissSoftForm);
}

void tApplicationWindows::Show() { ShowWindow(MainForm); }
