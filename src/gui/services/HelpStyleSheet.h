#pragma once
// The help pages' style sheet, built into the program from the file the help file holds too: the
// help window sets its pages with it without reading it from the help file for every page.
#include <QString>

// Empty when the built-in sheet cannot be read.
const QString& HelpStyleSheet();
