// Trace lines of the stepped planetary calculations. The program points the sink at the
// trace window; without a sink the lines go nowhere.
#pragma once

#include <functional>
#include <string>

using tSpgsTraceSink = std::function<void(const std::string& line)>;

// Installs the sink (an empty function removes it) and returns the previous one.
tSpgsTraceSink SetSpgsTraceSink(tSpgsTraceSink sink);
// Writes one line to the sink.
void SpgsTrace(const std::string& line);
