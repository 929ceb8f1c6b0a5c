// A drawing as a DXF file (AutoCAD 2000, ASCII), written through dxflib: millimetres, the
// drawing's origin at the origin, its layers with their colours, each polyline as one
// LWPOLYLINE (closed where the polyline is), each circle as a CIRCLE and each text as a TEXT on
// its layer. What a layer that is switched off holds is left out; its layer is listed, off.
#pragma once

#include <filesystem>
#include <string>

#include "app/drawing.h"

// The bytes of the DXF file (lines ended by CR LF). Throws std::invalid_argument when the drawing
// fails tDrawing::Check.
std::string DxfText(const tDrawing& drawing);

// Writes the DXF file whole or not at all (a temporary file beside it, then renamed); throws
// EFileError naming the file when it cannot be written.
void WriteDxf(const std::filesystem::path& file, const tDrawing& drawing);

// The AutoCAD colour index nearest to a colour among the eight basic ones (1 red ... 8 grey);
// DXF readers that know no true colour show a layer in it.
int NearestAciColour(tDrawColour c);
