/*
 * Gates the conversion dialog, picks the offered unit system, and maps the conversion's result to
 * its message.
 */
#include "tools/ConvertDialog.h"

#include "project/ConvertUnits.h"

namespace Convert {

std::optional<std::string> RefusalMessage(const Document& doc) {
    // Checked first, so an empty project gets EmptyMessage even when it is unsaved.
    if (doc.ProjEmpty != FlagFalse) return EmptyMessage;
    if (doc.ProjSaved == FlagFalse) return UnsavedMessage;
    return std::nullopt;
}

int16_t OfferedTarget(int16_t unitSystem) { return unitSystem == 1 ? 0 : 1; }

std::string PressConvert(Document& doc, int16_t target, const Catalogues& catalogues) {
    return DELK::ConvertProjectUnits(doc, target, catalogues) ? CompletedMessage : FailedMessage;
}

}  // namespace Convert
