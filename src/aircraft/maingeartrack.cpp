/*
 * Reads the track box in cm and stores it in mm, failing on a non-finite tenfold product.
 */
#include "aircraft/maingeartrack.h"

#include "numeric/checked.h"
#include "numeric/numbertext.h"

namespace pavechart {

void readMainGearTrack(AircraftData& aircraft, std::string_view text) {
    aircraft.MainGearTrack = checkFinite(numberFromText(text) * 10, "main gear track");
}

}  // namespace pavechart
