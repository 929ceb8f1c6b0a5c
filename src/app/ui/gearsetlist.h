// The gear set list: single-stage designs handed over by the single-stage finder, one line each;
// a double-click rates the design. The list owns the designs handed to it and keeps them for the
// whole run: new searches add lines, nothing removes them.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class TSgs;
class tSgsDesign;

class TGearsetList : public QMainWindow {
  Q_OBJECT
public:
  explicit TGearsetList(QWidget* parent = nullptr);
  ~TGearsetList() override;

  QListWidget* MyListBox;

  // Takes over a design of the kind aKind ("Sgs" from the finder; the kind changes nothing) and
  // appends its line; an empty pointer is ignored.
  void AddGearset(const std::string& aKind, std::unique_ptr<tSgsDesign> aObj);
  // Appends the line of a design, which the list then owns.
  void AddLine(std::unique_ptr<tSgsDesign> aSgs);
  // Rates the design of the selected line; nothing without a selected line.
  void MyListBoxDblClick();

  std::size_t Count() const { return designs_.size(); }
  tSgsDesign* Design(std::size_t i) const;

private:
  std::vector<std::unique_ptr<tSgsDesign>> designs_;
  // The design windows, created the first time a design is rated (same index as designs_).
  std::vector<std::unique_ptr<TSgs>> windows_;
};
