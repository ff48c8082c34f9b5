#pragma once

// Keeps freed memory in the process for reuse instead of handing it back to the system at once.
// The note list is encoded, written and decoded whole, in buffers of several megabytes; on
// virtual machines where fresh pages are expensive to fault in, giving them back after each
// save made saving several times slower than the work itself.
void tuneMemoryAllocator();
