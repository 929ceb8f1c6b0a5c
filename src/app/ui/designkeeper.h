// Designs whose windows stay open after their finder's list was cleared for a new search. The
// keeper owns each such design with its window until the user closes the window; then both are
// freed once the close event has returned. Whatever is still kept goes with the keeper.
#pragma once

#include <memory>

#include <QObject>
#include <QWidget>

// One kept design with its window. It watches the window and frees itself (the window first,
// then the design) when the window has been closed.
class tKeptDesign : public QObject {
public:
  tKeptDesign(QObject* keeper, QWidget* window);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* window_;
};

template <class tDesign, class TWindow>
class tKeptDesignOf : public tKeptDesign {
public:
  tKeptDesignOf(QObject* keeper, std::unique_ptr<tDesign> design, std::unique_ptr<TWindow> window)
      : tKeptDesign(keeper, window.get()), design_(std::move(design)), window_(std::move(window)) {}

private:
  std::unique_ptr<tDesign> design_;
  std::unique_ptr<TWindow> window_;  // declared after the design: goes first
};

// The owner of the kept designs: each is its child, so the keeper frees what is still kept.
class tDesignKeeper {
public:
  template <class tDesign, class TWindow>
  void Keep(std::unique_ptr<tDesign> design, std::unique_ptr<TWindow> window) {
    new tKeptDesignOf<tDesign, TWindow>(&owner_, std::move(design), std::move(window));
  }
  // Frees every kept design with its window now.
  void Clear();

private:
  QObject owner_;
};
