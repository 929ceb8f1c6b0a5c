#include "pgs/ui/pgsseriesui.h"

#include <QPlainTextEdit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/appstate.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/runstyle.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsseries.h"
#include "pgs/ui/optiform.h"
#include "pgs/ui/pgsform.h"

namespace {

void Trace(const std::vector<std::string>& lines) {
  if (MyInfoForm)
    for (const auto& l : lines) MyInfoForm->AddLine(l);
}

// Where the grid series' table is shown again once the series has hidden its window.
const char* const kTableShownAgain =
    "The table is in the result window, which \"show result form\" in the menu \"View\" shows again.";

void Hide(QWidget* w) {
  if (w) w->hide();
}

// The table replaces the result window's text; an empty line follows it. The variants keep the
// stage's minimum safeties: a safety below them is red.
void ShowTable(const std::vector<std::string>& lines, const tPgsDesign& stage) {
  if (!ResultForm) return;
  std::vector<std::string> shown = lines;
  shown.push_back("");
  ResultForm->SetLines(shown, PgsInput::Safeties(stage));
}

}  // namespace

void PgsMultiOpti(TPGS& w) {
  // The series varies the stage as the window shows it.
  w.TakeShownStage();
  tPgsDesign& d = w.Design();
  // Frameless from the first variant to the end of the series; the normal style comes back
  // however the series ends. The variants run behind the working window, which can cancel them.
  std::optional<tRunStyle> splash;
  const tPgsSeriesOutput out = ::PgsOptimise(d, [&](tPgsOptiTexts& texts) {
    // A dialog of its own for this series (the one the program start made stays as it is).
    std::unique_ptr<TOptiForm> dialog(new TOptiForm(&w, d.Sun, d.Planet, d.Ring, d.a));
    dialog->exec();
    if (!dialog->RunOpti) return false;
    texts = dialog->Texts();
    if (STplusForm) STplusForm->STplusMemo->clear();
    ShowWindow(ResultForm);
    splash.emplace(&w, Qt::FramelessWindowHint);
    return true;
  }, SeriesNow, SeriesRunner(&w));
  splash.reset();
  Trace(out.Trace);
  if (out.Ran) {
    ShowTable(out.ResultLines, d);
    Hide(MyInfoForm);
    Hide(STplusForm);
    Hide(ResultForm);
  }
  w.ShowData();
  // The table's window is hidden by now: the message says where it is shown again.
  tSeriesOutcome closing = out;
  if (out.Ran && !closing.Closing.empty()) closing.Closing += "\n" + std::string(kTableShownAgain);
  ShowSeriesClosing(closing);
  if (out.Ran && UserIO().AskYesNo("Question", "Save optimise results?"))
    SaveMemoLines(out.ResultLines, TPGS::MySaveDialogFilter);
  // The restored stage's rating, as every calculation of the window lists it.
  if (ResultForm) ResultForm->AddLines(out.RatingLines, PgsInput::Safeties(d));
}

void PgsOptimiseZP(TPGS& w) {
  w.TakeShownStage();
  tPgsDesign& d = w.Design();
  tPgsSeriesOutput out;
  {
    tRunStyle splash(&w, Qt::FramelessWindowHint);
    ShowWindow(MyInfoForm);
    out = ::PgsOptimiseZP(d, SeriesRunner(&w));
  }
  Trace(out.Trace);
  ShowWindow(ResultForm);
  ShowTable(out.ResultLines, d);
  w.ShowData();
  ShowSeriesClosing(out);
}
