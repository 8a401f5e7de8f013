#include "Station.h"

namespace velnori {

GeoPoint PrecisePosition(const Station& station) { return station.extras.exactPosition.value_or(station.position); }

double HeightM(const Station& station) { return station.extras.heightM.value_or(0.0); }

}  // namespace velnori
