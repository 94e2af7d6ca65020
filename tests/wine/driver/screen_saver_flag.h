#pragma once

// The system's "a screen saver is running" flag (SPI_GETSCREENSAVERRUNNING).
enum class ScreenSaverFlag { Off, On, Unavailable };

// Wine caches system parameters per process, so a process that has read the flag
// once never sees another process change it: every reading asks a fresh driver.
ScreenSaverFlag readScreenSaverFlag();

// Run inside that fresh driver: the exit code carries the reading.
int reportScreenSaverFlag();
