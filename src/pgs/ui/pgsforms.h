// The planetary kind's long-lived windows, one global variable each (null until created; the
// program layer creates and frees them). Windows that are not built yet stay null and the main
// window's commands for them stay disabled.
#pragma once

class TPGSFinderForm;
class TPGS;
class TPgs_da_df_Form;
class TOptiForm;
class TPlanetsForm;

// Created by the main window's start, freed by its end.
extern TPGSFinderForm* PGSFinderForm;
extern TPGS* PGS;

// Created by the program start, freed when the program ends.
extern TPgs_da_df_Form* Pgs_da_df_Form;
extern TOptiForm* OptiForm;
extern TPlanetsForm* PlanetsForm;
