#include "spgs/spgstrace.h"

#include <utility>

namespace {
tSpgsTraceSink& Sink() {
  static tSpgsTraceSink sink;
  return sink;
}
}  // namespace

tSpgsTraceSink SetSpgsTraceSink(tSpgsTraceSink sink) { return std::exchange(Sink(), std::move(sink)); }

void SpgsTrace(const std::string& line) {
  if (Sink()) Sink()(line);
}
