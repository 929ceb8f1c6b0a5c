// One step of a load spectrum, as the ".ste" files carry it.
#pragma once

class tLoadCase {
public:
  double Anteil_Drehmoment = 0.0;  // share of the torque       ("ANTEIL_DREHMOMENT")
  double Anteil_Drehzahl = 0.0;    // share of the speed        ("ANTEIL_DREHZAHL")
  double Anteil_Lastspiele = 0.0;  // share of the load cycles  ("ANTEIL_LASTSPIELE")
};
