#include "sgs/ui/sgsseriesui.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <memory>
#include <system_error>

#include "app/textfile.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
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

// The lines a run writes reach the trace window however the run ends (its error goes on to the
// handler's boundary, which shows it and the design).
class tTraceAtEnd {
public:
  explicit tTraceAtEnd(const std::vector<std::string>& lines) : lines_(lines) {}
  ~tTraceAtEnd() { Trace(lines_); }
  tTraceAtEnd(const tTraceAtEnd&) = delete;
  tTraceAtEnd& operator=(const tTraceAtEnd&) = delete;

private:
  const std::vector<std::string>& lines_;
};

// Shows what was read, then rates it with the window frameless while STplus runs. A failed rating
// leaves the design read without results; the open command shows it however it ends.
void ShowAndRate(TSgs& w, const fs::path& file, std::vector<std::string>& trace) {
  tSgsDesign& d = w.Design();
  Trace(trace);
  trace.clear();
  w.ShowDesign();
  if (QCheckBox* c = w.Check("CheckBox_Gear1Drives")) c->setEnabled(IsYesWord(d.Rad_1_treibt, tYesWords::Sun));
  {
    const tTraceAtEnd traced(trace);
    tRunStyle splash(&w, Qt::FramelessWindowHint);
    RateSgsSteFile(d, file, trace);
  }
  w.ShowDesign();
}

bool Exists(const fs::path& f) {
  std::error_code ec;
  return fs::exists(f, ec);
}

// Where the table of a series is: the result window, which the window's menu shows again.
const char* const kSgsSeriesTable =
    "The table is in the result window, which \"Show result window\" in the menu \"Optimising\" shows again.";

// The closing of a series in which every variant it ran was rated.
std::string SgsSeriesRatedText(const tSeriesOutcome& o) {
  if (o.Run <= 0) return "The series ran no variant.";
  if (o.Run == 1) return "The variant of the series was rated.";
  return "All " + std::to_string(o.Run) + " variants of the series were rated.";
}

}  // namespace

void SgsOpenSteFile(TSgs& w) {
  const auto file = UserIO().OpenDialog("Open", TSgs::MyOpenDialogFilter, fs::path());
  if (!file) return;
  std::vector<std::string> trace;
  if (!OpenSgsSteFile(w.Design(), *file, trace)) return;
  // Titled with its file, so that two designs' windows can be told apart.
  w.setWindowTitle(QString::fromStdString("Sgs " + PathString(*file)));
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
  if (ResultForm) ResultForm->AddLines(out.ResultLines, SgsInput::Safeties(d));
  w.ShowDesign();
  // The table holds the variants' lines, where the closing message sends the user: its window
  // comes up last, above the design window and wherever the working window left the focus.
  ShowWindow(ResultForm);
  // The closing says where the table is, whether every variant was rated or some were not.
  tSeriesOutcome closing = out;
  if (closing.Closing.empty()) closing.Closing = SgsSeriesRatedText(out);
  closing.Closing += "\n" + std::string(kSgsSeriesTable);
  ShowSeriesClosing(closing);
}

void SgsOptimiseEtaZ(TSgs& w) {
  // A dialog of its own for this command (the one the program start made stays as it is).
  std::unique_ptr<TOptiEtaZ> dialog(new TOptiEtaZ());
  if (dialog->exec() != QDialog::Accepted) return;
  // A failed run reaches the window's boundary, which gives the design back as it was and shows it.
  std::vector<std::string> trace;
  {
    const tTraceAtEnd traced(trace);
    tRunStyle splash(&w, Qt::FramelessWindowHint);
    OptimiseEtaZ(w.Design(), trace);
  }
  w.ShowDesign();
}
