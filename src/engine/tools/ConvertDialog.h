#pragma once
// The file conversion dialog without its window: when the main window may open it, which
// target it offers, and what its Convert command reports.
#include <cstdint>
#include <optional>
#include <string>

#include "messages/History.h"
#include "project/Catalogues.h"
#include "project/Document.h"

namespace Convert {

inline constexpr const char* LoadingHistoryLine = "Loading File Conversion Form";
inline constexpr const char* EmptyMessage = "Current file is empty";
inline constexpr const char* UnsavedMessage = "Save Current File before accessing this option";
inline constexpr const char* CompletedMessage = "Conversion Completed: The conversion form will be closed";
inline constexpr const char* FailedMessage = "Error in the Conversion Procedure. Call technical support";

// The message the Utilities menu shows instead of opening the dialog, or nothing when the
// project is neither empty nor changed since it was saved.
std::optional<std::string> RefusalMessage(const Document& doc);

// The target the dialog offers: always the other unit system.
int16_t OfferedTarget(int16_t unitSystem);

// Convert: runs the conversion to `target` (the English cable list of `catalogues` gives the
// capacity of a cable chosen by its diameter) and returns the message the dialog shows.
std::string PressConvert(Document& doc, int16_t target, const Catalogues& catalogues);

}  // namespace Convert
