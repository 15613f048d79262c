/*
 * Bounds-checked cell lookup for the bolt-type grid, returning one shared empty string outside it.
 */
#include "parms/ParmsControls.h"

namespace Parms {

const std::string& BoltGrid::Cell(int32_t row, int col) const {
    static const std::string empty;
    if (row < 0 || static_cast<std::size_t>(row) >= Rows.size() || col < 0 || col >= 4) return empty;
    return Rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

}  // namespace Parms
