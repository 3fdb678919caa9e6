#pragma once

namespace zv::bench {

// Measures the real program in a window under Xvfb, beside a bare window, and prints the figures.
void ReportWindow();

// Opens and closes every screen again and again in such a window, and prints the peak memory.
void ReportScreenRounds();

}  // namespace zv::bench
