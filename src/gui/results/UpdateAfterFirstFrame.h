#pragma once
// Choosing a graph hides the results window's list of graphs, and the results window's repaint
// of the rows its report box gains came before the graph window's first frame, which is what
// the user waits for. That repaint now comes right after the frame instead: the same rows are
// painted, with the same pixels, a moment later. A graph window that hides or is not painted
// within a moment lets the results window paint all the same.
class QWidget;

// Holds Later's waiting repaints until First's first paint has gone to the display; what Later
// has to repaint is kept meanwhile, and only that is painted then.
void UpdateAfterFirstFrame(QWidget& first, QWidget& later);
