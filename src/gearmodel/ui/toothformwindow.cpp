#include "gearmodel/ui/toothformwindow.h"

#include "gearmodel/ui/designfollow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "app/appstate.h"
#include "app/textfile.h"
#include "app/ui/designwindow.h"
#include "app/ui/drawingcanvas.h"
#include "app/ui/editevents.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"
#include "gearmodel/toothformdrawing.h"

namespace {

const char* const kGearKey = "toothFormGear";

struct tFormat {
  tExportFormat format;
  const char* extension;
  const char* filter;
};
const tFormat kFormats[] = {{tExportFormat::Dxf, ".dxf", "DXF drawing|*.dxf"},
                            {tExportFormat::Svg, ".svg", "SVG picture|*.svg"},
                            {tExportFormat::Pdf, ".pdf", "PDF document|*.pdf"},
                            {tExportFormat::Png, ".png", "PNG picture|*.png"}};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

QCheckBox* MakeSwitch(QWidget* parent, const QString& name, const QString& caption, bool on) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  c->setChecked(on);
  return c;
}

}  // namespace

std::vector<tDrawingPane> ToothFormPanes(std::shared_ptr<const tDrawing> drawing, const tToothForm& form,
                                         QSizeF paneSize) {
  tRenderOptions whole;
  whole.labels = false;
  whole.legend = true;
  whole.title = "whole gear";
  tRenderOptions space;
  space.title = "tooth space";
  return {FittedPane(drawing, {}, paneSize, whole), FittedPane(drawing, ToothSpaceBox(form), paneSize, space)};
}

TToothFormWindow::TToothFormWindow(QWidget* owner, tDesignShown& shown, const QString& gearCaption,
                                   std::function<tToothForm()> compute)
    : QWidget(owner, Qt::Window), compute_(std::move(compute)) {
  setObjectName("TToothFormWindow");
  setWindowTitle("Tooth form - " + gearCaption);
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  outer->addLayout(row, 1);
  Canvas_WholeGear = new TDrawingCanvas(this, "Canvas_WholeGear");
  Canvas_WholeGear->Options().labels = false;
  Canvas_WholeGear->Options().legend = true;
  Canvas_WholeGear->Options().title = "whole gear";
  Canvas_ToothSpace = new TDrawingCanvas(this, "Canvas_ToothSpace");
  Canvas_ToothSpace->Options().title = "tooth space";
  row->addWidget(Canvas_WholeGear, 1);
  row->addWidget(Canvas_ToothSpace, 1);

  auto* side = new QVBoxLayout;
  row->addLayout(side);
  auto* contours = new QGroupBox("contours", this);
  contours->setObjectName("GroupBox_Contours");
  auto* cv = new QVBoxLayout(contours);
  CheckBox_Finished = MakeSwitch(contours, "CheckBox_Finished", "finished", true);
  CheckBox_Precut = MakeSwitch(contours, "CheckBox_Precut", "pre-cut", true);
  CheckBox_NominalFlank = MakeSwitch(contours, "CheckBox_NominalFlank", "nominal flank", false);
  cv->addWidget(CheckBox_Finished);
  cv->addWidget(CheckBox_Precut);
  cv->addWidget(CheckBox_NominalFlank);
  side->addWidget(contours);
  GroupBox_Circles = new QGroupBox("circles", this);
  GroupBox_Circles->setObjectName("GroupBox_Circles");
  circleLayout_ = new QVBoxLayout(GroupBox_Circles);
  side->addWidget(GroupBox_Circles);
  Button_Fit = MakeButton(this, "Button_Fit", "Fit");
  side->addWidget(Button_Fit);
  side->addStretch(1);
  auto* exportBox = new QGroupBox("export", this);
  exportBox->setObjectName("GroupBox_Export");
  auto* ev = new QVBoxLayout(exportBox);
  Button_ExportDxf = MakeButton(exportBox, "Button_ExportDxf", "DXF ...");
  Button_ExportSvg = MakeButton(exportBox, "Button_ExportSvg", "SVG ...");
  Button_ExportPdf = MakeButton(exportBox, "Button_ExportPdf", "PDF ...");
  Button_ExportPng = MakeButton(exportBox, "Button_ExportPng", "PNG ...");
  for (QPushButton* b : {Button_ExportDxf, Button_ExportSvg, Button_ExportPdf, Button_ExportPng}) ev->addWidget(b);
  side->addWidget(exportBox);

  auto* bottom = new QHBoxLayout;
  Label_Message = new QLabel(this);
  Label_Message->setObjectName("Label_Message");
  Label_Message->setWordWrap(true);
  Label_Message->setStyleSheet("color: #a00000;");
  Label_Cursor = new QLabel(this);
  Label_Cursor->setObjectName("Label_Cursor");
  Label_Cursor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bottom->addWidget(Label_Message, 1);
  bottom->addWidget(Label_Cursor);
  outer->addLayout(bottom);

  // The nominal flank is in the drawing, switched off until asked for.
  Canvas_WholeGear->SetLayerShown(ToothFormLayers::Nominal, false);
  Canvas_ToothSpace->SetLayerShown(ToothFormLayers::Nominal, false);

  using EditEvents::Handler;
  connect(CheckBox_Finished, &QCheckBox::toggled, this,
          Handler(this, [this](bool on) { SetLayerShown(ToothFormLayers::Finished, on); }));
  connect(CheckBox_Precut, &QCheckBox::toggled, this,
          Handler(this, [this](bool on) { SetLayerShown(ToothFormLayers::Precut, on); }));
  connect(CheckBox_NominalFlank, &QCheckBox::toggled, this,
          Handler(this, [this](bool on) { SetLayerShown(ToothFormLayers::Nominal, on); }));
  connect(Button_Fit, &QPushButton::clicked, this, Handler(this, [this](bool) {
            Canvas_WholeGear->Fit();
            Canvas_ToothSpace->Fit();
          }));
  connect(Button_ExportDxf, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Dxf); }));
  connect(Button_ExportSvg, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Svg); }));
  connect(Button_ExportPdf, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Pdf); }));
  connect(Button_ExportPng, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Png); }));
  for (TDrawingCanvas* c : {Canvas_WholeGear, Canvas_ToothSpace})
    connect(c, &TDrawingCanvas::CursorMoved, Label_Cursor, &QLabel::setText);
  connect(&shown, &tDesignShown::Shown, this, [this] { DesignShown(); });
  // Opens at the size its panes ask for, within the screen.
  OpenAtNeededSize(this);
}

void TToothFormWindow::SetLayerShown(const char* layer, bool shown) {
  Canvas_WholeGear->SetLayerShown(layer, shown);
  Canvas_ToothSpace->SetLayerShown(layer, shown);
}

void TToothFormWindow::DesignShown() { follow_.DesignShown(); }

void TToothFormWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  follow_.WindowShown();
}

void TToothFormWindow::Refresh() { follow_.Refresh(); }

void TToothFormWindow::Build() {
  try {
    form_ = compute_();
  } catch (const std::exception& e) {
    // No tooth but the design's: the picture goes, and the window says why.
    form_.reset();
    Canvas_WholeGear->SetDrawing(nullptr);
    Canvas_ToothSpace->SetDrawing(nullptr);
    Label_Message->setText(QString::fromStdString(std::string("No tooth form: ") + e.what()));
    ShowCircleSwitches();
    return;
  }
  Label_Message->clear();
  auto drawing = std::make_shared<const tDrawing>(ToothFormDrawing(*form_, true));
  Canvas_ToothSpace->SetFitBox(ToothSpaceBox(*form_));
  Canvas_WholeGear->SetDrawing(drawing);
  Canvas_ToothSpace->SetDrawing(drawing);
  ShowCircleSwitches();
}

void TToothFormWindow::ShowCircleSwitches() {
  std::vector<std::string> names;
  std::vector<QString> labels;
  if (form_)
    if (const auto& d = Canvas_WholeGear->Drawing())
      for (const tDrawCircle& c : d->circles) {
        names.push_back(c.name);
        labels.push_back(QString::fromStdString(c.label));
      }
  if (names != circleNames_) {
    // Other circles: the switches are made anew, each as the user left the circle of its name.
    for (QCheckBox* c : GroupBox_Circles->findChildren<QCheckBox*>()) delete c;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string name = names[i];
      auto* c = MakeSwitch(GroupBox_Circles, QString::fromStdString("CheckBox_Circle_" + name), labels[i],
                           !Canvas_WholeGear->Switches().hiddenCircles.count(name));
      circleLayout_->addWidget(c);
      connect(c, &QCheckBox::toggled, this, EditEvents::Handler(this, [this, name](bool on) {
                Canvas_WholeGear->SetCircleShown(name, on);
                Canvas_ToothSpace->SetCircleShown(name, on);
              }));
    }
    circleNames_ = names;
    return;
  }
  // The same circles: their labels may say other diameters.
  const auto boxes = GroupBox_Circles->findChildren<QCheckBox*>();
  for (std::size_t i = 0; i < names.size(); ++i)
    for (QCheckBox* c : boxes)
      if (c->objectName() == QString::fromStdString("CheckBox_Circle_" + names[i])) c->setText(labels[i]);
}

void TToothFormWindow::Export(tExportFormat format) {
  if (!form_ || !Canvas_WholeGear->Drawing()) throw std::runtime_error(Label_Message->text().toStdString());
  const tFormat* f = nullptr;
  for (const tFormat& k : kFormats)
    if (k.format == format) f = &k;
  std::optional<std::filesystem::path> file = ChooseSaveFile(f->filter, "Export the tooth form");
  if (!file) return;
  if (ExportFormatOf(*file) != format) {
    // The format of the button: its extension is added where the name has another.
    *file += f->extension;
    std::error_code ec;
    if (std::filesystem::exists(*file, ec) && !UserIO().AskYesNo("Achtung!", "Datei bereits vorhanden - überschreiben?"))
      return;
  }
  const tDrawing dxf = Switched(*Canvas_WholeGear->Drawing(), Canvas_WholeGear->Switches());
  ExportDrawing(*file, dxf, {PaneOf(*Canvas_WholeGear), PaneOf(*Canvas_ToothSpace)});
}

void AddToothFormMenu(QMainWindow* window, tDesignShown& shown, const std::vector<tToothFormGear>& gears) {
  QMenu* menu = AddMenu(window, "MenuItem_ToothForm", "Tooth form");
  for (const tToothFormGear& gear : gears) {
    const std::string name = "MenuItem_ToothForm_" + gear.key;
    AddItem(menu, name.c_str(), gear.caption, [window, &shown, gear] {
      TToothFormWindow* w = FindToothFormWindow(window, gear.key);
      if (!w) {
        w = new TToothFormWindow(window, shown, gear.caption, gear.compute);
        w->setProperty(kGearKey, QString::fromStdString(gear.key));
      }
      ShowWindow(w);
    });
  }
}

TToothFormWindow* FindToothFormWindow(QWidget* window, const std::string& key) {
  for (TToothFormWindow* w : window->findChildren<TToothFormWindow*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->property(kGearKey).toString().toStdString() == key) return w;
  return nullptr;
}
