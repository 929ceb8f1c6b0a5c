#include "app/ui/qtuserio.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QThread>

namespace fs = std::filesystem;

QString QtFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return out.join(";;");
}

static QWidget* ActiveWindow() { return QApplication::activeWindow(); }

void tQtUserIO::ShowMessage(const std::string& text) {
  QMessageBox::information(ActiveWindow(), QApplication::applicationName(), Q(text));
}

void tQtUserIO::ShowError(const std::string& text) {
  QMessageBox::critical(ActiveWindow(), QApplication::applicationName(), Q(text));
}

bool tQtUserIO::AskYesNo(const std::string& caption, const std::string& text) {
  return QMessageBox::question(ActiveWindow(), Q(caption), Q(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

std::optional<fs::path> tQtUserIO::OpenDialog(const std::string& title, const std::string& filter,
                                              const fs::path& initial) {
  QString f = QFileDialog::getOpenFileName(ActiveWindow(), Q(title), QString::fromStdU16String(initial.u16string()),
                                           QtFilter(filter));
  if (f.isEmpty()) return std::nullopt;
  return fs::path(f.toStdU16String());
}

std::optional<fs::path> tQtUserIO::SaveDialog(const std::string& title, const std::string& filter,
                                              const fs::path& initial) {
  QString f = QFileDialog::getSaveFileName(ActiveWindow(), Q(title), QString::fromStdU16String(initial.u16string()),
                                           QtFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
  if (f.isEmpty()) return std::nullopt;
  return fs::path(f.toStdU16String());
}

std::vector<fs::path> tQtUserIO::OpenFilesDialog(const std::string& title, const std::string& filter,
                                                 const fs::path& initial) {
  QStringList files = QFileDialog::getOpenFileNames(ActiveWindow(), Q(title),
                                                    QString::fromStdU16String(initial.u16string()), QtFilter(filter));
  std::vector<fs::path> out;
  for (const QString& f : files) out.emplace_back(f.toStdU16String());
  return out;
}

tClockReading tQtUserIO::ReadClock() { return LocalClock(); }

tRunResult tQtUserIO::Run(const fs::path& program, const fs::path& workDir) {
  // Started from another thread (a series behind its working window), the run only waits: the
  // windows belong to the program's own thread, which goes on serving them.
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return RunProgramAndWait(program, workDir);
  // Windows repaint while the program runs; the user cannot act meanwhile.
  return RunProgramAndWait(program, workDir,
                           [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}
