// The mouse wheel changes only a value control the user has clicked into. Every design window,
// finder and dialog scrolls its pages, so the wheel passes over combo boxes and spin boxes on its
// way down a page: a wheel step over such a control that has not the focus scrolls the page that
// holds it and changes nothing. Once the user has clicked into it (it has the focus), the wheel
// picks as usual. Value controls take the focus by a click or the tab key, never by the wheel.
//
// One filter for the whole application, installed once at program start (and in the test main),
// so that no window can be built without it.
#pragma once

class QObject;
class QWidget;

// Installs the filter on the application (a QApplication must exist); a second call does nothing.
void InstallWheelGuard();

// The value control (combo box, spin box, slider) that `widget` is or belongs to, or nullptr.
QWidget* WheelValueControl(QObject* widget);
