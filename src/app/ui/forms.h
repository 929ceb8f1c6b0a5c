// The long-lived windows of the program, one global variable each (null until created).
#pragma once

class TMainForm;
class TMyInfoForm;
class TSTplusForm;
class TSgsFinderForm;
class TPGSFinderForm;
class TSPGSFinderForm;
class TToothingLimitForm;
class TPGS;
class TSgs;
class TKissSoftForm;
class TstaForm;
class TPgs_da_df_Form;
class TOptiForm;
class TResultForm;
class TSgsOptiForm;
class TForm_Sgs_da_df;
class TKStarSelectorForm;
class TRgsFinderForm;
class TRgsForm;
class TPlanetsForm;
class TMoreWithXForm;
class TForm1;
class TOptiEtaZ;
class TGearsetList;

// Created by the main window's FormCreate, freed by its FormDestroy.
extern TMyInfoForm* MyInfoForm;
extern TSTplusForm* STplusForm;
extern TSgsFinderForm* SgsFinderForm;
extern TPGSFinderForm* PGSFinderForm;
extern TSPGSFinderForm* SPGSFinderForm;
extern TToothingLimitForm* ToothingLimitForm;
extern TPGS* PGS;
extern TSgs* Sgs;

// Created by the program start, freed when the program ends.
extern TMainForm* MainForm;
extern TKissSoftForm* KissSoftForm;
extern TstaForm* staForm;
extern TPgs_da_df_Form* Pgs_da_df_Form;
extern TOptiForm* OptiForm;
extern TResultForm* ResultForm;
extern TSgsOptiForm* SgsOptiForm;
extern TForm_Sgs_da_df* Form_Sgs_da_df;
extern TKStarSelectorForm* KStarSelectorForm;
extern TRgsFinderForm* RgsFinderForm;
extern TRgsForm* RgsForm;
extern TPlanetsForm* PlanetsForm;
extern TMoreWithXForm* MoreWithXForm;
extern TForm1* Form1;
extern TOptiEtaZ* OptiEtaZ;
extern TGearsetList* GearsetList;
