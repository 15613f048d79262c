#pragma once
// Stands on top: the planted file below must not reach it.
struct TopWindow {};
