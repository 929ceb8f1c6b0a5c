// The shared windows of the program (result, trace, STplus, the gear set list and the small
// shared windows), one global variable each (null until created). Every kind's windows reach
// them here; the kinds' own windows are declared by their kinds, and only the program layer
// creates and frees them all.
#pragma once

class TMyInfoForm;
class TSTplusForm;
class TKissSoftForm;
class TstaForm;
class TResultForm;
class TKStarSelectorForm;
class TRgsFinderForm;
class TRgsForm;
class TForm1;
class TGearsetList;

// Created by the main window's start, freed by its end.
extern TMyInfoForm* MyInfoForm;
extern TSTplusForm* STplusForm;

// Created by the program start, freed when the program ends.
extern TKissSoftForm* KissSoftForm;
extern TstaForm* staForm;
extern TResultForm* ResultForm;
extern TKStarSelectorForm* KStarSelectorForm;
extern TRgsFinderForm* RgsFinderForm;
extern TRgsForm* RgsForm;
extern TForm1* Form1;
extern TGearsetList* GearsetList;
