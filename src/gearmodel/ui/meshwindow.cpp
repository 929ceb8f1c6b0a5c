#include "gearmodel/ui/meshwindow.h"

#include "gearmodel/ui/designfollow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "app/appstate.h"
#include "app/ui/designwindow.h"
#include "app/ui/drawingcanvas.h"
#include "app/ui/editevents.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"

namespace {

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

}  // namespace

std::vector<tDrawingPane> MeshPanes(std::shared_ptr<const tDrawing> drawing, const QString& title, QSizeF size) {
  tRenderOptions o;
  o.legend = true;
  o.title = title;
  return {FittedPane(std::move(drawing), {}, size, o)};
}

TMeshWindow::TMeshWindow(QWidget* owner, tDesignShown& shown, const QString& caption,
                         std::function<tMeshPicture()> compute)
    : QWidget(owner, Qt::Window), compute_(std::move(compute)) {
  setObjectName("TMeshWindow");
  setWindowTitle("In mesh - " + caption);
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Fits a 1366 x 768 screen with its frame.
  resize(1000, 640);

  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  Button_Play = MakeButton(this, "Button_Play", "Play");
  Button_Play->setCheckable(true);
  top->addWidget(Button_Play);
  Slider_Angle = new QSlider(Qt::Horizontal, this);
  Slider_Angle->setObjectName("Slider_Angle");
  Slider_Angle->setRange(0, kStepsPerTurn - 1);
  Slider_Angle->setPageStep(kStepsPerTurn / 36);
  top->addWidget(Slider_Angle, 1);
  Label_Angle = new QLabel(this);
  Label_Angle->setObjectName("Label_Angle");
  Label_Angle->setMinimumWidth(150);
  top->addWidget(Label_Angle);
  ComboBox_Steps = new QComboBox(this);
  ComboBox_Steps->setObjectName("ComboBox_Steps");
  ComboBox_Steps->addItems({"steps one over the other", "steps side by side"});
  ComboBox_Steps->setVisible(false);
  top->addWidget(ComboBox_Steps);
  Button_Fit = MakeButton(this, "Button_Fit", "Fit");
  top->addWidget(Button_Fit);
  Button_ExportDxf = MakeButton(this, "Button_ExportDxf", "DXF ...");
  Button_ExportSvg = MakeButton(this, "Button_ExportSvg", "SVG ...");
  Button_ExportPdf = MakeButton(this, "Button_ExportPdf", "PDF ...");
  Button_ExportPng = MakeButton(this, "Button_ExportPng", "PNG ...");
  for (QPushButton* b : {Button_ExportDxf, Button_ExportSvg, Button_ExportPdf, Button_ExportPng}) top->addWidget(b);

  Canvas_Mesh = new TDrawingCanvas(this, "Canvas_Mesh");
  Canvas_Mesh->Options().legend = true;
  outer->addWidget(Canvas_Mesh, 1);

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

  Timer_Play = new QTimer(this);
  Timer_Play->setObjectName("Timer_Play");
  Timer_Play->setInterval(16);  // 60 frames a second

  using EditEvents::Handler;
  connect(Slider_Angle, &QSlider::valueChanged, this, Handler(this, [this](int) { ShowAngle(); }));
  connect(Button_Play, &QPushButton::toggled, this, Handler(this, [this](bool on) {
            Button_Play->setText(on ? "Stop" : "Play");
            if (on)
              Timer_Play->start();
            else
              Timer_Play->stop();
          }));
  connect(Timer_Play, &QTimer::timeout, this, [this] { EditEvents::Run(this, [this] { Step(); }); });
  connect(ComboBox_Steps, &QComboBox::currentIndexChanged, this, Handler(this, [this](int) {
            if (!picture_) return;
            drawing_ = picture_->NewDrawing(Angle(), Layout());
            Canvas_Mesh->SetDrawing(drawing_);
            Canvas_Mesh->Fit();
          }));
  connect(Button_Fit, &QPushButton::clicked, this, Handler(this, [this](bool) { Canvas_Mesh->Fit(); }));
  connect(Button_ExportDxf, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Dxf); }));
  connect(Button_ExportSvg, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Svg); }));
  connect(Button_ExportPdf, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Pdf); }));
  connect(Button_ExportPng, &QPushButton::clicked, this, Handler(this, [this](bool) { Export(tExportFormat::Png); }));
  connect(Canvas_Mesh, &TDrawingCanvas::CursorMoved, Label_Cursor, &QLabel::setText);
  connect(&shown, &tDesignShown::Shown, this, [this] { DesignShown(); });
  ShowAngle();
}

double TMeshWindow::Angle() const { return 2 * kPi * Slider_Angle->value() / kStepsPerTurn; }

void TMeshWindow::SetAngle(double phi) {
  const double turn = phi / (2 * kPi);
  const long long step = std::llround((turn - std::floor(turn)) * kStepsPerTurn) % kStepsPerTurn;
  Slider_Angle->setValue(static_cast<int>(step));
}

void TMeshWindow::Step() { Slider_Angle->setValue((Slider_Angle->value() + 1) % kStepsPerTurn); }

tStepLayout TMeshWindow::Layout() const {
  return ComboBox_Steps->currentIndex() == 1 ? tStepLayout::SideBySide : tStepLayout::OneOverTheOther;
}

void TMeshWindow::ShowAngle() {
  Label_Angle->setText(QString::fromStdString(InputAngleText(Angle())));
  if (!picture_ || !drawing_) return;
  picture_->Turn(*drawing_, Angle(), Layout());
  Canvas_Mesh->update();
}

void TMeshWindow::DesignShown() { follow_.DesignShown(); }

void TMeshWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  follow_.WindowShown();
}

void TMeshWindow::hideEvent(QHideEvent* e) {
  Button_Play->setChecked(false);
  QWidget::hideEvent(e);
}

void TMeshWindow::Refresh() { follow_.Refresh(); }

void TMeshWindow::Build() {
  try {
    picture_.emplace(compute_());
  } catch (const std::exception& e) {
    // No set but the design's: the picture goes, and the window says why.
    picture_.reset();
    drawing_.reset();
    Canvas_Mesh->SetDrawing(nullptr);
    Label_Message->setText(QString::fromStdString(std::string("The set cannot be shown in mesh: ") + e.what()));
    return;
  }
  Label_Message->clear();
  ComboBox_Steps->setVisible(picture_->Stepped());
  Canvas_Mesh->Options().title = QString::fromStdString(picture_->Title());
  drawing_ = picture_->NewDrawing(Angle(), Layout());
  Canvas_Mesh->SetDrawing(drawing_);
}

void TMeshWindow::Export(tExportFormat format) {
  if (!picture_ || !drawing_) throw std::runtime_error(Label_Message->text().toStdString());
  const tFormat* f = nullptr;
  for (const tFormat& k : kFormats)
    if (k.format == format) f = &k;
  std::optional<std::filesystem::path> file = ChooseSaveFile(f->filter, "Export the gear set in mesh");
  if (!file) return;
  if (ExportFormatOf(*file) != format) {
    // The format of the button: its extension is added where the name has another.
    *file += f->extension;
    std::error_code ec;
    if (std::filesystem::exists(*file, ec) && !UserIO().AskYesNo("Achtung!", "Datei bereits vorhanden - überschreiben?"))
      return;
  }
  // DXF: every gear in place (the steps of a stepped set on their shafts) at the angle shown.
  const std::shared_ptr<tDrawing> inPlace = picture_->NewDrawing(Angle(), tStepLayout::OneOverTheOther);
  ExportDrawing(*file, Switched(*inPlace, Canvas_Mesh->Switches()), {PaneOf(*Canvas_Mesh)});
}

void AddMeshMenu(QMainWindow* window, tDesignShown& shown, const QString& caption, std::function<tMeshPicture()> compute) {
  QMenu* menu = AddMenu(window, "MenuItem_MeshMenu", "Mesh");
  AddItem(menu, "MenuItem_Mesh", "Gear set in mesh", [window, &shown, caption, compute] {
    TMeshWindow* w = FindMeshWindow(window);
    if (!w) w = new TMeshWindow(window, shown, caption, compute);
    ShowWindow(w);
  });
}

TMeshWindow* FindMeshWindow(QWidget* window) { return window->findChild<TMeshWindow*>("TMeshWindow", Qt::FindDirectChildrenOnly); }
