#pragma once
// Report page 0, the input echo: everything the open project's record holds, from the
// optional module header through the primary roof bolts and the secondary support.
#include <cstddef>
#include <cstdint>
#include <string>

#include "project/Catalogues.h"
#include "project/Document.h"

namespace DELK {

// The page text of doc.ProjectParms with the document's unit system, strength basis, file
// name, title and description (the description as it stands: LoadOutBuf0 re-flows it first).
// printModuleHeader is the setting PrintModuleHeader: 1 starts the page with the module
// header. Every line ends with CR LF.
std::string InputEchoPage(const Document& doc, const Catalogues& catalogues, int16_t printModuleHeader);

// Where the description stands in the page: InputEchoPage of a project is the page of the same
// project without a description with the description put in at this offset. A caller that
// writes the page out can so write a description of megabytes from the project's own text
// instead of a copy of it in the page.
std::size_t InputEchoDescriptionAt(const Document& doc, const Catalogues& catalogues, int16_t printModuleHeader);

// Mode 0 re-flows doc.ProjDescription in place and rebuilds OutBuf(0) from doc.ProjectParms;
// any other Mode changes nothing. The two further arguments are not read; they are kept so
// that every caller passes what it always passed.
void LoadOutBuf0(Document& doc, const Catalogues& catalogues, int16_t printModuleHeader,
                 int16_t mode, int16_t unused1 = 0, int16_t unused2 = 0);

}  // namespace DELK
