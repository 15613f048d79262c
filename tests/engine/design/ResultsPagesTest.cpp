/*
 * Checks the results window's paging and copy helpers. OpenResultsPaging takes the highest page
 * index and opens on page 1, or on page 0 when that index is 0. NextPage and PreviousPage move
 * within 0 to MaxOutPage and stop at either end; the two enable flags follow the page.
 * RefreshPaging keeps the page on show after a new run unless the new maximum is lower.
 */
#include "design/ResultsPages.h"

#include <gtest/gtest.h>

namespace {

using DELK::ResultsPaging;

// One expected page plus both button flags, so each step checks all three together.
struct State {
    int16_t page;
    bool next, previous;
};

// SCOPED_TRACE tags any failure with the step's label, since one test makes several checks.
void Expect(const ResultsPaging& p, State s, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(p.CurPage, s.page);
    EXPECT_EQ(p.NextEnabled, s.next);
    EXPECT_EQ(p.PreviousEnabled, s.previous);
}

TEST(ResultsPaging, TwoPagesOpenOnPageOne) {
    ResultsPaging p = DELK::OpenResultsPaging(1);
    Expect(p, {1, false, true}, "opened");
    DELK::NextPage(p);
    Expect(p, {1, false, true}, "next on the last page");
    DELK::PreviousPage(p);
    Expect(p, {0, true, false}, "previous");
    DELK::PreviousPage(p);
    Expect(p, {0, true, false}, "previous on page 0");
    DELK::NextPage(p);
    Expect(p, {1, false, true}, "next again");
}

TEST(ResultsPaging, MorePagesAndHeldBounds) {
    ResultsPaging p = DELK::OpenResultsPaging(3);
    Expect(p, {1, true, true}, "three pages");
    DELK::NextPage(p);
    DELK::NextPage(p);
    Expect(p, {3, false, true}, "last page");
    // A request for 9 pages is held at a MaxOutPage of 4.
    EXPECT_EQ(DELK::OpenResultsPaging(9).MaxOutPage, 4);
    Expect(DELK::OpenResultsPaging(0), {0, false, true}, "a single page");
}

TEST(ResultsPaging, ANewRunKeepsThePageOnShow) {
    ResultsPaging p = DELK::OpenResultsPaging(1);
    DELK::PreviousPage(p);
    // Same maximum: page 0 stays. After NextPage to page 1, a maximum of 0 pulls the page back to
    // 0 and disables both buttons.
    DELK::RefreshPaging(p, 1);
    Expect(p, {0, true, false}, "page 0 stays");
    DELK::NextPage(p);
    DELK::RefreshPaging(p, 0);
    Expect(p, {0, false, false}, "fewer pages");
}

TEST(ResultsPaging, CopyAndPrintTexts) {
    // JoinPages concatenates the pages from first to last inclusive, with no separator. A last
    // index of 9 is held to the array, so the empty pages 3 and 4 add nothing.
    const std::array<std::string, OutPageCount> pages = {"zero\r\n", "one\r\n", "two", "", ""};
    EXPECT_EQ(DELK::JoinPages(pages, 0, 1), "zero\r\none\r\n");
    EXPECT_EQ(DELK::JoinPages(pages, 1, 1), "one\r\n");
    EXPECT_EQ(DELK::JoinPages(pages, 0, 9), "zero\r\none\r\ntwo");
    EXPECT_EQ(DELK::CopyPageStatus(0), "Output page # 0 copied to clipboard");
    EXPECT_EQ(DELK::CopyPageStatus(1), "Output page # 1 copied to clipboard");
}

}  // namespace
