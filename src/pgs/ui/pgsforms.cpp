#include "pgs/ui/pgsforms.h"

TPGSFinderForm* PGSFinderForm = nullptr;
TPGS* PGS = nullptr;
TPgs_da_df_Form* Pgs_da_df_Form = nullptr;
TOptiForm* OptiForm = nullptr;
TPlanetsForm* PlanetsForm = nullptr;
