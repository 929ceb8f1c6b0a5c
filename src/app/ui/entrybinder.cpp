#include "app/ui/entrybinder.h"

#include <QLineEdit>
#include <QWidget>

#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/qtuserio.h"

void RunEntry(const std::function<tEntryResult()>& entry, const std::function<void()>& showDesignAgain,
              const std::function<void(const tEntryResult&)>& done) {
  tEntryResult result;
  try {
    result = entry();
  } catch (...) {
    showDesignAgain();
    throw;
  }
  done(result);
}

void ReportEntry(const tEntryResult& result) {
  if (MyInfoForm)
    for (const auto& line : result.Trace) MyInfoForm->AddLine(line);
  if (!result.Message.empty()) UserIO().ShowMessage(result.Message);
}

void ShowEntryTexts(QWidget* window, const tEntryResult& result) {
  for (const auto& [name, text] : result.Texts)
    if (auto* e = window->findChild<QLineEdit*>(Q(name))) e->setText(Q(text));
}
