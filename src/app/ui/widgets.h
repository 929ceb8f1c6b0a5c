// Small building blocks that every window uses: edits with their object names and looks, labelled
// edits in a grid, and the fixed-pitch font of lists and memos whose lines are columns.
#pragma once

#include <QFont>
#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

// The font of lists and memos whose lines are columns: "Lucida Console" where it is installed,
// else the system's fixed-pitch font.
QFont FixedPitchFont();
