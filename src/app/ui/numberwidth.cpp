#include "app/ui/numberwidth.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this margin on either side of its text inside the contents rectangle.
constexpr int kHorizontalMargin = 2;

QStyleOptionFrame FrameOption(const QLineEdit* edit) {
  QStyleOptionFrame opt;
  opt.initFrom(edit);
  opt.rect = edit->rect();
  opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (edit->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  opt.features = QStyleOptionFrame::None;
  return opt;
}

}  // namespace

QString WidestNumberText(int width, int decimals) {
  QString s = "-8888";
  if (decimals > 0) s += '.' + QString(decimals, '8');
  return s.rightJustified(width, ' ');
}

int VisibleTextWidth(const QLineEdit* edit) {
  const QStyleOptionFrame opt = FrameOption(edit);
  QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
  r = r.marginsRemoved(edit->textMargins());
  return r.width() - 2 * kHorizontalMargin;
}

int EditWidthFor(const QLineEdit* edit, const QString& text) {
  // The text, the cursor behind it, and what the edit keeps around its text area.
  const int textWidth = QFontMetrics(edit->font()).horizontalAdvance(text) + 1;
  return textWidth + (edit->width() - VisibleTextWidth(edit));
}

void FitNumberEdits(QWidget* window, const std::function<QString(const QString& editName)>& widest) {
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    const QString text = widest(e->objectName());
    if (text.isEmpty()) continue;
    e->setMinimumWidth(std::max(e->minimumWidth(), EditWidthFor(e, text)));
  }
}
