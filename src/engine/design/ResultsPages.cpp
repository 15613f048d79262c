/*
 * Keeps the results window's page number and button states. Page numbers are clamped into 0 to
 * OutPageCount - 1, the page moves one step at a time, and both buttons' enabling is recomputed
 * after each move or refresh.
 */
#include "design/ResultsPages.h"

#include <algorithm>

namespace {

int16_t HeldPage(int16_t page) {
    return std::clamp<int16_t>(page, 0, OutPageCount - 1);
}

void EnableNext(DELK::ResultsPaging& p) {
    p.PreviousEnabled = true;
    p.NextEnabled = p.CurPage < p.MaxOutPage;
}

void EnablePrevious(DELK::ResultsPaging& p) {
    p.NextEnabled = true;
    p.PreviousEnabled = p.CurPage != 0;
}

}  // namespace

namespace DELK {

ResultsPaging OpenResultsPaging(int16_t maxOutPage) {
    ResultsPaging p;
    p.MaxOutPage = HeldPage(maxOutPage);
    p.CurPage = 0;
    // With MaxOutPage 0 the page stays at 0, and NextPage leaves Next disabled and Previous
    // enabled.
    NextPage(p);
    return p;
}

void NextPage(ResultsPaging& p) {
    if (p.CurPage < p.MaxOutPage) ++p.CurPage;
    EnableNext(p);
}

void PreviousPage(ResultsPaging& p) {
    if (p.CurPage >= 1) --p.CurPage;
    EnablePrevious(p);
}

void RefreshPaging(ResultsPaging& p, int16_t maxOutPage) {
    p.MaxOutPage = HeldPage(maxOutPage);
    p.CurPage = std::min(p.CurPage, p.MaxOutPage);
    p.NextEnabled = p.CurPage < p.MaxOutPage;
    p.PreviousEnabled = p.CurPage != 0;
}

std::string JoinPages(const std::array<std::string, OutPageCount>& outBuf, int16_t from, int16_t to) {
    std::string joined;
    // Both ends are clamped first; a From above To joins nothing and returns an empty string.
    for (int page = HeldPage(from); page <= HeldPage(to); ++page) joined += outBuf[page];
    return joined;
}

std::string CopyPageStatus(int16_t page) {
    // A number's text carries a blank where a minus sign would stand.
    const std::string number = page < 0 ? std::to_string(page) : " " + std::to_string(page);
    return "Output page #" + number + " copied to clipboard";
}

}  // namespace DELK
