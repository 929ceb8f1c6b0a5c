#include "sgs/ui/sgsseriesui.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <memory>
#include <system_error>

#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsseries.h"
#include "sgs/sgsstereader.h"
#include "sgs/ui/optietazform.h"
#include "app/ui/runstyle.h"
#include "sgs/ui/sgsform.h"
#include "sgs/ui/sgsoptiform.h"

namespace fs = std::filesystem;

namespace {

void Trace(const std::vector<std::string>& lines) {
  if (MyInfoForm)
    for (const auto& l : lines) MyInfoForm->AddLine(l);
}

// Shows what was read, then rates it with the window frameless while STplus runs.
void ShowAndRate(TSgs& w, const fs::path& file, std::vector<std::string>& trace) {
  tSgsDesign& d = w.Design();
  Trace(trace);
  trace.clear();
  w.ShowDesign();
  if (QCheckBox* c = w.Check("CheckBox_Gear1Drives")) c->setEnabled(IsYesWord(d.Rad_1_treibt, tYesWords::Sun));
  try {
    tRunStyle splash(&w, Qt::FramelessWindowHint);
    RateSgsSteFile(d, file, trace);
  } catch (...) {
    Trace(trace);
    w.ShowDesign();
    throw;
  }
  Trace(trace);
  w.ShowDesign();
}

bool Exists(const fs::path& f) {
  std::error_code ec;
  return fs::exists(f, ec);
}

}  // namespace

void SgsOpenSteFile(TSgs& w) {
  const auto file = UserIO().OpenDialog("Open", TSgs::MyOpenDialogFilter, fs::path());
  if (!file) return;
  std::vector<std::string> trace;
  if (!OpenSgsSteFile(w.Design(), *file, trace)) return;
  ShowAndRate(w, *file, trace);
}

void SgsGetSteData(TSgs& w, const fs::path& aFilename) {
  if (!Exists(aFilename)) return;
  std::vector<std::string> trace;
  ReadSgsSteFile(w.Design(), aFilename, trace);
  ShowAndRate(w, aFilename, trace);
}

void SgsOptimiseWithConstDia(TSgs& w) {
  tSgsDesign& d = w.Design();
  std::unique_ptr<TSgsOptiForm> dialog(TSgsOptiForm::CreateWithGears(nullptr, d.Gear1, d.Gear2));
  if (dialog->exec() != QDialog::Accepted) return;
  const std::string why = SgsOptiRangeError(dialog->Texts());
  if (!why.empty()) {
    UserIO().ShowMessage(why);
    return;
  }
  if (STplusForm) {
    ShowWindow(STplusForm);
    STplusForm->STplusMemo->clear();
  }
  ShowWindow(ResultForm);
  // The series keeps the window's style; its variants run behind the working window, which can
  // cancel them.
  tSgsSeriesOutput out = OptimiseWithConstDia(d, dialog->Ranges(), SgsNow, SeriesRunner(&w));
  Trace(out.Trace);
  if (ResultForm)
    for (const auto& line : out.ResultLines) ResultForm->AddLine(line);
  w.ShowDesign();
  // The table holds the variants' lines, where the closing message sends the user: its window
  // comes up last, above the design window and wherever the working window left the focus.
  ShowWindow(ResultForm);
  ShowSeriesClosing(out);
}

void SgsOptimiseEtaZ(TSgs& w) {
  // A dialog of its own for this command (the one the program start made stays as it is).
  std::unique_ptr<TOptiEtaZ> dialog(new TOptiEtaZ());
  if (dialog->exec() != QDialog::Accepted) return;
  std::vector<std::string> trace;
  try {
    tRunStyle splash(&w, Qt::FramelessWindowHint);
    OptimiseEtaZ(w.Design(), trace);
  } catch (...) {
    Trace(trace);
    w.ShowDesign();
    throw;
  }
  Trace(trace);
  w.ShowDesign();
}
