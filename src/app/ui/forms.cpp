#include "app/ui/forms.h"

TMyInfoForm* MyInfoForm = nullptr;
TSTplusForm* STplusForm = nullptr;
TSgsFinderForm* SgsFinderForm = nullptr;
TPGSFinderForm* PGSFinderForm = nullptr;
TSPGSFinderForm* SPGSFinderForm = nullptr;
TToothingLimitForm* ToothingLimitForm = nullptr;
TPGS* PGS = nullptr;
TSgs* Sgs = nullptr;

TMainForm* MainForm = nullptr;
TKissSoftForm* KissSoftForm = nullptr;
TstaForm* staForm = nullptr;
TPgs_da_df_Form* Pgs_da_df_Form = nullptr;
TOptiForm* OptiForm = nullptr;
TResultForm* ResultForm = nullptr;
TSgsOptiForm* SgsOptiForm = nullptr;
TForm_Sgs_da_df* Form_Sgs_da_df = nullptr;
TKStarSelectorForm* KStarSelectorForm = nullptr;
TRgsFinderForm* RgsFinderForm = nullptr;
TRgsForm* RgsForm = nullptr;
TPlanetsForm* PlanetsForm = nullptr;
TMoreWithXForm* MoreWithXForm = nullptr;
TForm1* Form1 = nullptr;
TOptiEtaZ* OptiEtaZ = nullptr;
TGearsetList* GearsetList = nullptr;
