// The gear set list: designs handed over by the finders, one line each; a double-click rates the
// design. The list owns the designs handed to it (each with its window, app/gearset.h) and keeps
// them for the whole run: new searches add lines, nothing removes them.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "app/designlist.h"
#include "app/gearset.h"

class QListWidget;

class TGearsetList : public QMainWindow {
  Q_OBJECT
public:
  explicit TGearsetList(QWidget* parent = nullptr);
  ~TGearsetList() override;

  QListWidget* MyListBox;

  // Takes over a design of the kind aKind ("Sgs" from the single-stage finder) and appends its
  // line; the list keeps the kind with the line. An empty pointer is ignored.
  void AddGearset(const std::string& aKind, std::unique_ptr<tGearset> aObj);
  // Appends the line of a design, which the list then owns.
  void AddLine(std::unique_ptr<tGearset> aGearset);
  // Rates the design of the selected line; nothing without a selected line.
  void MyListBoxDblClick();

  std::size_t Count() const { return designs_.size(); }
  tGearset* Gearset(std::size_t i) const { return designs_.Design(i); }
  // The kind line i was handed over with ("" when added by AddLine).
  std::string Kind(std::size_t i) const { return i < kinds_.size() ? kinds_[i] : std::string(); }

private:
  tDesignList<tGearset> designs_;
  std::vector<std::string> kinds_;
};
