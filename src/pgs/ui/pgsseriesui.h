// The two optimisation series of the planetary design window: the grid series with its range
// dialog and the planet tooth-number series, with the window's style, the trace, result and STplus
// windows and the question whether to save the table.
#pragma once

class TPGS;

// "optimising": the range dialog, the grid series, the table in the result window and, on request,
// in a file. The window is frameless from the first variant to the end and gets its normal style
// back however the series ends; the stage comes back as it was and is rated once more.
void PgsMultiOpti(TPGS& w);

// "teeth number planet": five runs z_P + 2 down to z_P - 2, traced, listed under one header.
void PgsOptimiseZP(TPGS& w);
