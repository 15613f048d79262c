#pragma once
// The results window's model: which report page is on show, which page buttons are enabled,
// and the texts its copy and print commands take.
#include <array>
#include <cstdint>
#include <string>

#include "project/Document.h"

namespace DELK {

struct ResultsPaging {
    int16_t CurPage = 0;     // the page on show, 0 to MaxOutPage
    int16_t MaxOutPage = 1;  // the last page, never above the last report page
    bool NextEnabled = false;
    bool PreviousEnabled = false;
};

// The window opens on page 0 and runs "&Next Page" once: page 1 when MaxOutPage is 1 or more.
// MaxOutPage is held to the report pages there are (0 to 4).
ResultsPaging OpenResultsPaging(int16_t maxOutPage);
// "&Next Page" and "P&revious Page": move when there is a page to move to, and set both
// buttons' enabling every time, also when the page did not change.
void NextPage(ResultsPaging& p);
void PreviousPage(ResultsPaging& p);
// After a new results run while the window is open: the same page, held to the new last page,
// with the buttons' enabling as the page buttons leave it.
void RefreshPaging(ResultsPaging& p, int16_t maxOutPage);

// The pages From to To joined in page order with nothing between them.
std::string JoinPages(const std::array<std::string, OutPageCount>& outBuf, int16_t from, int16_t to);

// "Output page # 1 copied to clipboard": the page number as text with its leading blank.
std::string CopyPageStatus(int16_t page);

}  // namespace DELK
