#include "sgs/ui/sgsfinderform.h"

#include <QAction>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <exception>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/ui/editbinding.h"
#include "app/ui/editevents.h"
#include "app/ui/busyrun.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/keyfilters.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/linelistview.h"
#include "app/ui/qtuserio.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"
#include "sgs/sgsdesign.h"
#include "sgs/ui/sgsform.h"
#include "sgs/ui/sgsgearset.h"

TSgsFinderForm* SgsFinderForm = nullptr;

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

TSgsFinderForm::TSgsFinderForm(QWidget* parent) : QMainWindow(parent), edits_(this) {
  setObjectName("TSgsFinderForm");
  setWindowTitle("Search spur gearset / helical gearset");
  resize(820, 480);

  auto* central = new QWidget(this);
  auto* h = new QHBoxLayout(central);
  auto* panel = new QWidget(central);
  auto* grid = new QGridLayout(panel);
  int row = 0;
  Edit_isoll = MakeLabelledEdit(panel, grid, row++, "Edit_isoll", "required ratio:");
  Edit_delta_i = MakeLabelledEdit(panel, grid, row, "Edit_delta_i", QString::fromUtf8("permissible deviation ±:"));
  ButtonKindOfDelta_i = MakeButton(panel, "ButtonKindOfDelta_i", "abs");
  ButtonKindOfDelta_i->setToolTip("switch the kind of allowed deviation\nbetween % or absolute value");
  grid->addWidget(ButtonKindOfDelta_i, row++, 2);
  Edit_MinRatio = MakeLabelledEdit(panel, grid, row++, "Edit_MinRatio", "min. ratio:");
  Edit_MaxRatio = MakeLabelledEdit(panel, grid, row++, "Edit_MaxRatio", "max. ratio:");
  SetReadOnlyLook(Edit_MinRatio, true);
  SetReadOnlyLook(Edit_MaxRatio, true);
  Edit_z1min = MakeLabelledEdit(panel, grid, row++, "Edit_z1min", "min. teeth of gear 1:");
  Edit_z1max = MakeLabelledEdit(panel, grid, row++, "Edit_z1max", "max. teeth no. gear 1:");
  Edit_beta = MakeLabelledEdit(panel, grid, row++, "Edit_beta", QString::fromUtf8("helix angle [°]:"));
  Edit_T1 = MakeLabelledEdit(panel, grid, row++, "Edit_T1", "torque gear 1 [Nm]:");
  Edit_n1 = MakeLabelledEdit(panel, grid, row++, "Edit_n1", "speed gear 1 [U/min]:");
  Edit_KStar = MakeLabelledEdit(panel, grid, row, "Edit_KStar", QString::fromUtf8("K* [N/mm²]:"));
  Button_KStarExamples = MakeButton(panel, "Button_KStarExamples", "K* examples");
  grid->addWidget(Button_KStarExamples, row++, 2);
  Edit_bd1 = MakeLabelledEdit(panel, grid, row, "Edit_bd1", "b / d - faktor [-]:");
  Button1 = MakeButton(panel, "Button1", "");
  Button1->setFixedWidth(24);
  grid->addWidget(Button1, row++, 2);
  Edit_a = MakeLabelledEdit(panel, grid, row++, "Edit_a", "a [mm]:");
  Edit_b1 = MakeLabelledEdit(panel, grid, row, "Edit_b1", "b_1 [mm]:");
  Edit_b1->setEnabled(false);
  Button2 = MakeButton(panel, "Button2", "");
  Button2->setFixedWidth(24);
  grid->addWidget(Button2, row++, 2);
  Button_SgsSuchen = MakeButton(panel, "Button_SgsSuchen", "search");
  grid->addWidget(Button_SgsSuchen, row++, 1);
  grid->setRowStretch(row, 1);
  h->addWidget(panel);

  MyListBox = new tLineListView(central);
  MyListBox->setObjectName("MyListBox");
  MyListBox->setFont(FixedPitchFont());
  EditEvents::OnEnterKey(this, MyListBox, [this] { MyListBoxDblClick(); });
  h->addWidget(MyListBox, 1);
  setCentralWidget(central);

  MenuItem_Datei = AddMenu(this, "MenuItem_Datei", "Datei");
  AddSeparator(MenuItem_Datei, "N1");
  MenuItem_SgsBeenden = AddItem(MenuItem_Datei, "MenuItem_SgsBeenden", "Beenden", [this] { MenuItem_SgsBeendenClick(); });
  MenuItem_Methods = AddMenu(this, "MenuItem_Methods", "Methods");
  MenuItem_TorqueKStar =
      AddItem(MenuItem_Methods, "MenuItem_TorqueKStar", "torque with K*", [this] { MenuItem_TorqueKStarClick(); });
  MenuItem_CenterDistanceMethod = AddItem(MenuItem_Methods, "MenuItem_CenterDistanceMethod", "center distance",
                                          [this] { MenuItem_CenterDistanceMethodClick(); });

  for (QLineEdit* e : {Edit_z1min, Edit_z1max}) IntInput(e);
  for (QLineEdit* e : {Edit_isoll, Edit_delta_i, Edit_n1, Edit_T1, Edit_bd1, Edit_KStar, Edit_a, Edit_beta, Edit_b1})
    FloatInput(e);

  // Editing done: on Enter and whenever the edit loses its focus, with a text the edit did not show.
  edits_.OnChangedEditingDone(Edit_isoll, [this] { Edit_isollEditingDone(); });
  edits_.OnChangedEditingDone(Edit_delta_i, [this] { Edit_delta_iEditingDone(); });
  connect(ButtonKindOfDelta_i, &QPushButton::clicked, this,
          EditEvents::Command(this, [this](auto&&...) { ButtonKindOfDelta_iClick(); }));
  connect(Button1, &QPushButton::clicked, this, EditEvents::Command(this, [this](auto&&...) { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, EditEvents::Command(this, [this](auto&&...) { Button2Click(); }));
  connect(Button_KStarExamples, &QPushButton::clicked, this,
          EditEvents::Command(this, [this](auto&&...) { Button_KStarExamplesClick(); }));
  connect(Button_SgsSuchen, &QPushButton::clicked, this,
          EditEvents::Command(this, [this](auto&&...) { Button_SgsSuchenClick(); }));
  connect(MyListBox, &tLineListView::rowDoubleClicked, this, Handler([this](int) { MyListBoxDblClick(); }));
  // The finder's refusals name each input as its label here reads.
  for (const QLineEdit* e : findChildren<QLineEdit*>()) finder_.Fields[e->objectName().toStdString()] = EditField(e);

  Guarded([this] { FormCreate(); });
}

TSgsFinderForm::~TSgsFinderForm() { Guarded([this] { FormDestroy(); }); }

void TSgsFinderForm::FormCreate() {
  finder_.Load(ProgramDir);
  ShowTexts();
  ShowModes();
  ShowRatioRange();
}

void TSgsFinderForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  TakeTexts();
  MyListBox->clear();
  ClearWindows();
  finder_.Clear();
  finder_.Save(ProgramDir);
}

void TSgsFinderForm::TakeTexts() {
  tSgsFinderTexts& t = finder_.texts;
  t.isoll = S(Edit_isoll->text());
  t.delta_i = S(Edit_delta_i->text());
  t.z1min = S(Edit_z1min->text());
  t.z1max = S(Edit_z1max->text());
  t.beta = S(Edit_beta->text());
  t.T1 = S(Edit_T1->text());
  t.n1 = S(Edit_n1->text());
  t.KStar = S(Edit_KStar->text());
  t.bd1 = S(Edit_bd1->text());
  t.a = S(Edit_a->text());
  t.b1 = S(Edit_b1->text());
  t.KindOfDelta = S(ButtonKindOfDelta_i->text());
}

void TSgsFinderForm::ShowTexts() {
  const tSgsFinderTexts& t = finder_.texts;
  edits_.Show(Edit_isoll, t.isoll);
  edits_.Show(Edit_delta_i, t.delta_i);
  Edit_z1min->setText(Q(t.z1min));
  Edit_z1max->setText(Q(t.z1max));
  Edit_beta->setText(Q(t.beta));
  Edit_T1->setText(Q(t.T1));
  Edit_n1->setText(Q(t.n1));
  Edit_KStar->setText(Q(t.KStar));
  Edit_bd1->setText(Q(t.bd1));
  Edit_a->setText(Q(t.a));
  Edit_b1->setText(Q(t.b1));
  ButtonKindOfDelta_i->setText(Q(t.KindOfDelta));
}

void TSgsFinderForm::ShowModes() {
  Edit_a->setEnabled(finder_.Edit_a_Enabled);
  Edit_b1->setEnabled(finder_.Edit_b1_Enabled);
  Edit_KStar->setEnabled(finder_.Edit_KStar_Enabled);
  Edit_bd1->setEnabled(finder_.Edit_bd1_Enabled);
}

void TSgsFinderForm::ShowRatioRange() {
  ButtonKindOfDelta_i->setText(Q(finder_.texts.KindOfDelta));
  Edit_MinRatio->setText(Q(FloatToStrW(finder_.MinRatio, 0, 6)));
  Edit_MaxRatio->setText(Q(FloatToStrW(finder_.MaxRatio, 0, 6)));
}

void TSgsFinderForm::ClearWindows() {
  // The windows go before the designs they show; one on screen stays with its design.
  windows_.KeepOpen([this](std::size_t i) { return finder_.TakeDesign(i); });
}

void TSgsFinderForm::Edit_isollEditingDone() {
  TakeTexts();
  finder_.TakeIsoll();
  ShowRatioRange();
}

void TSgsFinderForm::Edit_delta_iEditingDone() {
  TakeTexts();
  finder_.TakeDelta_i();
  ShowRatioRange();
}

void TSgsFinderForm::ButtonKindOfDelta_iClick() {
  TakeTexts();
  const std::string why = finder_.SwitchKindOfDelta();
  if (!why.empty()) {
    UserIO().ShowMessage(why);
    return;
  }
  edits_.Show(Edit_delta_i, finder_.texts.delta_i);
  ShowRatioRange();
}

void TSgsFinderForm::Button1Click() {
  finder_.ChooseBd1();
  ShowModes();
}

void TSgsFinderForm::Button2Click() {
  if (!finder_.ChooseB1()) {
    UserIO().ShowMessage("Input of b for calculation with K* not possible ...");
    return;
  }
  ShowModes();
}

void TSgsFinderForm::Button_KStarExamplesClick() {
  if (!KStarSelectorForm) return;
  if (KStarSelectorForm->exec() != QDialog::Accepted) return;
  finder_.texts.KStar = FloatToStrW(KStarSelectorForm->GetKStar(), 9, 2);
  Edit_KStar->setText(Q(finder_.texts.KStar));
}

void TSgsFinderForm::MenuItem_TorqueKStarClick() {
  finder_.SetKStarMode();
  ShowModes();
}

void TSgsFinderForm::MenuItem_CenterDistanceMethodClick() {
  finder_.SetCenterDistanceMode();
  ShowModes();
}

void TSgsFinderForm::MenuItem_SgsBeendenClick() { close(); }

void TSgsFinderForm::ShowLines() {
  MyListBox->SetLines(static_cast<int>(finder_.Count()),
                      [this](int row) { return Q(finder_.Line(static_cast<std::size_t>(row))); });
}

void TSgsFinderForm::Button_SgsSuchenClick() {
  TakeTexts();
  tSgsSearch search;
  // Refused inputs (a message, or the conversion error) run nothing: the last list stays as it
  // is, with its designs and windows.
  if (std::string why = finder_.ReadSearch(search); !why.empty()) {
    UserIO().ShowMessage(why);
    return;
  }
  // The search runs on a worker thread; cancelled, the last list stays as it is, with its
  // designs and windows.
  tSgsFound found;
  const bool finished = finder_.Find(search, found, [this](const std::function<void(const tCancelFlag*)>& work) {
    return RunCancellable(this, "Searching gear pairs ...", work);
  });
  if (!finished) return;
  ClearWindows();
  MyListBox->clear();
  bool listed = false;
  std::exception_ptr error;
  try {
    listed = finder_.List(search, std::move(found), [](std::unique_ptr<tSgsDesign> d) {
      if (GearsetList) GearsetList->AddGearset("Sgs", std::make_unique<tSgsGearset>(std::move(d)));
    });
  } catch (...) {
    // Nothing is listed; the error is shown below.
    error = std::current_exception();
  }
  ShowLines();
  if (error) std::rethrow_exception(error);
  if (listed && finder_.Count() > 0) ShowWindow(GearsetList);
}

void TSgsFinderForm::MyListBoxDblClick() {
  const int row = MyListBox->currentRow();
  if (row < 0 || !MyListBox->isRowSelected(row)) return;
  const auto i = static_cast<std::size_t>(row);
  // Built now when it was not before; a design that cannot be built says so, and no window opens.
  tSgsDesign* d = finder_.Design(i);
  if (!d) return;
  // The design's STplus calculation runs in its window, which shows the design and its results.
  // Titled with its line in the list, so that two designs' windows can be told apart.
  TSgs& w = windows_.Open(i, *d);
  w.setWindowTitle(QString::fromStdString("Sgs " + std::to_string(i + 1)));
  w.STplusCalculation();
}
