#include "app/ui/forms.h"

TMyInfoForm* MyInfoForm = nullptr;
TSTplusForm* STplusForm = nullptr;

TKissSoftForm* KissSoftForm = nullptr;
TstaForm* staForm = nullptr;
TResultForm* ResultForm = nullptr;
TKStarSelectorForm* KStarSelectorForm = nullptr;
TRgsFinderForm* RgsFinderForm = nullptr;
TRgsForm* RgsForm = nullptr;
TForm1* Form1 = nullptr;
TGearsetList* GearsetList = nullptr;
