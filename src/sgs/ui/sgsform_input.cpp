// The input handlers of the gear-pair design window: each entry is one call on the core
// (sgs/sgsinput.h), after which the window shows the design again.
#include <QAbstractButton>
#include <algorithm>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <set>

#include "app/stplussettings.h"
#include "app/textcode.h"
#include "app/textfile.h"
#include "app/ui/entrybinder.h"
#include "app/ui/forms.h"
#include "app/ui/keyfilters.h"
#include "app/ui/qtuserio.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "sgs/sgsste.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/sgsdadfform.h"
#include "app/ui/editevents.h"
#include "sgs/ui/sgsform.h"

namespace fs = std::filesystem;

namespace {

// Edits that take integers; the text edits take any text; every other edit a number.
const std::set<std::string> kIntEdits = {"Edit_z1",     "Edit_z2",     "Edit_DIN_Q1",
                                         "Edit_DIN_Q2", "Edit_ISO_Q1", "Edit_ISO_Q2"};
const std::set<std::string> kTextEdits = {
    "Edit_Benutzertext1", "Edit_Benutzertext2",        "Edit_Rechen_Nr1",           "Edit_Rechen_Nr2",
    "Edit_Ident_Nr1",     "Edit_Ident_Nr2",            "Edit_Zeichnungs_Nr1",       "Edit_Zeichnungs_Nr2",
    "Edit_Kundenzeichnungs_Nr1", "Edit_Kundenzeichnungs_Nr2", "Edit_Wkz0_Bez_1",   "Edit_Wkz0_Bez_2",
    "Edit_Wkz1_Bez_1",    "Edit_Wkz1_Bez_2",           "Edit_ATR_1",                "Edit_ATR_2"};
// A click on these opens the tip and root diameter dialog.
const char* const kDiameterEdits[] = {"Edit_da1",      "Edit_da2",      "Edit_df1",        "Edit_df2",
                                      "Edit_haPStar1", "Edit_haPStar2", "Edit_hfPStar1",   "Edit_hfPStar2",
                                      "Edit_rhofPStar1", "Edit_rhofPStar2"};

}  // namespace

void TSgs::ConnectInput() {
  using namespace EditEvents;
  edits_.FilterKeys(kIntEdits, kTextEdits);
  edits_.OnEditingDone(SgsInput::EditingDoneEdits(), [this](const std::string& name) {
    Entry([this, name] { return SgsInput::EditingDone(*design_, name); }, name);
  });
  OnEnter(this, Edit("Edit_a"), [this] {
    Entry([this] { return SgsInput::Edit_aEditingDone(*design_); }, "Edit_a");
  });
  // The diameters are read by their dialog.
  edits_.ReadOnlyUnlessRead(SgsInput::EditingDoneEdits(), SgsInput::ReadBackEdits(),
                            std::set<std::string>(std::begin(kDiameterEdits), std::end(kDiameterEdits)));
  for (const char* name : kDiameterEdits) OnMouseUp(this, Edit(name), [this] { Start_change_d(); });

  connect(ButtonMoreWithX, &QPushButton::clicked, this,
          EditEvents::Command(this, [this](bool) { ButtonMoreWithXMouseUp(); }));
  auto check = [this](const char* name, tSgsInput (*f)(tSgsDesign&)) {
    connect(Check(name), &QCheckBox::clicked, this,
            EditEvents::Command(this, [this, f](bool) { Entry([this, f] { return f(*design_); }); }));
  };
  check("CheckBox_x1", SgsInput::CheckBox_x1MouseUp);
  check("CheckBox_x2", SgsInput::CheckBox_x2MouseUp);
  check("CheckBox_YX", SgsInput::CheckBox_YXMouseUp);
  check("CheckBox_ZX", SgsInput::CheckBox_ZXMouseUp);
  for (const std::string& name : SgsInput::RatingOptionChecks())
    connect(Check(name.c_str()), &QCheckBox::clicked, this, EditEvents::Command(this, [this, name](bool on) {
              Entry([this, name, on] { return SgsInput::RatingOptionClick(*design_, name, on); });
            }));
  connect(SplitButtons, &QButtonGroup::idClicked, this,
          EditEvents::Command(this, [this](int id) { Entry([this, id] { return SgsInput::RadioButtonClick(*design_, id); }); }));

  OnCloseUp(this, Combo("ComboBox_WstRad1"), [this] {
    Entry([this] { return SgsInput::ComboBox_WstRadCloseUp(*design_, 1, Combo("ComboBox_WstRad1")->currentIndex()); });
  });
  OnCloseUp(this, Combo("ComboBox_WstRad2"), [this] {
    Entry([this] { return SgsInput::ComboBox_WstRadCloseUp(*design_, 2, Combo("ComboBox_WstRad2")->currentIndex()); });
  });
  OnCloseUp(this, Combo("ComboBox_Oel"), [this] {
    Entry([this] { return SgsInput::ComboBox_OelCloseUp(*design_, Combo("ComboBox_Oel")->currentIndex()); });
  });
}

bool TSgs::ReadBack() {
  TakeEditTexts();
  bool ok = false;
  RunEntry(
      [this] {
        SgsInput::ReadBack(*design_);
        return tSgsInput{};
      },
      [this] { ShowDesign(); },
      [this, &ok](const tSgsInput&) {
        ShowDesign();
        ok = true;
      });
  return ok;
}

tWatchedValues TSgs::Watched() const { return SgsInput::WatchedValues(*design_); }

void TSgs::InputDone(const tSgsInput& r) {
  ShowDesign();
  ReportEntry(r);
}

void TSgs::ShowSplitMode() {
  const bool own = design_->SplitMode == 0;
  for (const char* name : {"Edit_x1", "Edit_x2"}) {
    QLineEdit* e = Edit(name);
    SetReadOnlyLook(e, !own);
    e->setEnabled(own);
  }
}

// The profile-shift dialog changes the gears; the window's geometry follows whatever it ends with.
// A refusal of that step reaches the handler's boundary, which gives the design back as the dialog
// found it and shows it.
void TSgs::ButtonMoreWithXMouseUp() {
  std::unique_ptr<TMoreWithXForm> local;
  const tSgsDesign before = *design_;
  const tWatchedValues watched = Watched();
  Dialog(MoreWithXForm, local).Execute(design_->Gear1, design_->Gear2);
  // The profile shifts are typed in the dialog.
  InputDone(Noted(SgsInput::AfterMoreWithX(*design_, before), watched, before.EditTexts, {"Edit_x1", "Edit_x2"}));
}

// The tip and root diameter dialog; after ok the pair is rated by STplus. The edits show what the
// gears hold in either case (the dialog's entries stay in the gears after cancel too).
void TSgs::Start_change_d() {
  std::unique_ptr<TForm_Sgs_da_df> local;
  const tSgsDesign before = *design_;
  const tWatchedValues watched = Watched();
  const int result = Dialog(Form_Sgs_da_df, local).Execute(design_->Gear1, design_->Gear2, design_->a);
  // The diameters and basic-rack factors are typed in the dialog.
  InputDone(Noted(SgsInput::AfterDiameterDialog(*design_, before), watched, before.EditTexts,
                  {"Edit_da1", "Edit_da2", "Edit_df1", "Edit_df2", "Edit_rhofPStar1", "Edit_rhofPStar2"}));
  if (result == QDialog::Accepted) MenuItem_STplusBerechnungClick();
}

void TSgs::MenuItem_ShowSTEClick() {
  if (!ReadBack()) return;
  const fs::path file = STplusSettingPath("STplusPathSTE") / "Sgs.ste";
  tSgsDesign next = *design_;
  const std::vector<std::string> lines = WriteSteFile(next, file);
  *design_ = std::move(next);
  ShowDesign();
  if (STplusForm) {
    ShowWindow(STplusForm);
    STplusForm->STplusMemo->clear();
    for (const auto& line : SplitLines(TextForView(JoinLinesCRLF(lines)))) MemoAdd(STplusForm->STplusMemo, line);
  }
}

fs::path SgsReportPath() { return STplusSettingPath("STplusPathSTA") / "Sgs.sta"; }

// The report of this window's last rating. Every window writes the one shared file, so when the
// file now holds another rating (another window's, a series' variant), the user is told, and this
// window's own report is shown; a window not rated yet shows the file, said to be another's.
void TSgs::MenuItem_ShowSTAClick() {
  const fs::path file = SgsReportPath();
  if (lastReport_.empty()) {
    ReadFileBytes(file);  // a file that cannot be read is reported with its name before anything changes
    if (STplusForm) {
      STplusForm->STplusMemo->clear();
      ShowWindow(STplusForm);
      STplusForm->LoadFileConverted(PathString(file));
    }
    UserIO().ShowMessage("This design has not been rated in this window yet: \"" + PathString(file) +
                         "\" holds the rating of another design.");
    return;
  }
  std::string shared;
  try {
    shared = ReadFileBytes(file);
  } catch (const std::exception&) {
    shared.clear();
  }
  if (STplusForm) {
    STplusForm->STplusMemo->clear();
    ShowWindow(STplusForm);
    SetMemoLines(STplusForm->STplusMemo, SplitLines(TextForView(lastReport_)));
  }
  if (shared != lastReport_)
    UserIO().ShowMessage("\"" + PathString(file) +
                         "\" now holds the rating of another design; shown is the report of this window's last rating.");
}
