#pragma once

// Heap allocations made through operator new since the program started; the
// counting replaces the global operators of every benchmark linked with it.
long allocationCount();
