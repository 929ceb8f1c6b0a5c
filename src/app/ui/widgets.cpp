#include "app/ui/widgets.h"

#include <QFontDatabase>
#include <QStringList>

QFont FixedPitchFont() {
  if (QFontDatabase::families().contains("Lucida Console")) {
    QFont f("Lucida Console");
    f.setStyleHint(QFont::Monospace);
    return f;
  }
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}
