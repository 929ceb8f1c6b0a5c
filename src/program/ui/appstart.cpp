#include "program/ui/appstart.h"

#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/resultform.h"
#include "app/ui/smallforms.h"
#include "app/ui/uiutil.h"
#include "program/ui/mainform.h"
#include "pgs/ui/optiform.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/planetsform.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/optietazform.h"
#include "sgs/ui/sgsdadfform.h"
#include "sgs/ui/sgsoptiform.h"

template <class T>
static void Free(T*& w) {
  delete w;
  w = nullptr;
}

tApplicationWindows::tApplicationWindows() {
  new TMainForm();  // sets MainForm; its FormCreate runs here
  KissSoftForm = new TKissSoftForm();
  staForm = new TstaForm();
  Pgs_da_df_Form = new TPgs_da_df_Form();
  OptiForm = new TOptiForm();
  ResultForm = new TResultForm();
  SgsOptiForm = new TSgsOptiForm();
  Form_Sgs_da_df = new TForm_Sgs_da_df();
  KStarSelectorForm = new TKStarSelectorForm();
  RgsFinderForm = new TRgsFinderForm();
  RgsForm = new TRgsForm();
  PlanetsForm = new TPlanetsForm();
  MoreWithXForm = new TMoreWithXForm();
  Form1 = new TForm1();
  OptiEtaZ = new TOptiEtaZ();
  GearsetList = new TGearsetList();
  MainForm->UpdateMenuItems();
}

tApplicationWindows::~tApplicationWindows() {
  Free(MainForm);
  Free(GearsetList);
  Free(OptiEtaZ);
  Free(Form1);
  Free(MoreWithXForm);
  Free(PlanetsForm);
  Free(RgsForm);
  Free(RgsFinderForm);
  Free(KStarSelectorForm);
  Free(Form_Sgs_da_df);
  Free(SgsOptiForm);
  Free(ResultForm);
  Free(OptiForm);
  Free(Pgs_da_df_Form);
  Free(staForm);
  Free(KissSoftForm);
}

void tApplicationWindows::Show() { ShowWindow(MainForm); }
